// SPDX-License-Identifier: GPL-3.0-or-later
// The messages of one logging category, kept for a test instead of printed,
// while a CapturedLog lives; every other message goes on as before. One at a
// time.
#pragma once

#include <QtGlobal>

#include <cstring>
#include <string>
#include <vector>

namespace gridwell {

class CapturedLog {
  public:
    explicit CapturedLog(const char* category) : category_(category) {
        active_ = this;
        previous_ = qInstallMessageHandler(&CapturedLog::Handle);
    }
    ~CapturedLog() {
        qInstallMessageHandler(previous_);
        active_ = nullptr;
    }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    struct Entry {
        QtMsgType type;
        std::string text;
    };
    const std::vector<Entry>& Entries() const { return entries_; }

  private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        CapturedLog* log = active_;
        if (log != nullptr && context.category != nullptr &&
            std::strcmp(context.category, log->category_) == 0) {
            log->entries_.push_back({type, text.toStdString()});
        } else if (log != nullptr && log->previous_ != nullptr) {
            log->previous_(type, context, text);
        }
    }

    static inline CapturedLog* active_ = nullptr;
    const char* category_;
    QtMessageHandler previous_ = nullptr;
    std::vector<Entry> entries_;
};

}  // namespace gridwell
