#include "wizard/steps/VoiceStep.h"

#include "audio/RecorderDisplay.h"
#include "audio/VoiceFile.h"
#include "common/VwaError.h"
#include "flow/EncodingRules.h"
#include "recorder/AudioVizualizator.h"
#include "recorder/MediaDevice.h"
#include "recorder/SndRec.h"
#include "wizard/steps/EncodingChoicesPanel.h"
#include "wizard/steps/FormControls.h"
#include "wizard/steps/StepPanel.h"
#include "wizard/steps/VoicePolishPanel.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace
{

// The voice polish group, under the choice of the source.
constexpr QRect kVoicePolishBounds(8, 128, 553, 54);

const char *const kOpenDialogFilter = QT_TRANSLATE_NOOP(
    "TVoiceStep", "Sound files (*.wav *.mp3);;Wave files (*.wav);;MP3 files (*.mp3)");

QFont BoldFont(const QFont &base, int pixelHeight)
{
    QFont font = base;
    font.setBold(true);
    font.setPixelSize(pixelHeight);
    return font;
}

QRadioButton *MakeChoice(QWidget *panel, const char *name, const QString &text, QRect bounds)
{
    auto *choice = new QRadioButton(text, panel);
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

TVoiceStep::TVoiceStep(TWizardContext &context) : TWizardStep(context, 1)
{
    SelectDevicePanel = AddPanel("SelectDevicePanel", QRect(168, 16, 569, 185));
    Step1_SoundInput = AddPanel("Step1_SoundInput", QRect(168, 224, 569, 193));

    RecordButton =
        MakeChoice(SelectDevicePanel, "RecordButton",
                   tr("Record a new audio file using your PC microphone"), QRect(128, 80, 369, 17));
    SavedButton = MakeChoice(SelectDevicePanel, "SavedButton",
                             tr("Use an existing audio file in .MP3 or .WAV format"),
                             QRect(128, 104, 369, 17));
    RecordButton->setChecked(true);

    QWidget *panel = Step1_SoundInput;
    RecordBtn = MakeButton(panel, "RecordBtn", tr("Record"), QRect(296, 24, 75, 23));
    StopBtn = MakeButton(panel, "StopBtn", tr("Stop"), QRect(296, 48, 75, 23));
    PlayBtn = MakeButton(panel, "PlayBtn", tr("Play"), QRect(296, 72, 75, 25));
    ClearBtn = MakeButton(panel, "ClearBtn", tr("Clear"), QRect(296, 160, 75, 23));
    LoadBtn = MakeButton(panel, "LoadBtn", tr("Load..."), QRect(296, 160, 75, 23));
    LoadBtn->setFont(BoldFont(panel->font(), 11));
    LoadBtn->hide();
    FileNameLabel = new QLabel(tr("Click Load to choose a file"), panel);
    FileNameLabel->setObjectName(QStringLiteral("FileNameLabel"));
    FileNameLabel->setGeometry(64, 168, 153, 13);
    FileNameLabel->setAlignment(Qt::AlignCenter);
    FileNameLabel->setFont(BoldFont(panel->font(), 12));

    CreateRecorder();
    Encoding = new TEncodingChoicesPanel(Step1_SoundInput, Recorder, Context);
    // Under the choice of the source: how the voice is made ready.
    Polish = new TVoicePolishPanel(SelectDevicePanel, kVoicePolishBounds, Recorder, [this] {
        return WithForcedSampleRate(Encoding->EncodingChoices());
    });

    connect(RecordButton, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            RecordButtonClick();
    });
    connect(SavedButton, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            SavedButtonClick();
    });
    connect(RecordBtn, &QPushButton::clicked, this, &TVoiceStep::RecordBtnClick);
    connect(StopBtn, &QPushButton::clicked, this, &TVoiceStep::StopBtnClick);
    connect(PlayBtn, &QPushButton::clicked, this, &TVoiceStep::PlayBtnClick);
    connect(ClearBtn, &QPushButton::clicked, this, &TVoiceStep::ClearBtnClick);
    connect(LoadBtn, &QPushButton::clicked, this, &TVoiceStep::LoadBtnClick);

    Context.Services.SaveRecording = [this] { return VoiceToEncode(); };
    Context.Services.EncodeToMP3 = [this](const QString &source, const QString &destination,
                                          const std::function<void()> &meanwhile) {
        Encoding->EncodeToMP3(source, destination, meanwhile);
    };
    Context.Services.EncodingChoices = [this] {
        return WithForcedSampleRate(Encoding->EncodingChoices());
    };
    Context.Services.VoicePolished = [this](const TVoicePolishReport &report) {
        Polish->ShowReport(report);
    };
}

// The recorder in its panel and the level display below it.
void TVoiceStep::CreateRecorder()
{
    RecorderPanel = new QWidget(Step1_SoundInput);
    RecorderPanel->setObjectName(QStringLiteral("RecorderPanel"));
    RecorderPanel->setGeometry(385, 40, 184, 56);

    Recorder = new TSoundRecorder(RecorderPanel);
    Recorder->setObjectName(QStringLiteral("Recorder"));
    Recorder->setGeometry(1, 1, 172, 52);
    QPalette colours = Recorder->palette();
    colours.setColor(QPalette::Window, Context.PanelColor);
    colours.setColor(QPalette::WindowText, Context.Window->palette().color(QPalette::WindowText));
    Recorder->setPalette(colours);
    Recorder->SetButtonsVisible(false);
    Recorder->PositionCaption = tr("Position -");
    Recorder->LengthCaption = tr("Length   -");
    Recorder->OutputSizeCaption = tr("Output size -");
    Recorder->OutputSizeSink = &Context.ExpectedOutputSize;

    LevelDisplay = new TAudioVizualizator(Step1_SoundInput);
    LevelDisplay->setObjectName(QStringLiteral("LevelDisplay"));
    LevelDisplay->setGeometry(385, RecorderPanel->y() + RecorderPanel->height() + 5, 174, 74);
    LevelDisplay->SetRecorder(Recorder);
    LevelDisplay->Style = 1;
}

void TVoiceStep::Enter()
{
    Leave();
    ShowVoiceSourceControls();
}

// Every step change stops the recorder; without a sound (a file that could
// not be opened) there is nothing to stop. A recording it ends is measured.
void TVoiceStep::Leave()
{
    if (!Recorder->MediaPlayer()->IsOpen())
        return;
    const bool recording = Recorder->GetMode() == TMPModes::mpRecording;
    Recorder->StopPlayer();
    if (recording)
        Polish->VoiceChanged();
}

void TVoiceStep::AddFacts(TStepFacts &facts) const
{
    facts.VoiceOpen = Recorder->MediaPlayer()->IsOpen();
}

void TVoiceStep::AddSettings(TPlayerSettings &settings) const
{
    settings.VoicePolish = Polish->Choices();
}

bool TVoiceStep::HoldsSoundToLose() const
{
    // The sound's own length, not the trimmed voice's: what a change of
    // source throws away is the whole recording.
    return EstimateOutputSize(Recorder->MediaPlayer()->Length(), Recorder->BitRateKbps) != 0;
}

// What the step shows depends on the chosen source.
void TVoiceStep::ShowVoiceSourceControls()
{
    const bool recording = RecordButton->isChecked();
    RecordBtn->setVisible(recording);
    ClearBtn->setVisible(recording);
    LoadBtn->setVisible(SavedButton->isChecked());
    FileNameLabel->setVisible(SavedButton->isChecked());
}

QString TVoiceStep::VoiceToEncode()
{
    const QString file = Recorder->SaveRecording();
    // An empty recording would make a player with nothing to say.
    if (Recorder->MediaPlayer()->Length() <= 0)
        throw EVwaError(
            tr("There is no voice message yet. Record one or load a sound file in step 1."));
    return file;
}

void TVoiceStep::RecordBtnClick()
{
    Recorder->RecordClick();
}

void TVoiceStep::StopBtnClick()
{
    const bool recording = Recorder->GetMode() == TMPModes::mpRecording;
    Recorder->StopClick();
    if (recording)
        Polish->VoiceChanged();
}

void TVoiceStep::PlayBtnClick()
{
    Recorder->PlayClick();
}

void TVoiceStep::ClearBtnClick()
{
    Recorder->ClearClick();
    Polish->VoiceChanged();
}

// The Load dialog, made when first needed: making a file dialog takes longer
// than all the rest of the window.
QFileDialog *TVoiceStep::OpenDialog()
{
    if (!OpenDialog1) {
        OpenDialog1 = new QFileDialog(Context.Window);
        OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
        OpenDialog1->setNameFilter(tr(kOpenDialogFilter));
        OpenDialog1->setFileMode(QFileDialog::ExistingFile);
    }
    return OpenDialog1;
}

void TVoiceStep::LoadBtnClick()
{
    QFileDialog *dialog = OpenDialog();
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    SelectedVoiceFile = dialog->selectedFiles().constFirst();
    // A file without sound the encoder can take is refused now, with what is
    // wrong with it, as a file that cannot be opened is: the recorder holds
    // nothing and Next stays on this step.
    try {
        CheckVoiceFile(SelectedVoiceFile);
    } catch (const EVwaError &) {
        Recorder->CloseFile();
        throw;
    }
    Recorder->LoadFile(SelectedVoiceFile);
    FileNameLabel->setText(QLatin1Char('<') + QFileInfo(SelectedVoiceFile).fileName() +
                           QLatin1Char('>'));
    Polish->VoiceChanged();
}

void TVoiceStep::RecordButtonClick()
{
    if (HoldsSoundToLose()) {
        const QString text = tr("The audio file is already selected.\n%1\nAre you sure you want "
                                "to close it and to make new record?\n")
                                 .arg(QFileInfo(SelectedVoiceFile).fileName());
        if (QMessageBox::warning(Context.Window, tr("Audio file is selected"), text,
                                 QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok) {
            CheckQuietly(SavedButton);
            return;
        }
    }
    Recorder->NewRecording();
    Polish->VoiceChanged();
    SelectedVoiceFile.clear();
    FileNameLabel->setText(tr("Click \"Load\" to open a file"));
    emit ShowAgain();
}

void TVoiceStep::SavedButtonClick()
{
    if (HoldsSoundToLose() &&
        QMessageBox::warning(Context.Window, tr("Audio data will be losed"),
                             tr("You have recorded sound now.\nAre you sure you want "
                                "to delete this record?"),
                             QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok) {
        CheckQuietly(RecordButton);
        return;
    }
    Recorder->NewRecording();
    Polish->VoiceChanged();
    emit ShowAgain();
}
