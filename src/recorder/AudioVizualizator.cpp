/*
 * Draws a moving picture while the linked recorder plays or records, and a still line otherwise.
 * The timer drives it: each tick reads the recorder's mode into Active and repaints, and
 * paintEvent looks only at Active and Style.
 */
#include "recorder/AudioVizualizator.h"

#include "recorder/SndRec.h"

#include <QPainter>
#include <QRandomGenerator>

namespace
{
const QColor kTraceColor(0, 128, 0);
const QColor kMiddleLineColor(80, 60, 15);
} // namespace

TAudioVizualizator::TAudioVizualizator(QWidget *parent) : QWidget(parent)
{
    Timer.setInterval(50);
    connect(&Timer, &QTimer::timeout, this, &TAudioVizualizator::TimerTick);
    Timer.start();
}

TAudioVizualizator::~TAudioVizualizator()
{
    if (Recorder)
        Recorder->Vizualizator = nullptr;
}

void TAudioVizualizator::SetRecorder(TSoundRecorder *recorder)
{
    Recorder = recorder;
    Recorder->Vizualizator = this;
}

void TAudioVizualizator::ForgetRecorder()
{
    // Active must be cleared here, because TimerTick no longer updates it without a recorder and
    // the picture would keep moving.
    Recorder = nullptr;
    Active = false;
}

void TAudioVizualizator::TimerTick()
{
    if (Recorder) {
        const TMPModes mode = Recorder->GetMode();
        Active = mode == TMPModes::mpPlaying || mode == TMPModes::mpRecording;
    }
    repaint();
}

void TAudioVizualizator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    const int mid = h / 2;
    const int third = h / 3;
    QRandomGenerator *random = QRandomGenerator::global();
    painter.fillRect(rect(), Qt::black);

    if (Style != 0) {
        painter.setPen(kMiddleLineColor);
        painter.drawLine(0, mid, w - 1, mid);
        painter.setPen(kTraceColor);
        // Below 17 pixels there is no room for the trace.
        if (!Active || h < 17)
            return;
        QPoint pen(0, third);
        for (int x = 0; x < w; ++x) {
            // Keeps the trace 8 pixels clear of the top and bottom edges: at a height of 60 the
            // values run from 8 to 51.
            const QPoint next(x, random->bounded(h - 16) + 8);
            painter.drawLine(pen, next);
            pen = next;
        }
        return;
    }

    painter.setPen(kTraceColor);
    // A height below 3 makes third 0, which leaves no range to draw a random number from.
    if (!Active || third == 0) {
        painter.drawLine(0, mid, w - 1, mid);
        return;
    }
    for (int x = 0; x < w; ++x) {
        // At a height of 60, r is 0 to 19 around the middle at 30, so the bars stay between 11 and
        // 49.
        const int r = random->bounded(third);
        painter.drawLine(x, mid - r, x, mid + r);
    }
}
