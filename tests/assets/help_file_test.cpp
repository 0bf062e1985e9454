// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer opens the file at context 1, 2 or 3 by the anchor named
// "topic" + number; the contents page must lead to the other two, and every
// link inside the file must land somewhere.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "tests/support/program_folder.h"
#include "tests/support/temp_folder.h"

namespace gridwell {
namespace {

using testing_support::ProgramFile;
using testing_support::ReadFile;

bool IsValidUtf8(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<uint8_t>(text[i]);
        const int extra = lead < 0x80           ? 0
                          : (lead >> 5) == 0x6  ? 1
                          : (lead >> 4) == 0xe  ? 2
                          : (lead >> 3) == 0x1e ? 3
                                                : -1;
        if (extra < 0 || i + extra >= text.size()) {
            return false;
        }
        for (int k = 1; k <= extra; ++k) {
            if ((static_cast<uint8_t>(text[i + k]) & 0xc0) != 0x80) {
                return false;
            }
        }
        i += extra + 1;
    }
    return true;
}

class HelpFile : public testing::Test {
  protected:
    void SetUp() override {
        text = ReadFile(ProgramFile("quadix.hlp"));
        ASSERT_FALSE(text.empty()) << "quadix.hlp is missing beside the program";
    }
    size_t AnchorAt(int context) const {
        return text.find("<a name=\"topic" + std::to_string(context) + "\">");
    }
    // Every value that follows prefix, up to the closing quote.
    std::set<std::string> QuotedValuesAfter(const std::string& prefix) const {
        std::set<std::string> values;
        for (size_t at = text.find(prefix); at != std::string::npos;
             at = text.find(prefix, at + 1)) {
            const size_t start = at + prefix.size();
            values.insert(text.substr(start, text.find('"', start) - start));
        }
        return values;
    }
    std::string text;
};

TEST_F(HelpFile, HasTheThreeTopicsInOrder) {
    const size_t contents = AnchorAt(1);
    const size_t howToPlay = AnchorAt(2);
    const size_t scoring = AnchorAt(3);
    ASSERT_NE(contents, std::string::npos);
    ASSERT_NE(howToPlay, std::string::npos);
    ASSERT_NE(scoring, std::string::npos);
    EXPECT_LT(contents, howToPlay);
    EXPECT_LT(howToPlay, scoring);

    const std::string contentsTopic = text.substr(contents, howToPlay - contents);
    EXPECT_NE(contentsTopic.find("href=\"#topic2\""), std::string::npos);
    EXPECT_NE(contentsTopic.find("href=\"#topic3\""), std::string::npos);
}

TEST_F(HelpFile, EveryLinkLandsOnAnAnchor) {
    const std::set<std::string> anchors = QuotedValuesAfter("<a name=\"");
    for (const std::string& target : QuotedValuesAfter("href=\"#")) {
        EXPECT_TRUE(anchors.count(target)) << "broken link to #" << target;
    }
}

// The viewer shows the file as it is: nothing may need a script or another file.
TEST_F(HelpFile, IsSelfContainedUtf8) {
    EXPECT_TRUE(IsValidUtf8(text));
    EXPECT_EQ(text.find("<script"), std::string::npos);
    EXPECT_EQ(text.find("src="), std::string::npos);
    EXPECT_EQ(text.find("<link"), std::string::npos);
}

}  // namespace
}  // namespace gridwell
