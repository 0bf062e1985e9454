// The program's start and end: the splash window giving way to the main
// window, a library missing from the program folder, and closing the window
// while the computer searches.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include "platform/dynlib/dynamic_library.h"
#include "platform/window/dialogs.h"
#include "tests/platform/window/application.h"
#include "tests/ui/quadix_fixture.h"
#include "ui/services/frm_splash.h"

namespace gridwell {
namespace {

// Checks the program from its first window to its shutdown, on real windows and event loops. The
// missing library test builds its own Program and lets the splash window's callback try to load
// the main window, so it also has to clean up by itself. The other tests start from the
// QuadixWindow fixture, and QuadixClosing puts its own preferences in place before the window is
// made. Ending the program goes through the EndProgram callback, which lets a test count the ends
// or leave its own event loop instead of ending the process.
bool AnyWindowShown() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            return true;
        }
    }
    return false;
}

// The parameter is the file name of the library that cannot be loaded.
class QuadixMissingLibrary : public ::testing::TestWithParam<const char*> {};

TEST_P(QuadixMissingLibrary, ShowsWhichOneUnderFormLoadAndLeavesNoWindow) {
    QTemporaryDir folder;
    ScopedConfigFolder config(folder.filePath("config"));
    const std::string appFolder = MirrorProgramFolder(folder.filePath("bin"), GetParam());
    std::vector<win::MessageBoxRequest> told;
    // Records each message and answers Ok at once, so no box waits for a user.
    win::ScopedMessageBoxHandler messages([&](const win::MessageBoxRequest& request) {
        told.push_back(request);
        return win::MsgBoxResult::Ok;
    });

    // As main() starts the program, from the splash window on.
    Program program;
    std::unique_ptr<frmQuadix> window;
    // Starts as true, so the later EXPECT_FALSE passes only if the callback really ran and the
    // load failed. `loaded` tells that the callback finished, whatever its result.
    bool started = true;
    bool loaded = false;
    frmSplash splash(
        program,
        [&] {
            window = std::make_unique<frmQuadix>(program);
            started = LoadMainWindow(*window, {0, false});
            loaded = true;
        },
        appFolder);
    EXPECT_EQ(program.AppFolder, appFolder);
    EXPECT_TRUE(splash.isVisible());
    // Keeps events running for up to ten seconds, so that the splash window can reach its
    // callback.
    QTRY_VERIFY_WITH_TIMEOUT(loaded, 10000);

    EXPECT_FALSE(started);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].Prompt, std::string("Error loading DLL - ") + GetParam());
    EXPECT_EQ(told[0].Title, "Gridwell - Form_Load");
    EXPECT_EQ(told[0].Icon, win::MsgBoxIcon::Exclamation);
    EXPECT_EQ(win::FindForm("frmSplash"), nullptr);
    EXPECT_FALSE(AnyWindowShown());

    // The window was built on `program`, so it goes before the search and the two libraries.
    window.reset();
    program.Search.reset();
    program.Deckpix.Release();
    ReleaseTallyx(program.Tallyx);
}

INSTANTIATE_TEST_SUITE_P(Quadix, QuadixMissingLibrary,
                         ::testing::Values("Tallyx.dll", "Deckpix.dll"), [](const auto& info) {
                             // A test name may not contain a dot, so "Tallyx.dll" becomes
                             // "Tallyx".
                             const std::string file = info.param;
                             return file.substr(0, file.find('.'));
                         });

TEST_F(QuadixWindow, StartUpShowsTheGameTitlesItAndRecordsItInTheHistory) {
    Open();
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(Window().Caption(), "Gridwell - [Game #482]");
    EXPECT_EQ(State().GameNumber, kGame);
    EXPECT_EQ(Window().mnuGameHistory[0]->Caption(), "&1 Game #482");
    EXPECT_FALSE(Window().mnuGameHistory[1]->Visible());
    EXPECT_FALSE(Window().mnuUndo->Enabled());
    EXPECT_FALSE(Window().mnuSounds->Checked()) << "read from the test's preferences";
    EXPECT_TRUE(Window().mnuComputerStrength[0]->Checked());
    EXPECT_EQ(State().Board[kHandSquare], State().DeckOrder[0]);
    EXPECT_EQ(Screen({390, 300, 71, 96}), Card(State().DeckOrder[0]));
    EXPECT_EQ(program_.HelpFilePath, program_.AppFolder + "quadix.hlp");
    // An ASSERT, because the next line dereferences the search.
    ASSERT_NE(program_.Search, nullptr);
    // The first strength allows 5 trials; strength 3, used by QuadixClosing, allows 2'000'000'000.
    EXPECT_EQ(program_.Search->TrialLimit(), 5);
}

class QuadixClosing : public QuadixWindow {
  protected:
    // The fixture is constructed before SetUp runs, so these preferences are in place when the
    // window is created.
    QuadixClosing()
        : expert_(folder_.filePath("expert"), "[Preferences]\nSounds=0\nComputer Strength=3\n") {}

    std::string PreferencesFile() {
        QFile file(folder_.filePath("expert") + "/gridwell/quadix.ini");
        // A file that cannot be opened reads as empty text, which makes the searches for saved
        // settings fail with a plain message.
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "";
    }

    ScopedConfigFolder expert_;
};

TEST_F(QuadixClosing, WhileAnExpertSearchRunsEndsTheProgramAndSavesThisRunsSettings) {
    Open();
    ASSERT_TRUE(program_.Search->SearchRunning());
    EXPECT_EQ(program_.Search->TrialLimit(), 2'000'000'000);
    // A second game gives the history two entries, so their order can be checked after closing.
    Window().OnNewGame();
    const int32_t second = State().GameNumber;
    Window().mnuSounds->SetChecked(true);
    // Gives the new game's search time to get going; it must still be running, or the close below
    // would not interrupt anything.
    QTest::qWait(200);
    ASSERT_TRUE(program_.Search->SearchRunning());

    program_.EndProgram = [] { QCoreApplication::exit(0); };
    QElapsedTimer sinceClose;
    // Queued, so that the close happens inside exec(). An exit asked for before the loop starts
    // would have no effect.
    QTimer::singleShot(0, &Window(), [&] {
        sinceClose.start();
        Window().close();
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // If the shutdown never ends the loop, this does so after 20 seconds, and the result 99 tells
    // it from a normal end with 0.
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(20000);
    const int result = QApplication::exec();
    const qint64 closing = sinceClose.elapsed();
    RecordProperty("close_to_end_ms", std::to_string(closing));
    std::printf("closing to the end of the event loop: %lld ms\n", static_cast<long long>(closing));

    EXPECT_EQ(result, 0);
    EXPECT_TRUE(Window().WindowUnloading);
    EXPECT_FALSE(Window().isVisible());
    EXPECT_FALSE(program_.Search->SearchRunning());
    EXPECT_FALSE(IsLibraryLoaded("Tallyx.dll"));
    EXPECT_FALSE(IsLibraryLoaded("Deckpix.dll"));
    EXPECT_FALSE(program_.Thinking.Loaded());
    const std::string saved = PreferencesFile();
    // The preferences began with Sounds=0; a checked setting is stored as -1.
    EXPECT_NE(saved.find("Sounds=-1"), std::string::npos) << saved;
    // Newest game first, with zeros in the unused places of the five.
    EXPECT_NE(saved.find("History=" + std::to_string(second) + ",482,0,0,0"), std::string::npos)
        << saved;
    EXPECT_NE(saved.find("Computer Strength=3"), std::string::npos) << saved;
}

TEST_F(QuadixWindow, ExitRunsTheSameShutdownOnce) {
    Open();
    Window().mnuExit->Action().trigger();
    // Triggering the action runs its handlers before it returns, so the end can be counted without
    // an event loop.
    EXPECT_EQ(programEnds_, 1);
    EXPECT_TRUE(Window().WindowUnloading);
    EXPECT_FALSE(Window().isVisible());
    EXPECT_FALSE(IsLibraryLoaded("Tallyx.dll"));
    // Closing a window that has already been shut down must not end the program a second time.
    Window().close();
    EXPECT_EQ(programEnds_, 1);
}

}  // namespace
}  // namespace gridwell
