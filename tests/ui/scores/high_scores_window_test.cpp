// SPDX-License-Identifier: GPL-3.0-or-later
// The High Scores window: what it shows in either mode, what OK and Clear
// leave in the file, and how it lets go when the player turns away.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/window/events.h"
#include "tests/storage/high_score_bytes.h"
#include "tests/support/application.h"
#include "tests/support/message_boxes.h"
#include "tests/support/program_folder.h"
#include "tests/support/temp_folder.h"
#include "ui/scores/frm_high_scores.h"

namespace gridwell {
namespace {

using testing_support::ReadFile;
using testing_support::Record;
using testing_support::TempFolder;
using testing_support::WriteFile;

constexpr int32_t kGame = 482;

class HighScoresWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        main_ = std::make_unique<QWidget>();
        main_->setGeometry(200, 150, 641, 474);
        main_->show();
        // The banner lives beside the program, like the table.
        temp_.CopyIn(testing_support::ProgramFile("highscore.png"), "highscore.png");
    }
    void TearDown() override {
        main_.reset();  // takes any window still open with it
        win::LetWaitingEventsRun();
    }

    std::string DataPath() const { return temp_.Path() + kHighScoreFileName; }

    // The end of a game: the test, then the window when the total earns a place.
    frmHighScores& Finish(int16_t total) {
        HighScoreFile file(folder_);
        state_.HighScoreRank = CheckHighScore(state_, file, total).Place;
        EXPECT_NE(state_.HighScoreRank, 0);
        return Open();
    }
    frmHighScores& Open() { return OpenHighScoresWindow(state_, folder_, kGame, main_.get()); }

    static bool IsOpen() { return win::FindForm(kHighScoresFormName) != nullptr; }

    static std::vector<std::string> Captions(const win::ControlArray<win::Label>& labels) {
        std::vector<std::string> captions;
        labels.ForEach([&](const win::Label& label) { captions.push_back(label.Caption()); });
        return captions;
    }

    TempFolder temp_;
    std::string folder_ = temp_.Path();
    std::unique_ptr<QWidget> main_;
    HighScoreState state_;
    std::vector<MessageBoxRequest> asked_;
    std::optional<QMessageBox::StandardButton> answer_;
    ScopedMessageBoxAnswer answers_{[this](const MessageBoxRequest& request) {
        asked_.push_back(request);
        return answer_.value_or(QMessageBox::Ok);
    }};
};

TEST_F(HighScoresWindowTest, OpensAsDesignedBesideTheMainWindow) {
    frmHighScores& window = Open();
    EXPECT_EQ(window.Caption(), "High Scores");
    EXPECT_EQ(window.Client().size(), QSize(307, 318));
    EXPECT_EQ(QPoint(window.Left(), window.Top()), QPoint(main_->x() + 10, main_->y() + 67));
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint));
    EXPECT_EQ(window.imgHighScore->Picture().size(), QSize(279, 90));
    EXPECT_EQ(window.imgHighScore->geometry(), QRect(8, 8, 279, 90));
    EXPECT_EQ(Captions(window.lblPlace), (std::vector<std::string>{"1.", "2.", "3.", "4.", "5."}));
    EXPECT_EQ(window.lblScore(4).geometry(), QRect(248, 240, 33, 17));
    EXPECT_EQ(window.lblScore(0).ForeColor(), win::RgbColour(0, 0, 192));
    EXPECT_EQ(window.cmdClear->Caption(), "&Clear");
    EXPECT_EQ(window.DefaultButton(), window.cmdOK);
    // At most 20 characters, counted as the player sees them (NameBoxTest).
    window.txtName(0).insert(QString(25, 'x'));
    EXPECT_EQ(window.txtName(0).Text(), std::string(20, 'x'));
}

struct DisplayCase {
    const char* what;
    std::string file;
    std::vector<std::string> names;
    std::vector<std::string> scores;
    bool clearEnabled;
};

void PrintTo(const DisplayCase& c, std::ostream* out) {
    *out << c.what;
}

class DisplayModeTest : public HighScoresWindowTest,
                        public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(DisplayModeTest, ShowsTheFileRowsAndOffersClearOnlyForAFilledFirstRow) {
    const DisplayCase& c = GetParam();
    if (!c.file.empty()) {
        WriteFile(DataPath(), c.file);
    }
    frmHighScores& window = Open();
    EXPECT_EQ(window.EntryRow(), 0);
    EXPECT_EQ(Captions(window.lblName), c.names);
    EXPECT_EQ(Captions(window.lblScore), c.scores);
    EXPECT_EQ(window.cmdClear->Enabled(), c.clearEnabled);
    window.txtName.ForEach([](const win::TextBox& box) { EXPECT_FALSE(box.Visible()); });
}

INSTANTIATE_TEST_SUITE_P(
    Files, DisplayModeTest,
    ::testing::Values(
        DisplayCase{"Missing", "", {"", "", "", "", ""}, {"0", "0", "0", "0", "0"}, false},
        DisplayCase{"TwoRowsNamesTrimmed",
                    Record(1, "  Ann Lee ", 120) + Record(2, "Bob", 100),
                    {"Ann Lee", "Bob", "", "", ""},
                    {"120", "100", "0", "0", "0"},
                    true},
        DisplayCase{"FirstRowEmpty",
                    Record(0, "", 0) + Record(2, "Bob", 100),
                    {"", "Bob", "", "", ""},
                    {"0", "100", "0", "0", "0"},
                    false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(HighScoresWindowTest, EntryModeSelectsThePromptAndOkWithoutTypingStoresIt) {
    frmHighScores& window = Finish(57);
    ASSERT_EQ(window.EntryRow(), 1);
    const win::TextBox& box = window.txtName(0);
    EXPECT_TRUE(box.Visible());
    EXPECT_EQ(box.Text(), "Enter Name - #482");
    EXPECT_EQ(box.selectedText().toStdString(), "Enter Name");
    EXPECT_EQ(box.selectionStart(), 0);
    EXPECT_EQ(window.focusWidget(), &box);
    EXPECT_EQ(window.lblScore(0).Caption(), "57");
    EXPECT_FALSE(window.cmdClear->Enabled());

    window.cmdOK->click();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(state_.HighScoreRank, 0);
    EXPECT_EQ(ReadFile(DataPath()), Record(1, "Enter Name - #482", 57));  // exactly 24 bytes
    EXPECT_TRUE(asked_.empty());
}

TEST_F(HighScoresWindowTest, TypingReplacesThePromptAndEnterSaves) {
    QPointer<frmHighScores> window = &Finish(57);
    win::TextBox& box = window->txtName(0);
    QTest::keyClicks(&box, "Ann");
    QTest::keyClick(&box, Qt::Key_Return);
    win::LetWaitingEventsRun();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(ReadFile(DataPath()), Record(1, "Ann - #482", 57));
}

// The name box used to count UTF-16 units up to 20: a letter typed with a
// separate accent mark, or an emoji, took two of the places, and a pasted
// line break went in as it was.
struct NameBoxCase {
    const char* what;
    std::string pasted;
    std::string kept;
};

void PrintTo(const NameBoxCase& c, std::ostream* out) {
    *out << c.what;
}

std::string Repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) {
        all += text;
    }
    return all;
}

class NameBoxTest : public HighScoresWindowTest,
                    public ::testing::WithParamInterface<NameBoxCase> {};

TEST_P(NameBoxTest, HoldsTwentyCharactersAsThePlayerSeesThemAndNoControls) {
    win::TextBox& box = Finish(57).txtName(0);
    box.selectAll();
    box.insert(QString::fromStdString(GetParam().pasted));  // what a paste does
    EXPECT_EQ(box.Text(), GetParam().kept);
    EXPECT_EQ(box.selectedText(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Pasted, NameBoxTest,
    ::testing::Values(NameBoxCase{"PlainLetters", std::string(25, 'x'), std::string(20, 'x')},
                      NameBoxCase{"LettersWithMarks", Repeated("e\u0301", 21),
                                  Repeated("e\u0301", 20)},
                      NameBoxCase{"Emoji", Repeated("\U0001F600", 21), Repeated("\U0001F600", 20)},
                      NameBoxCase{"LineBreaksAndControls", "Ann\r\nLee\a", "Ann Lee"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(HighScoresWindowTest, AnEntryAboveFilledRowsShowsThemPushedDown) {
    WriteFile(DataPath(), Record(1, "A", 150) + Record(2, "B", 140) + Record(3, "C", 130) +
                              Record(4, "D", 120) + Record(5, "E", 110));
    frmHighScores& window = Finish(135);
    ASSERT_EQ(window.EntryRow(), 3);
    EXPECT_EQ(Captions(window.lblScore),
              (std::vector<std::string>{"150", "140", "135", "130", "120"}));
    const std::vector<std::string> names = Captions(window.lblName);
    EXPECT_EQ(names[0], "A");
    EXPECT_EQ(names[1], "B");
    EXPECT_EQ(names[3], "C");
    EXPECT_EQ(names[4], "D");
    EXPECT_TRUE(window.txtName(2).Visible());
    EXPECT_FALSE(window.lblName(2).Visible());
}

TEST_F(HighScoresWindowTest, ClearAsksAndOnlyYesDeletesTheTable) {
    const std::string table = Record(1, "Ann", 57);
    WriteFile(DataPath(), table);
    frmHighScores& window = Open();
    answer_ = QMessageBox::No;
    window.cmdClear->click();
    ASSERT_EQ(asked_.size(), 1u);
    EXPECT_EQ(asked_[0].Text, "Clear High Scores?");
    EXPECT_EQ(asked_[0].Title, "Confirm");
    EXPECT_EQ(asked_[0].Buttons, (QMessageBox::Yes | QMessageBox::No));
    EXPECT_EQ(asked_[0].Icon, QMessageBox::Question);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(ReadFile(DataPath()), table);

    answer_ = QMessageBox::Yes;
    window.cmdClear->click();
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(std::filesystem::exists(DataPath()));

    frmHighScores& again = Open();
    EXPECT_EQ(Captions(again.lblScore), (std::vector<std::string>{"0", "0", "0", "0", "0"}));
    EXPECT_FALSE(again.cmdClear->Enabled());
}

TEST_F(HighScoresWindowTest, TurningToTheMainWindowClosesWithoutSavingAndKeepsTheEntry) {
    QPointer<frmHighScores> window = &Finish(57);
    QTest::keyClicks(&window->txtName(0), "Ann");
    main_->activateWindow();
    win::LetWaitingEventsRun();
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(window && window->isVisible());
    EXPECT_EQ(ReadFile(DataPath()), "");
    EXPECT_EQ(state_.HighScoreRank, 1);

    frmHighScores& again = Open();
    EXPECT_EQ(again.EntryRow(), 1);
    EXPECT_EQ(again.txtName(0).Text(), "Enter Name - #482");
    EXPECT_EQ(again.lblScore(0).Caption(), "57");
}

// Another copy of the game sharing the file filled the table with better
// scores while this entry waited: OK says so and writes nothing.
TEST_F(HighScoresWindowTest, OkTellsThePlayerWhenTheScoreNoLongerEnters) {
    const std::string first4 =
        Record(1, "A", 150) + Record(2, "B", 140) + Record(3, "C", 130) + Record(4, "D", 120);
    WriteFile(DataPath(), first4 + Record(5, "E", 110));
    frmHighScores& window = Finish(111);
    ASSERT_EQ(window.EntryRow(), 5);
    const std::string other = first4 + Record(5, "Other", 115);
    WriteFile(DataPath(), other);

    window.cmdOK->click();
    ASSERT_EQ(asked_.size(), 1u);
    EXPECT_EQ(asked_[0].Text, "Your score no longer enters the high-score table.");
    EXPECT_EQ(asked_[0].Title, "High Scores");
    EXPECT_EQ(asked_[0].Icon, QMessageBox::Information);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(ReadFile(DataPath()), other);
    EXPECT_EQ(state_.HighScoreRank, 0);
}

// Root ignores permission bits, so an unwritable program folder is a path
// through a regular file, or a folder that is not there.
class UnwritableFolderTest : public HighScoresWindowTest,
                             public ::testing::WithParamInterface<const char*> {};

TEST_P(UnwritableFolderTest, OkSaysTheTableWasNotSavedAndTheGameGoesOn) {
    WriteFile(temp_.Path() + "plain", "x");
    folder_ = temp_.Path() + GetParam() + "/";
    frmHighScores& window = Finish(57);
    window.cmdOK->click();
    ASSERT_EQ(asked_.size(), 1u);
    EXPECT_TRUE(asked_[0].Text.startsWith("The high-score table could not be saved.\n\n"))
        << asked_[0].Text.toStdString();
    EXPECT_GT(asked_[0].Text.size(), QString(kHighScoresNotSaved).size() + 2);
    EXPECT_EQ(asked_[0].Icon, QMessageBox::Warning);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(state_.HighScoreRank, 1);  // offered again from the menu
    EXPECT_EQ(Open().EntryRow(), 1);
}

INSTANTIATE_TEST_SUITE_P(Folders, UnwritableFolderTest, ::testing::Values("plain", "absent"));

}  // namespace
}  // namespace gridwell
