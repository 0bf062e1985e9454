// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's "Open": the opener runs in the folder it is given, with the
// address as its one argument, and the program's own folder stays as it was.
#include "platform/shell/shell_open.h"

#include <gtest/gtest.h>

#include <QDir>

#include "tests/platform/shell/fake_opener.h"
#include "tests/support/temp_folder.h"

namespace gridwell {
namespace {

using testing_support::FakeOpener;

TEST(ShellOpen, StartsTheOpenerInTheGivenFolderAndLeavesTheCurrentFolderAlone) {
    FakeOpener opener;
    const testing_support::TempFolder workingFolder;
    const QString current = QDir::currentPath();
    const QString working = QString::fromStdString(workingFolder.Path());
    ASSERT_NE(QDir(working).canonicalPath(), QDir(current).canonicalPath());

    EXPECT_TRUE(ShellOpen("https://gridwell.example.org/", workingFolder.Path()));
    const QStringList run = opener.AwaitRun();
    ASSERT_EQ(run.size(), 2) << run.join(" | ").toStdString();
    EXPECT_EQ(run[0].toStdString(), QDir(working).canonicalPath().toStdString());
    EXPECT_EQ(run[1].toStdString(), "https://gridwell.example.org/");
    EXPECT_EQ(QDir::currentPath().toStdString(), current.toStdString());
}

TEST(ShellOpen, FailsWhenTheWorkingFolderDoesNotExist) {
    FakeOpener opener;
    const testing_support::TempFolder parent;
    EXPECT_FALSE(ShellOpen("https://gridwell.example.org/", parent.File("gone")));
}

}  // namespace
}  // namespace gridwell
