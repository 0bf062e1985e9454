// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's thinking window as the rest of the program drives it: one
// owner for the window and for ShowThinking.
//
// The window is closed, open and visible, or open and hidden. While it is
// open it follows the search's new bests (BestSolutionChanged of the
// source's search, bound when the window opens): with ShowThinking set each
// one puts the score in the caption and redraws the grid; with ShowThinking
// clear the first one closes the window. Closing the window in any way
// clears ShowThinking and takes the check mark off the main window's "Show
// Computer Thinking" item.
#pragma once

#include <QMetaObject>

#include <memory>

#include "ui/thinking/frm_show_computer_thinking.h"
#include "ui/thinking/thinking_source.h"

namespace gridwell {

class ComputerThinking {
  public:
    // `source` must outlive this object.
    explicit ComputerThinking(const ThinkingSource& source);
    ~ComputerThinking();
    ComputerThinking(const ComputerThinking&) = delete;
    ComputerThinking& operator=(const ComputerThinking&) = delete;

    // Set while the window is to be shown and kept up to date.
    bool ShowThinking = false;

    bool Loaded() const;
    bool Visible() const;
    // The loaded window, or null.
    frmShowComputerThinking* Window() const;

    // Loads the window (modeless, beside the main window) unless it is
    // loaded, and shows it. Does not touch ShowThinking.
    void Open();
    // Hides the window if it is loaded; it stays loaded.
    void Hide();
    // Unloads the window if it is loaded.
    void Close();
    // Keeps the window's minimised state in step with the main window's.
    void FollowMainWindow(bool mainMinimised);

    // What a new best of the search does (see above).
    void OnNewBest();

  private:
    void OnWindowClosed();

    const ThinkingSource& source_;
    // An unloaded window is kept until the next Open or the end: it may be
    // unloading from inside its own close event.
    std::unique_ptr<frmShowComputerThinking> window_;
    QMetaObject::Connection newBests_;
};

}  // namespace gridwell
