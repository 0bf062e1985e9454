// SPDX-License-Identifier: GPL-3.0-or-later
// Files shipped beside the program that the windows read whole: the
// pictures and the help file.
//
// Only a regular file of at most the given size is read, so a pipe or a
// huge file put in its place can neither block nor swamp the window's
// thread. A file that is missing or refused is reported on the logging
// category "gridwell.files" (standard error unless a handler is installed),
// and the caller goes on without it.
#pragma once

#include <QByteArray>
#include <QLoggingCategory>

#include <cstddef>
#include <optional>
#include <string>

namespace gridwell {

Q_DECLARE_LOGGING_CATEGORY(lcShippedFiles)

// The whole file at `path`; nothing (and a warning) when it is missing, is
// not a regular file, cannot be read or holds more than `maxBytes`.
std::optional<QByteArray> ReadShippedFile(const std::string& path, size_t maxBytes);

}  // namespace gridwell
