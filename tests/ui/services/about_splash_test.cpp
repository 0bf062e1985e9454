// SPDX-License-Identifier: GPL-3.0-or-later
// The About box (its version text, its link, its dance with the thinking
// window) and the splash window.
#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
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
    EXPECT_EQ(VersionText(c.major, c.minor, c.revision), c.text);
}

INSTANTIATE_TEST_SUITE_P(Versions, VersionFormatting,
                         ::testing::Values(VersionCase{1, 0, 0, "1.00"},
                                           VersionCase{2, 4, 7, "2.47"},
                                           VersionCase{1, 0, 5, "1.05"},
                                           VersionCase{3, 12, 0, "3.120"}));

TEST(WebAddress, OnlyHttpAndHttpsAddressesOpen) {
    EXPECT_TRUE(IsWebAddress("https://gridwell.example.org/"));
    EXPECT_TRUE(IsWebAddress("HTTP://gridwell.example.org/help"));
    EXPECT_FALSE(IsWebAddress("file:///etc/passwd"));
    EXPECT_FALSE(IsWebAddress("javascript:alert(1)"));
    EXPECT_FALSE(IsWebAddress("/usr/bin/xterm"));
    EXPECT_FALSE(IsWebAddress("https://"));
    EXPECT_FALSE(IsWebAddress(""));
}

// Runs `whileShown` once the About box is up, then presses its OK button.
void AnswerAboutBox(const std::function<void(AboutBox&)>& whileShown) {
    QTimer::singleShot(0, [whileShown] {
        auto* box = dynamic_cast<AboutBox*>(win::FindForm("AboutBox"));
        ASSERT_NE(box, nullptr);
        whileShown(*box);
        box->cmdOK->click();
    });
}

TEST_F(ServicesTest, TheAboutBoxShowsTheVersionAndOpensOnlyAWebLink) {
    std::vector<std::string> opened;
    bool shown = false;
    AnswerAboutBox([&](AboutBox& box) {
        shown = true;
        EXPECT_EQ(box.Caption(), "About Gridwell");
        EXPECT_EQ(box.lblAppVer->Caption(),
                  "Gridwell Version " + VersionText(GRIDWELL_VERSION_MAJOR, GRIDWELL_VERSION_MINOR,
                                                    GRIDWELL_VERSION_PATCH));
        box.OpenAddress = [&](const std::string& address, const std::string&) {
            opened.push_back(address);
        };
        box.lblURL->OnClick(-1);
        box.lblURL->SetCaption("file:///etc/passwd");
        box.lblURL->OnClick(-1);
    });
    Window().mnuHelpAbout->Choose();
    EXPECT_TRUE(shown);
    EXPECT_EQ(win::FindForm("AboutBox"), nullptr);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(IsWebAddress(opened[0]));
}

// Regression: the link's opener ran in the folder the game was started from
// instead of the program's folder.
TEST_F(ServicesTest, TheLinkOpensTheAddressWithTheProgramFolderAsWorkingFolder) {
    testing_support::FakeOpener opener;
    const QString programFolder = QDir(QString::fromStdString(program_.AppFolder)).canonicalPath();
    ASSERT_NE(QDir::current().canonicalPath(), programFolder);
    std::string address;
    AnswerAboutBox([&](AboutBox& box) {
        address = box.lblURL->Caption();
        box.lblURL->OnClick(-1);
    });
    Window().mnuHelpAbout->Choose();
    const QStringList run = opener.AwaitRun();
    ASSERT_EQ(run.size(), 2) << "the opener did not run: " << run.join(" | ").toStdString();
    EXPECT_EQ(run[0].toStdString(), programFolder.toStdString());
    EXPECT_EQ(run[1].toStdString(), address);
}

TEST_F(ServicesTest, AboutPutsAVisibleThinkingWindowAwayAndBringsItBackWithItsNote) {
    program_.Prefs.ComputerStrength = 2;
    program_.Thinking.Open();
    program_.Thinking.ShowThinking = true;
    ASSERT_TRUE(program_.Thinking.Visible());
    bool thinkingWhileShown = true;
    AnswerAboutBox([&](AboutBox&) { thinkingWhileShown = program_.Thinking.Loaded(); });
    Window().mnuHelpAbout->Choose();
    EXPECT_FALSE(thinkingWhileShown);
    EXPECT_TRUE(program_.Thinking.Visible());
    EXPECT_TRUE(program_.Thinking.ShowThinking);
    EXPECT_TRUE(Window().mnuOptionsShowComputerThinking->Checked());
    ASSERT_EQ(messages_.size(), 1u) << "the note below Expert, once the box has closed";
    EXPECT_EQ(messages_[0].Title, "Show Computer Thinking");
}

TEST_F(ServicesTest, AboutLeavesAHiddenThinkingWindowAlone) {
    program_.Thinking.Open();
    program_.Thinking.ShowThinking = true;
    program_.Thinking.Hide();
    AnswerAboutBox([](AboutBox&) {});
    Window().mnuHelpAbout->Choose();
    EXPECT_TRUE(program_.Thinking.Loaded());
    EXPECT_FALSE(program_.Thinking.Visible());
    EXPECT_TRUE(messages_.empty());
}

TEST(Splash, SetsAppFolderShowsThePictureAndHandsOverOnceAfterTwoSeconds) {
    const std::string programFolder = testing_support::ProgramFolder();
    Program program;
    int handedOver = 0;
    bool shownAtHandOver = true;
    QElapsedTimer sinceMade;
    sinceMade.start();
    qint64 handOverAfter = 0;
    SplashWindow splash(
        program,
        [&] {
            ++handedOver;
            handOverAfter = sinceMade.elapsed();
            shownAtHandOver = splash.isVisible();
        },
        programFolder.substr(0, programFolder.size() - 1));
    EXPECT_EQ(program.AppFolder, programFolder);
    EXPECT_TRUE(splash.isVisible());
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(splash.windowType(), Qt::SplashScreen) << "kept out of the task bar";
    EXPECT_EQ(splash.size(), QSize(300, 240));
    // The picture fills the window, with a grey frame round its edge.
    const QImage shown = splash.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage picture =
        LoadPicture(programFolder + "splash.png").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.size(), QSize(300, 240));
    EXPECT_EQ(shown.copy(1, 1, 298, 238), picture.copy(1, 1, 298, 238));
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(128, 128, 128));
    EXPECT_EQ(shown.pixelColor(299, 239), QColor(128, 128, 128));
    EXPECT_TRUE(QTest::qWaitFor([&] { return handedOver > 0; }, 10000));
    EXPECT_GE(handOverAfter, 2000);
    EXPECT_FALSE(shownAtHandOver) << "the splash goes before the main window comes";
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
    EXPECT_EQ(RunningProgramFolder(), QCoreApplication::applicationDirPath().toStdString() + "/");
}

}  // namespace
}  // namespace gridwell
