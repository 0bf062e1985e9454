// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures read from the files beside the program: only a regular file of a
// sane size is read, and whatever is missing or refused is logged.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include <functional>
#include <string>

#include "platform/shipped/pictures.h"
#include "platform/shipped/shipped_files.h"
#include "tests/support/application.h"
#include "tests/support/captured_log.h"
#include "tests/support/odd_files.h"
#include "tests/support/temp_folder.h"

namespace gridwell {
namespace {

// Puts something at `path` in place of a picture; false when it could not.
using Maker = std::function<bool(const std::string& path)>;

// A sparse file one byte over the limit: cheap to make, and all it costs a
// reader that stops at the limit is the limit.
bool MakeOversized(const std::string& path) {
    return testing_support::MakeSparseFile(path, kMaxPictureBytes + 1);
}

bool MakeNothing(const std::string&) {
    return true;
}

struct RefusedPicture {
    const char* name;
    Maker make;
    const char* logged;  // a part of the reason the log gives
};

void PrintTo(const RefusedPicture& c, std::ostream* os) {
    *os << c.name;
}

class RefusedPictures : public ::testing::TestWithParam<RefusedPicture> {};

// Regression: a pipe in place of a picture (the splash picture at start-up)
// blocked the window's thread for good, a huge file stalled it while memory
// climbed, and a missing picture silently became an empty one.
TEST_P(RefusedPictures, ComeBackAtOnceAsNoPictureAndAreLogged) {
    const testing_support::TempFolder folder;
    const std::string path = folder.File("splash.png");
    ASSERT_TRUE(GetParam().make(path));

    CapturedLog log(lcShippedFiles().categoryName());
    EXPECT_TRUE(LoadPicture(path).isNull());
    EXPECT_EQ(LoadCursorPicture(path).shape(), Qt::ArrowCursor);

    ASSERT_EQ(log.Entries().size(), 2u) << "once for each read";
    EXPECT_EQ(log.Entries()[0].type, QtWarningMsg);
    EXPECT_NE(log.Entries()[0].text.find(path), std::string::npos) << log.Entries()[0].text;
    EXPECT_NE(log.Entries()[0].text.find(GetParam().logged), std::string::npos)
        << log.Entries()[0].text;
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedPictures,
                         ::testing::Values(RefusedPicture{"Fifo", testing_support::MakeFifo,
                                                          "not a regular file"},
                                           RefusedPicture{"Oversized", MakeOversized, "too large"},
                                           RefusedPicture{"Missing", MakeNothing, "missing"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Pictures, ARegularPictureLoadsWithItsTextsAndNothingIsLogged) {
    const testing_support::TempFolder folder;
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    picture.setText(QStringLiteral("HotspotX"), QStringLiteral("3"));
    picture.setText(QStringLiteral("HotspotY"), QStringLiteral("5"));
    const QString path = QString::fromStdString(folder.File("cursor.png"));
    ASSERT_TRUE(picture.save(path, "PNG"));

    CapturedLog log(lcShippedFiles().categoryName());
    const QImage loaded = LoadPicture(path.toStdString());
    ASSERT_FALSE(loaded.isNull());
    EXPECT_EQ(loaded.size(), QSize(32, 32));
    EXPECT_EQ(loaded.pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(LoadCursorPicture(path.toStdString()).hotSpot(), QPoint(3, 5));
    EXPECT_TRUE(log.Entries().empty());
}

TEST(Pictures, AFileThatIsNoPictureIsLogged) {
    const testing_support::TempFolder folder;
    const QString path = QString::fromStdString(folder.File("icon64.png"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();

    CapturedLog log(lcShippedFiles().categoryName());
    EXPECT_TRUE(LoadPicture(path.toStdString()).isNull());
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_NE(log.Entries()[0].text.find("not a picture"), std::string::npos);
}

}  // namespace
}  // namespace gridwell
