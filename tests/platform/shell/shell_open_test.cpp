// The desktop's "Open": the opener runs in the folder it is given, with the
// address as its one argument, and the program's own folder stays as it was.
#include "platform/shell/shell_open.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "tests/platform/shell/fake_opener.h"

namespace gridwell {
namespace {

using testing_support::FakeOpener;

TEST(ShellOpen, StartsTheOpenerInTheGivenFolderAndLeavesTheCurrentFolderAlone) {
    FakeOpener opener;
    QTemporaryDir workingFolder;
    const QString current = QDir::currentPath();
    ASSERT_NE(QDir(workingFolder.path()).canonicalPath(), QDir(current).canonicalPath());

    EXPECT_TRUE(ShellOpen("https://gridwell.example.org/", workingFolder.path().toStdString()));
    const QStringList run = opener.AwaitRun();
    ASSERT_EQ(run.size(), 2) << run.join(" | ").toStdString();
    EXPECT_EQ(run[0].toStdString(), QDir(workingFolder.path()).canonicalPath().toStdString());
    EXPECT_EQ(run[1].toStdString(), "https://gridwell.example.org/");
    EXPECT_EQ(QDir::currentPath().toStdString(), current.toStdString());
}

TEST(ShellOpen, FailsWhenTheWorkingFolderDoesNotExist) {
    FakeOpener opener;
    QTemporaryDir parent;
    EXPECT_FALSE(ShellOpen("https://gridwell.example.org/", parent.filePath("gone").toStdString()));
}

}  // namespace
}  // namespace gridwell
