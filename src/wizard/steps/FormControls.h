#pragma once

// Controls placed the way the window layout places them: named (tests and
// the step switch find them by name) and at their layout position. Their
// texts come in the user's language (the callers' tr()).

#include <QFont>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

QCheckBox *MakeCheckBox(QWidget *parent, const char *name, const QString &text, QRect bounds);

QPushButton *MakeButton(QWidget *parent, const char *name, const QString &text, QRect bounds);

// A label sized to its text (in its own font), as an auto-sized label of the
// layout.
QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text, QPoint pos);
QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text, QPoint pos,
                  const QFont &font);

// Tab (and Shift+Tab) takes the controls in the order given: the order a
// reader reads them in.
void SetTabOrder(const QList<QWidget *> &controls);

// Tab stops at the chosen button of a group of radio buttons (the arrows
// move within it), also when the choice is made by the program; with none
// chosen, at each.
void TabStopAtChosen(const QList<QRadioButton *> &group);

// A path or a web address as one piece that a line of a label is not broken
// in: its blanks non-breaking, and a word joiner after each sign a line
// could otherwise break at.
QString UnbrokenText(const QString &text);

// The parent's font in bold.
QFont BoldFontOf(const QWidget *parent);
