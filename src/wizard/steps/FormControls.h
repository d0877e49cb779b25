#pragma once

// Controls placed the way the window layout places them: named (tests and
// the step switch find them by name) and at their layout position. Their
// texts come in the user's language (the callers' tr()).

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;

QCheckBox *MakeCheckBox(QWidget *parent, const char *name, const QString &text, QRect bounds);

QPushButton *MakeButton(QWidget *parent, const char *name, const QString &text, QRect bounds);

// A label sized to its text (in its own font), as an auto-sized label of the
// layout.
QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text, QPoint pos);
QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text, QPoint pos,
                  const QFont &font);

// The parent's font in bold.
QFont BoldFontOf(const QWidget *parent);
