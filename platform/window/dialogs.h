// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes and the one-line input box.
//
// Every message box and every input box of the program goes through one
// function each, so a test can answer them instead of a player: install a
// handler with ScopedMessageBoxHandler / ScopedInputBoxHandler (or the Set
// functions) and the real Qt dialogs are not shown. With no handler
// installed the real dialogs run modally over the active window.
#pragma once

#include <QPoint>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace gridwell::win {

enum class MsgBoxButtons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MsgBoxIcon { None, Critical, Question, Exclamation, Information };
enum class MsgBoxResult { Ok = 1, Cancel, Abort, Retry, Ignore, Yes, No };

struct MessageBoxRequest {
    std::string Prompt;
    MsgBoxButtons Buttons = MsgBoxButtons::Ok;
    MsgBoxIcon Icon = MsgBoxIcon::None;
    std::string Title;
};

struct InputBoxRequest {
    std::string Prompt;
    std::string Title;
    std::string Default;
    // The box's top-left corner on the screen, in twips; centred when empty.
    std::optional<QPoint> PositionTwips;
};

using MessageBoxHandler = std::function<MsgBoxResult(const MessageBoxRequest&)>;
// The text entered, or empty when the box was cancelled.
using InputBoxHandler = std::function<std::string(const InputBoxRequest&)>;

// Shows a message box and waits for its answer. A box with an OK button only
// answers Ok.
MsgBoxResult MsgBox(std::string_view prompt, MsgBoxButtons buttons, MsgBoxIcon icon,
                    std::string_view title);

// Shows the input box and waits: the text, or "" when cancelled.
std::string InputBox(std::string_view prompt, std::string_view title, std::string_view defaultText,
                     std::optional<QPoint> positionTwips = std::nullopt);

// Install a handler (an empty one restores the real dialogs); each returns
// the handler it replaces.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);
InputBoxHandler SetInputBoxHandler(InputBoxHandler handler);

class ScopedMessageBoxHandler {
  public:
    explicit ScopedMessageBoxHandler(MessageBoxHandler handler)
        : previous_(SetMessageBoxHandler(std::move(handler))) {}
    ~ScopedMessageBoxHandler() { SetMessageBoxHandler(std::move(previous_)); }
    ScopedMessageBoxHandler(const ScopedMessageBoxHandler&) = delete;
    ScopedMessageBoxHandler& operator=(const ScopedMessageBoxHandler&) = delete;

  private:
    MessageBoxHandler previous_;
};

class ScopedInputBoxHandler {
  public:
    explicit ScopedInputBoxHandler(InputBoxHandler handler)
        : previous_(SetInputBoxHandler(std::move(handler))) {}
    ~ScopedInputBoxHandler() { SetInputBoxHandler(std::move(previous_)); }
    ScopedInputBoxHandler(const ScopedInputBoxHandler&) = delete;
    ScopedInputBoxHandler& operator=(const ScopedInputBoxHandler&) = delete;

  private:
    InputBoxHandler previous_;
};

}  // namespace gridwell::win
