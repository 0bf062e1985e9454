// SPDX-License-Identifier: GPL-3.0-or-later
// The one-line input box.
//
// Every input box of the program goes through one function, so a test can
// answer it instead of a player: install a handler with
// ScopedInputBoxHandler (or the Set function) and the real Qt dialog is not
// shown. With no handler installed the real dialog runs modally over the
// active window.
#pragma once

#include <QPoint>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace gridwell::win {

struct InputBoxRequest {
    std::string Prompt;
    std::string Title;
    std::string Default;
    // The box's top-left corner on the screen, in twips; centred when empty.
    std::optional<QPoint> PositionTwips;
};

// The text entered, or empty when the box was cancelled.
using InputBoxHandler = std::function<std::string(const InputBoxRequest&)>;

// Shows the input box and waits: the text, or "" when cancelled.
std::string InputBox(std::string_view prompt, std::string_view title, std::string_view defaultText,
                     std::optional<QPoint> positionTwips = std::nullopt);

// Install a handler (an empty one restores the real dialog); returns the
// handler it replaces.
InputBoxHandler SetInputBoxHandler(InputBoxHandler handler);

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
