// SPDX-License-Identifier: GPL-3.0-or-later
// The game's message boxes: QMessageBox over the window that asks.
//
// Every message box of the program goes through ShowMessageBox, so that a
// test can answer it instead of a player: a ScopedMessageBoxAnswer installed
// for the length of a scope receives each request and returns the button
// "pressed"; the scope's end puts back what was there before. With no answer
// installed the real box runs modally over its parent.
#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

namespace gridwell {

struct MessageBoxRequest {
    // The window the box belongs to and is centred over; null for a box of
    // its own (nothing is on the screen yet).
    QWidget* Parent = nullptr;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QString Title;
    QString Text;
    QMessageBox::StandardButtons Buttons = QMessageBox::Ok;
    // The button Enter presses. A question whose Yes destroys something
    // defaults to No.
    QMessageBox::StandardButton DefaultButton = QMessageBox::Ok;
};

// Shows the box and waits for the player. Returns the button pressed; Escape
// and the close box answer as the box's Cancel, else its No, else its only
// button.
QMessageBox::StandardButton ShowMessageBox(const MessageBoxRequest& request);

// A box with an OK button only: `text` told under `title`.
void TellPlayer(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text);

// A Yes/No question whose Yes cannot be taken back: No is the default, so
// that Enter pressed once too often keeps what was there. True for Yes.
bool ConfirmDestructive(QWidget* parent, const QString& title, const QString& text);

using MessageBoxAnswer = std::function<QMessageBox::StandardButton(const MessageBoxRequest&)>;

// While it lives, `answer` answers every box in place of the player; the box
// is not shown. Scopes nest: the innermost answers, and each end restores
// the one before.
class ScopedMessageBoxAnswer {
  public:
    explicit ScopedMessageBoxAnswer(MessageBoxAnswer answer);
    ~ScopedMessageBoxAnswer();
    ScopedMessageBoxAnswer(const ScopedMessageBoxAnswer&) = delete;
    ScopedMessageBoxAnswer& operator=(const ScopedMessageBoxAnswer&) = delete;

  private:
    MessageBoxAnswer previous_;
};

}  // namespace gridwell
