#pragma once

#include "package/PlayerSettings.h"

#include <QColor>
#include <QIcon>
#include <QStringList>
#include <QWidget>

#include <memory>

class QAudioOutput;
class QCheckBox;
class QComboBox;
class QFileDialog;
class QFrame;
class QLabel;
class QMediaPlayer;
class QSlider;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class TAudioVizualizator;
class TSoundRecorder;
class TPackageWriter;
class TPreviewBrowser;
class TProgressWindow;
class TStepPanel;
struct TEncodingChoices;

// The wizard window: every control and all state of the project being made.
// It shows one of seven steps at a time; ShowStep switches the step panels
// and runs the entry actions of the step shown.
//
// The steps' own controls are built by the step's source file (one per step
// or subject, e.g. the voice source, the encoding choices, the loop step);
// this file holds the window, the step table and the navigation.
class TMainForm : public QWidget {
    Q_OBJECT
public:
    explicit TMainForm(QWidget *parent = nullptr);
    ~TMainForm() override;

    // Step switch: shows step N (1..StepCount) and runs its entry actions.
    void ShowStep(int N);
    int CurrentStep() const { return StepIndex + 1; }

    // The preview browser of step 5, created the first time it is needed.
    TPreviewBrowser *FullPreviewBrowser();
    bool HasFullPreviewBrowser() const { return PreviewBrowser != nullptr; }

    // Window state (see the step table in MainWindow.cpp).
    int StepCount = 7;
    int StepIndex = -1;
    QColor PanelColor{245, 245, 245};
    QString SelectedVoiceFile;
    int SelectedLoopIndex = -1;
    int ExpectedOutputSize = 0;
    QStringList PackageFiles;
    QString SamplePagePath;

    // Step panels, direct children of the window tagged with their step.
    TStepPanel *SelectDevicePanel = nullptr;       // step 1
    TStepPanel *Step1_SoundInput = nullptr;        // step 1
    TStepPanel *PanelForLoopAudio = nullptr;       // step 2
    TStepPanel *Step2_SelectButtonStyle = nullptr; // step 3
    TStepPanel *AutoPlayJumpURLPanel = nullptr;    // step 4
    TStepPanel *Step3_Panel = nullptr;             // step 5
    TStepPanel *Step_4Panel = nullptr;             // step 6
    TStepPanel *CompleteReportPanel = nullptr;     // step 7

    // Navigation.
    QPushButton *BackButton = nullptr;
    QPushButton *NextButton = nullptr;
    QPushButton *CancelButton = nullptr;

    // Step 2: the background loop and its audition (LoopStep.cpp).
    QCheckBox *UseBGLoop = nullptr;
    QTreeWidget *BuiltInSoundsListView = nullptr;
    QIcon ImageList1; // the one picture every row of the list shows
    QLabel *Label9 = nullptr;
    QSlider *StartLoopVol = nullptr;
    QLabel *Label11 = nullptr;
    QLabel *Label7 = nullptr;
    QSpinBox *LeadTime = nullptr;
    QLabel *Label14 = nullptr;
    QLabel *Label20 = nullptr;
    QSlider *BGLoopVol = nullptr;
    QLabel *Label27 = nullptr;
    QLabel *Label15 = nullptr;
    QSpinBox *EndTime = nullptr;
    QLabel *Label21 = nullptr;
    QCheckBox *FadeUp = nullptr;
    QCheckBox *FadeOut = nullptr;
    QLabel *SelectedLoop = nullptr;
    QPushButton *PlayStopLoop = nullptr;
    QPushButton *StopLoop = nullptr;
    QPushButton *LoadLoopFile = nullptr;
    QMediaPlayer *LoopTest = nullptr; // made at the first audition
    QAudioOutput *LoopTestOutput = nullptr;
    QString MoreLoopsAddress; // the page that offers more loops
    void FillLoopList();
    void BuiltInSoundsListViewSelectItem(QTreeWidgetItem *Item, bool Selected);
    void UseBGLoopClick();
    void PlayStopLoopClick();
    void StopLoopClick();
    void LoadLoopFileClick();
    void CreateLoopTest();

    // Step 6: where the package goes.
    QLineEdit *ProjectName = nullptr;
    QLineEdit *ProjectFolder = nullptr;

    // Step 7: the finished package.
    QPushButton *OpenProjectFolder = nullptr;
    QPushButton *StartNew = nullptr;
    QPushButton *ExitApp = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label22 = nullptr;
    QLabel *Label17 = nullptr;
    QLabel *Label6 = nullptr;
    QPushButton *CopyTextButton = nullptr;
    QPlainTextEdit *Memo1 = nullptr;

    // Step 1, voice source: record with the microphone or take a file
    // (VoiceSource.cpp). The recorder holds the sound the package gets.
    QWidget *RecorderPanel = nullptr;
    TSoundRecorder *Recorder = nullptr;
    TAudioVizualizator *LevelDisplay = nullptr;
    QRadioButton *RecordButton = nullptr;
    QRadioButton *SavedButton = nullptr;
    QPushButton *RecordBtn = nullptr;
    QPushButton *StopBtn = nullptr;
    QPushButton *PlayBtn = nullptr;
    QPushButton *ClearBtn = nullptr;
    QPushButton *LoadBtn = nullptr;
    QLabel *FileNameLabel = nullptr;
    QFileDialog *OpenDialog1 = nullptr; // made when first needed
    QFileDialog *OpenDialog();
    void RecordBtnClick();
    void StopBtnClick();
    void PlayBtnClick();
    void ClearBtnClick();
    void LoadBtnClick();
    void RecordButtonClick();
    void SavedButtonClick();

    // Handlers.
    void BackButtonClick();
    void NextButtonClick();
    void CancelButtonClick();
    void OpenProjectFolderClick();
    void StartNewClick();
    void ExitAppClick();
    void CopyTextButtonClick();

    // Step 1: the encoding choices, and encoding the voice with the progress
    // window shown (EncodingChoices.cpp).
    QFrame *Panel2 = nullptr; // "Sample Rate (Hz)"
    QRadioButton *Rate11 = nullptr;
    QRadioButton *Rate22 = nullptr;
    QRadioButton *Rate44 = nullptr;
    QRadioButton *Rate48 = nullptr;
    QFrame *Panel3 = nullptr; // "Channels"
    QRadioButton *Mono = nullptr;
    QRadioButton *Stereo = nullptr;
    QFrame *Panel4 = nullptr; // "Bit Rate (kbs)"
    QComboBox *BitRate = nullptr;
    TProgressWindow *ProgressWindow = nullptr; // made by main() after this window; not owned
    QString ProgressFileName;                  // the MP3 being written
    TEncodingChoices EncodingChoices() const;  // as the controls show them
    // `meanwhile` runs once while the encoder runs.
    void EncodeToMP3(const QString &source, const QString &destination,
                     const std::function<void()> &meanwhile = {});
    void EncodeProgressTick();
    void BitRateChange();

    // Centres a window on its screen.
    static void CenterForm(QWidget *form);

    // Player packages: the full preview written when step 5 is entered, the
    // save when step 7 is entered, the removal of the last preview when the
    // window goes (PackageSteps.cpp).
    TPlayerSettings PlayerSettings() const; // the choices as the controls hold them
    void WritePlayerPackage(const QString &ParentFolder, bool DesignOnly);
    void SaveProjectFiles();
    void ShowFullPreview();
    void ShowScriptTag(const QString &tag);
    void FormDestroy();

private:
    // Step 1, voice source (VoiceSource.cpp).
    void CreateVoiceSourceControls();
    void CreateRecorder();
    void ShowVoiceSourceControls();

    void FormCreate();
    void CreateStepPanels();
    void CreateNavigationButtons();
    void CreateProjectControls();
    void CreateCompleteReportControls();
    void CreateEncodingChoices();
    void CreateLoopControls();

    TPreviewBrowser *PreviewBrowser = nullptr;

    // Player packages (PackageSteps.cpp).
    TPackageWriter &PackageWriter();
    QString VoiceToEncode();
    std::unique_ptr<TPackageWriter> Writer;
};
