// Step 1: the voice source. The user records a new message with the
// microphone or takes an existing MP3 or WAV file; the recorder holds
// whichever sound goes into the package. Switching the source throws the
// held sound away, so it asks first when there is a whole second or more.

#include "audio/AudioVizualizator.h"
#include "audio/SndRec.h"
#include "wizard/MainWindow.h"
#include "wizard/FormControls.h"
#include "wizard/StepPanel.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

// Two semicolons part the filters; the dialog starts with the first, which shows both kinds of
// file.
const char *const kOpenDialogFilter =
    "Sound files (*.wav *.mp3);;Wave files (*.wav);;MP3 files (*.mp3)";

// The size is in pixels, not points, so that the text keeps to the fixed pixel rectangles of the
// controls whatever the screen's resolution.
QFont BoldFont(const QFont &base, int pixelHeight)
{
    QFont font = base;
    font.setBold(true);
    font.setPixelSize(pixelHeight);
    return font;
}

// Radio buttons with the same parent exclude each other, so both choices must be made in the same
// panel for one to uncheck the other.
QRadioButton *MakeChoice(QWidget *panel, const char *name, const char *text, QRect bounds)
{
    auto *choice = new QRadioButton(QString::fromLatin1(text), panel);
    choice->setObjectName(QString::fromLatin1(name));
    choice->setGeometry(bounds);
    choice->setFont(BoldFont(panel->font(), 12));
    return choice;
}

// Checks `button` without running its handler; its partner unchecks.
void CheckQuietly(QRadioButton *button)
{
    const QSignalBlocker quiet(button);
    button->setChecked(true);
}

} // namespace

void TMainForm::CreateVoiceSourceControls()
{
    RecordButton = MakeChoice(SelectDevicePanel, "RecordButton",
                              "Record a new audio file using your PC microphone",
                              QRect(128, 80, 369, 17));
    SavedButton = MakeChoice(SelectDevicePanel, "SavedButton",
                             "Use an existing audio file in .MP3 or .WAV format",
                             QRect(128, 104, 369, 17));
    // Checked before the signals are connected below, so the starting choice does not run
    // RecordButtonClick, which would call on a recorder and change the step while the controls are
    // still being made.
    RecordButton->setChecked(true);

    QWidget *panel = Step1_SoundInput;
    RecordBtn = MakeButton(panel, "RecordBtn", "Record", QRect(296, 24, 75, 23));
    StopBtn = MakeButton(panel, "StopBtn", "Stop", QRect(296, 48, 75, 23));
    PlayBtn = MakeButton(panel, "PlayBtn", "Play", QRect(296, 72, 75, 25));
    ClearBtn = MakeButton(panel, "ClearBtn", "Clear", QRect(296, 160, 75, 23));
    // Has the same place as Clear. ShowVoiceSourceControls shows one or the other, as only one of
    // the two sources can be chosen.
    LoadBtn = MakeButton(panel, "LoadBtn", "Load...", QRect(296, 160, 75, 23));
    LoadBtn->setFont(BoldFont(panel->font(), 11));
    LoadBtn->hide();
    FileNameLabel = new QLabel(QStringLiteral("Click Load to choose a file"), panel);
    FileNameLabel->setObjectName(QStringLiteral("FileNameLabel"));
    FileNameLabel->setGeometry(64, 168, 153, 13);
    FileNameLabel->setAlignment(Qt::AlignCenter);
    FileNameLabel->setFont(BoldFont(panel->font(), 12));

    // A switch makes both radio buttons emit toggled, one with true and one with false. Acting on
    // true alone runs just the handler of the newly chosen source.
    connect(RecordButton, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            RecordButtonClick();
    });
    connect(SavedButton, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            SavedButtonClick();
    });
    connect(RecordBtn, &QPushButton::clicked, this, &TMainForm::RecordBtnClick);
    connect(StopBtn, &QPushButton::clicked, this, &TMainForm::StopBtnClick);
    connect(PlayBtn, &QPushButton::clicked, this, &TMainForm::PlayBtnClick);
    connect(ClearBtn, &QPushButton::clicked, this, &TMainForm::ClearBtnClick);
    connect(LoadBtn, &QPushButton::clicked, this, &TMainForm::LoadBtnClick);
}

// The recorder in its panel and the level display below it, as the window
// creates them.
void TMainForm::CreateRecorder()
{
    // Builds on Step1_SoundInput, so that panel must exist first. The Qt parents own the recorder
    // and the level display.
    RecorderPanel = new QWidget(Step1_SoundInput);
    RecorderPanel->setObjectName(QStringLiteral("RecorderPanel"));
    RecorderPanel->setGeometry(385, 40, 184, 56);

    Recorder = new TSoundRecorder(RecorderPanel);
    Recorder->setObjectName(QStringLiteral("Recorder"));
    Recorder->setGeometry(1, 1, 172, 52);
    QPalette colours = Recorder->palette();
    colours.setColor(QPalette::Window, PanelColor);
    colours.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
    Recorder->setPalette(colours);
    // The recorder's own buttons stay hidden because the step's Record, Stop, Play and Clear
    // buttons call its click methods instead.
    Recorder->SetButtonsVisible(false);
    Recorder->PositionCaption = QStringLiteral("Position -");
    Recorder->LengthCaption = QStringLiteral("Length   -");
    Recorder->OutputSizeCaption = QStringLiteral("Output size -");
    // The recorder keeps the address of this field, and both source handlers read the field to
    // decide whether a switch needs a question.
    Recorder->OutputSizeSink = &ExpectedOutputSize;

    LevelDisplay = new TAudioVizualizator(Step1_SoundInput);
    LevelDisplay->setObjectName(QStringLiteral("LevelDisplay"));
    // Placed from the recorder panel's geometry: 40 + 56 + 5 puts its top at 101, so it follows
    // when that panel is moved or resized.
    LevelDisplay->setGeometry(385, RecorderPanel->y() + RecorderPanel->height() + 5, 174, 74);
    LevelDisplay->SetRecorder(Recorder);
    LevelDisplay->Style = 1;
}

// What step 1 shows depends on the chosen source.
void TMainForm::ShowVoiceSourceControls()
{
    // Stop and Play are left alone, as they serve both sources.
    const bool recording = RecordButton->isChecked();
    RecordBtn->setVisible(recording);
    ClearBtn->setVisible(recording);
    LoadBtn->setVisible(SavedButton->isChecked());
    FileNameLabel->setVisible(SavedButton->isChecked());
}

void TMainForm::RecordBtnClick()
{
    Recorder->RecordClick();
}

void TMainForm::StopBtnClick()
{
    Recorder->StopClick();
}

void TMainForm::PlayBtnClick()
{
    Recorder->PlayClick();
}

void TMainForm::ClearBtnClick()
{
    Recorder->ClearClick();
}

// The Load dialog, made when first needed: making a file dialog takes longer
// than all the rest of the window.
QFileDialog *TMainForm::OpenDialog()
{
    // Kept after the first use, so a later Load reuses the same dialog object; the window owns it
    // as its parent.
    if (!OpenDialog1) {
        OpenDialog1 = new QFileDialog(this);
        OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
        OpenDialog1->setNameFilter(QString::fromLatin1(kOpenDialogFilter));
        OpenDialog1->setFileMode(QFileDialog::ExistingFile);
    }
    return OpenDialog1;
}

void TMainForm::LoadBtnClick()
{
    QFileDialog *dialog = OpenDialog();
    // Cancelling leaves the sound, the remembered file and the label as they were.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    SelectedVoiceFile = dialog->selectedFiles().constFirst();
    Recorder->LoadFile(SelectedVoiceFile);
    FileNameLabel->setText(QLatin1Char('<') + QFileInfo(SelectedVoiceFile).fileName() +
                           QLatin1Char('>'));
}

// Runs after the radio button has already changed, so refusing the question means putting the old
// choice back. Agreeing, or having nothing to lose, empties the recorder and forgets the loaded
// file.
void TMainForm::RecordButtonClick()
{
    if (ExpectedOutputSize != 0) {
        const QString text = QStringLiteral("The audio file is already selected.\n") +
                             QFileInfo(SelectedVoiceFile).fileName() +
                             QStringLiteral("\nAre you sure you want to close it and to make new "
                                            "record?\n");
        if (QMessageBox::warning(this, QStringLiteral("Audio file is selected"), text,
                                 QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok) {
            // With signals on, this would run SavedButtonClick, which would ask a second question
            // about the same sound. The partner's own toggled(false) still comes, but its handler
            // ignores it. The sound and the step's controls have not been touched yet, so
            // returning here is enough.
            CheckQuietly(SavedButton);
            return;
        }
    }
    Recorder->NewRecording();
    SelectedVoiceFile.clear();
    FileNameLabel->setText(QStringLiteral("Click \"Load\" to open a file"));
    // Step 1 is entered again, after the recorder has been emptied, so its entry action meets the
    // new choice and no old sound.
    ShowStep(1);
}

// The mirror of RecordButtonClick. It does not reset the file name or its label, because
// RecordButtonClick does that when the user leaves the file choice.
void TMainForm::SavedButtonClick()
{
    // With a size of 0 the second half is not evaluated, so no question appears and the switch
    // goes straight on.
    if (ExpectedOutputSize != 0 &&
        QMessageBox::warning(this, QStringLiteral("Audio data will be losed"),
                             QStringLiteral("You have recorded sound now.\nAre you sure you want "
                                            "to delete this record?"),
                             QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok) {
        CheckQuietly(RecordButton);
        return;
    }
    Recorder->NewRecording();
    ShowStep(1);
}
