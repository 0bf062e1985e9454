// SPDX-License-Identifier: GPL-3.0-or-later
// A player stand-in for the message boxes: it keeps every box asked while it
// lives and answers each with `Answer` (OK unless a test says otherwise), so
// no box is shown. And the printing of a QString in test failures.
#pragma once

#include <gtest/gtest.h>

#include <QString>

#include <ostream>
#include <vector>

#include "ui/services/message_box.h"

// Found by argument-dependent lookup, QString being in the global namespace.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace gridwell::testing_support {

class MessageBoxAnswers {
  public:
    std::vector<MessageBoxRequest> Asked;
    QMessageBox::StandardButton Answer = QMessageBox::Ok;

  private:
    ScopedMessageBoxAnswer scope_{[this](const MessageBoxRequest& request) {
        Asked.push_back(request);
        return Answer;
    }};
};

}  // namespace gridwell::testing_support
