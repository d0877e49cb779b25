#pragma once

#include "audio/VoicePolish.h"

#include <QObject>
#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class QWidget;
class TSoundRecorder;

// Step 1's "Voice polish" group: the three boxes (even out the loudness,
// trim the silence at the ends, reduce the background noise) and a line
// that tells, in a shop owner's words, how loud the voice is and what
// levelling makes of it, with a note on background noise or a trim that
// could not be done (the figures in its tooltip). Each time the voice or a box changes, the voice
// is measured (the core's AnalyseVoiceFile), and the recorder's length and size estimate follow the
// trimmed voice.
class TVoicePolishPanel : public QObject
{
    Q_OBJECT
  public:
    // `encoding` gives the step's encoding choices (the loudness is measured
    // as the encoder will give it).
    TVoicePolishPanel(QWidget *panel, QRect bounds, TSoundRecorder *recorder,
                      std::function<TEncodingChoices()> encoding);

    TVoicePolishChoices Choices() const;

    // The recorder's sound has changed (a recording ended, a file was
    // loaded, the sound was cleared): measure it again.
    void VoiceChanged();
    // What a package write found: the loudness of the encoded voice is told.
    void ShowReport(const TVoicePolishReport &report);

    // The boxes, in the order Tab takes them.
    QList<QWidget *> Controls() const;

    // The last measure, for tests; Frames is 0 while there is none.
    const TVoiceAnalysis &Analysis() const { return Measured; }

  private:
    // The line in words, and the figures behind it in its tooltip.
    void ShowSummary(const QString &text, const QString &figures = {});

    TSoundRecorder *Recorder;
    std::function<TEncodingChoices()> Encoding;
    TVoiceAnalysis Measured;
    QFrame *VoicePolishPanel;
    QCheckBox *LevelVoice;
    QCheckBox *TrimVoice;
    QCheckBox *DenoiseVoice;
    QLabel *PolishSummary;
};
