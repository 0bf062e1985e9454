// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/profile/profile_document.h"

#include <limits>
#include <vector>

namespace gridwell {

namespace {

// Finds and edits keys directly in the profile text, without building a model of it. Each Find or
// Set splits the whole text into classified lines kept as offsets, and Locate picks the key's line
// or the place for a new one. Find then copies the value's bytes out, while Set splices new bytes
// in. Line records are made afresh in each call, because an edit makes the old offsets invalid.
// The integer and string getters are built on Find.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Written out by hand so that the locale has no say: bytes outside A to Z, those of UTF-8 letters
// included, must match exactly.
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

// Comment and Other lines never match a lookup, but they count as content of their section, so a
// new key is added below them.
enum class LineKind { Blank, Section, Comment, Key, Other };

// One line of the text, as offsets into it.
struct Line {
    size_t begin = 0;       // first byte (after a byte order mark)
    size_t contentEnd = 0;  // the line ending starts here
    size_t end = 0;         // the next line starts here
    LineKind kind = LineKind::Other;
    std::string_view name;  // section or key name
    size_t valueBegin = 0;  // key lines: where the value (after blanks) starts
};

// Expects the three offsets to be set and fills in the rest. The order of the tests matters:
// ";a=1" is a comment and "[a=b]" a section, though both contain "=". The name is a view into the
// text and is valid only until the text changes.
Line Classify(std::string_view text, Line line) {
    const std::string_view content = text.substr(line.begin, line.contentEnd - line.begin);
    const std::string_view trimmed = TrimBlanks(content);
    if (trimmed.empty()) {
        line.kind = LineKind::Blank;
    } else if (trimmed.front() == '[') {
        line.kind = LineKind::Section;
        const std::string_view inside = trimmed.substr(1);
        line.name = TrimBlanks(inside.substr(0, inside.find(']')));
    } else if (trimmed.front() == ';') {
        line.kind = LineKind::Comment;
    } else if (const size_t equals = content.find('='); equals != std::string_view::npos) {
        line.kind = LineKind::Key;
        line.name = TrimBlanks(content.substr(0, equals));
        // For " Speed = 12" the "=" is at 7, so the scan starts at 8, skips one blank and stops at
        // 9, the "1". With nothing but blanks after "=", it stops at contentEnd and the value is
        // empty.
        size_t value = equals + 1;
        while (value < content.size() && IsBlank(content[value])) {
            ++value;
        }
        line.valueBegin = line.begin + value;
    }
    return line;
}

std::vector<Line> SplitLines(std::string_view text) {
    std::vector<Line> lines;
    size_t begin =
        text.substr(0, kByteOrderMark.size()) == kByteOrderMark ? kByteOrderMark.size() : 0;
    while (begin < text.size()) {
        Line line;
        line.begin = begin;
        const size_t newline = text.find('\n', begin);
        line.end = newline == std::string_view::npos ? text.size() : newline + 1;
        line.contentEnd = newline == std::string_view::npos ? text.size() : newline;
        // For "x=1\r\n" at offset 5, end is 10 and contentEnd goes from 9 to 8. The test against
        // begin keeps an empty line from looking at a byte before its own start.
        if (line.contentEnd > begin && text[line.contentEnd - 1] == '\r') {
            --line.contentEnd;
        }
        lines.push_back(Classify(text, line));
        begin = line.end;
    }
    return lines;
}

// Where a key is, or where it would go.
struct KeyPlace {
    // Both pointers lead into the vector given to Locate, which must outlive this place and stay
    // unchanged.
    const Line* key = nullptr;              // the key's line when it exists
    const Line* sectionLastLine = nullptr;  // else the last non-blank line of the section
};

// Looks through every section of the given name, in order, and stops at the first matching key. A
// key that stands only in a repeated section is therefore still found, and Set edits it there
// rather than adding a second one.
KeyPlace Locate(const std::vector<Line>& lines, std::string_view section, std::string_view key) {
    KeyPlace place;
    bool inSection = false;
    bool inFirstSection = false;
    for (const Line& line : lines) {
        if (line.kind == LineKind::Section) {
            inSection = SameName(line.name, section);
            // True only for the first section of that name: its header sets sectionLastLine just
            // below, so a later header of the same name finds it set. New keys thus go into the
            // first one.
            inFirstSection = inSection && place.sectionLastLine == nullptr;
        } else if (inSection && line.kind == LineKind::Key && SameName(line.name, key)) {
            place.key = &line;
            return place;
        }
        // Blank lines are passed over so that a new key joins the section's last content, leaving
        // the gap before the next header below it.
        if (inFirstSection && line.kind != LineKind::Blank) {
            place.sectionLastLine = &line;
        }
    }
    return place;
}

// The first line decides for the whole text; a text with no line ending yet gets "\n".
std::string_view LineEndingOf(std::string_view text) {
    const size_t newline = text.find('\n');
    if (newline != std::string_view::npos && newline > 0 && text[newline - 1] == '\r') {
        return "\r\n";
    }
    return "\n";
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// Reading trims names, so one with blanks around it could be written but never matched again.
bool IsStorableName(std::string_view name) {
    return !name.empty() && TrimBlanks(name) == name && !HasLineBreak(name);
}

bool CanStore(std::string_view section, std::string_view key, std::string_view value) {
    return IsStorableName(section) && section.find(']') == std::string_view::npos &&
           IsStorableName(key) && key.find('=') == std::string_view::npos && key.front() != '[' &&
           key.front() != ';' && !HasLineBreak(value);
}

}  // namespace

std::optional<std::string> ProfileDocument::Find(std::string_view section,
                                                 std::string_view key) const {
    const std::vector<Line> lines = SplitLines(text_);
    const KeyPlace place = Locate(lines, section, key);
    if (place.key == nullptr) {
        return std::nullopt;
    }
    const Line& line = *place.key;
    return std::string(TrimBlanks(
        std::string_view(text_).substr(line.valueBegin, line.contentEnd - line.valueBegin)));
}

bool ProfileDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
    if (!CanStore(section, key, value)) {
        return false;
    }
    const std::vector<Line> lines = SplitLines(text_);
    const KeyPlace place = Locate(lines, section, key);
    const std::string eol(LineEndingOf(text_));
    if (place.key != nullptr) {
        const Line& line = *place.key;
        // Everything from the value's first byte to the line ending is replaced, trailing blanks
        // included: setting 7 turns "Speed = 12  " into "Speed = 7".
        text_.replace(line.valueBegin, line.contentEnd - line.valueBegin, value);
        return true;
    }
    std::string added;
    size_t at = text_.size();
    if (place.sectionLastLine != nullptr) {
        at = place.sectionLastLine->end;
    } else {
        added = "[" + std::string(section) + "]" + eol;
    }
    added += std::string(key) + "=" + std::string(value) + eol;
    // Adding y=2 to "[A]\nx=1" gives at = 7, just after the "1", so a line ending goes in first;
    // without it the text would read "x=1y=2".
    if (at > 0 && text_[at - 1] != '\n') {
        added.insert(0, eol);  // the line before has no ending of its own
    }
    text_.insert(at, added);
    return true;
}

// Stops at the first byte that is not a digit, so "12px" reads 12, and "px" reads 0 because no
// digit was taken.
int32_t ProfileIntFromText(std::string_view value) {
    size_t i = 0;
    while (i < value.size() && IsBlank(value[i])) {
        ++i;
    }
    bool negative = false;
    if (i < value.size() && (value[i] == '+' || value[i] == '-')) {
        negative = value[i] == '-';
        ++i;
    }
    // One past the largest magnitude, so that the lowest value still fits.
    constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    int64_t magnitude = 0;
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) {
        magnitude = magnitude * 10 + (value[i] - '0');
        // Checked after each digit, so magnitude is at most 2147483648 before the next
        // multiplication and cannot overflow 64 bits, however long the number is.
        if (magnitude > kLimit) {
            return 0;
        }
    }
    // The limit itself fits only with a minus sign: "-2147483648" is kept, "2147483648" reads 0.
    if (!negative && magnitude == kLimit) {
        return 0;
    }
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

// The default stands in only for an absent key: one that is present but empty or not a number
// gives 0.
int32_t GetProfileInt(const ProfileDocument& document, std::string_view section,
                      std::string_view key, int32_t defaultValue) {
    const std::optional<std::string> value = document.Find(section, key);
    return value ? ProfileIntFromText(*value) : defaultValue;
}

// A key that is present with an empty value gives the empty text, not the default.
std::string GetProfileString(const ProfileDocument& document, std::string_view section,
                             std::string_view key, std::string_view defaultValue,
                             size_t maxLength) {
    std::string value = document.Find(section, key).value_or(std::string(defaultValue));
    if (value.size() > maxLength) {
        value.resize(maxLength);
    }
    return value;
}

}  // namespace gridwell
