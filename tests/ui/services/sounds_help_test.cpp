// SPDX-License-Identifier: GPL-3.0-or-later
// The sound effects through a recording player, the Sounds command, and the
// help viewer at its three topics.
#include <QAccessible>
#include <QCoreApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

#include "platform/shipped/shipped_files.h"
#include "tests/support/captured_log.h"
#include "tests/support/message_boxes.h"
#include "tests/support/odd_files.h"
#include "tests/support/program_folder.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/services/services_fixture.h"
#include "ui/services/help_viewer.h"
#include "ui/services/sound_effects.h"

namespace gridwell {
namespace {

class RecordingPlayer final : public SoundPlayer {
  public:
    explicit RecordingPlayer(std::vector<std::string>& played) : played_(played) {}
    void Play(const std::string& path) override { played_.push_back(path); }

  private:
    std::vector<std::string>& played_;
};

class SoundsTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        program_.Sounds = std::make_unique<RecordingPlayer>(played_);
    }
    std::vector<std::string> played_;
};

TEST_F(SoundsTest, EachSoundPlaysItsOwnFileFromTheProgramFolder) {
    PlaySoundEffect(program_, WaveFile::PutCard);
    PlaySoundEffect(program_, WaveFile::HiScore);
    PlayUndoSound(program_);
    EXPECT_EQ(played_, (std::vector<std::string>{program_.AppFolder + "putcard.wav",
                                                 program_.AppFolder + "hi_score.wav",
                                                 program_.AppFolder + "undo.wav"}));
    EXPECT_TRUE(messages_.empty());
}

TEST_F(SoundsTest, AnUnknownSoundIsRefusedWithAMessageAndPlaysNothing) {
    PlaySoundEffect(program_, static_cast<WaveFile>(2));
    EXPECT_TRUE(played_.empty());
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].Text, "This wave file enumeration does not exist in Gridwell");
    EXPECT_EQ(messages_[0].Title, "Wave File does not exist");
    EXPECT_EQ(messages_[0].Icon, QMessageBox::Warning);
}

TEST_F(SoundsTest, TheSoundsCommandOnlyTurnsTheCheckMarkOver) {
    QAction& sounds = *Window().Menus().Sounds;
    ASSERT_TRUE(sounds.isChecked());
    sounds.trigger();
    EXPECT_FALSE(sounds.isChecked());
    EXPECT_FALSE(Game().Options().Sounds);
    sounds.trigger();
    EXPECT_TRUE(sounds.isChecked());
    EXPECT_TRUE(Game().Options().Sounds);
    EXPECT_TRUE(played_.empty());
    EXPECT_TRUE(messages_.empty());
}

// The real player with no audio device (the tests' platform) and with files
// that are not there: neither is an error.
// The offscreen test machine has no audio device: the game's own files must
// still play without a beep or a failure, and only a missing file beeps.
TEST(RealSoundPlayer, PlaysWithoutAnAudioDeviceAndBeepsForAMissingFile) {
    const std::string folder = testing_support::ProgramFolder();
    int beeps = 0;
    std::unique_ptr<SoundPlayer> player = MakeSoundPlayer(folder, [&] { ++beeps; });
    player->Play(folder + kPutCardWave);
    player->Play(folder + kPutCardWave);
    player->Play(folder + kUndoWave);
    EXPECT_EQ(beeps, 0);
    player->Play(folder + "no_such_sound.wav");
    EXPECT_EQ(beeps, 1);
    std::unique_ptr<SoundPlayer> empty = MakeSoundPlayer("/nonexistent/", [&] { ++beeps; });
    empty->Play("/nonexistent/putcard.wav");
    EXPECT_EQ(beeps, 2);
}

struct HelpCommand {
    const char* item;
    QAction* MainMenus::*action;
    int32_t topic;
};

void PrintTo(const HelpCommand& command, std::ostream* os) {
    *os << command.item;
}

class HelpTopics : public ServicesTest, public ::testing::WithParamInterface<HelpCommand> {};

TEST_P(HelpTopics, EachHelpCommandOpensTheViewerAtItsTopic) {
    QAction* item = Window().Menus().*GetParam().action;
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->objectName().toStdString(), GetParam().item);
    item->trigger();
    ASSERT_NE(program_.Help, nullptr);
    EXPECT_TRUE(program_.Help->isVisible());
    EXPECT_EQ(program_.Help->Topic(), GetParam().topic);
    EXPECT_TRUE(program_.Help->Browser().toPlainText().contains("Cribbage Scoring Rules"));
}

// The help's text wraps to the viewer: no line runs past its right edge.
void ExpectWrappedToTheViewer(QTextBrowser& browser) {
    // Past what is shown the layout goes on lazily; asking for the
    // document's size finishes it, and the scroll bars follow.
    const QSizeF laidOut = browser.document()->size();
    QCoreApplication::processEvents();
    EXPECT_LE(laidOut.width(), browser.viewport()->width());
    EXPECT_FALSE(browser.horizontalScrollBar()->isVisible());
    EXPECT_EQ(browser.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(browser.document()->textWidth(), browser.viewport()->width());
}

// Regression: the viewer opened with every line cut at its right edge and a
// horizontal scroll bar, the text laid out at its own ideal width, until the
// window was resized.
TEST_P(HelpTopics, TheTextWrapsToTheViewersWidthWhenOpenedAndWhenResized) {
    (Window().Menus().*GetParam().action)->trigger();
    ASSERT_NE(program_.Help, nullptr);
    HelpViewer& viewer = *program_.Help;
    QCoreApplication::processEvents();
    {
        SCOPED_TRACE("opened");
        ExpectWrappedToTheViewer(viewer.Browser());
    }
    for (const int width : {viewer.width() - 173, viewer.width() + 211}) {
        SCOPED_TRACE(width);
        viewer.resize(width, viewer.height());
        QCoreApplication::processEvents();
        ASSERT_EQ(viewer.width(), width);
        ExpectWrappedToTheViewer(viewer.Browser());
    }
}

INSTANTIATE_TEST_SUITE_P(
    F1F2F3, HelpTopics,
    ::testing::Values(HelpCommand{"mnuHelpContents", &MainMenus::HelpContents, 1},
                      HelpCommand{"mnuHelpPlay", &MainMenus::HowToPlay, 2},
                      HelpCommand{"mnuCribScore", &MainMenus::ScoringRules, 3}));

// A finished game, for the "?" where the score boxes meet.
class HelpAfterTheGame : public MainWindowTest {
  protected:
    testing_support::MessageBoxAnswers told_;
};

TEST_F(HelpAfterTheGame, TheViewerStaysOpenAcrossTopicsEachFurtherDownUntilCloseHelp) {
    Open();
    PlaceInReadingOrder();
    QCoreApplication::processEvents();
    CloseHelp(program_);  // nothing opened yet: nothing happens
    Window().Menus().HelpContents->trigger();
    HelpViewer* viewer = program_.Help.get();
    ASSERT_NE(viewer, nullptr);
    const int atContents = viewer->Browser().verticalScrollBar()->value();
    Window().Menus().HowToPlay->trigger();
    const int atHowToPlay = viewer->Browser().verticalScrollBar()->value();
    // The "?" where the score boxes meet.
    Click(kScoreHelpRect.center());
    EXPECT_EQ(program_.Help.get(), viewer);
    EXPECT_EQ(viewer->Topic(), 3);
    const int atScoring = viewer->Browser().verticalScrollBar()->value();
    EXPECT_LT(atContents, atHowToPlay);
    EXPECT_LT(atHowToPlay, atScoring);
    CloseHelp(program_);
    EXPECT_EQ(program_.Help, nullptr);
}

// A screen reader hears a window named by its title (it was a filler), and
// Escape puts it away until the next topic.
TEST_F(ServicesTest, TheViewerIsANamedWindowThatEscapeCloses) {
    Window().Menus().HelpContents->trigger();
    ASSERT_NE(program_.Help, nullptr);
    HelpViewer& viewer = *program_.Help;
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&viewer);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->role(), QAccessible::Window);
    EXPECT_EQ(node->text(QAccessible::Name).toStdString(), "Gridwell Help");
    viewer.activateWindow();
    QCoreApplication::processEvents();
    QTest::keyClick(&viewer.Browser(), Qt::Key_Escape);
    EXPECT_FALSE(viewer.isVisible());
    Window().Menus().HowToPlay->trigger();
    EXPECT_TRUE(viewer.isVisible());
}

TEST_F(ServicesTest, AMissingHelpFileIsReportedInTheViewer) {
    testing_support::TempFolder empty;
    program_.HelpFilePath = empty.File("quadix.hlp");
    Window().Menus().HelpContents->trigger();
    ASSERT_NE(program_.Help, nullptr);
    EXPECT_TRUE(program_.Help->isVisible());
    EXPECT_TRUE(program_.Help->Browser().toPlainText().contains("could not be opened"));
}

struct RefusedHelpFile {
    const char* name;
    bool (*make)(const std::string& path);
    const char* logged;  // a part of the reason the log gives
};

void PrintTo(const RefusedHelpFile& c, std::ostream* os) {
    *os << c.name;
}

// Sparse, one byte over the limit: cheap, and a reader that stops at the
// limit reads no more than that.
bool MakeOversized(const std::string& path) {
    return testing_support::MakeSparseFile(path, kMaxHelpFileBytes + 1);
}

bool MakeNothing(const std::string&) {
    return true;
}

class RefusedHelpFiles : public ServicesTest,
                         public ::testing::WithParamInterface<RefusedHelpFile> {};

// Regression: a pipe as the help file blocked the window's thread for good,
// and a huge one froze the window while memory climbed; neither was logged.
TEST_P(RefusedHelpFiles, OpenTheViewerAtOnceAsAMissingFileDoesAndAreLogged) {
    testing_support::TempFolder folder;
    program_.HelpFilePath = folder.File("quadix.hlp");
    ASSERT_TRUE(GetParam().make(program_.HelpFilePath));

    CapturedLog log(lcShippedFiles().categoryName());
    Window().Menus().HelpContents->trigger();
    ASSERT_NE(program_.Help, nullptr);
    EXPECT_TRUE(program_.Help->isVisible());
    EXPECT_TRUE(program_.Help->Browser().toPlainText().contains("could not be opened"));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].type, QtWarningMsg);
    EXPECT_NE(log.Entries()[0].text.find(program_.HelpFilePath), std::string::npos);
    EXPECT_NE(log.Entries()[0].text.find(GetParam().logged), std::string::npos)
        << log.Entries()[0].text;
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedHelpFiles,
                         ::testing::Values(RefusedHelpFile{"Fifo", testing_support::MakeFifo,
                                                           "not a regular file"},
                                           RefusedHelpFile{"Oversized", MakeOversized, "too large"},
                                           RefusedHelpFile{"Missing", MakeNothing, "missing"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gridwell
