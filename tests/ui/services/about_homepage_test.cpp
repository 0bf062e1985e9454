// SPDX-License-Identifier: GPL-3.0-or-later
// The About box's licence line and its link as the build's web address sets
// them, including a build that has none.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>

#include <string>

#include "platform/shipped/pictures.h"
#include "tests/support/modal_answer.h"
#include "tests/ui/services/services_fixture.h"
#include "ui/services/about_box.h"

namespace gridwell {
namespace {

// Help > About: the box the main window opens.
TEST_F(ServicesTest, TheAboutBoxNamesTheLicenceAndLinksToTheBuildsAddress) {
    testing_support::ModalAnswer answer([&](QWidget& shown) {
        auto* box = qobject_cast<AboutBox*>(&shown);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->findChild<QLabel*>("lblRights")->text().toStdString(),
                  "Copyright \u00a9 the Gridwell developers");
        EXPECT_NE(box->findChild<QLabel*>("lblLicence")
                      ->text()
                      .toStdString()
                      .find("GNU GPL version 3 or later"),
                  std::string::npos);
        auto* link = box->findChild<QAbstractButton*>("lblURL");
        EXPECT_EQ(link == nullptr, HomepageAddress().empty());
        if (link != nullptr) {
            EXPECT_EQ(link->text().toStdString(), HomepageAddress());
            EXPECT_EQ(link->cursor().pixmap().toImage(),
                      LoadCursorPicture(program_.AppFolder + "cursor.png").pixmap().toImage())
                << "the link shows the main window's own pointer";
        }
        box->accept();
    });
    Window().Menus().About->trigger();
    EXPECT_TRUE(answer.Shown());
}

// A packager's build without a web address must show no link, and the
// keyboard finds nothing to open: Tab stays on OK.
TEST_F(ServicesTest, WithoutAWebAddressTheAboutBoxShowsNoLinkAndOpensNothing) {
    AboutBox box(program_.AppFolder, Window(), QCursor(), "");
    std::vector<std::string> opened;
    box.OpenAddress = [&](const std::string& address, const std::string&) {
        opened.push_back(address);
    };
    EXPECT_EQ(box.findChild<QAbstractButton*>("lblURL"), nullptr);
    const QList<QAbstractButton*> buttons = box.findChildren<QAbstractButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0]->text().toStdString(), "OK");
    EXPECT_TRUE(opened.empty());
}

}  // namespace
}  // namespace gridwell
