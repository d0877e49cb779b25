#pragma once

#include <QAccessibleWidget>
#include <QRect>
#include <QString>
#include <vector>

class QKeyEvent;
class QWidget;

// A control that shows a grid of items to pick one from (the designs, the
// palette's colours): what the keyboard and screen readers need of it.
class IGridItems
{
  public:
    virtual ~IGridItems() = default;

    virtual int GridItemCount() const = 0;
    virtual int GridColumns() const = 0;
    // What a screen reader says for item k ("Design 3", "Colour #C7DDF2").
    virtual QString GridItemName(int k) const = 0;
    // Where item k is drawn, in the control's coordinates.
    virtual QRect GridItemRect(int k) const = 0;
    // The chosen item, -1 for none.
    virtual int GridSelected() const = 0;
    virtual void GridChoose(int k) = 0;
    // The item the keyboard is on, -1 for none.
    virtual int GridCurrent() const = 0;
};

// Where the arrow keys, Home and End move from `current` in a grid of
// `count` items laid out row by row in `columns` columns: Left and Right
// to the neighbour in reading order, Up and Down to the one above or below,
// Home and End to the first and the last. A move off the grid stays put;
// -1 (nothing yet) goes to the first item. Returns -2 for any other key.
int MoveInGrid(int current, int key, int columns, int count);

// The keys of a grid control: arrows, Home and End move `current` (and
// repaint), Space and Enter choose it. Returns whether the key was taken.
bool GridKeyPress(QWidget *control, IGridItems &items, int &current, QKeyEvent *event);

// Tells screen readers that the keyboard moved to item k of `control`, or
// that item k was chosen.
void NotifyGridFocus(QWidget *control, int k);
void NotifyGridSelection(QWidget *control, int k);

// Makes screen readers see every IGridItems control as a list of items with
// names, places and states; installed once, by the first such control.
void InstallGridAccessibility();
