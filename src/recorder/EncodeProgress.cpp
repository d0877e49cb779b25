/*
 * Builds a frameless window of fixed size with a header and a percentage bar. The constructor sets
 * the window up and CreatePanels places the children at fixed pixel positions; the code that
 * encodes moves the bar through the public Gauge1.
 */
#include "recorder/EncodeProgress.h"

#include <QLabel>
#include <QProgressBar>

namespace
{

QFont SansSerif(int pixelSize, bool bold)
{
    // The size is in pixels, not points, so the text keeps its proportion to the fixed pixel
    // layout.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

TProgressWindow::TProgressWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("ProgressWindow"));
    setWindowTitle(tr("Encoding Sound"));
    setFixedSize(377, 67);
    setFont(SansSerif(11, false));
    // Must follow setFixedSize, since CreatePanels takes the size of Panel1 from the window's
    // rect().
    CreatePanels();
}

void TProgressWindow::CreatePanels()
{
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(rect());
    // A plain child widget does not paint its palette's background unless this is set.
    Panel1->setAutoFillBackground(true);
    Panel1->setPalette(QPalette(QColor(232, 232, 232)));

    Panel2 = new QLabel(tr("Audio conversion"), Panel1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(0, 0, 377, 25);
    Panel2->setAlignment(Qt::AlignCenter);
    Panel2->setFont(SansSerif(13, true));
    Panel2->setStyleSheet(QStringLiteral("color: white; background: rgb(160, 160, 160);"));

    // The bar's own colour on the window colour, whatever the widget style.
    Gauge1 = new QProgressBar(Panel1);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    // Leaves 16 pixels on both sides, as 16 + 345 + 16 is the window's 377.
    Gauge1->setGeometry(16, 32, 345, 25);
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    Gauge1->setTextVisible(true);
    Gauge1->setFormat(QStringLiteral("%p%"));
    Gauge1->setAlignment(Qt::AlignCenter);
    Gauge1->setStyleSheet(QStringLiteral(
        "QProgressBar { background: palette(base); border: 1px solid gray; text-align: center; }"
        "QProgressBar::chunk { background: rgb(64, 84, 140); }"));
}
