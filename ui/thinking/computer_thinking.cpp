// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/thinking/computer_thinking.h"

#include <QApplication>

#include "ui/thinking/computer_search_qt.h"

namespace gridwell {

ComputerThinking::ComputerThinking(const ThinkingSource& source) : source_(source) {}

ComputerThinking::~ComputerThinking() {
    QObject::disconnect(newBests_);
}

bool ComputerThinking::Loaded() const {
    return window_ != nullptr && window_->Loaded();
}

bool ComputerThinking::Visible() const {
    return Loaded() && window_->isVisible();
}

frmShowComputerThinking* ComputerThinking::Window() const {
    return Loaded() ? window_.get() : nullptr;
}

void ComputerThinking::Open() {
    if (!Loaded()) {
        window_ = std::make_unique<frmShowComputerThinking>(source_);
        window_->OnClosed = [this] { OnWindowClosed(); };
        if (ComputerSearchQt* search = source_.Search()) {
            newBests_ = QObject::connect(search, &ComputerSearchQt::BestSolutionChanged,
                                         window_.get(), [this] { OnNewBest(); });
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
        window_->Hide();
    }
}

void ComputerThinking::Close() {
    if (Loaded()) {
        window_->Unload();
    }
}

void ComputerThinking::FollowMainWindow(bool mainMinimised) {
    if (!Loaded()) {
        return;
    }
    if (mainMinimised) {
        window_->SetState(win::WindowState::Minimized);
    } else if (window_->State() == win::WindowState::Minimized) {
        window_->SetState(win::WindowState::Normal);
    }
}

void ComputerThinking::OnNewBest() {
    if (!ShowThinking) {
        Close();
        return;
    }
    if (frmShowComputerThinking* window = Window()) {
        window->ShowScoreInCaption();
        window->Draw(source_.ComputerSolution());
    }
}

void ComputerThinking::OnWindowClosed() {
    ShowThinking = false;
    QObject::disconnect(newBests_);
}

}  // namespace gridwell
