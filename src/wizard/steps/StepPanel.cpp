#include "wizard/steps/StepPanel.h"

#include <QPainter>
#include <QPolygon>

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
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(9);
    font.setBold(true);
    p.setFont(font);
    const QFontMetrics metrics(font);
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
