// SPDX-License-Identifier: GPL-3.0-or-later
// Answers a modal dialog that the code under test shows and waits on, as a
// player would: once the dialog's own event loop runs, `answer` gets the
// dialog and drives it with keys or clicks. A dialog the answer leaves open
// is closed, and the test fails, so that a test never hangs on one.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

namespace gridwell::testing_support {

class ModalAnswer {
  public:
    // Answers the first modal dialog shown while this lives; nothing when
    // none is.
    explicit ModalAnswer(std::function<void(QWidget&)> answer) {
        QTimer::singleShot(0, &context_, [this, answer = std::move(answer)] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog == nullptr) {
                return;
            }
            shown_ = true;
            answer(*dialog);
            if (QApplication::activeModalWidget() == dialog) {
                ADD_FAILURE() << "the answer left the dialog open";
                dialog->close();
            }
        });
    }

    bool Shown() const { return shown_; }

  private:
    QObject context_;  // its end cancels an answer not yet given
    bool shown_ = false;
};

}  // namespace gridwell::testing_support
