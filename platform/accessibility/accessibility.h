// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology is told of widgets whose class alone says too
// little: a picture or a drawn area as a graphic, a set of labels as a table,
// a row of drawn cards as a list of items.
//
// Qt keeps one interface per widget from the first time it is asked for;
// these drop one made before, so the next question makes the new one.
#pragma once

#include <QAccessible>
#include <QWidget>

#include <string>
#include <vector>

namespace gridwell {

// `widget` reports `role` instead of its class's own (plain widgets only:
// the behaviour of buttons and text boxes stays their class's).
void SetAccessibleRole(QWidget& widget, QAccessible::Role role);

// `table` reports itself as a table of `columns.size()` columns (named by
// `columns`) whose cells, row by row, are `cells`: children of `table`, each
// reported as a cell of its row and column with its own name. Setting it
// again replaces the cells.
void SetAccessibleTable(QWidget& table, const std::vector<std::string>& columns,
                        const std::vector<QWidget*>& cells);

}  // namespace gridwell
