/*
 * Gives grid controls keyboard movement and an accessible form, both working through IGridItems.
 * GridKeyPress() turns a key into a choice or a new current index and announces a move. Once
 * GridFactory is installed, Qt gets a TGridAccessible for a control, which makes its item
 * interfaces on demand; these hold only an index and ask the control for everything else.
 */
#include "controls/GridAccess.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QWidget>

// Returns the new index, or -2 when the key does not move or the grid has no items or columns.
// Items count row by row, and a step outside the range stays put: with 4 columns and 10 items,
// Down from 5 gives 9, but Down from 7 would give 11 and stays at 7. Left from 4 gives 3, the end
// of the row above.
int MoveInGrid(int current, int key, int columns, int count)
{
    if (count <= 0 || columns <= 0)
        return -2;
    int next = current;
    switch (key) {
    case Qt::Key_Left:
        next = current - 1;
        break;
    case Qt::Key_Right:
        next = current + 1;
        break;
    case Qt::Key_Up:
        next = current - columns;
        break;
    case Qt::Key_Down:
        next = current + columns;
        break;
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return count - 1;
    default:
        return -2;
    }
    // With no valid current item, an arrow key in any direction lands on the first one. Home and
    // End have returned by now.
    if (current < 0 || current >= count)
        return 0;
    return next >= 0 && next < count ? next : current;
}

bool GridKeyPress(QWidget *control, IGridItems &items, int &current, QKeyEvent *event)
{
    // Shift is not in the list, so a shifted arrow still moves.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (current < 0 || current >= items.GridItemCount())
            return false;
        items.GridChoose(current);
        return true;
    default:
        break;
    }
    const int next = MoveInGrid(current, event->key(), items.GridColumns(), items.GridItemCount());
    if (next == -2)
        return false;
    // At an edge nothing is repainted or announced, yet the key still counts as handled.
    if (next != current) {
        current = next;
        control->update();
        NotifyGridFocus(control, current);
    }
    return true;
}

void NotifyGridFocus(QWidget *control, int k)
{
    // Only the control with the keyboard focus may report a focused item. The index sent is the
    // one TGridAccessible::child() takes.
    if (!QAccessible::isActive() || k < 0 || !control->hasFocus())
        return;
    QAccessibleEvent event(control, QAccessible::Focus);
    event.setChild(k);
    QAccessible::updateAccessibility(&event);
}

void NotifyGridSelection(QWidget *control, int k)
{
    if (!QAccessible::isActive() || k < 0)
        return;
    QAccessibleEvent event(control, QAccessible::Selection);
    event.setChild(k);
    QAccessible::updateAccessibility(&event);
}

namespace
{

class TGridAccessible;

// One item of a grid control: a list item with the control's name for it.
class TGridItemAccessible : public QAccessibleInterface
{
  public:
    // The grid pointer is not owned. It stays good because the grid's destructor deletes its item
    // interfaces.
    TGridItemAccessible(TGridAccessible *grid, int k) : Grid(grid), Index(k) {}

    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

  private:
    TGridAccessible *Grid;
    int Index;
};

// A grid control: a list whose children are its items.
class TGridAccessible : public QAccessibleWidget
{
  public:
    TGridAccessible(QWidget *control, IGridItems *items)
        : QAccessibleWidget(control, QAccessible::List), Items(items)
    {
    }
    ~TGridAccessible() override
    {
        // An id of 0 marks an item whose interface was never asked for.
        for (QAccessible::Id id : ChildIds)
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
    }

    IGridItems *GridItems() const { return Items; }
    QWidget *Control() const { return widget(); }

    int childCount() const override { return Items->GridItemCount(); }
    QAccessibleInterface *child(int k) const override
    {
        if (k < 0 || k >= childCount())
            return nullptr;
        // Slots are added only up to k: asking for item 5 first makes six, the first five still 0.
        if (ChildIds.size() <= std::size_t(k))
            ChildIds.resize(std::size_t(k) + 1, 0);
        // Registering hands the interface to Qt's cache, and the kept id makes later calls return
        // the same object, which indexOfChild() relies on when it compares pointers.
        if (ChildIds[std::size_t(k)] == 0)
            ChildIds[std::size_t(k)] = QAccessible::registerAccessibleInterface(
                new TGridItemAccessible(const_cast<TGridAccessible *>(this), k));
        return QAccessible::accessibleInterface(ChildIds[std::size_t(k)]);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (std::size_t k = 0; k < ChildIds.size(); ++k)
            if (ChildIds[k] != 0 && QAccessible::accessibleInterface(ChildIds[k]) == child)
                return int(k);
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // Qt passes screen coordinates, while the item rectangles are in the control's own.
        const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
        for (int k = 0; k < childCount(); ++k)
            if (Items->GridItemRect(k).contains(at))
                return child(k);
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        // A current index outside the grid gives null through child().
        return widget()->hasFocus() ? child(Items->GridCurrent()) : nullptr;
    }

  private:
    // The control itself seen through its other base class, so it is not deleted here.
    IGridItems *Items;
    mutable std::vector<QAccessible::Id> ChildIds;
};

bool TGridItemAccessible::isValid() const
{
    // The grid may have shrunk since this interface was made; an index past the new end makes it
    // invalid, though it stays registered.
    return Grid->isValid() && Index < Grid->GridItems()->GridItemCount();
}

QWindow *TGridItemAccessible::window() const
{
    return Grid->window();
}

QAccessibleInterface *TGridItemAccessible::parent() const
{
    return Grid;
}

QString TGridItemAccessible::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? Grid->GridItems()->GridItemName(Index) : QString();
}

QRect TGridItemAccessible::rect() const
{
    const QRect local = Grid->GridItems()->GridItemRect(Index);
    return QRect(Grid->Control()->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State TGridItemAccessible::state() const
{
    QAccessible::State state;
    state.selectable = true;
    state.focusable = true;
    const IGridItems *items = Grid->GridItems();
    state.selected = items->GridSelected() == Index;
    state.focused = Grid->Control()->hasFocus() && items->GridCurrent() == Index;
    state.invisible = !Grid->Control()->isVisible();
    return state;
}

QAccessibleInterface *GridFactory(const QString &, QObject *object)
{
    auto *control = qobject_cast<QWidget *>(object);
    // A cast across to an unrelated base, which needs the run-time type. Null for other objects
    // lets Qt try its other factories.
    auto *items = dynamic_cast<IGridItems *>(object);
    return control && items ? new TGridAccessible(control, items) : nullptr;
}

} // namespace

void InstallGridAccessibility()
{
    // The static's initializer runs once, so repeated calls register the factory a single time.
    static const bool installed = [] {
        QAccessible::installFactory(GridFactory);
        return true;
    }();
    (void)installed;
}
