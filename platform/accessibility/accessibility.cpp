// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/accessibility/accessibility.h"

#include <QAccessibleWidget>

#include <algorithm>

namespace gridwell {
namespace {

constexpr const char* kRoleProperty = "gridwellAccessibleRole";

// The table's columns and cells, kept as a child of the table widget so they
// go with it.
class TableLayout final : public QObject {
  public:
    explicit TableLayout(QWidget* table) : QObject(table) {}

    QStringList Columns;
    std::vector<QWidget*> Cells;

    int ColumnCount() const { return std::max(1, static_cast<int>(Columns.size())); }
    int RowCount() const { return static_cast<int>(Cells.size()) / ColumnCount(); }
    int IndexOf(const QObject* cell) const {
        const auto found = std::find(Cells.begin(), Cells.end(), cell);
        return found == Cells.end() ? -1 : static_cast<int>(found - Cells.begin());
    }
};

TableLayout* LayoutOf(QObject* table) {
    if (table == nullptr) {
        return nullptr;
    }
    for (QObject* child : table->children()) {
        if (auto* layout = dynamic_cast<TableLayout*>(child)) {
            return layout;
        }
    }
    return nullptr;
}

class TableInterface final : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit TableInterface(QWidget* table) : QAccessibleWidget(table, QAccessible::Table) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) {
            return static_cast<QAccessibleTableInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return static_cast<int>(Layout().Cells.size()); }
    QAccessibleInterface* child(int index) const override {
        const auto& cells = Layout().Cells;
        return index >= 0 && index < static_cast<int>(cells.size())
                   ? QAccessible::queryAccessibleInterface(cells[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child == nullptr ? -1 : Layout().IndexOf(child->object());
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (column < 0 || column >= columnCount() || row < 0) {
            return nullptr;
        }
        return child(row * columnCount() + column);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override { return Layout().Columns.value(column); }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return Layout().ColumnCount(); }
    int rowCount() const override { return Layout().RowCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

  private:
    const TableLayout& Layout() const { return *LayoutOf(widget()); }
};

class CellInterface final : public QAccessibleWidget, public QAccessibleTableCellInterface {
  public:
    explicit CellInterface(QWidget* cell) : QAccessibleWidget(cell, QAccessible::Cell) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface) {
            return static_cast<QAccessibleTableCellInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override {
        const int index = Index();
        return index < 0 ? -1 : index % Layout()->ColumnCount();
    }
    int rowIndex() const override {
        const int index = Index();
        return index < 0 ? -1 : index / Layout()->ColumnCount();
    }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override {
        return QAccessible::queryAccessibleInterface(widget()->parentWidget());
    }

  private:
    const TableLayout* Layout() const { return LayoutOf(widget()->parentWidget()); }
    // The cell's place in its table, row by row; -1 once it has left it.
    int Index() const {
        const TableLayout* layout = Layout();
        return layout != nullptr ? layout->IndexOf(widget()) : -1;
    }
};

QAccessibleInterface* MakeInterface(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    if (LayoutOf(widget) != nullptr) {
        return new TableInterface(widget);
    }
    if (const TableLayout* layout = LayoutOf(widget->parentWidget());
        layout != nullptr && layout->IndexOf(widget) >= 0) {
        return new CellInterface(widget);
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

void SetAccessibleTable(QWidget& table, const std::vector<std::string>& columns,
                        const std::vector<QWidget*>& cells) {
    InstallFactoryOnce();
    TableLayout* layout = LayoutOf(&table);
    if (layout == nullptr) {
        layout = new TableLayout(&table);
    }
    layout->Columns.clear();
    for (const std::string& column : columns) {
        layout->Columns << QString::fromStdString(column);
    }
    layout->Cells = cells;
    ForgetInterface(table);
    for (QWidget* cell : cells) {
        ForgetInterface(*cell);
    }
}

}  // namespace gridwell
