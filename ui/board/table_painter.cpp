// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board/table_painter.h"

#include <QPen>

#include "ui/board/breakdown_panel.h"
#include "ui/board/design_text.h"
#include "ui/board/table_layout.h"
#include "ui/board/table_names.h"
#include "ui/board/table_texts.h"

namespace gridwell {
namespace {

// Draws the whole table in one pass from the game, the interface's look and the loaded pictures.
// PaintTable works from back to front: background, cards, previews and open squares, then what
// belongs to the phase of the game, and last the drag outline, so a later step may cover an
// earlier one. Helpers that set a clip save and restore the painter. The others leave their pen
// and brush behind, so each helper has to set what it needs before it draws.
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kGreyText(128, 128, 128);

// An empty item matches nothing. The default index suits kinds with a single item, which
// AllTableItems lists with index 0.
bool Is(const std::optional<TableItem>& item, TableItemKind kind, int index = 0) {
    return item && item->Kind == kind && item->Index == index;
}

// The classic two-pixel edge of a raised button, or of one pressed in.
void DrawEdge(QPainter& painter, const QRect& area, bool sunken) {
    const QColor light(223, 223, 223);
    const QColor shadow(128, 128, 128);
    const QRect outer = area.adjusted(0, 0, -1, -1);
    const QRect inner = area.adjusted(1, 1, -2, -2);
    // The bottom and right lines come second, so their colour takes the two corners they share
    // with the top and left lines.
    auto edge = [&](const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
        painter.setPen(topLeft);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    };
    // Pressed and raised differ only in which colours go to the top left and which to the bottom
    // right.
    if (sunken) {
        edge(outer, kBlack, kWhite);
        edge(inner, shadow, light);
    } else {
        edge(outer, kWhite, kBlack);
        edge(inner, light, shadow);
    }
}

// The dotted frame a button shows while it has the keyboard.
void DrawDottedFocus(QPainter& painter, const QRect& area) {
    painter.setPen(QPen(kBlack, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen paints drawRect one pixel beyond the rectangle's width and height. Taking 4
    // off the right and bottom against 3 at the left and top thus leaves an even gap: in a box 30
    // wide the frame runs from 3 to 26, with three pixels free on either side.
    painter.drawRect(area.adjusted(3, 3, -4, -4));
}

void DrawCards(QPainter& painter, const GameModel& game, CardPictures& cards) {
    for (GridPosition p = 0; p < kSquares; ++p) {
        if (game.IsSquareFilled(p)) {
            painter.drawImage(SquareRect(p).topLeft(), cards.Face(game.CardOn(p)));
        }
    }
    const int back = game.Options().CardBack;
    // The backs go down at offsets 0, 2 and 4, so the last lies at (504, 304), just where the
    // starter is drawn. The starter must therefore come after this loop.
    for (int i = 0; i < kDeckBacks; ++i) {
        painter.drawImage(kDeckLeft + 2 * i, kDeckTop + 2 * i, cards.Back(back));
    }
    if (game.IsFinished()) {
        painter.drawImage(kStarterX, kStarterY, cards.Face(game.Starter()));
    } else {
        painter.drawImage(kHandCardX, kHandCardY, cards.Face(game.CardInHand()));
    }
    if (game.HeelsScored()) {
        DesignText writer(painter);
        writer.Font = DesignFont("MS Serif", 8);
        writer.Colour = kWhite;
        writer.CurrentX = kHeelsNoteX;
        writer.CurrentY = kHeelsNoteY;
        writer.Print(kHeelsNote);
    }
}

void DrawCheatPreviews(QPainter& painter, const GameModel& game, CardPictures& cards) {
    // After the game the starter itself lies face up where the corner preview would go.
    if (game.IsFinished()) {
        return;
    }
    if (game.Options().ShowStarterCard) {
        painter.drawImage(
            kStarterPreview.topLeft(),
            cards.ShrunkFace(game.Starter(), kPreviewCardHeight, kStarterPreview.size()));
    }
    if (game.Options().PreviewNextCard) {
        // copy() makes a separate image, so painting the corner on it leaves the shared card back
        // as it was.
        QImage back =
            cards.Back(game.Options().CardBack).copy(0, 0, kCardWidth, kPreviewCardHeight);
        QPainter onBack(&back);
        onBack.drawImage(0, 0, cards.Face(game.NextCard()), 0, 0, kCornerSize, kCornerSize);
        // The painter must let go of the image before the image is drawn elsewhere.
        onBack.end();
        painter.drawImage(kStarterX, kStarterY, back);
    }
}

// This overload, chosen by its number argument, marks a square; the one taking a text writes the
// help lines.
void DrawHint(QPainter& painter, const QRect& area, double expectedTotal) {
    painter.setPen(kHintColour);
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < kHintFrameWidth; ++i) {
        // Ring 0 runs along the square's outermost pixels and ring 1 just inside. The keyboard's
        // frame starts 3 pixels in, so both can show on one square.
        painter.drawRect(area.adjusted(i, i, -i - 1, -i - 1));
    }
    // On a label of its own, so that the empty place's dashed edge does not
    // run through the figure.
    const int inset = kSquareFocusInset + kSquareFocusWidth + 2;
    // The inset is 3 + 3 + 2 = 8, two pixels clear of the keyboard's frame. On the first square,
    // whose bottom line is 104, the label starts at (16, 82) and is 57 by 14.
    const QRect label(area.left() + inset, area.bottom() - inset - kHintTextHeight,
                      area.width() - 2 * inset, kHintTextHeight);
    painter.fillRect(label, kPaleYellow);
    DrawCentredText(painter, label, HintTotalText(expectedTotal), DesignFont("MS Sans Serif", 8.25),
                    kHintTextColour);
}

void DrawOpenSquares(QPainter& painter, const GameModel& game, const TableLook& look,
                     const TablePictures& pictures) {
    for (GridPosition p = 0; p < kSquares; ++p) {
        if (game.IsSquareFilled(p)) {
            continue;
        }
        const QRect area = SquareRect(p);
        const bool down = Is(look.Pressed, TableItemKind::Square, p);
        painter.fillRect(area, kLightGrey);
        const QImage& place = pictures.EmptyPlace;
        // Without the picture the square stays plain grey and shows no sign of being pressed; hint
        // and focus are still drawn.
        if (!place.isNull()) {
            // Centres the picture, then shifts it one pixel right and down while the square is
            // pressed.
            const QPoint at(area.left() + (area.width() - place.width()) / 2 + (down ? 1 : 0),
                            area.top() + (area.height() - place.height()) / 2 + (down ? 1 : 0));
            painter.drawImage(at, place);
            if (down) {
                painter.setPen(kBlack);
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(area.adjusted(0, 0, -1, -1));
            }
        }
        if (const std::optional<Hint>& hint = game.CurrentHint(); hint && hint->Square == p) {
            DrawHint(painter, area, hint->ExpectedTotal);
        }
        if (look.FocusShown && Is(look.Focus, TableItemKind::Square, p)) {
            const QRect outer = area.adjusted(kSquareFocusInset, kSquareFocusInset,
                                              -kSquareFocusInset, -kSquareFocusInset);
            painter.setPen(kSquareFocusColour);
            painter.setBrush(Qt::NoBrush);
            for (int i = 0; i < kSquareFocusWidth; ++i) {
                // Three nested rings make the thick frame, 3 to 5 pixels in from the edge. It is
                // drawn after the hint.
                painter.drawRect(outer.adjusted(i, i, -i - 1, -i - 1));
            }
        }
    }
}

void DrawScoreBox(QPainter& painter, const QRect& area, const QImage& picture,
                  const std::string& text, bool focused) {
    painter.save();
    // Keeps a large picture or long text out of the neighbouring boxes. The restore at the end
    // matters, or this clip would cut off all later drawing.
    painter.setClipRect(area);
    painter.fillRect(area, kLightGrey);
    painter.drawImage(area.topLeft(), picture);
    DrawCentredText(painter, area, text, DesignFont("MS Serif", 9.75, true), kBlack);
    if (focused) {
        DrawDottedFocus(painter, area);
    }
    painter.restore();
}

void DrawScoreBoxes(QPainter& painter, const GameModel& game, const TableLook& look,
                    const TablePictures& pictures) {
    const bool focusShown = look.FocusShown;
    // Neighbouring boxes share one pixel line, and the box with the higher index, drawn later,
    // covers it.
    for (int i = 0; i < kHands; ++i) {
        DrawScoreBox(painter, RowBoxRect(i), pictures.RowBox, ScoreText(game.Scores().Rows[i]),
                     focusShown && Is(look.Focus, TableItemKind::RowScore, i));
        DrawScoreBox(painter, ColumnBoxRect(i), pictures.ColumnBox,
                     ScoreText(game.Scores().Columns[i]),
                     focusShown && Is(look.Focus, TableItemKind::ColumnScore, i));
    }
    DrawScoreBox(painter, kScoreHelpRect, pictures.HelpBox, "?",
                 focusShown && Is(look.Focus, TableItemKind::ScoreHelp));
}

void DrawHint(QPainter& painter, const QRect& area, const char* text) {
    painter.save();
    painter.setClipRect(area);
    painter.setFont(gdi::ToQFont(DesignFont("MS Serif", 9.75, true)));
    painter.setPen(kBlack);
    // Wraps at word ends and starts at the top, so text too long for the area loses its last lines
    // to the clip.
    painter.drawText(area, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                     QString::fromUtf8(text));
    painter.restore();
}

void DrawResultButtons(QPainter& painter, const GameModel& game, const TableLook& look) {
    for (int i = 0; i < kResultKinds; ++i) {
        const auto kind = static_cast<ResultKind>(i);
        const QRect area = ResultButtonRect(i);
        const bool laidOut = game.LaidOut() == kind;
        // The button of the layout now on the table stays pressed in with bold text; any other
        // goes in only while it is held down.
        const bool in = laidOut || Is(look.Pressed, TableItemKind::Result, i);
        const bool known = game.Result(kind).has_value();
        painter.save();
        painter.setClipRect(area);
        painter.fillRect(area, kPaleYellow);
        DrawEdge(painter, area, in);
        painter.setFont(gdi::ToQFont(DesignFont("MS Serif", 9.75, laidOut)));
        // Grey marks a result that is not known yet, the same test by which ItemTakesFocus keeps
        // the keyboard off it.
        painter.setPen(known ? kBlack : kGreyText);
        // The caption moves one pixel with the pressed edge, while the clip and the edge stay
        // where they are.
        painter.drawText(area.translated(in ? 1 : 0, in ? 1 : 0),
                         Qt::AlignCenter | Qt::TextShowMnemonic,
                         QString::fromStdString(ResultCaption(game, kind)));
        if (look.FocusShown && Is(look.Focus, TableItemKind::Result, i)) {
            DrawDottedFocus(painter, area);
        }
        painter.restore();
    }
}

void DrawBreakdown(QPainter& painter, const TableLook& look, const TablePictures& pictures) {
    painter.save();
    painter.setClipRect(kBreakdownRect);
    painter.fillRect(kBreakdownRect, kPaleYellow);
    // Without lines the note is still drawn, as empty paper with its pins.
    if (look.BreakdownLines != nullptr) {
        DrawBreakdownPanel(painter, kBreakdownRect.topLeft(), *look.BreakdownLines);
    }
    for (const int left : kPinLefts) {
        // Pins go over the text. The second starts at 350 + 216 = 566 and at kPinSize wide would
        // reach 597, so the clip cuts it at the note's last column, 590.
        painter.drawImage(kBreakdownRect.left() + left, kBreakdownRect.top(), pictures.Pin);
    }
    if (look.FocusShown && Is(look.Focus, TableItemKind::Breakdown)) {
        DrawDottedFocus(painter, kBreakdownRect);
    }
    painter.restore();
}

// The frame that follows the pointer: two rings, each black under white dots.
void DrawDragOutline(QPainter& painter, const QRect& outline) {
    painter.setBrush(Qt::NoBrush);
    for (int inset = 0; inset < 2; ++inset) {
        const QRect frame = outline.adjusted(inset, inset, -1 - inset, -1 - inset);
        // The solid black goes first and shows through the gaps between the white dots, so the
        // frame stands out on light and dark ground alike.
        painter.setPen(QPen(kBlack, 1));
        painter.drawRect(frame);
        painter.setPen(QPen(kWhite, 1, Qt::DotLine));
        painter.drawRect(frame);
    }
}

}  // namespace

void PaintTable(QPainter& painter, const GameModel& game, const TableLook& look,
                const TablePictures& pictures, CardPictures& cards) {
    // The background covers the table when it was read; the table colour
    // only shows where it could not be.
    if (pictures.Background.width() < kTableWidth || pictures.Background.height() < kTableHeight) {
        painter.fillRect(QRect(0, 0, kTableWidth, kTableHeight), kTableQColor);
    }
    // A picture that could not be read has width 0, so the table colour has been laid already and
    // this call draws nothing.
    painter.drawImage(0, 0, pictures.Background);
    DrawCards(painter, game, cards);
    DrawCheatPreviews(painter, game, cards);
    DrawOpenSquares(painter, game, look, pictures);
    if (game.IsFinished()) {
        DrawScoreBoxes(painter, game, look, pictures);
        DrawHint(painter, kClickForScoreRect, kClickForScoreText);
        DrawResultButtons(painter, game, look);
        // Comes after the hint beside the grid because the note covers that area completely;
        // ItemAt likewise tries the breakdown first.
        if (look.Breakdown) {
            DrawBreakdown(painter, look, pictures);
        }
    } else {
        // This hint shares its place with the column boxes, so only one of the two may be drawn.
        DrawHint(painter, kGameHelpRect, kGameHelpText);
    }
    if (look.DragOutline) {
        DrawDragOutline(painter, *look.DragOutline);
    }
}

}  // namespace gridwell
