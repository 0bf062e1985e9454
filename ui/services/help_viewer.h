// SPDX-License-Identifier: GPL-3.0-or-later
// The game's help: the file "quadix.hlp" beside the program, an HTML document
// in UTF-8 in which context N starts at the anchor "topicN", shown in a
// window of its own.
//
// The viewer, once opened, stays open and independent of the game until the
// player closes it or the program closes it at shutdown. The text wraps to
// the viewer's width. A help file that cannot be read (missing, not a
// regular file, larger than kMaxHelpFileBytes) is reported inside the viewer
// and in the "gridwell.files" log.
#pragma once

#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <string>

class QTextBrowser;

namespace gridwell {

struct Program;

inline constexpr const char* kHelpFileName = "quadix.hlp";
inline constexpr int32_t kHelpContents = 1;
inline constexpr int32_t kHelpHowToPlay = 2;
inline constexpr int32_t kHelpScoringRules = 3;
// The largest help file read; the one shipped is some fifteen kilobytes.
inline constexpr size_t kMaxHelpFileBytes = 4 * 1024 * 1024;

class HelpViewer final : public QWidget {
  public:
    HelpViewer();
    ~HelpViewer() override;

    // Reads `helpFile` afresh, scrolls to topic `context`, and shows and
    // raises the window.
    void ShowTopic(const std::string& helpFile, int32_t context);

    // The topic last asked for (0 before the first).
    int32_t Topic() const { return topic_; }
    QTextBrowser& Browser() { return *browser_; }

  private:
    QTextBrowser* browser_;
    int32_t topic_ = 0;
};

// Opens the help viewer (made on first use) at topic `context` of
// HelpFilePath (AppFolder + "quadix.hlp" while start-up has not set it),
// with the hourglass pointer while the file loads.
void ShowHelpTopic(Program& program, int32_t context);

// The program no longer needs the help: the viewer goes away. Nothing
// happens when no topic was ever opened.
void CloseHelp(Program& program);

}  // namespace gridwell
