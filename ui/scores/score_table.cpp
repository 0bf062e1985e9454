// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/scores/score_table.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <cassert>

#include "platform/gdi/text.h"

namespace gridwell {
namespace {

// Lays out a fixed grid of labels and presents it to assistive technology as a table. The
// constructor registers an accessibility factory with Qt, then makes a label for every row and
// column, filling in the places and leaving names and scores to be set through Cell. When Qt asks
// for an object's interface, MakeInterface tells a table by its class and a cell by finding it in
// its parent table. A cell keeps no position of its own: TableOf searches the grid for it at each
// question.
constexpr std::array<int, kHighScoreRows> kRowTops = {112, 144, 176, 208, 240};
constexpr int kRowHeight = 17;
struct ColumnPlace {
    int left;
    int width;
};
// Indexed by ScoreTable::Column, so the order must follow that enum. In pixels the place spans x
// 24 to 48, the name 72 to 216 and the score 248 to 280.
constexpr std::array<ColumnPlace, ScoreTable::kColumns> kColumnPlaces = {
    {{24, 25}, {72, 145}, {248, 33}}};
// Used both as the column descriptions a screen reader gets and as part of the labels' object
// names, so a change here changes both.
const std::array<QString, ScoreTable::kColumns> kColumnNames = {"Place", "Name", "Score"};
constexpr QRgb kScoreColour = qRgb(0, 0, 192);

// Where a label sits in its table, or nullptr when it is not a cell.
const ScoreTable* TableOf(const QWidget* cell, int& row, int& column) {
    // ScoreTable has no Q_OBJECT, so qobject_cast cannot pick it out; dynamic_cast can, and it
    // gives null for a label without a parent.
    const auto* table = dynamic_cast<const ScoreTable*>(cell->parentWidget());
    if (table == nullptr) {
        return nullptr;
    }
    // The caller's row and column are the loop counters themselves, so a match leaves them at its
    // position. A failed search leaves them at 5 and 3, out of range, so test the returned pointer
    // before using them.
    for (row = 0; row < kHighScoreRows; ++row) {
        for (column = 0; column < ScoreTable::kColumns; ++column) {
            if (&table->Cell(row, static_cast<ScoreTable::Column>(column)) == cell) {
                return table;
            }
        }
    }
    return nullptr;
}

class TableInterface final : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit TableInterface(ScoreTable* table) : QAccessibleWidget(table, QAccessible::Table) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) {
            // The result travels as void*, so the cast must come first: it moves the pointer to
            // the table base, which does not lie at the start of an object with two bases.
            return static_cast<QAccessibleTableInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return kHighScoreRows * ScoreTable::kColumns; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        // Children are numbered row by row: index 7 gives row 7 / 3 = 2 and column 7 % 3 = 1, the
        // name in the third row.
        return cellAt(index / ScoreTable::kColumns, index % ScoreTable::kColumns);
    }
    // The inverse of child: row 2, column 1 gives 2 * 3 + 1 = 7. A null child, or one that is not
    // a cell of this very table, gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        int row = 0;
        int column = 0;
        const auto* cell = child != nullptr ? qobject_cast<QWidget*>(child->object()) : nullptr;
        return cell != nullptr && TableOf(cell, row, column) == Table()
                   ? row * ScoreTable::kColumns + column
                   : -1;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Checks the range itself, since Cell only asserts it. Qt caches and owns the interface
    // returned, so the caller must not delete it.
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) {
            return nullptr;
        }
        return QAccessible::queryAccessibleInterface(
            &Table()->Cell(row, static_cast<ScoreTable::Column>(column)));
    }
    // Cells cannot be selected: the selection queries here answer with nothing and the requests
    // are refused with false.
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override {
        return column >= 0 && column < columnCount() ? kColumnNames[column] : QString();
    }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return ScoreTable::kColumns; }
    int rowCount() const override { return kHighScoreRows; }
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
    // The constructor takes only a ScoreTable, which is what makes this unchecked cast valid.
    const ScoreTable* Table() const { return static_cast<const ScoreTable*>(widget()); }
};

class CellInterface final : public QAccessibleWidget, public QAccessibleTableCellInterface {
  public:
    explicit CellInterface(QLabel* cell) : QAccessibleWidget(cell, QAccessible::Cell) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface) {
            return static_cast<QAccessibleTableCellInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // A cell is named by what it shows.
    QString text(QAccessible::Text kind) const override {
        // Read from the label at each query, so a later setText needs no update here.
        if (kind == QAccessible::Name) {
            return static_cast<const QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override {
        int row = 0;
        int column = 0;
        return TableOf(widget(), row, column) != nullptr ? column : -1;
    }
    int rowIndex() const override {
        int row = 0;
        int column = 0;
        return TableOf(widget(), row, column) != nullptr ? row : -1;
    }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override {
        // The parent is the table, because MakeInterface makes this interface only for a label
        // found in its parent ScoreTable.
        return QAccessible::queryAccessibleInterface(widget()->parentWidget());
    }
};

// The class name is ignored: without Q_OBJECT a ScoreTable reports itself as a plain QWidget.
// Returning null leaves the object to Qt's other factories.
QAccessibleInterface* MakeInterface(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (auto* table = dynamic_cast<ScoreTable*>(widget)) {
        return new TableInterface(table);
    }
    int row = 0;
    int column = 0;
    // The null test must come first, since TableOf reads the label's parent.
    if (auto* label = qobject_cast<QLabel*>(widget);
        label != nullptr && TableOf(label, row, column) != nullptr) {
        return new CellInterface(label);
    }
    return nullptr;
}

// Qt keeps its factories for the life of the process; this one answers only
// for score tables and their cells.
void InstallFactoryOnce() {
    // A static local is initialised once, so further tables do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(MakeInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace

// Needs a non-null parent, whose size is read once here; a later resize of the parent is not
// followed.
ScoreTable::ScoreTable(QWidget* parent) : QWidget(parent) {
    InstallFactoryOnce();
    setGeometry(QRect(QPoint(0, 0), parent->size()));
    QFont font = gdi::ToQFont({"MS Sans Serif", gdi::PointsToPixels(8.25), true});
    for (int row = 0; row < kHighScoreRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            auto* label = new QLabel(this);
            label->setObjectName(QString("lbl%1%2").arg(kColumnNames[column]).arg(row + 1));
            // A name that looks like HTML is shown as typed, not rendered.
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            label->setWordWrap(true);
            label->setFont(font);
            const ColumnPlace place = kColumnPlaces[column];
            label->setGeometry(place.left, kRowTops[row], place.width, kRowHeight);
            QPalette palette = label->palette();
            // Sets the colour for all colour groups, so it stays the same while the window is
            // inactive.
            palette.setColor(QPalette::WindowText,
                             column == kScore ? QColor(kScoreColour) : QColor(Qt::black));
            label->setPalette(palette);
            cells_[row][column] = label;
        }
        cells_[row][kPlace]->setText(QString("%1.").arg(row + 1));
    }
}

// The table keeps ownership of the label. The range is checked only in builds with assertions on.
QLabel& ScoreTable::Cell(int row, Column column) const {
    assert(row >= 0 && row < kHighScoreRows && column >= 0 && column < kColumns);
    return *cells_[row][column];
}

}  // namespace gridwell
