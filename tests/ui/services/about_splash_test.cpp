// SPDX-License-Identifier: GPL-3.0-or-later
// The About box (its version text, its link, its keys, its dance with the
// thinking window) and the splash window.
#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/shipped/pictures.h"
#include "tests/platform/shell/fake_opener.h"
#include "tests/support/program_folder.h"
#include "tests/ui/services/services_fixture.h"
#include "ui/services/about_box.h"
#include "ui/services/splash_window.h"

namespace gridwell {
namespace {

// These tests cover the version text, the check on web addresses, the About box and the splash
// window. Tests that open the About box from the menu queue their answer on a timer first, since
// trigger() returns only after the box has closed; the others build an AboutBox directly and
// choose its address. Most replace OpenAddress with a recorder, while one leaves it alone and lets
// a fake opener run. The splash tests hand SplashWindow a callback, and one of them waits in real
// time for it.
struct VersionCase {
    int major, minor, revision;
    const char* text;
};

void PrintTo(const VersionCase& c, std::ostream* os) {
    *os << c.text;
}

class VersionFormatting : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionFormatting, MajorDotThenMinorAndRevisionTogether) {
    const VersionCase& c = GetParam();
    // There is no dot between minor and revision: 2, 4, 7 gives "2.47", and 3, 12, 0 gives
    // "3.120".
    EXPECT_EQ(VersionText(c.major, c.minor, c.revision), c.text);
}

INSTANTIATE_TEST_SUITE_P(Versions, VersionFormatting,
                         ::testing::Values(VersionCase{1, 0, 0, "1.00"},
                                           VersionCase{2, 4, 7, "2.47"},
                                           VersionCase{1, 0, 5, "1.05"},
                                           VersionCase{3, 12, 0, "3.120"}));

TEST(WebAddress, OnlyHttpAndHttpsAddressesOpen) {
    EXPECT_TRUE(IsWebAddress("https://gridwell.example.org/"));
    // The scheme is matched whatever its case.
    EXPECT_TRUE(IsWebAddress("HTTP://gridwell.example.org/help"));
    EXPECT_FALSE(IsWebAddress("file:///etc/passwd"));
    EXPECT_FALSE(IsWebAddress("javascript:alert(1)"));
    EXPECT_FALSE(IsWebAddress("/usr/bin/xterm"));
    // A scheme with nothing after it is not enough.
    EXPECT_FALSE(IsWebAddress("https://"));
    EXPECT_FALSE(IsWebAddress(""));
}

// Gives null for a box built with an empty address, which has no link at all.
QAbstractButton* Link(AboutBox& box) {
    return box.findChild<QAbstractButton*>("lblURL");
}

QPushButton* OkButton(AboutBox& box) {
    return box.findChild<QPushButton*>("cmdOK");
}

// Runs `whileShown` once the About box is up, then presses its OK button.
void AnswerAboutBox(QWidget& owner, const std::function<void(AboutBox&)>& whileShown) {
    // Call this before the box is opened: the timer fires in the box's own event loop, while
    // trigger() is still waiting. The callback is copied because this function has returned by
    // then; the owner is held by reference and must still be alive.
    QTimer::singleShot(0, [&owner, whileShown] {
        auto* box = owner.findChild<AboutBox*>();
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->isVisible());
        whileShown(*box);
        // Closing the box is what lets the waiting trigger() return.
        OkButton(*box)->click();
    });
}

TEST_F(ServicesTest, TheAboutBoxShowsTheVersionAndOpensItsWebLink) {
    std::vector<std::string> opened;
    // Set by the callback, so that a box which never came up cannot pass unnoticed.
    bool shown = false;
    AnswerAboutBox(Window(), [&](AboutBox& box) {
        shown = true;
        EXPECT_EQ(box.windowTitle().toStdString(), "About Gridwell");
        EXPECT_EQ(box.findChild<QLabel*>("lblAppVer")->text().toStdString(),
                  "Gridwell Version " + VersionText(GRIDWELL_VERSION_MAJOR, GRIDWELL_VERSION_MINOR,
                                                    GRIDWELL_VERSION_PATCH));
        // Replaced before the click, so the address is recorded and no browser starts.
        box.OpenAddress = [&](const std::string& address, const std::string&) {
            opened.push_back(address);
        };
        QTest::mouseClick(Link(box), Qt::LeftButton, {}, QPoint(10, 8));
    });
    Window().Menus().About->trigger();
    EXPECT_TRUE(shown);
    // The box is gone from the main window's children once it has closed, not merely hidden.
    EXPECT_EQ(Window().findChild<AboutBox*>(), nullptr);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(IsWebAddress(opened[0]));
}

TEST_F(ServicesTest, ALinkThatIsNoWebAddressOpensNothing) {
    // The link is there even for this address; the refusal comes when it is pressed.
    AboutBox box(program_.AppFolder, Window(), QCursor(), "file:///etc/passwd");
    std::vector<std::string> opened;
    box.OpenAddress = [&](const std::string& address, const std::string&) {
        opened.push_back(address);
    };
    Link(box)->click();
    EXPECT_TRUE(opened.empty());
}

// Shared by two suites: the keys that open the link and the keys that close the box.
struct LinkKey {
    const char* name;
    Qt::Key key;
};

class AboutBoxLinkKeys : public ServicesTest, public ::testing::WithParamInterface<LinkKey> {};

// The link could not be reached without the mouse: OK has the keyboard as
// the box opens, Tab goes to the link, which shows where the keyboard is,
// and Enter or Space opens it, the box staying up.
TEST_P(AboutBoxLinkKeys, TabReachesTheLinkWhichShowsItsFocusAndOpens) {
    AboutBox box(program_.AppFolder, Window(), QCursor(), "https://gridwell.org/");
    std::vector<std::string> opened;
    box.OpenAddress = [&](const std::string& address, const std::string&) {
        opened.push_back(address);
    };
    // Shown with show(), which does not block, so the test can send keys one after another and
    // look in between.
    box.show();
    box.activateWindow();
    // Lets the activation take effect before the focus is read and the link is pictured.
    QCoreApplication::processEvents();
    ASSERT_EQ(box.focusWidget(), OkButton(box));
    // Taken while OK has the focus, as the picture to compare with both after Tab and at the end.
    const QImage unfocused = Link(box)->grab().toImage();
    QTest::keyClick(box.focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(box.focusWidget(), Link(box));
    EXPECT_NE(Link(box)->grab().toImage(), unfocused) << "the focus shows";
    QTest::keyClick(box.focusWidget(), GetParam().key);
    // One key press opens the address exactly once.
    EXPECT_EQ(opened, std::vector<std::string>{"https://gridwell.org/"});
    EXPECT_TRUE(box.isVisible());
    QTest::keyClick(box.focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(box.focusWidget(), OkButton(box)) << "and on round to OK";
    // Opening the link leaves no lasting mark: without the focus it looks as it did at first.
    EXPECT_EQ(Link(box)->grab().toImage(), unfocused);
}

INSTANTIATE_TEST_SUITE_P(Keys, AboutBoxLinkKeys,
                         ::testing::Values(LinkKey{"Enter", Qt::Key_Return},
                                           LinkKey{"Space", Qt::Key_Space}),
                         [](const auto& info) { return std::string(info.param.name); });

class AboutBoxClosingKeys : public ServicesTest, public ::testing::WithParamInterface<LinkKey> {};

TEST_P(AboutBoxClosingKeys, CloseTheBoxFromOK) {
    bool closedByKey = false;
    QTimer::singleShot(0, [&] {
        auto* box = Window().findChild<AboutBox*>();
        ASSERT_NE(box, nullptr);
        // Sent to whatever has the focus as the box opens, with no Tab before it.
        QTest::keyClick(box->focusWidget(), GetParam().key);
        // Noted before the fallback below, which would close the box in any case.
        closedByKey = !box->isVisible();
        // If the key did nothing, the box is closed here so that trigger() returns and the test
        // fails instead of hanging.
        if (box->isVisible()) {
            box->reject();
        }
    });
    Window().Menus().About->trigger();
    EXPECT_TRUE(closedByKey);
}

INSTANTIATE_TEST_SUITE_P(Keys, AboutBoxClosingKeys,
                         ::testing::Values(LinkKey{"Enter", Qt::Key_Return},
                                           LinkKey{"Escape", Qt::Key_Escape}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServicesTest, TheAboutBoxIsADialogWhoseLinkIsAButtonNamedByItsAddress) {
    AboutBox box(program_.AppFolder, Window(), QCursor(), "https://gridwell.org/");
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(&box);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->role(), QAccessible::Dialog);
    EXPECT_EQ(dialog->text(QAccessible::Name).toStdString(), "About Gridwell");
    QAccessibleInterface* link = QAccessible::queryAccessibleInterface(Link(box));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->role(), QAccessible::Button);
    EXPECT_EQ(link->text(QAccessible::Name).toStdString(), "https://gridwell.org/");
    // Assistive tools must be told that the keyboard can reach the link, besides its role and
    // name.
    EXPECT_TRUE(link->state().focusable);
}

// Regression: the link's opener ran in the folder the game was started from
// instead of the program's folder.
TEST_F(ServicesTest, TheLinkOpensTheAddressWithTheProgramFolderAsWorkingFolder) {
    // Must be in place before the link is pressed, since this test leaves OpenAddress as the box
    // sets it.
    testing_support::FakeOpener opener;
    // The canonical path resolves symbolic links and drops the trailing slash, so it can be
    // compared with the folder that the opener reports.
    const QString programFolder = QDir(QString::fromStdString(program_.AppFolder)).canonicalPath();
    // If the tests ran in the program's folder already, the check below would pass even with the
    // working folder never set.
    ASSERT_NE(QDir::current().canonicalPath(), programFolder);
    std::string address;
    AnswerAboutBox(Window(), [&](AboutBox& box) {
        // Read from the link itself, so the test holds for whatever address the build has.
        address = Link(box)->text().toStdString();
        Link(box)->click();
    });
    Window().Menus().About->trigger();
    // The run gives two texts: first the working folder, then the address.
    const QStringList run = opener.AwaitRun();
    ASSERT_EQ(run.size(), 2) << "the opener did not run: " << run.join(" | ").toStdString();
    EXPECT_EQ(run[0].toStdString(), programFolder.toStdString());
    EXPECT_EQ(run[1].toStdString(), address);
}

TEST_F(ServicesTest, AboutPutsAVisibleThinkingWindowAwayAndBringsItBackWithItsNote) {
    Game().SetComputerStrength(2);
    program_.Thinking.Open();
    program_.Thinking.ShowThinking = true;
    ASSERT_TRUE(program_.Thinking.Visible());
    // Starts as true, so only the callback's look at the open box can make it false.
    bool thinkingWhileShown = true;
    // Asks for Loaded and not Visible: the window is unloaded while the box is up, not just
    // hidden.
    AnswerAboutBox(Window(), [&](AboutBox&) { thinkingWhileShown = program_.Thinking.Loaded(); });
    Window().Menus().About->trigger();
    EXPECT_FALSE(thinkingWhileShown);
    // The window, its own flag, the menu's check mark and the game's option must all agree again
    // after the box has closed.
    EXPECT_TRUE(program_.Thinking.Visible());
    EXPECT_TRUE(program_.Thinking.ShowThinking);
    EXPECT_TRUE(ThinkingChecked());
    EXPECT_TRUE(Game().Options().ShowComputerThinking);
    ASSERT_EQ(messages_.size(), 1u) << "the note below Expert, once the box has closed";
    EXPECT_EQ(messages_[0].Title, "Show Computer Thinking");
}

TEST_F(ServicesTest, AboutLeavesAHiddenThinkingWindowAlone) {
    program_.Thinking.Open();
    program_.Thinking.ShowThinking = true;
    // Hidden but still loaded, which is the state that About must neither unload nor turn into a
    // visible window.
    program_.Thinking.Hide();
    AnswerAboutBox(Window(), [](AboutBox&) {});
    Window().Menus().About->trigger();
    EXPECT_TRUE(program_.Thinking.Loaded());
    EXPECT_FALSE(program_.Thinking.Visible());
    // No note either, as the thinking window was not brought back.
    EXPECT_TRUE(messages_.empty());
}

TEST(Splash, SetsAppFolderShowsThePictureAndHandsOverOnceAfterTwoSeconds) {
    const std::string programFolder = testing_support::ProgramFolder();
    Program program;
    int handedOver = 0;
    bool shownAtHandOver = true;
    QElapsedTimer sinceMade;
    // Started before the splash is made, so the measured time covers the whole of the splash's own
    // delay.
    sinceMade.start();
    qint64 handOverAfter = 0;
    // The callback refers to the splash being constructed here, which works because it runs later,
    // from the event loop, and not during construction.
    SplashWindow splash(
        program,
        [&] {
            ++handedOver;
            handOverAfter = sinceMade.elapsed();
            shownAtHandOver = splash.isVisible();
        },
        programFolder.substr(0, programFolder.size() - 1));
    // The folder was passed without its trailing slash, and the splash adds it. Other code joins
    // file names straight onto AppFolder, so the slash matters.
    EXPECT_EQ(program.AppFolder, programFolder);
    EXPECT_TRUE(splash.isVisible());
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(splash.windowType(), Qt::SplashScreen) << "kept out of the task bar";
    EXPECT_EQ(splash.size(), QSize(300, 240));
    // The picture fills the window, with a grey frame round its edge.
    const QImage shown = splash.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Both pictures are brought to the same format without transparency, so that the comparison is
    // of colours alone.
    QImage picture =
        LoadPicture(programFolder + "splash.png").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.size(), QSize(300, 240));
    // Leaves out the frame, one pixel on each side: 300 by 240 becomes 298 by 238.
    EXPECT_EQ(shown.copy(1, 1, 298, 238), picture.copy(1, 1, 298, 238));
    // Two opposite corners stand for the whole frame.
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(128, 128, 128));
    EXPECT_EQ(shown.pixelColor(299, 239), QColor(128, 128, 128));
    // Ten seconds is only the limit for giving up; the next line checks the real delay.
    EXPECT_TRUE(QTest::qWaitFor([&] { return handedOver > 0; }, 10000));
    EXPECT_GE(handOverAfter, 2000);
    EXPECT_FALSE(shownAtHandOver) << "the splash goes before the main window comes";
    // Longer than the splash's two seconds, so a timer that repeated would have fired again by
    // now.
    QTest::qWait(2200);
    EXPECT_EQ(handedOver, 1);
}

TEST(Splash, IsAWindowNamedForTheGame) {
    const std::string programFolder = testing_support::ProgramFolder();
    Program program;
    SplashWindow splash(
        program, [] {}, programFolder);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&splash);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name).toStdString(), "Gridwell");
}

TEST(Splash, TheProgramFolderIsWhereTheRunningProgramLies) {
    // Qt gives the folder without a trailing slash, so one is added here to match.
    EXPECT_EQ(RunningProgramFolder(), QCoreApplication::applicationDirPath().toStdString() + "/");
}

}  // namespace
}  // namespace gridwell
