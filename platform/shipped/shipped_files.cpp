// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shipped/shipped_files.h"

#include "platform/profile/file_io.h"

namespace gridwell {

// Wraps ReadWholeFile so that a caller tests one optional: the bytes on success, or nothing after
// one warning.
Q_LOGGING_CATEGORY(lcShippedFiles, "gridwell.files")

std::optional<QByteArray> ReadShippedFile(const std::string& path, size_t maxBytes) {
    const FileContents contents = ReadWholeFile(path, maxBytes);
    if (contents.Exists && contents.Outcome) {
        return QByteArray(contents.Bytes.data(), static_cast<qsizetype>(contents.Bytes.size()));
    }
    const std::string reason = contents.Exists ? contents.Outcome.Reason : path + " is missing";
    // The reason is an argument, not the format, so a percent sign in a path prints as it is.
    qCWarning(lcShippedFiles, "%s; going on without it", reason.c_str());
    return std::nullopt;
}

}  // namespace gridwell
