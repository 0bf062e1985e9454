// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/shell_open.h"

#include <QProcess>
#include <QString>
#include <QStringList>

namespace gridwell {

bool ShellOpen(const std::string& target, const std::string& workingFolder) {
    // Looked up on the PATH at each call, as a shell would.
    return QProcess::startDetached(QStringLiteral("xdg-open"),
                                   QStringList{QString::fromStdString(target)},
                                   QString::fromStdString(workingFolder));
}

}  // namespace gridwell
