#include "wizard/steps/VoiceStep.h"

#include "audio/RecorderDisplay.h"
#include "audio/VoiceFile.h"
#include "common/TempDir.h"
#include "common/VwaError.h"
#include "flow/EncodingRules.h"
#include "package/PackageReader.h"
#include "recorder/AudioVizualizator.h"
#include "recorder/MediaDevice.h"
#include "recorder/SndRec.h"
#include "wizard/steps/EncodingChoicesPanel.h"
#include "wizard/steps/FormControls.h"
#include "wizard/steps/StepPanel.h"
#include "wizard/steps/VoicePolishPanel.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace
{

// The voice polish group, under the choice of the source.
// Room for the boxes and two lines on what polish does with the voice.
constexpr QRect kVoicePolishBounds(8, 106, 553, 76);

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

// A voice's playing time as the step names it, in the language's number
// form.
QString LengthText(qint64 ms)
{
    if (ms < 60000)
        return TVoiceStep::tr("%1 seconds").arg(QLocale().toString(ms / 1000.0, 'f', 1));
    const qint64 seconds = (ms + 500) / 1000;
    return TVoiceStep::tr("%1 min %2 s").arg(seconds / 60).arg(seconds % 60);
}

// A name in angle brackets that fits one line of `label`: a long one loses
// its middle.
QString BracketedName(const QLabel *label, const QString &name)
{
    const QFontMetrics metrics = label->fontMetrics();
    const int room =
        label->contentsRect().width() - metrics.horizontalAdvance(QStringLiteral("<>"));
    return QLatin1Char('<') + metrics.elidedText(name, Qt::ElideMiddle, room) + QLatin1Char('>');
}

// A hint or a name under the source's choices, beside its button: two
// centred lines at most.
QLabel *MakeSourceLabel(QWidget *panel, const char *name, const QString &text)
{
    auto *label = new QLabel(text, panel);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(8, 158, 281, 30);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    // "<Bäckerei>" is a name, not a tag.
    label->setTextFormat(Qt::PlainText);
    label->setFont(BoldFont(panel->font(), 12));
    return label;
}

bool IsPackageFolder(const QString &path)
{
    return QFileInfo(path).isDir() && QFileInfo(path + QStringLiteral("/setup.xml")).isFile();
}

// The picker of a saved player: it takes the package folder, its sample
// page or its setup.xml, whichever the owner points at. A package folder
// chosen is taken as it is instead of being opened, and so is the folder
// shown when nothing in it is chosen.
class TPackageDialog : public QFileDialog
{
  public:
    explicit TPackageDialog(QWidget *parent)
        : QFileDialog(parent, TVoiceStep::tr("Change a player you saved before"))
    {
        setObjectName(QStringLiteral("OpenPackage1"));
        // The dialog's own widgets: a folder is accepted only there.
        setOption(QFileDialog::DontUseNativeDialog);
        setFileMode(QFileDialog::ExistingFile);
        setNameFilters({TVoiceStep::tr("Saved players (setup.xml VantorWebAudio-*.html)"),
                        TVoiceStep::tr("All files (*)")});
        setLabelText(QFileDialog::Accept, TVoiceStep::tr("Open"));
    }

    // What the owner chose, once the dialog is accepted.
    QString Chosen() const { return Folder.isEmpty() ? selectedFiles().value(0) : Folder; }

    void accept() override
    {
        Folder.clear();
        const QString picked = selectedFiles().value(0);
        const QString shown = directory().absolutePath();
        if (IsPackageFolder(picked))
            Folder = picked;
        else if (picked.isEmpty() && IsPackageFolder(shown))
            Folder = shown;
        if (Folder.isEmpty())
            QFileDialog::accept(); // a file, or a folder to look into
        else
            QDialog::accept();
    }

  private:
    QString Folder;
};

} // namespace

TVoiceStep::TVoiceStep(TWizardContext &context) : TWizardStep(context, 1)
{
    SelectDevicePanel = AddPanel("SelectDevicePanel", QRect(168, 16, 569, 185));
    Step1_SoundInput = AddPanel("Step1_SoundInput", QRect(168, 224, 569, 193));

    RecordButton = MakeChoice(SelectDevicePanel, "RecordButton",
                              tr("Record a new audio &file using your PC microphone"),
                              QRect(128, 40, 369, 17));
    SavedButton = MakeChoice(SelectDevicePanel, "SavedButton",
                             tr("&Use an existing audio file in .MP3 or .WAV format"),
                             QRect(128, 62, 369, 17));
    PackageButton = MakeChoice(SelectDevicePanel, "PackageButton",
                               tr("C&hange a player you saved before"), QRect(128, 84, 369, 17));
    RecordButton->setChecked(true);
    SourceButton = RecordButton;

    QWidget *panel = Step1_SoundInput;
    RecordBtn = MakeButton(panel, "RecordBtn", tr("&Record"), QRect(296, 24, 75, 23));
    StopBtn = MakeButton(panel, "StopBtn", tr("&Stop"), QRect(296, 48, 75, 23));
    PlayBtn = MakeButton(panel, "PlayBtn", tr("&Play"), QRect(296, 72, 75, 25));
    ClearBtn = MakeButton(panel, "ClearBtn", tr("C&lear"), QRect(296, 160, 75, 23));
    LoadBtn = MakeButton(panel, "LoadBtn", tr("&Load..."), QRect(296, 160, 75, 23));
    LoadBtn->setFont(BoldFont(panel->font(), 11));
    LoadBtn->hide();
    // Two lines beside the Load button, as wide as the encoding choices
    // above: the hint is longer than one line in every translation.
    FileNameLabel = MakeSourceLabel(panel, "FileNameLabel", tr("Click Load to choose a file"));
    FileNameLabel->hide();
    OpenPackageBtn = MakeButton(panel, "OpenPackageBtn", tr("&Open..."), QRect(296, 160, 75, 23));
    OpenPackageBtn->setFont(BoldFont(panel->font(), 11));
    OpenPackageBtn->hide();
    PackageLabel =
        MakeSourceLabel(panel, "PackageLabel", tr("Click Open to choose a player you saved"));
    PackageLabel->hide();
    // Recording and playing show on their buttons: held down while they
    // run, Record in red.
    RecordBtn->setCheckable(true);
    PlayBtn->setCheckable(true);

    CreateRecorder();
    Encoding = new TEncodingChoicesPanel(Step1_SoundInput, Recorder, Context);
    // Under the choice of the source: how the voice is made ready.
    Polish = new TVoicePolishPanel(SelectDevicePanel, kVoicePolishBounds, Recorder, [this] {
        return WithForcedSampleRate(Encoding->EncodingChoices());
    });

    TabStopAtChosen({RecordButton, SavedButton, PackageButton});
    // Tab reads the step: the source, its polish, then the encoding choices
    // and the recorder's buttons beside them.
    SetTabOrder(QList<QWidget *>{RecordButton, SavedButton, PackageButton} + Polish->Controls() +
                Encoding->Controls() +
                QList<QWidget *>{RecordBtn, StopBtn, PlayBtn, ClearBtn, LoadBtn, OpenPackageBtn});

    connect(RecordButton, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            RecordButtonClick();
    });
    connect(SavedButton, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            SavedButtonClick();
    });
    connect(PackageButton, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            PackageButtonClick();
    });
    connect(RecordBtn, &QPushButton::clicked, this, &TVoiceStep::RecordBtnClick);
    connect(StopBtn, &QPushButton::clicked, this, &TVoiceStep::StopBtnClick);
    connect(PlayBtn, &QPushButton::clicked, this, &TVoiceStep::PlayBtnClick);
    connect(ClearBtn, &QPushButton::clicked, this, &TVoiceStep::ClearBtnClick);
    connect(LoadBtn, &QPushButton::clicked, this, &TVoiceStep::LoadBtnClick);
    connect(OpenPackageBtn, &QPushButton::clicked, this, &TVoiceStep::OpenPackageBtnClick);
    connect(Recorder, &TSoundRecorder::ModeChanged, this, &TVoiceStep::ShowRecorderMode);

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
    // One pixel narrower than the layout's, so that it ends inside the
    // panel's border instead of covering it.
    RecorderPanel->setGeometry(385, 40, 183, 56);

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

bool TVoiceStep::HoldsSavedVoice() const
{
    return Saved && Recorder->MediaPlayer()->IsOpen() &&
           Recorder->MediaPlayer()->FileName() == Saved->Copy->fileName();
}

bool TVoiceStep::KeepsSavedVoice() const
{
    // The recorder still holds the saved voice, and it would be encoded as
    // it was.
    return HoldsSavedVoice() && !EncodingChanges(Saved->Choices, Encoding->EncodingChoices()) &&
           Polish->Choices() == Saved->Polish;
}

void TVoiceStep::AddSettings(TPlayerSettings &settings) const
{
    settings.VoicePolish = Polish->Choices();
    if (KeepsSavedVoice())
        settings.KeptVoiceFile = Saved->Copy->fileName();
}

void TVoiceStep::ShowSaved(const TSavedPackage &package)
{
    // The recorder plays a copy: the package may be saved over, or moved,
    // while the wizard runs.
    auto saved = std::make_unique<TSavedVoice>();
    saved->Copy =
        std::make_unique<QTemporaryFile>(GetTempDir() + QStringLiteral("saved-voice-XXXXXX.mp3"));
    QFile voice(package.VoiceFile);
    if (!voice.open(QIODevice::ReadOnly) || !saved->Copy->open() ||
        saved->Copy->write(voice.readAll()) != voice.size() || !saved->Copy->flush())
        throw EVwaError(tr("Cannot read the voice of the player \"%1\": %2")
                            .arg(package.VoiceFile, voice.error() != QFileDevice::NoError
                                                        ? voice.errorString()
                                                        : saved->Copy->errorString()));
    saved->Copy->close();
    Recorder->LoadFile(saved->Copy->fileName());
    Saved = std::move(saved);
    SelectedVoiceFile = package.VoiceFile;
    Encoding->ShowChoices(package.Encoding);
    Saved->Choices = Encoding->EncodingChoices();
    // The package does not tell how its voice was polished: the boxes stay
    // as they are, and changing one makes the voice again from the saved one.
    Saved->Polish = Polish->Choices();
    Polish->VoiceChanged();
    PackageLabel->setText(tr("%1 saved voice, %2")
                              .arg(BracketedName(PackageLabel, package.Settings.ProjectName),
                                   LengthText(package.VoiceLengthMs)));
    PackageLabel->setToolTip(package.VoiceFile);
    CheckQuietly(PackageButton);
    SourceButton = PackageButton;
    ShowVoiceSourceControls();
}

QFileDialog *TVoiceStep::PackageDialog()
{
    if (!OpenPackage1)
        OpenPackage1 = new TPackageDialog(Context.Window);
    return OpenPackage1;
}

QString TVoiceStep::PackageDialogFolder() const
{
    const auto exists = [](const QString &folder) {
        return !folder.isEmpty() && QFileInfo(folder).isDir();
    };
    if (exists(Context.LastPackageFolder))
        return Context.LastPackageFolder;
    if (Context.ProjectFolder && exists(Context.ProjectFolder()))
        return Context.ProjectFolder();
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return exists(desktop) ? desktop : QDir::homePath();
}

void TVoiceStep::OpenPackageBtnClick()
{
    auto *dialog = static_cast<TPackageDialog *>(PackageDialog());
    // Where players are saved, never the program's working folder.
    dialog->setDirectory(PackageDialogFolder());
    if (dialog->exec() != QDialog::Accepted || dialog->Chosen().isEmpty())
        return;
    OpenSavedPackage(dialog->Chosen());
}

void TVoiceStep::OpenSavedPackage(const QString &path)
{
    // Read whole before anything changes: a package that cannot be read
    // leaves every step as it was.
    const TSavedPackage package = ReadPlayerPackage(path);
    if (Context.ShowSavedPackage)
        Context.ShowSavedPackage(package);
    else
        ShowSaved(package);
    Context.LastPackageFolder = QFileInfo(package.ProjectFolder).absoluteFilePath();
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
    OpenPackageBtn->setVisible(PackageButton->isChecked());
    PackageLabel->setVisible(PackageButton->isChecked());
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

void TVoiceStep::ShowRecorderMode()
{
    const TMPModes mode = Recorder->GetMode();
    const bool recording = mode == TMPModes::mpRecording;
    RecordBtn->setChecked(recording);
    // Red words while it records; the caption's width stays as it is.
    QPalette colours = RecordBtn->palette();
    colours.setColor(QPalette::ButtonText,
                     recording ? QColor(192, 0, 0)
                               : RecordBtn->parentWidget()->palette().color(QPalette::ButtonText));
    RecordBtn->setPalette(colours);
    PlayBtn->setChecked(mode == TMPModes::mpPlaying);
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
    FileNameLabel->setText(BracketedName(FileNameLabel, QFileInfo(SelectedVoiceFile).fileName()));
    FileNameLabel->setToolTip(SelectedVoiceFile);
    Polish->VoiceChanged();
}

// A saved player's voice is never lost by a switch: choosing the third
// source again brings it back. So no question is asked for it.
void TVoiceStep::RecordButtonClick()
{
    if (HoldsSoundToLose() && !HoldsSavedVoice()) {
        const QString text = tr("The audio file is already selected.\n%1\nAre you sure you want "
                                "to close it and to make new record?\n")
                                 .arg(QFileInfo(SelectedVoiceFile).fileName());
        if (QMessageBox::warning(Context.Window, tr("Audio file is selected"), text,
                                 QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok) {
            CheckQuietly(SourceButton);
            return;
        }
    }
    SourceButton = RecordButton;
    Recorder->NewRecording();
    Polish->VoiceChanged();
    SelectedVoiceFile.clear();
    FileNameLabel->setText(tr("Click \"Load\" to open a file"));
    FileNameLabel->setToolTip(QString());
    emit ShowAgain();
}

void TVoiceStep::SavedButtonClick()
{
    if (HoldsSoundToLose() && !HoldsSavedVoice() &&
        QMessageBox::warning(Context.Window, tr("Audio data will be losed"),
                             tr("You have recorded sound now.\nAre you sure you want "
                                "to delete this record?"),
                             QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok) {
        CheckQuietly(SourceButton);
        return;
    }
    SourceButton = SavedButton;
    Recorder->NewRecording();
    Polish->VoiceChanged();
    emit ShowAgain();
}

// The saved player's voice comes back when one was opened; otherwise the
// recorder waits, empty, for a player to be opened.
void TVoiceStep::PackageButtonClick()
{
    const bool held = HoldsSavedVoice();
    if (HoldsSoundToLose() && !held &&
        QMessageBox::warning(Context.Window, tr("Audio data will be losed"),
                             tr("You have recorded sound now.\nAre you sure you want "
                                "to delete this record?"),
                             QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok) {
        CheckQuietly(SourceButton);
        return;
    }
    SourceButton = PackageButton;
    if (Saved && !held)
        Recorder->LoadFile(Saved->Copy->fileName());
    else if (!Saved)
        Recorder->NewRecording();
    if (!held)
        Polish->VoiceChanged();
    emit ShowAgain();
}
