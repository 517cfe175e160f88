/*
 * Gives the game's own widgets their screen-reader interfaces. DescribeTable, DescribeList,
 * SaidElsewhere and DescribeLink record what a widget is in a static map keyed by the widget, and
 * each entry is dropped when its widget is destroyed. When Qt asks ControlsAccessibleFactory for a
 * widget's interface, the factory first uses that record: tables, cells, lists, quiet labels and
 * links get their own interfaces. Failing that, it picks an interface from the class name:
 * notices, jet buttons, decor labels and picture controls. The cell interfaces reach their
 * headings and panel through a table copy shared by every part of that table.
 */
#include "controls/Accessible.h"

#include "controls/AccessibleNotice.h"
#include "controls/Decor.h"
#include "controls/jetButton.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>

#include <map>
#include <memory>

namespace {

// Null until SetKeyboardMarkQuery sets it; while null, a jet button's focus state is only what
// QAccessibleWidget reports.
TKeyboardMarkQuery KeyboardMarkOn = nullptr;

// What DescribeTable and DescribeList were told, by the widgets they describe.
struct TDescribed {
    // Null for the Quiet, Link, List and ListRow kinds, which belong to no table.
    std::shared_ptr<TLabelTable> table; // the table the widget is, or is a part of
    enum class Kind { Table, List, ListRow, ColumnHead, RowHead, Cell, Quiet, Link } kind = Kind::Table;
    // Only a Cell's indices are meaningful; every other kind leaves them at zero.
    int row = 0, column = 0;
};
// A function-local static is built on first use, so describing a widget never depends on the order
// in which globals are initialised.
std::map<const QObject*, TDescribed>& Described() {
    static std::map<const QObject*, TDescribed> described;
    return described;
}
// Describing a widget again replaces its record but adds no second destroyed connection. That one
// connection erases the entry, so a later widget at the same address starts with no description.
void Describe(QWidget* w, TDescribed d) {
    const bool known = Described().count(w) > 0;
    Described()[w] = std::move(d);
    if (!known) QObject::connect(w, &QObject::destroyed, [w] { Described().erase(w); });
}
// The pointer stays good until the widget is destroyed; a later Describe of the same widget
// changes what it points at.
const TDescribed* DescriptionOf(const QObject* o) {
    const auto it = Described().find(o);
    return it == Described().end() ? nullptr : &it->second;
}

// Decor labels give their trimmed text; any other widget gives its accessible name.
QString LabelText(const QWidget* w) {
    if (const auto* label = qobject_cast<const TDecorLabel*>(w)) return label->Text().trimmed();
    return w->accessibleName();
}

// Read-only table over the panel. The row count is the number of cell rows and the column count is
// the number of column headings. Selection is always empty and every select call is refused.
class TTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    TTableAccessible(QWidget* panel, std::shared_ptr<TLabelTable> table)
        : QAccessibleWidget(panel, QAccessible::Table), m_table(std::move(table)) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Any index outside the counts gives null rather than touching the vectors.
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
        return QAccessible::queryAccessibleInterface(m_table->Cells[size_t(row)][size_t(column)]);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override {
        return column >= 0 && column < columnCount() ? LabelText(m_table->ColumnHeads[size_t(column)])
                                                     : QString();
    }
    QString rowDescription(int row) const override {
        return row >= 0 && row < rowCount() ? LabelText(m_table->RowHeads[size_t(row)]) : QString();
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return int(m_table->ColumnHeads.size()); }
    int rowCount() const override { return int(m_table->Cells.size()); }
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
    std::shared_ptr<TLabelTable> m_table;
};

// A figure of a table: named by its text, placed by its row and column under their headings.
class TCellAccessible : public QAccessibleWidget, public QAccessibleTableCellInterface {
  public:
    // Keeps the shared table and its own indices; the headings and panel are looked up through
    // them on each call.
    TCellAccessible(QWidget* cell, const TDescribed& d)
        : QAccessibleWidget(cell, QAccessible::Cell), m_table(d.table), m_row(d.row), m_column(d.column) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    // Named with its row and column, so a screen reader that reads the figure alone (as Orca
    // does, walking down a column) still says what it counts.
    QString text(QAccessible::Text t) const override {
        // Only the name is rebuilt; the other texts come from the widget as usual.
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        const QString own = LabelText(widget());
        // Without a CellName format the cell says just its own text. With one, %1 is the row
        // heading, %2 the column heading and %3 the cell. A format "%1, %2: %3" with row "Player",
        // column "Wins" and cell "3" reads "Player, Wins: 3".
        if (!m_table->CellName) return own;
        return m_table->CellName().arg(LabelText(m_table->RowHeads[size_t(m_row)]),
                                       LabelText(m_table->ColumnHeads[size_t(m_column)]), own);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = true; // by the arrow keys
        s.readOnly = true;
        return s;
    }
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        return {QAccessible::queryAccessibleInterface(m_table->ColumnHeads[size_t(m_column)])};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override {
        return {QAccessible::queryAccessibleInterface(m_table->RowHeads[size_t(m_row)])};
    }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override {
        return QAccessible::queryAccessibleInterface(m_table->Panel);
    }

  private:
    std::shared_ptr<TLabelTable> m_table;
    int m_row, m_column;
};

class TJetButtonAccessible : public QAccessibleWidget {
  public:
    explicit TJetButtonAccessible(TJetButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    TJetButton* Button() const { return static_cast<TJetButton*>(widget()); }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            // A button with no accessible name is named by its hint.
            return Button()->accessibleName().isEmpty() ? Button()->Hint() : Button()->accessibleName();
        case QAccessible::Description:
            // The hint says the name again in other words (or in the same, where it is the
            // name): on every focus that is only more to listen to.
            return QString();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // The widget stays enabled for the hover; the button's own flag is the truth.
        s.disabled = !Button()->Enabled();
        s.pressed = Button()->ButtonState() == TJetButton::StateDown;
        // Reported as focused whenever the query says the keyboard mark is on this button,
        // whatever widget holds Qt's focus.
        if (KeyboardMarkOn && KeyboardMarkOn(Button())) s.focusable = s.focused = true;
        return s;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    // As a screen reader reads key bindings: mnemonic, the path to it, and the accelerator.
    QStringList keyBindingsForAction(const QString& name) const override {
        // Only the press action has a binding. The mnemonic and its path are left empty and the
        // button's keys fill the accelerator slot.
        if (name != pressAction() || Button()->Keys().isEmpty()) return {};
        return {QString(), QString(), Button()->Keys()};
    }

    void doAction(const QString& name) override {
        if (name != pressAction()) return;
        // As a press and release of the mouse over the button: some commands act on the press.
        TJetButton* b = Button();
        // The press signal goes out even for a disabled button. Enabled is checked only after it,
        // so a handler of the press that disables the button also stops the click.
        emit b->OnMouseDown(Qt::LeftButton, b->rect().center());
        if (b->Enabled()) emit b->OnClick();
    }
};

// A highscore row is three labels, "num", "pla" and "sco" with the row number: the first one
// speaks for the whole row, the other two keep quiet so the row is not read three times.
QString RowPart(const QWidget* label, const char* kind) {
    const QString row = label->objectName().mid(3);
    const auto* part = label->parentWidget() ? label->parentWidget()->findChild<TDecorLabel*>(
                                                   QLatin1String(kind) + row, Qt::FindDirectChildrenOnly)
                                             : nullptr;
    return part ? part->Text() : QString();
}

bool IsRowLabel(const QWidget* label, const char* kind) {
    const QString n = label->objectName();
    // Needs more than three characters, the given prefix and a digit right after it. "num12"
    // passes, while "num" and "numx" do not. The prefix length is taken as three, as every kind
    // used here is.
    return n.size() > 3 && n.startsWith(QLatin1String(kind)) && n.mid(3).toInt() >= 0 && n.at(3).isDigit();
}

// The role is fixed when the interface is made. Checked in order: a recorded heading, then a "num"
// row label as a list item, then a Tab-reachable label as a button, else static text.
QAccessible::Role DecorLabelRole(const TDecorLabel* label) {
    if (const TDescribed* d = DescriptionOf(label)) {
        if (d->kind == TDescribed::Kind::ColumnHead) return QAccessible::ColumnHeader;
        if (d->kind == TDescribed::Kind::RowHead) return QAccessible::RowHeader;
    }
    if (IsRowLabel(label, "num")) return QAccessible::ListItem;
    // A label that Tab reaches does something when pressed: a button that looks like a link.
    if (label->focusPolicy() & Qt::TabFocus) return QAccessible::Button;
    return QAccessible::StaticText;
}

class TDecorLabelAccessible : public QAccessibleWidget {
  public:
    explicit TDecorLabelAccessible(TDecorLabel* label) : QAccessibleWidget(label, DecorLabelRole(label)) {}

    // Only labels that got the button role offer the press, and pressing emits the label's
    // Clicked.
    QStringList actionNames() const override {
        return role() == QAccessible::Button ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& name) override {
        if (name == pressAction() && role() == QAccessible::Button)
            emit static_cast<TDecorLabel*>(widget())->Clicked();
    }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        const QString own = static_cast<TDecorLabel*>(widget())->Text().trimmed();
        if (IsRowLabel(widget(), "num"))
            return own + QLatin1Char(' ') + RowPart(widget(), "pla") + QStringLiteral(", ") +
                   RowPart(widget(), "sco");
        return own;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // The player and score labels are hidden because the number label already says them.
        if (IsRowLabel(widget(), "pla") || IsRowLabel(widget(), "sco")) s.invisible = true;
        // A list row, like a table cell, is reached by the arrow keys and cannot be edited.
        if (const TDescribed* d = DescriptionOf(widget()); d && d->kind == TDescribed::Kind::ListRow) {
            s.focusable = true; // by the arrow keys
            s.readOnly = true;
        }
        return s;
    }
};

// A picture that Tab reaches is pressed to change something: a button. Any other is a picture.
class TPictureAccessible : public QAccessibleWidget {
  public:
    // The role follows the focus policy at construction; a later policy change does not alter it.
    explicit TPictureAccessible(TPictureControl* picture)
        : QAccessibleWidget(picture, picture->focusPolicy() & Qt::TabFocus ? QAccessible::Button
                                                                           : QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return widget()->accessibleName().isEmpty() ? widget()->toolTip() : widget()->accessibleName();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override {
        return role() == QAccessible::Button ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString& name) override {
        if (name == pressAction() && role() == QAccessible::Button)
            emit static_cast<TPictureControl*>(widget())->Clicked();
    }
};

// Words said as part of something else: not there for a screen reader of their own.
class TQuietAccessible : public QAccessibleWidget {
  public:
    explicit TQuietAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
};

// The notice says its last sentence as its name.
class TNoticeAccessible : public QAccessibleWidget {
  public:
    explicit TNoticeAccessible(TNotice* notice) : QAccessibleWidget(notice, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        // Every text but the name is empty, so the notice offers only its last sentence.
        return t == QAccessible::Name ? static_cast<TNotice*>(widget())->Last() : QString();
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }
};

} // namespace

// Kept in a plain pointer and called on every state query of a jet button.
void SetKeyboardMarkQuery(TKeyboardMarkQuery query) {
    KeyboardMarkOn = query;
}

// The table is copied once here, so later changes to the caller's table are not seen. Every part
// described now shares that one copy.
void DescribeTable(const TLabelTable& table) {
    auto shared = std::make_shared<TLabelTable>(table);
    Describe(table.Panel, {shared, TDescribed::Kind::Table});
    for (QWidget* head : table.ColumnHeads)
        Describe(head, {shared, TDescribed::Kind::ColumnHead});
    for (QWidget* head : table.RowHeads)
        Describe(head, {shared, TDescribed::Kind::RowHead});
    for (size_t r = 0; r < table.Cells.size(); ++r)
        for (size_t c = 0; c < table.Cells[r].size(); ++c)
            Describe(table.Cells[r][c], {shared, TDescribed::Kind::Cell, int(r), int(c)});
}

// The label is hidden from the screen reader, as its words are spoken by another widget.
void SaidElsewhere(QWidget* label) {
    Describe(label, {nullptr, TDescribed::Kind::Quiet});
}

void DescribeLink(QWidget* label) {
    Describe(label, {nullptr, TDescribed::Kind::Link});
}

// The panel becomes a list and each row a focusable, read-only item. Rows take their names from
// their own label texts.
void DescribeList(QWidget* panel, const std::vector<QWidget*>& rows) {
    Describe(panel, {nullptr, TDescribed::Kind::List});
    for (QWidget* row : rows)
        Describe(row, {nullptr, TDescribed::Kind::ListRow});
}

QAccessibleInterface* ControlsAccessibleFactory(const QString& className, QObject* object) {
    // Anything that is not a widget is left to Qt's own interfaces.
    if (!object || !object->isWidgetType()) return nullptr;
    // A recorded description wins over the class name. Headings and list rows fall through to the
    // label interface, which reads their kind from the same record.
    if (const TDescribed* d = DescriptionOf(object)) {
        auto* w = static_cast<QWidget*>(object);
        switch (d->kind) {
        case TDescribed::Kind::Table:
            return new TTableAccessible(w, d->table);
        case TDescribed::Kind::Cell:
            return new TCellAccessible(w, *d);
        case TDescribed::Kind::List:
            return new QAccessibleWidget(w, QAccessible::List);
        case TDescribed::Kind::Quiet:
            return new TQuietAccessible(w);
        case TDescribed::Kind::Link:
            return new QAccessibleWidget(w, QAccessible::Link);
        default:
            break; // the headings and rows are labels, below
        }
    }
    // The static casts rest on the class name Qt passes matching the object's real class. Unknown
    // classes get null, so Qt's default is used.
    if (className == QLatin1String("TNotice")) return new TNoticeAccessible(static_cast<TNotice*>(object));
    if (className == QLatin1String("TJetButton"))
        return new TJetButtonAccessible(static_cast<TJetButton*>(object));
    if (className == QLatin1String("TDecorLabel"))
        return new TDecorLabelAccessible(static_cast<TDecorLabel*>(object));
    if (className == QLatin1String("TPictureControl"))
        return new TPictureAccessible(static_cast<TPictureControl*>(object));
    return nullptr;
}
