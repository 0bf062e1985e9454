// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board/breakdown_panel.h"

#include "ui/board/design_text.h"

#include <array>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace gridwell {
namespace {

// Turns one hand's score breakdown into a header, a tooltip, a painted panel and plain text.
// PrepareBreakdown resets the shared BreakdownBuffer, the scorer adds its lines, and the three
// readers walk the result without changing it. The tooltip and the panel tell lines apart by their
// first three characters: three blanks mark a line of cards, other text a scoring category.
// NextBreakdownLine and kBreakdownLines together bound each walk.
constexpr const char* kLineFeed = "\n";
constexpr int kCardLineLeft = 35;
constexpr int kFirstLineTop = 7;
constexpr double kPanelFontSize = 8.25;

bool IsRankCharacter(char ch) {
    return std::string_view("AJQK1234567890 ").find(ch) != std::string_view::npos;
}

QColor SuitColour(unsigned char glyph) {
    return IsRedSuitGlyph(glyph) ? kBreakdownRedSuitColour : QColor(Qt::black);
}

std::string_view FirstThree(const std::string& line) {
    return std::string_view(line).substr(0, 3);
}

}  // namespace

std::string BreakdownHeader(HandKind kind, int index, BreakdownUse use) {
    std::string header;
    if (kind == HandKind::Column && use == BreakdownUse::Panel) {
        header = "     Column";
    } else if (kind == HandKind::Column) {
        header = "       Col";
    } else {
        header = "       Row";
    }
    // Box indices start at 0 and the text counts from 1, so index 2 reads "3". The panel prints
    // the header from its left edge, so the leading blanks are its indent.
    return header + " " + std::to_string(index + 1) + " Score Breakdown";
}

void PrepareBreakdown(BreakdownBuffer& buffer, const std::string& header) {
    buffer.Clear();
    buffer.BreakdownLines[1] = header;
    buffer.BreakdownLines[2] = kLineFeed;
    buffer.BreakdownLines[3] = kLineFeed;
    buffer.NextBreakdownLine = 3;
}

std::string BuildScoreTooltip(const BreakdownBuffer& buffer) {
    std::string tooltip;
    const int last = std::min<int>(buffer.NextBreakdownLine, kBreakdownLines);
    for (int i = 3; i <= last; ++i) {
        const std::string& line = buffer.BreakdownLines[i];
        const std::string_view start = FirstThree(line);
        // The line at NextBreakdownLine is read too. It is empty after a scored hand, or still the
        // line feed from PrepareBreakdown if nothing was written, and both are skipped.
        if (start.empty() || start == "   " || start == "\r" || start == kLineFeed) {
            continue;
        }
        if (!tooltip.empty()) {
            tooltip += "; ";
        }
        tooltip += line;
    }
    return tooltip;
}

namespace {

// One card line, without its leading blanks, from x = 35 on line top `c`.
// Each character's left edge is the previous one's plus its own width, so the
// line starts one character right of 35.
void WriteCardLine(DesignText& writer, std::string_view cards, int c, int left) {
    double x = kCardLineLeft;
    for (size_t i = 0; i < cards.size(); ++i) {
        const char ch = cards[i];
        int top = c;
        if (IsRankCharacter(ch)) {
            writer.Font.name = "Courier New";
            // A 10 takes two characters, so its suit is two places on from the "1" and one from
            // the "0". In "10" plus a suit sign both digits look at index 2 and get the same
            // colour.
            const size_t suit = ch == '1' ? i + 2 : i + 1;
            if (suit < cards.size() && IsSuitGlyph(static_cast<unsigned char>(cards[suit]))) {
                writer.Colour = SuitColour(static_cast<unsigned char>(cards[suit]));
            }
        } else {
            writer.Font.name = "Symbol";
            if (IsSuitGlyph(static_cast<unsigned char>(ch))) {
                writer.Colour = SuitColour(static_cast<unsigned char>(ch));
            }
            top = c + 1;
        }
        // The font has to be chosen before this, because the width is measured in it. x counts
        // from the panel's edge, and left is added only for drawing.
        x = std::round(x + writer.TextWidth(std::string_view(&ch, 1)));
        writer.CurrentX = left + x;
        writer.CurrentY = top;
        writer.Print(std::string_view(&ch, 1));
    }
}

}  // namespace

void DrawBreakdownPanel(QPainter& painter, QPoint origin, const BreakdownBuffer& buffer) {
    DesignText writer(painter);
    writer.Font = DesignFont("Courier New", kPanelFontSize, true);
    writer.Colour = Qt::black;
    writer.CurrentX = origin.x();
    writer.CurrentY = origin.y() + 5;
    writer.Print(buffer.BreakdownLines[1]);

    writer.Font.bold = false;
    const int h = writer.TextHeight("sample");
    int y = kFirstLineTop;
    const int last = std::min<int>(buffer.NextBreakdownLine, kBreakdownLines);
    bool first = true;
    for (int i = 2; i <= last; ++i) {
        const int c = h + y;
        y = c;
        const std::string& line = buffer.BreakdownLines[i];
        if (FirstThree(line) != "   ") {
            // Only the first line printed starts at 35: every print goes back
            // to the left edge.
            writer.Font.name = "Arial";
            writer.Colour = kBreakdownCategoryColour;
            writer.CurrentX = origin.x() + (first ? kCardLineLeft : 0);
            writer.CurrentY = origin.y() + c;
            writer.Print("        " + line);
        } else {
            const size_t start = line.find_first_not_of(' ');
            // A line of blanks alone becomes an empty string, so nothing is drawn, though the line
            // still takes up its height.
            WriteCardLine(writer, start == std::string::npos ? "" : line.substr(start),
                          origin.y() + c, origin.x());
        }
        first = false;
    }
}

std::string BreakdownText(const BreakdownBuffer& buffer) {
    static constexpr std::array<const char*, 4> kSuitNames = {" clubs", " diamonds", " hearts",
                                                              " spades"};
    std::string text;
    for (int i = 1; i < buffer.NextBreakdownLine && i <= kBreakdownLines; ++i) {
        std::string line;
        for (const char c : buffer.BreakdownLines[i]) {
            const int code = static_cast<unsigned char>(c);
            if (IsSuitGlyph(code)) {
                // The names are indexed by distance from the club sign, so the four signs need
                // consecutive codes in the order clubs, diamonds, hearts, spades. Each name brings
                // its own blank: "5" and a heart sign become "5 hearts".
                line += kSuitNames[code - SuitGlyphOf(kClubs)];
            } else if (c != '\r' && c != '\n') {
                line += c;
            }
        }
        const std::size_t start = line.find_first_not_of(' ');
        if (start == std::string::npos) {
            continue;
        }
        if (!text.empty()) {
            text += '\n';
        }
        text += line.substr(start);
    }
    return text;
}

}  // namespace gridwell
