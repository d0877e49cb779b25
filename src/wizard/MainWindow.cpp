#include "wizard/MainWindow.h"

#include "audio/SndRec.h"
#include "package/PackageWriter.h"
#include "wizard/PreviewBrowser.h"
#include "wizard/FormControls.h"
#include "wizard/ProductInfo.h"
#include "wizard/StepPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>

namespace {

// The step table: the panels' captions, set when the window is created.
const char *const kSelectDeviceCaption = "Step 1. Record New Audio Or Use Existing Audio";
const char *const kSoundInputCaption = "Audio Recorder And Player";
const char *const kLoopCaption = "Step 2. Select Background Audio Loop";
const char *const kStyleCaption = "Step 3. Select Vantor Web Audio Player Style, Color And Size";
const char *const kAutoPlayCaption = "Step 4. Set Auto-Play And Auto-Send To URL Options";
const char *const kPreviewCaption = "Step 5. Preview Your Vantor Web Audio Player";
const char *const kProjectCaption = "Step 6. Select A Project Name And Save Vantor Web Audio Files";
const char *const kCompleteCaption = "Step 7. Vantor Web Audio Player Complete";

const char *const kNextCaption = "Next >";
const char *const kSaveAllCaption = "Save All >";

QString Tr(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace

TMainForm::TMainForm(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(743, 482);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);

    CreateStepPanels();
    CreateVoiceSourceControls();
    CreateNavigationButtons();
    CreateProjectControls();
    CreateCompleteReportControls();
    CreateEncodingChoices();
    CreateLoopControls();
    FormCreate();
}

TMainForm::~TMainForm()
{
    FormDestroy();
}

void TMainForm::CreateStepPanels()
{
    const QRect stepArea(168, 16, 569, 401);
    SelectDevicePanel = new TStepPanel(this, QStringLiteral("SelectDevicePanel"), 1);
    SelectDevicePanel->setGeometry(168, 16, 569, 185);
    Step1_SoundInput = new TStepPanel(this, QStringLiteral("Step1_SoundInput"), 1);
    Step1_SoundInput->setGeometry(168, 224, 569, 193);
    PanelForLoopAudio = new TStepPanel(this, QStringLiteral("PanelForLoopAudio"), 2);
    Step2_SelectButtonStyle = new TStepPanel(this, QStringLiteral("Step2_SelectButtonStyle"), 3);
    AutoPlayJumpURLPanel = new TStepPanel(this, QStringLiteral("AutoPlayJumpURLPanel"), 4);
    Step3_Panel = new TStepPanel(this, QStringLiteral("Step3_Panel"), 5);
    Step_4Panel = new TStepPanel(this, QStringLiteral("Step_4Panel"), 6);
    CompleteReportPanel = new TStepPanel(this, QStringLiteral("CompleteReportPanel"), 7);
    for (TStepPanel *panel : {PanelForLoopAudio, Step2_SelectButtonStyle, AutoPlayJumpURLPanel,
                              Step3_Panel, Step_4Panel, CompleteReportPanel})
        panel->setGeometry(stepArea);
}

void TMainForm::CreateNavigationButtons()
{
    BackButton = MakeButton(this, "BackButton", "< Back", QRect(502, 452, 75, 23));
    NextButton = MakeButton(this, "NextButton", kNextCaption, QRect(576, 452, 75, 23));
    CancelButton = MakeButton(this, "CancelButton", "Close", QRect(664, 452, 75, 23));
    connect(BackButton, &QPushButton::clicked, this, &TMainForm::BackButtonClick);
    connect(NextButton, &QPushButton::clicked, this, &TMainForm::NextButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &TMainForm::CancelButtonClick);
}

void TMainForm::CreateProjectControls()
{
    QFont bold = font();
    bold.setBold(true);
    MakeLabel(Step_4Panel, "Label4", "Select A Name For The Audio Player ( use no spaces ) :",
              QPoint(16, 40))
        ->setFont(bold);
    ProjectName = new QLineEdit(Step_4Panel);
    ProjectName->setObjectName(QStringLiteral("ProjectName"));
    ProjectName->setGeometry(16, 56, 153, 22);
    MakeLabel(Step_4Panel, "Label5", "Select An Existing/New Folder To Save The Audio Player Files:",
              QPoint(16, 96))
        ->setFont(bold);
    ProjectFolder = new QLineEdit(Step_4Panel);
    ProjectFolder->setObjectName(QStringLiteral("ProjectFolder"));
    ProjectFolder->setGeometry(16, 112, 401, 22);
}

void TMainForm::CreateCompleteReportControls()
{
    QWidget *panel = CompleteReportPanel;
    OpenProjectFolder = MakeButton(panel, "OpenProjectFolder",
                                   "Open Folder Containing Your Vantor Web Audio Player",
                                   QRect(120, 32, 321, 25));
    StartNew = MakeButton(panel, "StartNew", "Start Over And Create A New Vantor Web Audio Player",
                          QRect(120, 64, 321, 25));
    ExitApp = MakeButton(panel, "ExitApp", "Exit And Close The Vantor Web Audio Application",
                         QRect(120, 96, 321, 25));
    Label1 = MakeLabel(panel, "Label1", "Vantor Web Audio HTML Player Code:", QPoint(168, 128));
    Label22 = MakeLabel(panel, "Label22",
                        "Copy and paste this HTML code into a new, or an existing HTML document.",
                        QPoint(40, 152));
    Label17 = MakeLabel(panel, "Label17",
                        "Upload the HTML file, and the entire project folder to your web server.",
                        QPoint(64, 172));
    Label6 = MakeLabel(panel, "Label6",
                       "( This player code has been saved into an example .HTML file )",
                       QPoint(88, 192));
    CopyTextButton = MakeButton(panel, "CopyTextButton", "Copy HTML", QRect(484, 202, 75, 23));
    Memo1 = new QPlainTextEdit(panel);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(8, 232, 553, 161);
    QFont courier(QStringLiteral("Courier New"));
    courier.setPixelSize(13);
    Memo1->setFont(courier);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    connect(OpenProjectFolder, &QPushButton::clicked, this, &TMainForm::OpenProjectFolderClick);
    connect(StartNew, &QPushButton::clicked, this, &TMainForm::StartNewClick);
    connect(ExitApp, &QPushButton::clicked, this, &TMainForm::ExitAppClick);
    connect(CopyTextButton, &QPushButton::clicked, this, &TMainForm::CopyTextButtonClick);
}

// Window creation, in the order the wizard depends on.
void TMainForm::FormCreate()
{
    PanelColor = QColor(245, 245, 245);

    QApplication::setApplicationDisplayName(Tr(kProductTitle));
    setWindowTitle(Tr(kProductTitle));
    CenterForm(this);

    // Step 1: the recorder in its panel, the level display below it.
    CreateRecorder();

    StepCount = 7;
    for (QFrame *group : {Panel2, Panel3, Panel4})
        group->setFrameShape(QFrame::NoFrame);

    ProjectName->setText(QStringLiteral("Project1"));
    ProjectFolder->setText(
        QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) +
                                 QStringLiteral("/Vantor Web Audio")));

    BitRateChange();

    // Step 2: the more-loops button's caption.
    LoadLoopFile->setText(QStringLiteral("Add More Loops..."));

    StepIndex = -1;
    ShowStep(1);

    // Step 2: no loop chosen yet; the list filled; the loop switched off,
    // which disables its controls.
    SelectedLoopIndex = -1;
    FillLoopList();
    UseBGLoop->setChecked(false);

    PackageFiles.clear();

    const std::pair<TStepPanel *, const char *> captions[] = {
        {SelectDevicePanel, kSelectDeviceCaption}, {Step1_SoundInput, kSoundInputCaption},
        {PanelForLoopAudio, kLoopCaption},         {Step2_SelectButtonStyle, kStyleCaption},
        {AutoPlayJumpURLPanel, kAutoPlayCaption},  {Step3_Panel, kPreviewCaption},
        {Step_4Panel, kProjectCaption},            {CompleteReportPanel, kCompleteCaption},
    };
    for (const auto &[panel, caption] : captions) {
        panel->SetBodyColor(PanelColor);
        panel->SetCaption(Tr(caption));
    }
}

void TMainForm::CenterForm(QWidget *form)
{
    const QScreen *screen = form->screen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    form->move(area.width() / 2 - form->width() / 2, area.height() / 2 - form->height() / 2);
}

void TMainForm::ShowStep(int N)
{
    Recorder->StopPlayer();

    if (N != CurrentStep()) {
        StepIndex = N - 1;
        // Only the window's direct children are switched, by their tag.
        QList<QWidget *> tagged;
        for (QObject *child : children()) {
            auto *control = qobject_cast<QWidget *>(child);
            if (control && TagOf(control) != 0)
                tagged << control;
        }
        for (QWidget *control : tagged)
            control->hide();
        for (QWidget *control : tagged)
            control->setVisible(TagOf(control) == N);
        BackButton->setVisible(N != 1);
        NextButton->setVisible(N != StepCount);
    }

    // Entry actions, also when N is the step already shown.
    if (N == 1)
        ShowVoiceSourceControls();
    if (N != 2)
        StopLoopClick(); // leaving the loop step ends its audition
    if (N == 5) {
        WritePlayerPackage(PreviewFolder(), false);
        ShowFullPreview();
    }
    NextButton->setText(Tr(N == 6 ? kSaveAllCaption : kNextCaption));
    if (N == 7)
        SaveProjectFiles();
    if (N == 1 || N == 2 || N == 4 || N == 5 || N == 7)
        NextButton->setEnabled(true);
}

TPreviewBrowser *TMainForm::FullPreviewBrowser()
{
    if (!PreviewBrowser) {
        PreviewBrowser = CreatePreviewBrowser(Step3_Panel);
        PreviewBrowser->setObjectName(QStringLiteral("FullPreviewBrowser"));
        PreviewBrowser->setGeometry(16, 40, 537, 345);
        PreviewBrowser->show();
    }
    return PreviewBrowser;
}

void TMainForm::BackButtonClick()
{
    ShowStep(CurrentStep() - 1);
}

void TMainForm::NextButtonClick()
{
    ShowStep(CurrentStep() + 1);
}

void TMainForm::CancelButtonClick()
{
    close();
}

void TMainForm::OpenProjectFolderClick()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(ProjectFolder->text()));
}

void TMainForm::StartNewClick()
{
    ShowStep(1);
}

void TMainForm::ExitAppClick()
{
    close();
}

void TMainForm::CopyTextButtonClick()
{
    Memo1->selectAll();
    Memo1->copy();
}
