// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gdi/text.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QStringDecoder>

#include <array>
#include <cmath>

#include "platform/gdi/drawing.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/symbol_font.h"

namespace gridwell::gdi {
namespace {

// Draws and measures single lines of text with Qt, for fonts asked for by Windows name. TextOut
// and TextExtent take the same path: ToQFont picks the family and fixes the rendering options,
// DecodeText turns bytes into characters, and QFontMetrics gives the size. Sharing these steps
// keeps a measured extent equal to the cell that is drawn. Both check for a GUI application before
// touching any font.
struct FontMapping {
    const char* windowsName;
    const char* family;
};

constexpr std::array<FontMapping, 5> kFonts = {{
    {"MS Serif", "Liberation Serif"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
    {"Arial", "Liberation Sans"},
    {"Symbol", "DejaVu Sans"},
}};
constexpr const char* kFallbackFamily = "Liberation Sans";

// The Symbol font's suit characters in order: club, diamond, heart, spade.
constexpr std::array<char16_t, kSymbolSuitCount> kSuitSigns = {u'\u2663', u'\u2666', u'\u2665',
                                                               u'\u2660'};

// Ignores case as FamilyFor does, so a name that gets the Symbol family also gets its suit signs.
bool IsSymbolFont(const Font& font) {
    return QString::fromStdString(font.name).compare("Symbol", Qt::CaseInsensitive) == 0;
}

// False for a plain QCoreApplication as well as for none, since the cast then gives null.
bool HaveApplication() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance());
}

}  // namespace

// Rounds to the nearest pixel, halves away from zero: 10 points give 13.33, so 13.
int PointsToPixels(double points) {
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

QString FamilyFor(std::string_view windowsName) {
    const QString name =
        QString::fromUtf8(windowsName.data(), static_cast<qsizetype>(windowsName.size()));
    for (const FontMapping& mapping : kFonts) {
        if (name.compare(QLatin1String(mapping.windowsName), Qt::CaseInsensitive) == 0) {
            return QString::fromLatin1(mapping.family);
        }
    }
    return QString::fromLatin1(kFallbackFamily);
}

QFont ToQFont(const Font& font) {
    QFont qfont(FamilyFor(font.name));
    // Qt rejects a pixel size of zero or less, so the smallest asked for is 1.
    qfont.setPixelSize(std::max(font.pixelSize, 1));
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    qfont.setKerning(false);
    qfont.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    qfont.setHintingPreference(QFont::PreferFullHinting);
    return qfont;
}

QString DecodeText(std::string_view text, const Font& font) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString decoded = utf8.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    if (utf8.hasError()) {
        // One bad sequence makes the whole string Latin-1, not just the bytes at fault.
        decoded = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    }
    if (IsSymbolFont(font)) {
        for (QChar& c : decoded) {
            const char16_t code = c.unicode();
            if (IsSymbolSuitCharacter(code)) {
                // Code 169 is index 2, the heart; characters outside the four codes stay as they
                // are.
                c = QChar(kSuitSigns[code - kSymbolFirstSuit]);
            }
        }
    }
    return decoded;
}

bool TextOut(uint32_t dc, int x, int y, std::string_view text, const TextStyle& style) {
    if (!HaveApplication()) {
        return false;
    }
    const QFont qfont = ToQFont(style.font);
    const QString line = DecodeText(text, style.font);
    const QFontMetrics metrics(qfont);
    const QRect cell(x, y, metrics.horizontalAdvance(line), metrics.height());
    return detail::DrawOn(dc, [&](QImage& image, QPoint at) {
        QPainter painter(&image);
        painter.translate(-at);
        if (style.opaque) {
            // Must come before the text, or it would paint over the glyphs.
            painter.fillRect(cell, QColor(detail::ToQRgb(style.background)));
        }
        painter.setFont(qfont);
        painter.setPen(QColor(detail::ToQRgb(style.colour)));
        // drawText places the baseline, not the top: with y 10 and an ascent of 12 it is given 22.
        painter.drawText(QPoint(x, y + metrics.ascent()), line);
        // Reported in image coordinates and cut to the image: a cell 40 wide at x 5 in an image 30
        // wide reports 25.
        return cell.translated(-at).intersected(image.rect());
    });
}

QSize TextExtent(std::string_view text, const Font& font) {
    if (!HaveApplication()) {
        return {};
    }
    const QFontMetrics metrics(ToQFont(font));
    return {metrics.horizontalAdvance(DecodeText(text, font)), metrics.height()};
}

}  // namespace gridwell::gdi
