// SPDX-License-Identifier: GPL-3.0-or-later
// A window's menu bar built the way the designs list it: menus and items by
// name (arrays by name and index), captions with "&" before the access key,
// "-" for a separator, shortcut keys, check marks, enabled and visible
// states, and one Click handler per item (which gets the item's Index).
// A separator keeps "-" as its Caption but is drawn as its line alone.
//
// The check mark is the item's own state: choosing an item never turns it
// over by itself; the handler decides. A disabled or hidden item cannot be
// chosen, neither from the menu nor by its shortcut.
#pragma once

#include <QAction>
#include <QKeySequence>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QMenu;
class QMenuBar;

namespace gridwell::win {

class MenuItem {
  public:
    MenuItem(std::string name, int index, QAction& action, MenuItem* parent);
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    const std::string& Name() const { return name_; }
    int Index() const { return index_; }
    MenuItem* Parent() const { return parent_; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string_view caption);
    bool IsSeparator() const { return caption_ == "-"; }
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Visible() const { return action_->isVisible(); }
    void SetVisible(bool visible);
    QKeySequence Shortcut() const;
    bool HasSubmenu() const { return submenu_ != nullptr; }

    std::function<void(int index)> OnClick;

    // Runs the item's command as choosing it does: only while it is enabled
    // and visible. Returns whether it ran.
    bool Choose();

    QAction& Action() { return *action_; }
    // The menu this item opens; only when HasSubmenu().
    QMenu& Submenu() { return *submenu_; }
    void AttachSubmenu(QMenu& menu);

  private:
    void Triggered();

    std::string name_;
    int index_;
    QAction* action_;
    MenuItem* parent_;
    QMenu* submenu_ = nullptr;
    std::string caption_;
    bool checked_ = false;
    bool enabled_ = true;
};

class MenuBar {
  public:
    explicit MenuBar(QMenuBar& bar) : bar_(&bar) {}

    // A menu on the bar.
    MenuItem& AddMenu(std::string name, std::string_view caption);
    // An item at the end of `menu` (which becomes a submenu if it was an
    // item); index >= 0 for an element of an item array.
    MenuItem& AddItem(MenuItem& menu, std::string name, std::string_view caption,
                      const QKeySequence& shortcut = {}, int index = -1);

    MenuItem* Find(std::string_view name, int index = -1) const;
    // Every menu and item in the order they were added.
    std::vector<MenuItem*> Items() const;
    QMenuBar& Bar() { return *bar_; }

  private:
    QMenuBar* bar_;
    std::vector<std::unique_ptr<MenuItem>> items_;
};

}  // namespace gridwell::win
