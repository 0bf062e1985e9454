// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and editing a profile file's text: what is found, and that a write
// changes exactly one value and nothing else.
#include <gtest/gtest.h>

#include "platform/profile/profile_document.h"

namespace gridwell {
namespace {

// Runs table-driven checks on text held in memory, with no file on disk. A row gives the text and
// the outcome wanted, and the tests build a fresh ProfileDocument from it, so no state passes
// between rows. Lookups go through Find, number parsing through ProfileIntFromText, and edits
// through Set followed by a comparison of the whole Text(), which catches a stray change anywhere
// in it.
struct FindCase {
    const char* label;
    const char* text;
    const char* section;
    const char* key;
    // Holds nullopt for a key that isn't there and "" for one with nothing after its equals sign;
    // the two must stay distinct, since defaults depend on it.
    std::optional<std::string> expected;
};

// Raw text is spelled out with its line endings because "\r" must not end up in a value:
// "History=1,2\r\n" gives "1,2".
const FindCase kFindCases[] = {
    {"plain", "[Preferences]\nSounds=-1\n", "Preferences", "Sounds", "-1"},
    {"names ignore letter case", "[pReFeReNcEs]\nSOUNDS=0\n", "Preferences", "sounds", "0"},
    {"blanks around names and value", "  [ Preferences ]  \n  Computer Strength =  2 \t\n",
     "Preferences", "Computer Strength", "2"},
    {"crlf endings", "[Preferences]\r\nHistory=1,2\r\n", "Preferences", "History", "1,2"},
    {"value keeps later equals signs", "[a]\nk=x=y\n", "a", "k", "x=y"},
    {"empty value is not absent", "[a]\nk=\n", "a", "k", ""},
    {"key in another section", "[Other]\nSounds=5\n[Preferences]\n", "Preferences", "Sounds",
     std::nullopt},
    {"key before any section", "Sounds=5\n[Preferences]\n", "Preferences", "Sounds", std::nullopt},
    {"comment is not a key", "[a]\n;k=1\n", "a", ";k", std::nullopt},
    {"first of two keys wins", "[a]\nk=1\nK=2\n", "a", "k", "1"},
    {"repeated section is searched too", "[a]\nx=1\n[b]\n[A]\nk=3\n", "a", "k", "3"},
    {"byte order mark", "\xEF\xBB\xBF[a]\nk=1", "a", "k", "1"},
    {"section without closing bracket", "[a\nk=1\n", "a", "k", "1"},
    {"no section", "", "a", "k", std::nullopt},
};

// GoogleTest finds this by argument-dependent lookup and shows the label when a case fails.
void PrintTo(const FindCase& c, std::ostream* os) {
    *os << c.label;
}

class ProfileFind : public ::testing::TestWithParam<FindCase> {};

TEST_P(ProfileFind, FindsTheFirstMatchingKey) {
    const FindCase& c = GetParam();
    EXPECT_EQ(ProfileDocument(c.text).Find(c.section, c.key), c.expected);
}

// GoogleTest accepts only letters, digits and underscores in a parameter's name, so "crlf endings"
// becomes "crlf_endings". Labels must still differ after that replacement.
INSTANTIATE_TEST_SUITE_P(Cases, ProfileFind, ::testing::ValuesIn(kFindCases), [](const auto& info) {
    std::string name = info.param.label;
    for (char& ch : name) {
        // The cast matters because std::isalnum is undefined for a negative char.
        if (!std::isalnum(static_cast<unsigned char>(ch))) {
            ch = '_';
        }
    }
    return name;
});

TEST(ProfileInt, SignAndLeadingDigits) {
    // Parsing stops at the first character that isn't a digit, so "3.9" gives 3. A value outside
    // 32 bits gives 0 rather than the nearest limit: 2147483647 is kept, 2147483648 is not. Range
    // is judged by value, not length, as the row of leading zeros shows.
    const std::pair<const char*, int32_t> cases[] = {
        {"-1", -1},
        {"+7", 7},
        {"12abc", 12},
        {"3.9", 3},
        {" 42", 42},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {"- 1", 0},
        {"--5", 0},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", 0},
        {"-2147483649", 0},
        {"99999999999999999999999", 0},
        {"0000000000000000000000012", 12},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ProfileIntFromText(text), expected) << '"' << text << '"';
    }
}

TEST(ProfileRead, DefaultsOnlyWhenTheKeyIsAbsent) {
    // "Sounds=x" is present but no number, so it reads as 0 and not as the default -1.
    const ProfileDocument document("[P]\nSounds=x\nHistory=123456789\n");
    EXPECT_EQ(GetProfileInt(document, "P", "Sounds", -1), 0);
    EXPECT_EQ(GetProfileInt(document, "P", "Missing", -1), -1);
    // The last argument caps the characters returned, with none set aside for a terminator: 4
    // leaves "1234". The cap cuts a default too, as the next line shows.
    EXPECT_EQ(GetProfileString(document, "P", "History", "d", 4), "1234");
    EXPECT_EQ(GetProfileString(document, "P", "Missing", "0,0,0,0,0", 3), "0,0");
    EXPECT_EQ(GetProfileString(document, "P", "History", "", 254), "123456789");
}

TEST(ProfileWrite, ChangesOnlyTheValuesItWrites) {
    // The sounds key under [Display] is a decoy, and the last line has no newline, which must not
    // be added.
    const std::string before =
        "; settings kept by hand\n"
        "[Display]\n"
        "sounds=keep me\n"
        "\n"
        "[PREFERENCES]\n"
        "  sounds = 1   \n"
        "; the five latest games\n"
        "HISTORY=12,34,56,78,90,99\n"
        "Other=x\n"
        "\n"
        "\n"
        "[Tail]\n"
        "a=b";
    ProfileDocument document(before);
    // Replaces "1   " with "0": the indent, the key's spelling and the blanks around the equals
    // sign stay, while those after the value go.
    ASSERT_TRUE(document.Set("Preferences", "Sounds", "0"));
    ASSERT_TRUE(document.Set("Preferences", "History", "12,34,56,78,90"));
    // A new key lands after "Other=x", ahead of the blank lines that part the section from [Tail].
    ASSERT_TRUE(document.Set("Preferences", "Computer Strength", "3"));
    EXPECT_EQ(document.Text(),
              "; settings kept by hand\n"
              "[Display]\n"
              "sounds=keep me\n"
              "\n"
              "[PREFERENCES]\n"
              "  sounds = 0\n"
              "; the five latest games\n"
              "HISTORY=12,34,56,78,90\n"
              "Other=x\n"
              "Computer Strength=3\n"
              "\n"
              "\n"
              "[Tail]\n"
              "a=b");
}

TEST(ProfileWrite, AddsTheSectionAtTheEnd) {
    // An unfinished last line is ended before the header is added, and new lines use the file's
    // own ending, "\r\n" in the last row.
    const std::pair<std::string, std::string> cases[] = {
        {"", "[Preferences]\nSounds=-1\n"},
        {"[Other]\nx=1\n", "[Other]\nx=1\n[Preferences]\nSounds=-1\n"},
        {"[Other]\nx=1", "[Other]\nx=1\n[Preferences]\nSounds=-1\n"},
        {"[Other]\r\nx=1\r\n", "[Other]\r\nx=1\r\n[Preferences]\r\nSounds=-1\r\n"},
    };
    for (const auto& [before, after] : cases) {
        ProfileDocument document(before);
        ASSERT_TRUE(document.Set("Preferences", "Sounds", "-1"));
        EXPECT_EQ(document.Text(), after) << before;
    }
}

TEST(ProfileWrite, AddsTheKeyAtTheEndOfItsSection) {
    const std::pair<std::string, std::string> cases[] = {
        {"[P]\n", "[P]\nk=v\n"},
        {"[P]", "[P]\nk=v\n"},
        {"[P]\r\na=1\r\n\r\n[Q]\r\n", "[P]\r\na=1\r\nk=v\r\n\r\n[Q]\r\n"},
        // The key goes into the first of two sections with the same name.
        {"[P]\na=1\n[Q]\n[p]\nb=2\n", "[P]\na=1\nk=v\n[Q]\n[p]\nb=2\n"},
    };
    for (const auto& [before, after] : cases) {
        ProfileDocument document(before);
        ASSERT_TRUE(document.Set("P", "k", "v"));
        EXPECT_EQ(document.Text(), after) << before;
        // Looks the key up in the other letter case, so the added line must be readable as well as
        // well placed.
        EXPECT_EQ(document.Find("p", "K"), "v");
    }
}

TEST(ProfileWrite, RefusesWhatCouldNotBeReadBack) {
    // Each row would read back differently: a line break splits the entry, "]" ends the header
    // early, "=" ends the key, a leading ";" makes a comment, and outer blanks are trimmed.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"", "k", "v"},     {"P", "", "v"},    {"P]", "k", "v"},   {"P", "k=", "v"},
        {"P", "k", "a\nb"}, {"P\n", "k", "v"}, {"P", "[k", "v"},   {"P", ";k", "v"},
        {" P", "k", "v"},   {"P", "k ", "v"},  {"P", "k", "a\rb"},
    };
    for (const auto& [section, key, value] : cases) {
        ProfileDocument document("[P]\nk=old\n");
        EXPECT_FALSE(document.Set(section, key, value)) << section << "|" << key << "|" << value;
        // A refused Set must leave the text as it was.
        EXPECT_EQ(document.Text(), "[P]\nk=old\n");
    }
}

}  // namespace
}  // namespace gridwell
