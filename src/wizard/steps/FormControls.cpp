#include "wizard/steps/FormControls.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

QCheckBox *MakeCheckBox(QWidget *parent, const char *name, const QString &text, QRect bounds)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(bounds);
    return box;
}

QPushButton *MakeButton(QWidget *parent, const char *name, const QString &text, QRect bounds)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(bounds);
    return button;
}

QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text, QPoint pos,
                  const QFont &font)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->move(pos);
    label->adjustSize();
    return label;
}

QFont BoldFontOf(const QWidget *parent)
{
    QFont bold = parent->font();
    bold.setBold(true);
    return bold;
}

QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text, QPoint pos)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(pos);
    label->adjustSize();
    return label;
}
