// SPDX-License-Identifier: GPL-3.0-or-later
// The About box's licence line and its link as the build's web address sets
// them, including a build that has none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/services/services_fixture.h"
#include "ui/services/about_box.h"

namespace gridwell {
namespace {

TEST_F(ServicesTest, TheAboutBoxNamesTheLicenceAndLinksToTheBuildsAddress) {
    AboutBox box(program_.AppFolder, &Window());
    EXPECT_EQ(box.lblRights->Caption(), "Copyright \u00a9 the Gridwell developers");
    EXPECT_NE(box.lblLicence->Caption().find("GNU GPL version 3 or later"), std::string::npos);
    EXPECT_EQ(box.lblURL->Caption(), HomepageAddress());
    EXPECT_EQ(box.lblURL->isHidden(), HomepageAddress().empty());
}

// A packager's build without a web address must show no link, and a click
// where it would be opens nothing.
TEST_F(ServicesTest, WithoutAWebAddressTheAboutBoxShowsNoLinkAndOpensNothing) {
    AboutBox box(program_.AppFolder, &Window(), "");
    std::vector<std::string> opened;
    box.OpenAddress = [&](const std::string& address, const std::string&) {
        opened.push_back(address);
    };
    EXPECT_TRUE(box.lblURL->isHidden());
    box.lblURL->OnClick(-1);
    EXPECT_TRUE(opened.empty());
}

}  // namespace
}  // namespace gridwell
