// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start and end: the splash window giving way to the main
// window, a library missing from the program folder, and closing the window
// while the computer searches.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <functional>

#include <sched.h>
#include <sys/resource.h>

#include "platform/dynlib/dynamic_library.h"
#include "storage/preferences.h"
#include "tests/support/application.h"
#include "tests/support/message_boxes.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/main_window_fixture.h"
#include "ui/services/splash_window.h"

namespace gridwell {
namespace {

// Looks for visibility and not for an empty list, because Qt keeps hidden top-level widgets in
// topLevelWidgets() until they are destroyed.
bool AnyWindowShown() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            return true;
        }
    }
    return false;
}

// The parameter is the file name of the library the program folder lacks; the same name is
// expected at the end of the message.
class MainWindowMissingLibrary : public ::testing::TestWithParam<const char*> {};

TEST_P(MainWindowMissingLibrary, ShowsWhichOneUnderFormLoadAndLeavesNoWindow) {
    testing_support::TempFolder folder;
    ScopedConfigFolder config(folder.File("config"));
    const std::string appFolder = MirrorProgramFolder(folder.File("bin"), GetParam());
    std::vector<MessageBoxRequest> told;
    ScopedMessageBoxAnswer messages([&](const MessageBoxRequest& request) {
        told.push_back(request);
        return QMessageBox::Ok;
    });

    // As main() starts the program, from the splash window on.
    Program program;
    // These three live outside the callback, which sets them when the splash window runs it.
    // `started` begins as true, so the later EXPECT_FALSE holds only if LoadMainWindow really ran
    // and failed. `loaded` is set last, so waiting for it also waits for the load's result.
    std::unique_ptr<MainWindow> window;
    bool started = true;
    bool loaded = false;
    SplashWindow splash(
        program,
        [&] {
            window = std::make_unique<MainWindow>(program);
            started = LoadMainWindow(*window, {0});
            loaded = true;
        },
        appFolder);
    // Checked before events are processed again: the splash window's constructor has already
    // stored the folder in `program`, where the load will look for it.
    EXPECT_EQ(program.AppFolder, appFolder);
    EXPECT_TRUE(splash.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(loaded, 10000);

    EXPECT_FALSE(started);
    // ASSERT and not EXPECT, since told[0] below would be out of range on an empty vector.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].Text, QString("Error loading DLL - ") + GetParam());
    EXPECT_EQ(told[0].Title, "Gridwell - Form_Load");
    EXPECT_EQ(told[0].Icon, QMessageBox::Warning);
    EXPECT_FALSE(AnyWindowShown());

    // The order matters. The window was built on `program`, so it goes first; then the search is
    // dropped, and the libraries are released last.
    window.reset();
    program.Search.reset();
    program.Deckpix.Release();
    ReleaseTallyx(program.Tallyx);
}

INSTANTIATE_TEST_SUITE_P(MainWindow, MainWindowMissingLibrary,
                         ::testing::Values("Tallyx.dll", "Deckpix.dll"), [](const auto& info) {
                             // Test names take letters, digits and underscores, so the suffix is
                             // cut at the dot: "Tallyx.dll" gives "Tallyx".
                             const std::string file = info.param;
                             return file.substr(0, file.find('.'));
                         });

// The warnings Qt's logging receives while this lives, with their category.
class WarningRecorder {
  public:
    struct Warning {
        std::string Category;
        std::string Text;
    };

    // Current() is set before the handler is installed and cleared after the old one is back, so a
    // message that reaches Record in between finds its recorder.
    WarningRecorder() {
        Current() = this;
        previous_ = qInstallMessageHandler(&Record);
    }
    ~WarningRecorder() {
        qInstallMessageHandler(previous_);
        Current() = nullptr;
    }
    // A copy's destructor would put the old handler back and clear Current() while the original
    // was still recording.
    WarningRecorder(const WarningRecorder&) = delete;
    WarningRecorder& operator=(const WarningRecorder&) = delete;

    // Returns copies, so the result may outlive the recorder, as the broken library test needs.
    std::vector<Warning> In(const std::string& category) const {
        std::vector<Warning> found;
        for (const Warning& warning : warnings_) {
            if (warning.Category == category) {
                found.push_back(warning);
            }
        }
        return found;
    }

  private:
    // Qt's message handler is a plain function pointer with no room for an object, so Record finds
    // its recorder through this static. That allows one recorder at a time: a second would take
    // over the pointer and leave it null when it ends.
    static WarningRecorder*& Current() {
        static WarningRecorder* current = nullptr;
        return current;
    }
    // Keeps warnings and drops other message types; nothing is passed on to the previous handler
    // meanwhile. A null category becomes "", since a std::string must not be built from a null
    // pointer.
    static void Record(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type == QtWarningMsg && Current() != nullptr) {
            Current()->warnings_.push_back(
                {context.category != nullptr ? context.category : "", text.toStdString()});
        }
    }

    QtMessageHandler previous_ = nullptr;
    std::vector<Warning> warnings_;
};

class MainWindowLife : public MainWindowTest {
  protected:
    // Asks whether the Game menu contains the entry's action, not whether the action is visible.
    // The index counts from 0, so 1 is the entry numbered &2.
    bool HistoryShown(int index) {
        return Window().Menus().Game->actions().contains(Window().Menus().History[index]);
    }
};

struct BrokenLibraryCase {
    const char* name;
    const char* file;
    const char* bytes;  // the file's content; null: no such file
};

class MainWindowBrokenLibrary : public ::testing::TestWithParam<BrokenLibraryCase> {};

// Regression: the message box names only the file, and the loader's reason
// for the failure reached no one.
TEST_P(MainWindowBrokenLibrary, WritesTheLoadersReasonAsAWarningBesideTheBox) {
    const BrokenLibraryCase& broken = GetParam();
    testing_support::TempFolder folder;
    ScopedConfigFolder config(folder.File("config"));
    const std::string appFolder = MirrorProgramFolder(folder.File("bin"), broken.file);
    // The inner scope matters: the file's destructor closes it, so the bytes are on disk before
    // the loader is asked about them below.
    if (broken.bytes != nullptr) {
        QFile file(QString::fromStdString(appFolder + broken.file));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(broken.bytes);
    }
    // The loader's words depend on the system, so they are fetched here from the same path and not
    // written into the test. They must not be empty: find("") succeeds in any text, and the check
    // on the warning would then prove nothing.
    const std::string reason = LoadLibraryFile(appFolder + broken.file).Error;
    ASSERT_FALSE(reason.empty());
    std::vector<MessageBoxRequest> told;
    ScopedMessageBoxAnswer messages([&](const MessageBoxRequest& request) {
        told.push_back(request);
        return QMessageBox::Ok;
    });

    Program program;
    // No splash window runs in this test, so the folder is set by hand before the load.
    program.AppFolder = appFolder;
    auto window = std::make_unique<MainWindow>(program);
    // Declared outside the block so that the warnings survive while the recorder ends with it,
    // giving Qt its former handler back before the checks.
    std::vector<WarningRecorder::Warning> warnings;
    {
        WarningRecorder recorder;
        EXPECT_FALSE(LoadMainWindow(*window, {0}));
        warnings = recorder.In("gridwell.loading");
    }
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].Text, QString("Error loading DLL - ") + broken.file);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].Text.find(told[0].Text.toStdString()), std::string::npos)
        << warnings[0].Text;
    EXPECT_NE(warnings[0].Text.find(reason), std::string::npos) << warnings[0].Text;

    window.reset();
    program.Search.reset();
    program.Deckpix.Release();
    ReleaseTallyx(program.Tallyx);
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, MainWindowBrokenLibrary,
    ::testing::Values(BrokenLibraryCase{"TallyxMissing", "Tallyx.dll", nullptr},
                      BrokenLibraryCase{"TallyxNoLibrary", "Tallyx.dll", "MZ never a library"},
                      BrokenLibraryCase{"DeckpixMissing", "Deckpix.dll", nullptr},
                      BrokenLibraryCase{"DeckpixNoLibrary", "Deckpix.dll", "MZ never a library"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowLife, StartUpShowsTheGameTitlesItAndRecordsItInTheHistory) {
    Open();
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(Window().windowTitle(), "Gridwell - [Game #482]");
    EXPECT_EQ(State().GameNumber, kGame);
    EXPECT_EQ(Window().Menus().History[0]->text(), "&1 Game #482");
    EXPECT_FALSE(HistoryShown(1));
    EXPECT_FALSE(Window().Menus().Undo->isEnabled());
    EXPECT_FALSE(Window().Menus().Sounds->isChecked()) << "read from the test's preferences";
    EXPECT_TRUE(Window().Menus().Strength[0]->isChecked());
    // The card in hand at the start is the first of the deck, and the next check compares its
    // picture with the 71 by 96 pixels at (390, 300).
    EXPECT_EQ(State().Board[kHandSquare], State().DeckOrder[0]);
    EXPECT_EQ(Screen({390, 300, 71, 96}), Card(State().DeckOrder[0]));
    EXPECT_EQ(program_.HelpFilePath, program_.AppFolder + "quadix.hlp");
    ASSERT_NE(program_.Search, nullptr);
    EXPECT_EQ(program_.Search->TrialLimit(), 5);
}

// Guards the start-up that lowered the whole process, the window's thread
// with it, to the idle class: a busy machine then delayed every click.
TEST_F(MainWindowLife, StartUpLeavesTheWindowThreadAtItsPriority) {
    // Both values are read before Open() and compared after it, so the test holds at whatever
    // priority it was itself started. On Linux, 0 means the calling thread, which here is the
    // window's.
    const int niceness = getpriority(PRIO_PROCESS, 0);
    const int policy = sched_getscheduler(0);
    Open();
    // Without a search there would be nothing that could have lowered the priority, and the checks
    // below would pass for no reason.
    ASSERT_TRUE(program_.Search);
    EXPECT_EQ(getpriority(PRIO_PROCESS, 0), niceness);
    EXPECT_EQ(sched_getscheduler(0), policy);
}

class MainWindowClosing : public MainWindowLife {
  protected:
    // The folder is a member of the derived class, so it is set up after the base fixture and
    // before the test body calls Open(), which then reads strength 3.
    MainWindowClosing()
        : expert_(folder_.File("expert"), "[Preferences]\nSounds=0\nComputer Strength=3\n") {}

    std::string PreferencesFile() {
        QFile file(QString::fromStdString(folder_.File("expert/gridwell/quadix.ini")));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "";
    }

    ScopedConfigFolder expert_;
};

TEST_F(MainWindowClosing, WhileAnExpertSearchRunsEndsTheProgramAndSavesThisRunsSettings) {
    Open();
    ASSERT_TRUE(program_.Search->SearchRunning());
    // Strength 3 gives two billion trials, against 5 at strength 0, so the search is still busy
    // when the window closes.
    EXPECT_EQ(program_.Search->TrialLimit(), 2'000'000'000);
    Window().StartGame(GameKind::NewGame);
    const int32_t second = State().GameNumber;
    Window().Menus().Sounds->trigger();
    QTest::qWait(200);
    ASSERT_TRUE(program_.Search->SearchRunning());

    // Replaces what the program does at its end: the event loop below returns 0 once the shutdown
    // gets there.
    program_.EndProgram = [] { QCoreApplication::exit(0); };
    QElapsedTimer sinceClose;
    // The close is queued to run inside exec(). Called directly, it would reach exit() before the
    // loop had started, where exit() has no effect, and exec() would then run on until the
    // watchdog.
    QTimer::singleShot(0, &Window(), [&] {
        sinceClose.start();
        Window().close();
    });
    // A shutdown that hangs ends the loop after 20 seconds with 99, so the test fails on `result`
    // instead of never returning.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(20000);
    const int result = QApplication::exec();
    const qint64 closing = sinceClose.elapsed();
    RecordProperty("close_to_end_ms", std::to_string(closing));
    std::printf("closing to the end of the event loop: %lld ms\n", static_cast<long long>(closing));

    EXPECT_EQ(result, 0);
    EXPECT_TRUE(Window().IsShuttingDown());
    EXPECT_FALSE(Window().isVisible());
    EXPECT_FALSE(program_.Search->SearchRunning());
    EXPECT_FALSE(IsLibraryLoaded("Tallyx.dll"));
    EXPECT_FALSE(IsLibraryLoaded("Deckpix.dll"));
    EXPECT_FALSE(program_.Thinking.Loaded());
    const std::string saved = PreferencesFile();
    // The file began with Sounds=0 and the menu switched it once; on is written as -1. The newer
    // game stands first in the history and pushes 482 to second place.
    EXPECT_NE(saved.find("Sounds=-1"), std::string::npos) << saved;
    EXPECT_NE(saved.find("History=" + std::to_string(second) + ",482,0,0,0"), std::string::npos)
        << saved;
    EXPECT_NE(saved.find("Computer Strength=3"), std::string::npos) << saved;
}

std::string FileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "";
}

// A settings file over 1 MiB was once ignored whole and never written back,
// so every change of every run was lost.
TEST_F(MainWindowLife, ATwoMebibyteSettingsFileKeepsItsCommentAndTakesThisRunsChanges) {
    // 2 << 20 is 2,097,152 characters, twice the old limit of 1 MiB, before the settings even
    // begin.
    const std::string comment = "; " + std::string(size_t{2} << 20, 'x') + "\n";
    ScopedConfigFolder large(folder_.File("large"),
                             (comment + "[Preferences]\nSounds=0\nComputer Strength=0\n"
                                        "History=7,0,0,0,0\n")
                                 .c_str());
    Open();
    // The file's history began with 7; start-up put 482 before it, so 7 is now the second entry.
    EXPECT_EQ(Window().Menus().History[1]->text(), "&2 Game #7") << "read despite its size";
    Window().Menus().Sounds->trigger();
    Window().Menus().Exit->trigger();
    // Compared inside EXPECT_TRUE because a failing EXPECT_EQ would print megabytes of text.
    EXPECT_TRUE(FileText(QString::fromStdString(folder_.File("large/gridwell/quadix.ini"))) ==
                comment + "[Preferences]\nSounds=-1\nComputer Strength=0\nHistory=482,7,0,0,0\n")
        << "the comment kept and this run's settings written";
}

// A settings file that fails was once passed over in silence, and the
// player's settings were lost without a word. The first failure of a run is
// told, as soon as it happens (start-up writes the history); a run whose
// file cannot be read does not write it either, and says so only once.
struct PreferencesProblemCase {
    const char* name;
    bool readable;        // else a folder stands where the file should be
    const char* message;  // what the one box says before the reason
};

// GoogleTest finds this by its name and prints the case's name in place of the struct's raw bytes.
void PrintTo(const PreferencesProblemCase& c, std::ostream* os) {
    *os << c.name;
}

class MainWindowPreferencesProblem : public MainWindowLife,
                                     public ::testing::WithParamInterface<PreferencesProblemCase> {
};

TEST_P(MainWindowPreferencesProblem, IsToldInOneMessageBoxPerRun) {
    const PreferencesProblemCase& c = GetParam();
    const std::string folder = folder_.File("problem");
    ScopedConfigFolder config(folder);
    const QString ini = QString::fromStdString(folder + "/gridwell/quadix.ini");
    if (c.readable) {
        QFile::setPermissions(ini, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    } else {
        // The file has to go first, as mkpath cannot make a folder where a file stands. A folder
        // at that path cannot be opened as a settings file.
        QFile::remove(ini);
        QDir().mkpath(ini);
    }
    std::vector<MessageBoxRequest> told;
    ScopedMessageBoxAnswer messages([&](const MessageBoxRequest& request) {
        told.push_back(request);
        return QMessageBox::Ok;
    });

    Open();
    // Counted twice: after start-up, when the first failure has already been told, and after Exit,
    // whose own failure must add no second box.
    EXPECT_EQ(told.size(), 1u);
    Window().Menus().Exit->trigger();
    ASSERT_EQ(told.size(), 1u);
    // The fixed sentence comes first, then an empty line, then the reason, of which only the
    // file's name is checked.
    EXPECT_TRUE(told[0].Text.startsWith(QString(c.message) + "\n\n")) << told[0].Text.toStdString();
    EXPECT_TRUE(told[0].Text.contains("quadix.ini")) << told[0].Text.toStdString();
    EXPECT_EQ(told[0].Title, kPreferencesProblemTitle);
    EXPECT_EQ(told[0].Icon, QMessageBox::Warning);
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, MainWindowPreferencesProblem,
    ::testing::Values(PreferencesProblemCase{"Unreadable", false, kPreferencesNotRead},
                      PreferencesProblemCase{"ReadOnly", true, kPreferencesNotSaved}),
    [](const auto& info) { return std::string(info.param.name); });

// Calls `onHide` when the watched widget is hidden.
class HideWatch final : public QObject {
  public:
    explicit HideWatch(std::function<void()> onHide) : onHide_(std::move(onHide)) {}

  protected:
    // Runs before the widget handles the event itself, and passes the event on, so watching does
    // not change how the window hides.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide) {
            onHide_();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> onHide_;
};

// Guards a close that waited for the search's lowered threads with the
// window still on the screen: on a machine whose cores other programs kept
// busy, the window stayed up to a second after the player closed it.
TEST_F(MainWindowClosing, TheWindowsLeaveTheScreenBeforeTheSearchIsWaitedFor) {
    Open();
    program_.Thinking.Open();
    ASSERT_TRUE(program_.Search->SearchRunning());
    // Both start with the values that fail the checks below, so the test also fails if no Hide
    // event arrives.
    bool thinkingShownAtHide = true;
    bool libraryLoadedAtHide = false;
    HideWatch watch([&] {
        thinkingShownAtHide = program_.Thinking.Visible();
        // The library is released after the search has ended, so finding it still loaded here
        // shows that the window did not wait for that.
        libraryLoadedAtHide = IsLibraryLoaded("Tallyx.dll");
    });
    Window().installEventFilter(&watch);
    Window().Menus().Exit->trigger();
    Window().removeEventFilter(&watch);
    EXPECT_TRUE(libraryLoadedAtHide) << "hidden only after the search's threads had ended";
    EXPECT_FALSE(thinkingShownAtHide);
    EXPECT_FALSE(IsLibraryLoaded("Tallyx.dll"));
}

TEST_F(MainWindowLife, ExitRunsTheSameShutdownOnce) {
    Open();
    Window().Menus().Exit->trigger();
    EXPECT_EQ(programEnds_, 1);
    EXPECT_TRUE(Window().IsShuttingDown());
    EXPECT_FALSE(Window().isVisible());
    EXPECT_FALSE(IsLibraryLoaded("Tallyx.dll"));
    // A second close after Exit must not end the program again, so the count stays at 1.
    Window().close();
    EXPECT_EQ(programEnds_, 1);
}

}  // namespace
}  // namespace gridwell
