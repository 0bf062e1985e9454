// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/message_box.h"

#include <utility>

namespace gridwell {
namespace {

// Only ScopedMessageBoxAnswer sets it, and its end restores it.
MessageBoxAnswer& InstalledAnswer() {
    // Made at the first call and empty until a scope installs an answer; an empty std::function
    // tests false.
    static MessageBoxAnswer answer;
    return answer;
}

}  // namespace

QMessageBox::StandardButton ShowMessageBox(const MessageBoxRequest& request) {
    // An installed answer settles the request before any QMessageBox is made, and its button is
    // returned unchanged.
    if (const MessageBoxAnswer& answer = InstalledAnswer()) {
        return answer(request);
    }
    QMessageBox box(request.Icon, request.Title, request.Text, request.Buttons, request.Parent);
    box.setDefaultButton(request.DefaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void TellPlayer(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                const QString& text) {
    ShowMessageBox({parent, icon, title, text, QMessageBox::Ok, QMessageBox::Ok});
}

bool ConfirmDestructive(QWidget* parent, const QString& title, const QString& text) {
    return ShowMessageBox({parent, QMessageBox::Question, title, text,
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) ==
           QMessageBox::Yes;
}

// std::exchange installs the new answer and hands the one before to previous_. The scopes form a
// chain, so they must end in the reverse order of their making; otherwise an answer already ended
// would be put back.
ScopedMessageBoxAnswer::ScopedMessageBoxAnswer(MessageBoxAnswer answer)
    : previous_(std::exchange(InstalledAnswer(), std::move(answer))) {}

ScopedMessageBoxAnswer::~ScopedMessageBoxAnswer() {
    InstalledAnswer() = std::move(previous_);
}

}  // namespace gridwell
