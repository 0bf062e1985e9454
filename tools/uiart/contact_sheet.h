// SPDX-License-Identifier: GPL-3.0-or-later
// A single picture of every UI picture, and of the main window roughly laid
// out with them, for looking the set over at a glance. Not shipped.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace gridwell {

struct NamedPicture {
    QString fileName;
    QImage image;
};

QImage MakeContactSheet(const std::vector<NamedPicture>& pictures);

}  // namespace gridwell
