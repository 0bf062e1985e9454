// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/thinking/best_arrangement_qt.h"

namespace gridwell {

BestArrangementQt::BestArrangementQt(QObject* parent)
    : QObject(parent), worker_([this] {
          // Queued to this object, so nothing arrives once it is gone.
          QMetaObject::invokeMethod(
              this,
              [this] {
                  if (Ready) {
                      Ready();
                  }
              },
              Qt::QueuedConnection);
      }) {}

}  // namespace gridwell
