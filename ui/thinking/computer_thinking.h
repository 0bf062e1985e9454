// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's thinking window as the rest of the program drives it: one
// owner for the window and for ShowThinking.
//
// The window is closed, open and visible, or open and hidden. While it is
// open it follows the search's new bests (BestSolutionChanged of the
// source's search, bound when the window opens): with ShowThinking set each
// one puts the score in the caption and redraws the grid; with ShowThinking
// clear the first one closes the window. Closing the window in any way (its
// close box, Escape, Close()) clears ShowThinking and emits WindowClosed, so
// that the main window can take the check mark off "Show Computer Thinking".
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>

#include "ui/thinking/thinking_source.h"
#include "ui/thinking/thinking_window.h"

namespace gridwell {

class ComputerThinking final : public QObject {
    Q_OBJECT

  public:
    // `source` must outlive this object.
    explicit ComputerThinking(const ThinkingSource& source);
    ~ComputerThinking() override;

    // The window the thinking window opens beside, each time it is made;
    // none (or one that has gone): wherever the system puts it.
    void SetMainWindow(QWidget* mainWindow) { mainWindow_ = mainWindow; }

    // Set while the window is to be shown and kept up to date.
    bool ShowThinking = false;

    bool Loaded() const;
    bool Visible() const;
    // The open window, or null.
    ThinkingWindow* Window() const;

    // Makes the window (beside the main window) unless it is open, and shows
    // it; whichever window had the keyboard keeps it. Does not touch
    // ShowThinking.
    void Open();
    // Hides the window if it is open; it stays open.
    void Hide();
    // Closes the window if it is open.
    void Close();
    // Keeps the window's minimised state in step with the main window's.
    void FollowMainWindow(bool mainMinimised);

    // What a new best of the search does (see above).
    void OnNewBest();

  signals:
    void WindowClosed();

  private:
    void OnWindowClosed();

    const ThinkingSource& source_;
    QPointer<QWidget> mainWindow_;
    // A closed window is kept until the next Open or the end: it may be
    // closing from inside its own close event.
    std::unique_ptr<ThinkingWindow> window_;
    bool open_ = false;
    QMetaObject::Connection newBests_;
};

}  // namespace gridwell
