// SPDX-License-Identifier: GPL-3.0-or-later
// An "xdg-open" of the test's own, first on the PATH while the object lives:
// each run writes its working folder and its arguments into a record file and
// ends, so a test sees where and with what the desktop's opener was started.
#pragma once

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QThread>

#include <cstdlib>
#include <string>

#include "tests/support/scoped_environment.h"
#include "tests/support/temp_folder.h"

namespace gridwell::testing_support {

class FakeOpener {
  public:
    FakeOpener() {
        QDir().mkpath(QString::fromStdString(dir_.File("bin")));
        const QString script = QString::fromStdString(dir_.File("bin/xdg-open"));
        QFile file(script);
        if (file.open(QIODevice::WriteOnly)) {
            // Written aside and renamed, so a reader never sees half a record.
            file.write(QStringLiteral("#!/bin/sh\n"
                                      "out='%1'\n"
                                      "pwd -P > \"$out.part\"\n"
                                      "printf '%s\\n' \"$@\" >> \"$out.part\"\n"
                                      "mv \"$out.part\" \"$out\"\n")
                           .arg(RecordPath())
                           .toUtf8());
            file.close();
        }
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The first run's record, waiting up to `limitMs` for the opener to have
    // run: its working folder (symbolic links resolved), then each argument.
    // Empty when it never ran.
    QStringList AwaitRun(int limitMs = 30000) const {
        QFile record(RecordPath());
        const QDeadlineTimer deadline(limitMs);
        while (!record.exists() && !deadline.hasExpired()) {
            QThread::msleep(10);
        }
        if (!record.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QString::fromUtf8(record.readAll()).split('\n', Qt::SkipEmptyParts);
    }

  private:
    QString RecordPath() const { return QString::fromStdString(dir_.File("opened")); }

    // The PATH with the opener's folder first.
    std::string PathWithOpener() const {
        const char* path = std::getenv("PATH");
        return dir_.File("bin") + ":" + (path != nullptr ? path : "");
    }

    TempFolder dir_;
    ScopedEnvironment path_{"PATH", PathWithOpener()};
};

}  // namespace gridwell::testing_support
