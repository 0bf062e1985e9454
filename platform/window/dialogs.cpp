// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

#include <vector>

#include "platform/window/units.h"

namespace gridwell::win {
namespace {

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

MessageBoxHandler& InstalledMessageBoxHandler() {
    static MessageBoxHandler handler;
    return handler;
}

InputBoxHandler& InstalledInputBoxHandler() {
    static InputBoxHandler handler;
    return handler;
}

QMessageBox::Icon QtIcon(MsgBoxIcon icon) {
    switch (icon) {
        case MsgBoxIcon::Critical:
            return QMessageBox::Critical;
        case MsgBoxIcon::Question:
            return QMessageBox::Question;
        case MsgBoxIcon::Exclamation:
            return QMessageBox::Warning;
        case MsgBoxIcon::Information:
            return QMessageBox::Information;
        case MsgBoxIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

struct ButtonChoice {
    QMessageBox::StandardButton button;
    MsgBoxResult result;
};

std::vector<ButtonChoice> ButtonsOf(MsgBoxButtons buttons) {
    using B = QMessageBox;
    using R = MsgBoxResult;
    switch (buttons) {
        case MsgBoxButtons::OkCancel:
            return {{B::Ok, R::Ok}, {B::Cancel, R::Cancel}};
        case MsgBoxButtons::AbortRetryIgnore:
            return {{B::Abort, R::Abort}, {B::Retry, R::Retry}, {B::Ignore, R::Ignore}};
        case MsgBoxButtons::YesNoCancel:
            return {{B::Yes, R::Yes}, {B::No, R::No}, {B::Cancel, R::Cancel}};
        case MsgBoxButtons::YesNo:
            return {{B::Yes, R::Yes}, {B::No, R::No}};
        case MsgBoxButtons::RetryCancel:
            return {{B::Retry, R::Retry}, {B::Cancel, R::Cancel}};
        case MsgBoxButtons::Ok:
            break;
    }
    return {{B::Ok, R::Ok}};
}

MsgBoxResult RealMessageBox(const MessageBoxRequest& request) {
    QMessageBox box(QtIcon(request.Icon), ToQString(request.Title), ToQString(request.Prompt),
                    QMessageBox::NoButton, QApplication::activeWindow());
    const std::vector<ButtonChoice> choices = ButtonsOf(request.Buttons);
    for (const ButtonChoice& choice : choices) {
        box.addButton(choice.button);
    }
    box.setDefaultButton(choices.front().button);
    const int pressed = box.exec();
    for (const ButtonChoice& choice : choices) {
        if (pressed == choice.button) {
            return choice.result;
        }
    }
    // Closed without a button: the box's cancel answer, or its only one.
    return choices.size() == 1 ? choices.front().result : MsgBoxResult::Cancel;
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
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    return dialog.textValue().toStdString();
}

}  // namespace

MsgBoxResult MsgBox(std::string_view prompt, MsgBoxButtons buttons, MsgBoxIcon icon,
                    std::string_view title) {
    const MessageBoxRequest request{std::string(prompt), buttons, icon, std::string(title)};
    const MessageBoxHandler handler = InstalledMessageBoxHandler();
    return handler ? handler(request) : RealMessageBox(request);
}

std::string InputBox(std::string_view prompt, std::string_view title, std::string_view defaultText,
                     std::optional<QPoint> positionTwips) {
    const InputBoxRequest request{std::string(prompt), std::string(title), std::string(defaultText),
                                  positionTwips};
    const InputBoxHandler handler = InstalledInputBoxHandler();
    return handler ? handler(request) : RealInputBox(request);
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
    MessageBoxHandler previous = std::move(InstalledMessageBoxHandler());
    InstalledMessageBoxHandler() = std::move(handler);
    return previous;
}

InputBoxHandler SetInputBoxHandler(InputBoxHandler handler) {
    InputBoxHandler previous = std::move(InstalledInputBoxHandler());
    InstalledInputBoxHandler() = std::move(handler);
    return previous;
}

}  // namespace gridwell::win
