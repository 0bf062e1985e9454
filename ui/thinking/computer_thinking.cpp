// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/thinking/computer_thinking.h"

#include <QApplication>

#include "ui/thinking/computer_search_qt.h"

namespace gridwell {

// Keeps the thinking window and routes the search's new bests into it. Open builds the window and
// binds the signal; each new best then updates it or, with ShowThinking clear, closes it. The
// window's Closed signal leads to OnWindowClosed, which drops that binding and passes the news on.
// Whether a window counts as open rests on open_ as well as the pointer, since a closed one stays
// allocated.
ComputerThinking::ComputerThinking(const ThinkingSource& source) : source_(source) {}

ComputerThinking::~ComputerThinking() {
    QObject::disconnect(newBests_);
}

bool ComputerThinking::Loaded() const {
    return window_ != nullptr && open_;
}

bool ComputerThinking::Visible() const {
    return Loaded() && window_->isVisible();
}

ThinkingWindow* ComputerThinking::Window() const {
    return Loaded() ? window_.get() : nullptr;
}

void ComputerThinking::Open() {
    if (!Loaded()) {
        window_ = std::make_unique<ThinkingWindow>(source_, mainWindow_.data());
        open_ = true;
        connect(window_.get(), &ThinkingWindow::Closed, this, [this] { OnWindowClosed(); });
        // Without a search the window opens but follows nothing; a search that turns up later is
        // bound only when the window is next made.
        if (ComputerSearchQt* search = source_.Search()) {
            newBests_ = connect(search, &ComputerSearchQt::BestSolutionChanged, window_.get(),
                                [this] { OnNewBest(); });
        }
    }
    // Beside the board, not in the player's way: whichever window had the
    // keyboard keeps it (some platforms activate every window they show).
    QWidget* active = QApplication::activeWindow();
    window_->show();
    if (active != nullptr && active != window_.get()) {
        active->activateWindow();
    }
}

void ComputerThinking::Hide() {
    if (Loaded()) {
        window_->hide();
    }
}

void ComputerThinking::Close() {
    if (Loaded()) {
        window_->close();
    }
}

void ComputerThinking::FollowMainWindow(bool mainMinimised) {
    if (!Loaded()) {
        return;
    }
    if (mainMinimised) {
        window_->setWindowState(window_->windowState() | Qt::WindowMinimized);
    } else if (window_->isMinimized()) {
        window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    }
}

void ComputerThinking::OnNewBest() {
    if (!ShowThinking) {
        Close();
        return;
    }
    if (ThinkingWindow* window = Window()) {
        window->ShowScoreInCaption();
        window->Draw(source_.ComputerSolution());
    }
}

void ComputerThinking::OnWindowClosed() {
    // A repeated Closed from the same window stops here, so WindowClosed goes out once per
    // opening.
    if (!open_) {
        return;
    }
    // Cleared before the signal, so its listeners already find Loaded() false.
    open_ = false;
    ShowThinking = false;
    QObject::disconnect(newBests_);
    emit WindowClosed();
}

}  // namespace gridwell
