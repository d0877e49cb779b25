#pragma once

#include "audio/MP3Encoder.h"
#include "audio/VoicePolish.h"
#include "wizard/steps/WizardStep.h"

#include <QTemporaryFile>
#include <memory>

class QFileDialog;
class QLabel;
class QPushButton;
class QRadioButton;
class TAudioVizualizator;
class TEncodingChoicesPanel;
class TSoundRecorder;
class TVoicePolishPanel;

// Step 1: the voice. The user records a new message with the microphone,
// takes an existing MP3 or WAV file, or changes a player saved before; the
// recorder holds whichever sound goes into the package, and the encoding
// choices say how it is encoded. Switching the source throws the held sound
// away, so it asks first when there is a sound. The voice polish group says
// how the voice is made ready before it is encoded. The step lends the
// package writer the recording and the encoder.
//
// A saved player is opened with a picker that takes its package folder, its
// sample page or its setup.xml; every step then shows the choices it was
// saved with. Its voice is kept as the saved MP3 (the recorder plays a copy
// of it) and goes into the package as it is, not encoded again, until
// another voice is recorded or loaded or the encoding or polish choices
// change.
class TVoiceStep : public TWizardStep
{
    Q_OBJECT
  public:
    explicit TVoiceStep(TWizardContext &context);

    void Enter() override;
    void Leave() override;
    void AddFacts(TStepFacts &facts) const override;
    void AddSettings(TPlayerSettings &settings) const override;
    void ShowSaved(const TSavedPackage &package) override;

    // The file chosen with Load.
    QString SelectedVoiceFile;

    // Reads the saved player at `path` (its folder, sample page or
    // setup.xml) and shows it in every step; one that cannot be read is
    // reported and nothing changes.
    void OpenSavedPackage(const QString &path);
    // The picker of saved players, made when first needed.
    QFileDialog *PackageDialog();
    // Where the picker opens: the folder of the player saved or opened last,
    // else the folder the project step saves into, else the desktop.
    QString PackageDialogFolder() const;
    // Whether the recorder holds a reopened package's voice that goes into
    // the package as saved.
    bool KeepsSavedVoice() const;
    // Whether the recorder holds it, whatever the encoding choices.
    bool HoldsSavedVoice() const;

  private:
    void CreateRecorder();
    void ShowVoiceSourceControls();
    QFileDialog *OpenDialog();
    // The sound to encode; refuses an empty recording.
    QString VoiceToEncode();
    // Whether the recorder holds a second of sound or more, which a change
    // of source would throw away.
    bool HoldsSoundToLose() const;

    // Record and Play show whether the recorder records or plays.
    void ShowRecorderMode();
    void RecordBtnClick();
    void StopBtnClick();
    void PlayBtnClick();
    void ClearBtnClick();
    void LoadBtnClick();
    void RecordButtonClick();
    void SavedButtonClick();
    void PackageButtonClick();
    void OpenPackageBtnClick();

    TSoundRecorder *Recorder = nullptr;
    TEncodingChoicesPanel *Encoding = nullptr;
    TVoicePolishPanel *Polish = nullptr;
    TStepPanel *SelectDevicePanel;
    TStepPanel *Step1_SoundInput;
    QRadioButton *RecordButton;
    QRadioButton *SavedButton;
    QRadioButton *PackageButton;
    QRadioButton *SourceButton; // the source chosen last
    QWidget *RecorderPanel = nullptr;
    TAudioVizualizator *LevelDisplay = nullptr;
    QPushButton *RecordBtn;
    QPushButton *StopBtn;
    QPushButton *PlayBtn;
    QPushButton *ClearBtn;
    QPushButton *LoadBtn;
    QLabel *FileNameLabel;
    QPushButton *OpenPackageBtn;
    QLabel *PackageLabel;
    QFileDialog *OpenDialog1 = nullptr;  // made when first needed
    QFileDialog *OpenPackage1 = nullptr; // made when first needed

    // The voice of the package last opened: a copy the recorder plays, and
    // the encoding and polish choices shown when it was opened.
    struct TSavedVoice {
        std::unique_ptr<QTemporaryFile> Copy;
        TEncodingChoices Choices;
        TVoicePolishChoices Polish;
    };
    std::unique_ptr<TSavedVoice> Saved;
};
