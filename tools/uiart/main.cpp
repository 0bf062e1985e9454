// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the pictures of the game's windows. Run by the build:
//   gridwell_uiart <program folder> [--sheet <png file>]
// writes background.png, emptyplace.png, rowbox.png, colbox.png, helpbox.png,
// pin.png, cursor.png, splash.png, the icon at every size the desktop asks
// for (icon16.png to icon256.png) and as icon.svg, and highscore.png
// into the folder; --sheet also writes one overview picture of them all.
//
// cursor.png's hotspot is (10, 1), the tip of the pointing finger; the PNG
// carries it too, as the text keys "HotspotX" and "HotspotY".
// All pictures are opaque except pin.png, cursor.png and the icons.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <vector>

#include "tools/uiart/art.h"
#include "tools/uiart/contact_sheet.h"

int main(int argc, char** argv) {
    using namespace gridwell;
    // Drawing text needs a GUI application, never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2 && !(args.size() == 4 && args[2] == QStringLiteral("--sheet"))) {
        std::fprintf(stderr, "usage: %s <output folder> [--sheet <png file>]\n", argv[0]);
        return 2;
    }
    const QDir folder(args[1]);

    QImage cursor = MakeCursor();
    // The hotspot travels with the picture, so the window code need not repeat it.
    cursor.setText(QStringLiteral("HotspotX"), QString::number(kCursorHotspot.x()));
    cursor.setText(QStringLiteral("HotspotY"), QString::number(kCursorHotspot.y()));

    std::vector<NamedPicture> pictures = {
        {QStringLiteral("background.png"), MakeBackground()},
        {QStringLiteral("emptyplace.png"), MakeEmptyPlace()},
        {QStringLiteral("rowbox.png"), MakeScoreBox(30, 97)},
        {QStringLiteral("colbox.png"), MakeScoreBox(73, 30)},
        {QStringLiteral("helpbox.png"), MakeScoreBox(30, 30)},
        {QStringLiteral("pin.png"), MakePin()},
        {QStringLiteral("cursor.png"), cursor},
        {QStringLiteral("splash.png"), MakeSplash()},
        {QStringLiteral("highscore.png"), MakeHighScoreBanner()},
    };
    for (const int size : kIconSizes) {
        pictures.push_back({QStringLiteral("icon%1.png").arg(size), MakeIcon(size)});
    }
    for (const NamedPicture& picture : pictures) {
        const QString path = folder.filePath(picture.fileName);
        if (!picture.image.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    if (const QString svg = folder.filePath(QStringLiteral("icon.svg")); !WriteIconSvg(svg)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(svg));
        return 1;
    }
    if (args.size() == 4 && !MakeContactSheet(pictures).save(args[3], "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args[3]));
        return 1;
    }
    return 0;
}
