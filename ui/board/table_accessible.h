// SPDX-License-Identifier: GPL-3.0-or-later
// The table as assistive technology sees it: a pane whose children are the
// table's items (table_items.h), in a fixed order, each with its role, its
// name, its place on the screen and its state. An item not on the table now
// (a result button during play) is a child all the same, invisible and
// nameless, so the list never changes shape under a screen reader's review.
//
// The item with the keyboard is the focused child; what just happened there
// (the table's focus note) is its description, with the card to place on
// an open square.
#pragma once

#include <QAccessibleWidget>

#include "ui/board/table_items.h"

namespace gridwell {

class TableView;

// Registers the factory that gives every TableView this interface; safe to
// call more than once.
void InstallTableAccessibility();

// The index of `item` among the table's accessible children.
int AccessibleChildOf(const TableView& view, const TableItem& item);

// After the game or the table changed: tells assistive technology of every
// item whose name or visibility changed.
void NotifyTableChanged(TableView& view);

}  // namespace gridwell
