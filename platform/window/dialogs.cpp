// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/dialogs.h"

#include <QApplication>
#include <QInputDialog>

#include "platform/window/units.h"

namespace gridwell::win {
namespace {

// Routes each input box request to the installed handler or, when there is none, to a modal Qt
// dialog. One process-wide handler slot, created on first use, is shared by InputBox and
// SetInputBoxHandler.
QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

InputBoxHandler& InstalledInputBoxHandler() {
    static InputBoxHandler handler;
    return handler;
}

std::string RealInputBox(const InputBoxRequest& request) {
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(ToQString(request.Title));
    dialog.setLabelText(ToQString(request.Prompt));
    dialog.setTextValue(ToQString(request.Default));
    if (request.PositionTwips) {
        dialog.move(TwipsToPixels(request.PositionTwips->x()),
                    TwipsToPixels(request.PositionTwips->y()));
    }
    // Cancelling gives the same empty string as accepting an empty field, so callers cannot tell
    // the two apart.
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    return dialog.textValue().toStdString();
}

}  // namespace

std::string InputBox(std::string_view prompt, std::string_view title, std::string_view defaultText,
                     std::optional<QPoint> positionTwips) {
    const InputBoxRequest request{std::string(prompt), std::string(title), std::string(defaultText),
                                  positionTwips};
    // Works on a copy, so a handler that installs another one while it runs does not destroy the
    // function being executed.
    const InputBoxHandler handler = InstalledInputBoxHandler();
    return handler ? handler(request) : RealInputBox(request);
}

InputBoxHandler SetInputBoxHandler(InputBoxHandler handler) {
    InputBoxHandler previous = std::move(InstalledInputBoxHandler());
    InstalledInputBoxHandler() = std::move(handler);
    return previous;
}

}  // namespace gridwell::win
