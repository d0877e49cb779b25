#include "wizard/steps/StepPanel.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPolygon>
#include <QRadioButton>

int TagOf(const QWidget *control)
{
    return control->property("Tag").toInt();
}

void SetTag(QWidget *control, int tag)
{
    control->setProperty("Tag", tag);
}

TStepPanel::TStepPanel(QWidget *parent, const QString &name, int stepTag) : QWidget(parent)
{
    setObjectName(name);
    SetTag(this, stepTag);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(225, 225, 225));
    setPalette(pal);
}

void TStepPanel::SetCaption(const QString &caption)
{
    CaptionText = caption;
    update();
}

void TStepPanel::SetBodyColor(const QColor &color)
{
    BodyColor = color;
    update();
}

void TStepPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QFont font = TabFont();
    p.setFont(font);
    const QFontMetrics metrics(font, this);
    const int tw = metrics.horizontalAdvance(CaptionText);
    const int th = metrics.height();
    const int w = width();
    const int h = height();

    p.setPen(Qt::black);
    p.setBrush(BodyColor);
    // The body, with rounded corners.
    p.drawRoundedRect(QRect(0, th + 6, w - 1, h - th - 7), 5, 5);
    // The left edge runs up into the tab, and the body's top-left corner is square.
    p.drawLine(0, 0, 0, th + 19);
    p.fillRect(QRect(1, th + 7, 19, 19), BodyColor);
    // The tab, its right edge sloping down at 45 degrees.
    const QPolygon tab{QPoint(0, th + 6), QPoint(0, 0), QPoint(tw - th + 29, 0),
                       QPoint(tw + 35, th + 6)};
    p.drawPolygon(tab);
    p.drawText(QRect(10, 3, tw + 1, th), Qt::AlignLeft | Qt::AlignTop, CaptionText);
}

QFont TabFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(9);
    font.setBold(true);
    return font;
}

int TabRightEdge(const TStepPanel *panel)
{
    return QFontMetrics(TabFont(), panel).horizontalAdvance(panel->Caption()) + 35;
}

void StyleStepPanel(TStepPanel *panel, const QColor &panelColor)
{
    panel->SetBodyColor(panelColor);
    for (QObject *child : panel->children()) {
        auto *control = qobject_cast<QWidget *>(child);
        if (!control)
            continue;
        if (qobject_cast<QLabel *>(control)) {
            control->setAutoFillBackground(false);
            continue;
        }
        // A plain panel is a QFrame or QWidget of its own (a label, an edit
        // or a list is a QFrame too, and keeps its colours).
        const QMetaObject *kind = control->metaObject();
        const bool plainPanel =
            kind == &QFrame::staticMetaObject || kind == &QWidget::staticMetaObject;
        if (!plainPanel && !qobject_cast<QCheckBox *>(control) &&
            !qobject_cast<QRadioButton *>(control))
            continue;
        QPalette colours = control->palette();
        colours.setColor(QPalette::Window, panelColor);
        control->setPalette(colours);
        control->setBackgroundRole(QPalette::Window); // a button's would be Button
        control->setAutoFillBackground(true);
    }
}
