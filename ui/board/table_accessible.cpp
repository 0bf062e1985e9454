// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board/table_accessible.h"

#include <QAccessibleActionInterface>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <vector>

#include "ui/board/table_names.h"
#include "ui/board/table_view.h"

namespace gridwell {
namespace {

// Presents TableView, a single widget, to assistive technology as a pane with one child per entry
// of AllTableItems. TableFactory makes the TableAccessible when Qt asks for the view's interface,
// and the items are registered on first use. An item keeps no copy of the game: its name, role and
// state are worked out from the view at each call. In the other direction, NotifyTableChanged
// compares names and visibility with those last seen and sends events for the differences.
// InstallTableAccessibility has to run before Qt first looks up the view's interface.
class TableAccessible;

// A square changes role during play: open it is a button, filled it is plain text. state and
// actionNames build on this role, so a new kind of item needs a case here.
QAccessible::Role RoleOf(const TableView& view, const TableItem& item) {
    switch (item.Kind) {
        case TableItemKind::Square:
            return view.Game().IsSquareFilled(static_cast<GridPosition>(item.Index))
                       ? QAccessible::StaticText
                       : QAccessible::Button;
        case TableItemKind::CardInHand:
        case TableItemKind::Deck:
            return QAccessible::Graphic;
        case TableItemKind::RowScore:
        case TableItemKind::ColumnScore:
        case TableItemKind::ScoreHelp:
        case TableItemKind::Result:
            return QAccessible::Button;
        case TableItemKind::GameHelp:
        case TableItemKind::ClickForScore:
        case TableItemKind::Breakdown:
            return QAccessible::StaticText;
    }
    return QAccessible::NoRole;
}

bool Shown(const TableView& view, const TableItem& item) {
    return ItemShown(view.Game(), view.Breakdown(), item);
}

// One item of the table. It lives as long as the table's interface.
class ItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    ItemAccessible(TableView* view, TableItem item) : view_(view), item_(item) {}

    // The QPointer turns null when the widget is destroyed. A caller may still hold this interface
    // then, so the public methods that use the view test it first.
    bool isValid() const override { return !view_.isNull(); }
    // With no QObject behind an item, Qt knows it by the id from registerAccessibleInterface, and
    // Notify builds its events from the interface.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text kind) const override {
        // A hidden item has no name, so when it appears Notify sees its name change as well as its
        // visibility.
        if (!view_ || !Shown(*view_, item_)) {
            return {};
        }
        const std::string name = ItemName(view_->Game(), item_, view_->BreakdownLines());
        if (item_.Kind == TableItemKind::Breakdown) {
            // A screen reader says a label's name and not its description:
            // the count goes in the name, after its heading.
            return kind == QAccessible::Name ? QString::fromStdString(name + ". " + Description())
                                             : QString();
        }
        if (kind == QAccessible::Name) {
            return QString::fromStdString(name);
        }
        if (kind == QAccessible::Description) {
            return QString::fromStdString(Description());
        }
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!view_ || !Shown(*view_, item_)) {
            return {};
        }
        const QRect area = ItemRect(item_);
        return QRect(view_->mapToGlobal(area.topLeft()), area.size());
    }
    QAccessible::Role role() const override {
        return view_ ? RoleOf(*view_, item_) : QAccessible::NoRole;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!view_ || !Shown(*view_, item_) || !view_->isVisible()) {
            state.invisible = true;
            return state;
        }
        const bool takesFocus = ItemTakesFocus(view_->Game(), view_->Breakdown(), item_);
        state.focusable = takesFocus;
        state.focused = takesFocus && view_->hasFocus() && view_->FocusedItem() == item_;
        // A button that cannot take the keyboard now is reported as disabled, and by the same test
        // actionNames offers no press for it.
        if (role() == QAccessible::Button && !takesFocus) {
            state.disabled = true;
        }
        if (item_.Kind == TableItemKind::Result &&
            view_->Game().LaidOut() == static_cast<ResultKind>(item_.Index)) {
            state.pressed = true;
        }
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast to the action base has to come before the change to void*. It is the second
        // base and lies at another address than the first, and Qt casts the pointer straight back
        // to it.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override {
        if (view_ && role() == QAccessible::Button &&
            ItemTakesFocus(view_->Game(), view_->Breakdown(), item_)) {
            return {pressAction()};
        }
        return {};
    }
    void doAction(const QString& name) override {
        if (view_ && name == pressAction()) {
            view_->Press(item_);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    // What the item says besides its name: what just happened there while
    // it has the keyboard, and on an open square the card it would take.
    std::string Description() const {
        // text calls this only after checking view_, which is used here unchecked. The focus note
        // comes first, the card to place or the results text fills in when there is none, and an
        // open breakdown replaces whatever was found.
        std::string description;
        if (view_->FocusedItem() == item_) {
            description = view_->FocusNote();
        }
        const bool openSquare =
            item_.Kind == TableItemKind::Square &&
            !view_->Game().IsSquareFilled(static_cast<GridPosition>(item_.Index));
        if (openSquare && description.empty()) {
            description = CardToPlaceText(view_->Game());
        }
        if (item_.Kind == TableItemKind::Result && description.empty()) {
            description = ResultsText(view_->Game());
        }
        if (item_.Kind == TableItemKind::Breakdown && view_->Breakdown()) {
            const BreakdownShown shown = *view_->Breakdown();
            description = BreakdownSpeech(view_->Game().BreakdownOf(shown.Kind, shown.Index));
        }
        return description;
    }

    QPointer<TableView> view_;
    TableItem item_;
};

class TableAccessible final : public QAccessibleWidget {
  public:
    explicit TableAccessible(TableView* view) : QAccessibleWidget(view, QAccessible::Pane) {}

    ~TableAccessible() override {
        // The items were registered by hand and sit in Qt's cache, so without this they would
        // outlive the table.
        for (const QAccessible::Id id : ids_) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return QStringLiteral("Board");
        }
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return static_cast<int>(AllTableItems().size()); }

    QAccessibleInterface* child(int index) const override {
        // Hidden items count as children too, and their state says invisible. An index out of
        // range, such as the -1 from AccessibleChildOf, gives null before ids_ is read.
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        Populate();
        return QAccessible::accessibleInterface(ids_[index]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        Populate();
        for (std::size_t i = 0; i < ids_.size(); ++i) {
            if (QAccessible::accessibleInterface(ids_[i]) == child) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        const TableView& view = View();
        const QPoint at = view.mapFromGlobal(QPoint(x, y));
        const std::vector<TableItem>& items = AllTableItems();
        // Topmost first, as the table is drawn back to front.
        for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
            // Hidden items are passed over, so a point in their area finds what is shown beneath.
            if (Shown(view, items[i]) && ItemRect(items[i]).contains(at)) {
                return child(i);
            }
        }
        return nullptr;
    }

    QAccessibleInterface* focusChild() const override {
        const TableView& view = View();
        // Without keyboard focus on the view no child is reported, even if the view still has a
        // focused item recorded.
        if (!view.hasFocus() || !view.FocusedItem()) {
            return nullptr;
        }
        return child(AccessibleChildOf(view, *view.FocusedItem()));
    }

    // Tells of every item whose name or visibility changed since last time.
    void Notify() {
        // After the lists are first filled, the stored names are blank and the items count as
        // hidden, so the first run reports what is shown at that moment.
        Populate();
        TableView& view = const_cast<TableView&>(View());
        const std::vector<TableItem>& items = AllTableItems();
        for (std::size_t i = 0; i < items.size(); ++i) {
            QAccessibleInterface* item = QAccessible::accessibleInterface(ids_[i]);
            const QString name = item->text(QAccessible::Name);
            const bool shown = Shown(view, items[i]);
            if (shown != shown_[i]) {
                shown_[i] = shown;
                QAccessible::State changed;
                // The flag tells which state flipped, not its new value, so it is set for showing
                // and hiding alike. The receiver asks state() for the result.
                changed.invisible = true;
                QAccessibleStateChangeEvent event(item, changed);
                QAccessible::updateAccessibility(&event);
            }
            if (name != names_[i]) {
                names_[i] = name;
                QAccessibleEvent event(item, QAccessible::NameChanged);
                QAccessible::updateAccessibility(&event);
            }
        }
    }

  private:
    const TableView& View() const { return *static_cast<const TableView*>(widget()); }

    void Populate() const {
        // A filled ids_ marks that this has run, so the items are registered once and keep their
        // ids.
        if (!ids_.empty()) {
            return;
        }
        auto* view = static_cast<TableView*>(widget());
        for (const TableItem& item : AllTableItems()) {
            ids_.push_back(
                QAccessible::registerAccessibleInterface(new ItemAccessible(view, item)));
        }
        names_.assign(ids_.size(), QString());
        shown_.assign(ids_.size(), false);
    }

    // The three lists run parallel: entry i belongs to AllTableItems()[i], so that list has to
    // keep its order and length while this object lives. They are mutable because const queries
    // fill them.
    mutable std::vector<QAccessible::Id> ids_;
    mutable std::vector<QString> names_;
    mutable std::vector<bool> shown_;
};

QAccessibleInterface* TableFactory(const QString& className, QObject* object) {
    // Qt tries the class names up the object's inheritance chain, so a class derived from
    // TableView can match too. Null lets Qt go on searching.
    if (className == QLatin1String("gridwell::TableView") && object->isWidgetType()) {
        return new TableAccessible(static_cast<TableView*>(object));
    }
    return nullptr;
}

}  // namespace

void InstallTableAccessibility() {
    // A static local is initialised once, so further calls do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(&TableFactory);
        return true;
    }();
    (void)installed;
}

int AccessibleChildOf(const TableView&, const TableItem& item) {
    const std::vector<TableItem>& items = AllTableItems();
    const auto found = std::find(items.begin(), items.end(), item);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

void NotifyTableChanged(TableView& view) {
    // With no assistive technology active, leaving here avoids the query below, which would create
    // the interface if there is none yet.
    if (!QAccessible::isActive()) {
        return;
    }
    if (auto* table =
            dynamic_cast<TableAccessible*>(QAccessible::queryAccessibleInterface(&view))) {
        table->Notify();
    }
}

}  // namespace gridwell
