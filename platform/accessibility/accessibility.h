// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology is told of widgets whose class alone says too
// little: a picture or a drawn area as a graphic, a row of drawn cards as a
// list of items.
//
// Qt keeps one interface per widget from the first time it is asked for;
// these drop one made before, so the next question makes the new one.
#pragma once

#include <QAccessible>
#include <QWidget>

namespace gridwell {

// `widget` reports `role` instead of its class's own (plain widgets only:
// the behaviour of buttons and text boxes stays their class's).
void SetAccessibleRole(QWidget& widget, QAccessible::Role role);

}  // namespace gridwell
