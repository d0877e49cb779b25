/*
 * Creates named, placed controls for the wizard's steps and sets how the keyboard moves between
 * them. The parent passed in owns each control, so callers keep plain pointers. The remaining
 * helpers work on finished controls or on text for labels.
 */
#include "wizard/steps/FormControls.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <algorithm>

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

// The font is set before the size is adjusted; the other way round, the label would be measured in
// its default font.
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

// Links neighbours in pairs: A, B, C gives A to B, then B to C. A list of one or none changes
// nothing.
void SetTabOrder(const QList<QWidget *> &controls)
{
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
}

// Each connection keeps its own copy of the list, so the buttons of a group must live equally
// long. Only the Tab flag changes; focus by click stays as it was.
void TabStopAtChosen(const QList<QRadioButton *> &group)
{
    const auto follow = [group] {
        const bool chosen =
            std::any_of(group.begin(), group.end(), [](QRadioButton *b) { return b->isChecked(); });
        for (QRadioButton *b : group)
            b->setFocusPolicy(Qt::FocusPolicy(!chosen || b->isChecked()
                                                  ? b->focusPolicy() | Qt::TabFocus
                                                  : b->focusPolicy() & ~Qt::TabFocus));
    };
    // The button unchosen tells it too when the chosen one is set quietly.
    for (QRadioButton *b : group)
        QObject::connect(b, &QRadioButton::toggled, b, follow);
    follow();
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

// For display only, as the added characters make it a different string: "a b/c" grows from five
// characters to six and no longer names the same file.
QString UnbrokenText(const QString &text)
{
    QString unbroken;
    for (const QChar c : text) {
        unbroken += c == QLatin1Char(' ') ? QChar(0x00A0) : c;
        if (QStringLiteral("/-.:?&_~").contains(c))
            unbroken += QChar(0x2060);
    }
    return unbroken;
}
