#pragma once

#include "wizard/steps/WizardStep.h"

class QFileDialog;
class QLabel;
class QPushButton;
class QRadioButton;
class TAudioVizualizator;
class TEncodingChoicesPanel;
class TSoundRecorder;
class TVoicePolishPanel;

// Step 1: the voice. The user records a new message with the microphone or
// takes an existing MP3 or WAV file; the recorder holds whichever sound goes
// into the package, and the encoding choices say how it is encoded. Switching
// the source throws the held sound away, so it asks first when there is a
// sound. The voice polish group says how the voice is made ready before it
// is encoded. The step lends the package writer the recording and the
// encoder.
class TVoiceStep : public TWizardStep
{
    Q_OBJECT
  public:
    explicit TVoiceStep(TWizardContext &context);

    void Enter() override;
    void Leave() override;
    void AddFacts(TStepFacts &facts) const override;
    void AddSettings(TPlayerSettings &settings) const override;

    // The file chosen with Load.
    QString SelectedVoiceFile;

  private:
    void CreateRecorder();
    void ShowVoiceSourceControls();
    QFileDialog *OpenDialog();
    // The sound to encode; refuses an empty recording.
    QString VoiceToEncode();
    // Whether the recorder holds a second of sound or more, which a change
    // of source would throw away.
    bool HoldsSoundToLose() const;

    void RecordBtnClick();
    void StopBtnClick();
    void PlayBtnClick();
    void ClearBtnClick();
    void LoadBtnClick();
    void RecordButtonClick();
    void SavedButtonClick();

    TSoundRecorder *Recorder = nullptr;
    TEncodingChoicesPanel *Encoding = nullptr;
    TVoicePolishPanel *Polish = nullptr;
    TStepPanel *SelectDevicePanel;
    TStepPanel *Step1_SoundInput;
    QRadioButton *RecordButton;
    QRadioButton *SavedButton;
    QWidget *RecorderPanel = nullptr;
    TAudioVizualizator *LevelDisplay = nullptr;
    QPushButton *RecordBtn;
    QPushButton *StopBtn;
    QPushButton *PlayBtn;
    QPushButton *ClearBtn;
    QPushButton *LoadBtn;
    QLabel *FileNameLabel;
    QFileDialog *OpenDialog1 = nullptr; // made when first needed
};
