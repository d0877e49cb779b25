#pragma once

#include "audio/MP3Encoder.h"

#include <QObject>
#include <QString>
#include <functional>

class QComboBox;
class QFrame;
class QRadioButton;
class QWidget;
class TProgressWindow;
class TSoundRecorder;
class TWizardContext;

// Step 1's encoding choices (sample rate, channels, bit rate) in the
// recorder's panel, and the encoding of the voice with them while the
// wizard is disabled and the progress window shows how far it has come.
class TEncodingChoicesPanel : public QObject
{
    Q_OBJECT
  public:
    TEncodingChoicesPanel(QWidget *panel, TSoundRecorder *recorder, TWizardContext &context);

    // The choices as the controls show them.
    TEncodingChoices EncodingChoices() const;
    // Shows the choices (a reopened package's voice); a rate the bit rate
    // does not offer is shown all the same.
    void ShowChoices(const TEncodingChoices &choices);

    // The controls, in the order Tab takes them: the rates, the channels,
    // the bit rate.
    QList<QWidget *> Controls() const;

    // Encodes source into destination with the choices (a rate the bit rate
    // does not allow moves, and the buttons show the rate encoded); runs
    // `meanwhile` once while the encoder runs.
    void EncodeToMP3(const QString &source, const QString &destination,
                     const std::function<void()> &meanwhile = {});

    // Between the encoder's waits: the bar shows the MP3 written so far
    // (ProgressFileName) against the recorder's estimate, and both windows
    // repaint.
    void EncodeProgressTick();
    QString ProgressFileName;

  private:
    void BitRateChange();
    void ShowSampleRate(double kHz);
    // Which bit rates of the list offer the sample rate, as the tip of its
    // button when it is greyed out.
    QString BitRatesOffering(double kHz) const;

    TSoundRecorder *Recorder;
    TWizardContext &Context;

    QFrame *Panel2; // "Sample Rate (Hz)"
    QRadioButton *Rate11;
    QRadioButton *Rate22;
    QRadioButton *Rate44;
    QRadioButton *Rate48;
    QFrame *Panel3; // "Channels"
    QRadioButton *Mono;
    QRadioButton *Stereo;
    QFrame *Panel4; // "Bit Rate (kbs)"
    QComboBox *BitRate;
};
