// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace gridwell::win {
namespace {

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

MenuItem::MenuItem(std::string name, int index, QAction& action, MenuItem* parent)
    : name_(std::move(name)), index_(index), action_(&action), parent_(parent) {
    QObject::connect(action_, &QAction::triggered, action_, [this] { Triggered(); });
}

void MenuItem::SetCaption(std::string_view caption) {
    caption_ = std::string(caption);
    action_->setSeparator(IsSeparator());
    // A separator keeps "-" as its caption only: styles draw an action's text
    // beside the line, so a separator's action carries none.
    action_->setText(IsSeparator() ? QString() : ToQString(caption));
}

void MenuItem::SetChecked(bool checked) {
    checked_ = checked;
    // Only a checked item shows the box, as on the classic menus.
    action_->setCheckable(checked);
    action_->setChecked(checked);
}

void MenuItem::SetEnabled(bool enabled) {
    enabled_ = enabled;
    action_->setEnabled(enabled);
}

void MenuItem::SetVisible(bool visible) {
    action_->setVisible(visible);
    // Hiding an action disables it in Qt; the item keeps its own state.
    action_->setEnabled(enabled_);
}
QKeySequence MenuItem::Shortcut() const {
    return action_->shortcut();
}

void MenuItem::AttachSubmenu(QMenu& menu) {
    submenu_ = &menu;
    if (action_->menu<QMenu*>() != &menu) {
        action_->setMenu(&menu);
    }
}

bool MenuItem::Choose() {
    if (!enabled_ || !action_->isVisible()) {
        return false;
    }
    Triggered();
    return true;
}

void MenuItem::Triggered() {
    // A checkable action turns its own mark over; the mark is the handler's.
    if (action_->isChecked() != checked_) {
        action_->setChecked(checked_);
    }
    if (OnClick) {
        OnClick(index_);
    }
}

MenuItem& MenuBar::AddMenu(std::string name, std::string_view caption) {
    QMenu* menu = bar_->addMenu(ToQString(caption));
    auto item = std::make_unique<MenuItem>(std::move(name), -1, *menu->menuAction(), nullptr);
    item->SetCaption(caption);
    item->AttachSubmenu(*menu);
    items_.push_back(std::move(item));
    return *items_.back();
}

MenuItem& MenuBar::AddItem(MenuItem& menu, std::string name, std::string_view caption,
                           const QKeySequence& shortcut, int index) {
    if (!menu.HasSubmenu()) {
        menu.AttachSubmenu(*new QMenu(ToQString(menu.Caption()), bar_));
    }
    QAction* action = menu.Submenu().addAction(ToQString(caption));
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
    }
    auto item = std::make_unique<MenuItem>(std::move(name), index, *action, &menu);
    item->SetCaption(caption);
    items_.push_back(std::move(item));
    return *items_.back();
}

MenuItem* MenuBar::Find(std::string_view name, int index) const {
    for (const auto& item : items_) {
        if (item->Name() == name && item->Index() == index) {
            return item.get();
        }
    }
    return nullptr;
}

std::vector<MenuItem*> MenuBar::Items() const {
    std::vector<MenuItem*> items;
    items.reserve(items_.size());
    for (const auto& item : items_) {
        items.push_back(item.get());
    }
    return items;
}

}  // namespace gridwell::win
