// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology finds in a window: every named node of its
// accessibility tree, by name.
#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QWidget>

#include <map>
#include <string>

namespace gridwell::testing_support {

struct AccessibleNode {
    QAccessible::Role role;
    QAccessible::State state;
    QAccessibleInterface* node;
};

using AccessibleNames = std::map<std::string, AccessibleNode>;

inline void CollectAccessibleNames(QAccessibleInterface* node, AccessibleNames& names) {
    const std::string name = node->text(QAccessible::Name).toStdString();
    if (!name.empty()) {
        names.emplace(name, AccessibleNode{node->role(), node->state(), node});
    }
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* child = node->child(i)) {
            CollectAccessibleNames(child, names);
        }
    }
}

// Every named node of `window`'s tree; the first of two equal names wins.
inline AccessibleNames AccessibleNamesOf(QWidget& window) {
    AccessibleNames names;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
    EXPECT_NE(root, nullptr);
    if (root != nullptr) {
        CollectAccessibleNames(root, names);
    }
    return names;
}

}  // namespace gridwell::testing_support
