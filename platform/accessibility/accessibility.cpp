// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/accessibility/accessibility.h"

#include <QAccessibleWidget>

namespace gridwell {
namespace {

constexpr const char* kRoleProperty = "gridwellAccessibleRole";

QAccessibleInterface* MakeInterface(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    const QVariant role = widget->property(kRoleProperty);
    if (role.isValid()) {
        return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
    }
    return nullptr;
}

// The factory only answers for widgets marked here; once installed it stays
// for the life of the process, as Qt keeps its factories.
void InstallFactoryOnce() {
    static const bool installed = [] {
        QAccessible::installFactory(MakeInterface);
        return true;
    }();
    (void)installed;
}

// Qt keeps the first interface made for a widget; one made before the
// widget was marked (a name set earlier announces itself) is dropped so the
// next question makes the marked one.
void ForgetInterface(QWidget& widget) {
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&widget)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

}  // namespace

void SetAccessibleRole(QWidget& widget, QAccessible::Role role) {
    InstallFactoryOnce();
    widget.setProperty(kRoleProperty, static_cast<int>(role));
    ForgetInterface(widget);
}

}  // namespace gridwell
