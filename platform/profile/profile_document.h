// SPDX-License-Identifier: GPL-3.0-or-later
// A profile file's text: sections in square brackets, one key=value per line.
//
// Reading and editing work on the text itself so that everything the game
// does not own -- other sections, other keys, comments, blank lines, the
// letter case of names, the line endings -- survives a write byte for byte.
//
// The form, as read here:
//   - a line whose first non-blank character is "[" opens a section; its name
//     runs to the first "]" (or the end of the line), blanks around it ignored;
//   - a line whose first non-blank character is ";" is a comment;
//   - any other line with "=" is a key: the name before the first "=", the
//     value after it, blanks (spaces, tabs) around both ignored;
//   - lines end with "\n" or "\r\n"; a UTF-8 byte order mark at the very start
//     is ignored; lines before the first section belong to none.
// Section and key names match without regard to ASCII letter case. When a
// name occurs more than once the first occurrence wins, for reads and writes
// alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gridwell {

class ProfileDocument {
  public:
    ProfileDocument() = default;
    explicit ProfileDocument(std::string text) : text_(std::move(text)) {}

    const std::string& Text() const { return text_; }

    // The value of `key` in `section`, blanks around it removed; nothing when
    // the section or the key is absent.
    std::optional<std::string> Find(std::string_view section, std::string_view key) const;

    // Sets `key` in `section` to `value`: replaces the value in place when the
    // key exists (the line keeps its name, spacing and line ending), else adds
    // "key=value" after the last non-blank line of the section, else adds the
    // section with the key at the end of the text. Returns false, changing
    // nothing, when the three cannot be stored on their lines and read back:
    // an empty name, blanks around a name, a line break anywhere, "]" in the
    // section, "=" in the key, or a key that would read as a section or a
    // comment.
    bool Set(std::string_view section, std::string_view key, std::string_view value);

  private:
    std::string text_;
};

// The integer a profile value holds: optional blanks, an optional sign and the
// leading decimal digits. A value that does not begin with a number, or whose
// number does not fit 32 bits, reads 0.
int32_t ProfileIntFromText(std::string_view value);

// `key` of `section` read as an integer; `defaultValue` when the key is absent.
int32_t GetProfileInt(const ProfileDocument& document, std::string_view section,
                      std::string_view key, int32_t defaultValue);

// `key` of `section` as text, or `defaultValue` when the key is absent; either
// cut to at most `maxLength` bytes.
std::string GetProfileString(const ProfileDocument& document, std::string_view section,
                             std::string_view key, std::string_view defaultValue, size_t maxLength);

}  // namespace gridwell
