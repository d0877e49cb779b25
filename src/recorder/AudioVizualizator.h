#pragma once

#include <QTimer>
#include <QWidget>

class TSoundRecorder;

// The level display: a sign of life while the watched recorder records or
// plays, a green trace (or bars) on black drawn from random values, 20 times
// a second; a flat middle line otherwise. The picture is decoration, not a
// measurement of the sound.
//
// The link with the recorder goes both ways, and whichever of the two is
// destroyed first clears the other's pointer.
class TAudioVizualizator : public QWidget
{
    Q_OBJECT
  public:
    explicit TAudioVizualizator(QWidget *parent = nullptr);
    ~TAudioVizualizator() override;

    void SetRecorder(TSoundRecorder *recorder);
    // Called by the recorder when it is destroyed first.
    void ForgetRecorder();
    TSoundRecorder *WatchedRecorder() const { return Recorder; }

    // 0: vertical bars around the middle line; otherwise a trace over a dim
    // middle line (the wizard's choice).
    int Style = 0;
    // The recorder was recording or playing at the last tick.
    bool Active = false;

    // The repaint timer (50 ms) and its handler.
    QTimer Timer;
    void TimerTick();

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    TSoundRecorder *Recorder = nullptr;
};
