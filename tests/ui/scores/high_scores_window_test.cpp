// SPDX-License-Identifier: GPL-3.0-or-later
// The High Scores window: what it shows in either mode, what OK and Clear
// leave in the file, and that it stays until the player answers it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "tests/storage/high_score_bytes.h"
#include "tests/support/application.h"
#include "tests/support/message_boxes.h"
#include "tests/support/modal_answer.h"
#include "tests/support/program_folder.h"
#include "tests/support/temp_folder.h"
#include "ui/scores/high_scores_dialog.h"

namespace gridwell {
namespace {

using testing_support::ReadFile;
using testing_support::Record;
using testing_support::TempFolder;
using testing_support::WriteFile;

constexpr int32_t kGame = 482;

// The window's parts, found by their names.
template <class Widget>
Widget& Part(const QWidget& window, const QString& name) {
    auto* part = window.findChild<Widget*>(name);
    EXPECT_NE(part, nullptr) << name.toStdString();
    return *part;
}

// A place, name or score label of row 0..4.
QLabel& Cell(const QWidget& window, const char* column, int row) {
    return Part<QLabel>(window, QString("lbl%1%2").arg(column).arg(row + 1));
}

QLineEdit& NameBox(const QWidget& window, int row) {
    return Part<QLineEdit>(window, QString("txtName%1").arg(row + 1));
}

QPushButton& Ok(const QWidget& window) {
    return Part<QPushButton>(window, "cmdOK");
}

QPushButton& Clear(const QWidget& window) {
    return Part<QPushButton>(window, "cmdClear");
}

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
        QCoreApplication::processEvents();
    }

    std::string DataPath() const { return temp_.Path() + kHighScoreFileName; }

    // The end of a game: the test, then the window when the total earns a place.
    HighScoresDialog& Finish(int16_t total) {
        HighScoreFile file(folder_);
        state_.HighScoreRank = CheckHighScore(state_, file, total).Place;
        EXPECT_NE(state_.HighScoreRank, 0);
        return Open();
    }
    HighScoresDialog& Open() {
        window_ = &OpenHighScoresWindow(state_, folder_, kGame, main_.get());
        return *window_;
    }

    // Whether the window last opened is still on the screen.
    bool IsOpen() const { return window_ && window_->isVisible(); }

    // The texts of one column, rows 1 to 5.
    static std::vector<std::string> Column(const QWidget& window, const char* column) {
        std::vector<std::string> texts;
        for (int row = 0; row < kHighScoreRows; ++row) {
            texts.push_back(Cell(window, column, row).text().toStdString());
        }
        return texts;
    }

    TempFolder temp_;
    std::string folder_ = temp_.Path();
    std::unique_ptr<QWidget> main_;
    QPointer<HighScoresDialog> window_;
    HighScoreState state_;
    std::vector<MessageBoxRequest> asked_;
    std::optional<QMessageBox::StandardButton> answer_;
    ScopedMessageBoxAnswer answers_{[this](const MessageBoxRequest& request) {
        asked_.push_back(request);
        return answer_.value_or(QMessageBox::Ok);
    }};
};

TEST_F(HighScoresWindowTest, OpensAsDesignedBesideTheMainWindow) {
    HighScoresDialog& window = Open();
    EXPECT_EQ(window.windowTitle(), "High Scores");
    EXPECT_EQ(window.size(), QSize(307, 318));
    EXPECT_EQ(window.pos(), QPoint(main_->x() + 10, main_->y() + 67));
    EXPECT_EQ(window.parentWidget(), main_.get());
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&window)->role(), QAccessible::Dialog);
    QLabel& banner = Part<QLabel>(window, "imgHighScore");
    EXPECT_EQ(banner.pixmap().size(), QSize(279, 90));
    EXPECT_EQ(banner.geometry(), QRect(8, 8, 279, 90));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&banner)->role(), QAccessible::Graphic);
    EXPECT_EQ(banner.accessibleName(), "High Scores");
    EXPECT_EQ(Column(window, "Place"), (std::vector<std::string>{"1.", "2.", "3.", "4.", "5."}));
    EXPECT_EQ(Cell(window, "Score", 4).geometry(), QRect(248, 240, 33, 17));
    EXPECT_EQ(Cell(window, "Score", 0).palette().color(QPalette::WindowText), QColor(0, 0, 192));
    EXPECT_EQ(NameBox(window, 2).geometry(), QRect(80, 176, 145, 19));
    EXPECT_EQ(Ok(window).geometry(), QRect(56, 280, 65, 25));
    EXPECT_EQ(Clear(window).geometry(), QRect(176, 280, 65, 25));
    EXPECT_EQ(Clear(window).text(), "&Clear");
    EXPECT_TRUE(Ok(window).isDefault());
    // At most 20 characters, counted as the player sees them (NameBoxTest).
    NameBox(window, 0).insert(QString(25, 'x'));
    EXPECT_EQ(NameBox(window, 0).text(), QString(20, 'x'));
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
    HighScoresDialog& window = Open();
    EXPECT_EQ(window.EntryRow(), 0);
    EXPECT_EQ(Column(window, "Name"), c.names);
    EXPECT_EQ(Column(window, "Score"), c.scores);
    EXPECT_EQ(Clear(window).isEnabled(), c.clearEnabled);
    for (int row = 0; row < kHighScoreRows; ++row) {
        EXPECT_FALSE(NameBox(window, row).isVisible()) << row;
    }
    EXPECT_EQ(window.focusWidget(), &Ok(window));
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
    HighScoresDialog& window = Finish(57);
    ASSERT_EQ(window.EntryRow(), 1);
    const QLineEdit& box = NameBox(window, 0);
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.text(), "Enter Name - #482");
    EXPECT_EQ(box.selectedText(), "Enter Name");
    EXPECT_EQ(box.selectionStart(), 0);
    EXPECT_EQ(box.accessibleName(), "Name for place 1");
    EXPECT_EQ(window.focusWidget(), &box);
    EXPECT_EQ(Cell(window, "Score", 0).text(), "57");
    EXPECT_FALSE(Clear(window).isEnabled());

    Ok(window).click();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(state_.HighScoreRank, 0);
    EXPECT_EQ(ReadFile(DataPath()), Record(1, "Enter Name - #482", 57));  // exactly 24 bytes
    EXPECT_TRUE(asked_.empty());
}

TEST_F(HighScoresWindowTest, TypingReplacesThePromptAndEnterSaves) {
    QLineEdit& box = NameBox(Finish(57), 0);
    QTest::keyClicks(&box, "Ann");
    QTest::keyClick(&box, Qt::Key_Return);
    QCoreApplication::processEvents();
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
    QLineEdit& box = NameBox(Finish(57), 0);
    box.selectAll();
    box.insert(QString::fromStdString(GetParam().pasted));  // what a paste does
    EXPECT_EQ(box.text().toStdString(), GetParam().kept);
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
    HighScoresDialog& window = Finish(135);
    ASSERT_EQ(window.EntryRow(), 3);
    EXPECT_EQ(Column(window, "Score"),
              (std::vector<std::string>{"150", "140", "135", "130", "120"}));
    const std::vector<std::string> names = Column(window, "Name");
    EXPECT_EQ(names[0], "A");
    EXPECT_EQ(names[1], "B");
    EXPECT_EQ(names[3], "C");
    EXPECT_EQ(names[4], "D");
    EXPECT_TRUE(NameBox(window, 2).isVisible());
    EXPECT_FALSE(Cell(window, "Name", 2).isVisible());
}

TEST_F(HighScoresWindowTest, ClearAsksAndOnlyYesDeletesTheTable) {
    const std::string table = Record(1, "Ann", 57);
    WriteFile(DataPath(), table);
    HighScoresDialog& window = Open();
    answer_ = QMessageBox::No;
    Clear(window).click();
    ASSERT_EQ(asked_.size(), 1u);
    EXPECT_EQ(asked_[0].Text, "Clear High Scores?");
    EXPECT_EQ(asked_[0].Title, "Confirm");
    EXPECT_EQ(asked_[0].Buttons, (QMessageBox::Yes | QMessageBox::No));
    EXPECT_EQ(asked_[0].Icon, QMessageBox::Question);
    EXPECT_EQ(asked_[0].Parent, &window);
    EXPECT_EQ(asked_[0].DefaultButton, QMessageBox::No);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(ReadFile(DataPath()), table);

    answer_ = QMessageBox::Yes;
    Clear(window).click();
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(std::filesystem::exists(DataPath()));

    HighScoresDialog& again = Open();
    EXPECT_EQ(Column(again, "Score"), (std::vector<std::string>{"0", "0", "0", "0", "0"}));
    EXPECT_FALSE(Clear(again).isEnabled());
}

// The window used to close when it lost the activation: a click on the
// board to look at the result took the name box away, and the new game that
// followed dropped the entry, leaving the table file empty.
TEST_F(HighScoresWindowTest, TurningToTheMainWindowLeavesItOpenUntilThePlayerAnswers) {
    HighScoresDialog& window = Finish(57);
    QTest::keyClicks(&NameBox(window, 0), "Ann");
    main_->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(window.windowModality(), Qt::WindowModal) << "the main window waits for it";
    QTest::keyClick(&NameBox(window, 0), Qt::Key_Return);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(ReadFile(DataPath()), Record(1, "Ann - #482", 57));
}

TEST_F(HighScoresWindowTest, EscapeClosesWithoutSavingAndKeepsTheEntry) {
    HighScoresDialog& window = Finish(57);
    QTest::keyClicks(&NameBox(window, 0), "Ann");
    QTest::keyClick(&NameBox(window, 0), Qt::Key_Escape);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(ReadFile(DataPath()), "");
    EXPECT_EQ(state_.HighScoreRank, 1);

    HighScoresDialog& again = Open();
    EXPECT_EQ(again.EntryRow(), 1);
    EXPECT_EQ(NameBox(again, 0).text(), "Enter Name - #482");
    EXPECT_EQ(Cell(again, "Score", 0).text(), "57");
}

// Opened from the keyboard (Ctrl+S) the window showed no focus: Qt draws a
// focus frame only once the keyboard has moved the focus in that window.
TEST_F(HighScoresWindowTest, ShowsWhereTheKeysGoFromTheStart) {
    WriteFile(DataPath(), Record(1, "Ann", 57));
    HighScoresDialog& window = Open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QPushButton& ok = Ok(window);
    ASSERT_TRUE(ok.hasFocus());
    const QImage focused = ok.grab().toImage();
    ok.clearFocus();
    EXPECT_NE(ok.grab().toImage(), focused) << "OK looks the same with and without the focus";
}

// Space on Clear and then Enter deleted the table: the question's default
// was Yes.
TEST_F(HighScoresWindowTest, EnterOnTheClearQuestionKeepsTheTable) {
    const std::string table = Record(1, "Ann", 57);
    WriteFile(DataPath(), table);
    HighScoresDialog& window = Open();
    ScopedMessageBoxAnswer player({});  // the real box, answered by its keys
    testing_support::ModalAnswer enter([](QWidget& box) { QTest::keyClick(&box, Qt::Key_Return); });
    QTest::keyClick(&Clear(window), Qt::Key_Space);
    EXPECT_TRUE(enter.Shown());
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(ReadFile(DataPath()), table);
}

// Another copy of the game sharing the file filled the table with better
// scores while this entry waited: OK says so and writes nothing.
TEST_F(HighScoresWindowTest, OkTellsThePlayerWhenTheScoreNoLongerEnters) {
    const std::string first4 =
        Record(1, "A", 150) + Record(2, "B", 140) + Record(3, "C", 130) + Record(4, "D", 120);
    WriteFile(DataPath(), first4 + Record(5, "E", 110));
    HighScoresDialog& window = Finish(111);
    ASSERT_EQ(window.EntryRow(), 5);
    const std::string other = first4 + Record(5, "Other", 115);
    WriteFile(DataPath(), other);

    Ok(window).click();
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
    Ok(Finish(57)).click();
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
