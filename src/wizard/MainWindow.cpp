#include "wizard/MainWindow.h"

#include "common/ProductInfo.h"
#include "common/VwaError.h"
#include "package/PackageWriter.h"
#include "wizard/Big_DPI_Fix.h"
#include "wizard/steps/CompleteStep.h"
#include "wizard/steps/FormControls.h"
#include "wizard/steps/LoopStep.h"
#include "wizard/steps/OptionsStep.h"
#include "wizard/steps/PreviewStep.h"
#include "wizard/steps/ProjectStep.h"
#include "wizard/steps/StepPanel.h"
#include "wizard/steps/StyleStep.h"
#include "wizard/steps/VoiceStep.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>

TMainForm::TMainForm(QWidget *parent, TStepCreation creation) : QWidget(parent), Context(this)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(743, 482);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);
    FormCreate(creation);
}

TMainForm::~TMainForm()
{
    FormDestroy();
}

// Window creation: the frame, step 1 and the navigation, then the other
// steps in their order, each making its own panels and controls (or, made
// after the first paint, when the window has painted), then step 1 shown.
void TMainForm::FormCreate(TStepCreation creation)
{
    Context.PanelColor = QColor(245, 245, 245);
    try {
        LoadBranding(ProgramBranding, Pictures);
    } catch (const EVwaError &) {
        // The window goes on without the pictures that did not load.
    }
    QApplication::setApplicationDisplayName(ProgramBranding.Title);
    setWindowTitle(ProgramBranding.Title);
    CreateBrandingControls();
    CenterForm(this);

    Context.PlayerSettings = [this] { return PlayerSettings(); };
    Context.ShowSavedPackage = [this](const TSavedPackage &package) {
        CreateRemainingSteps();
        for (TWizardStep *step : Steps)
            step->ShowSaved(package);
        UpdateNavigation();
    };
    CreateNavigationButtons();
    AddStep(new TVoiceStep(Context));
    const TglSmallFontsDefence fontFix(this);
    if (creation == TStepCreation::AllAtOnce)
        CreateRemainingSteps();
    else
        PendingSteps = true;
    StepIndex = -1;
    ShowStep(1);
}

void TMainForm::CreateRemainingSteps()
{
    if (Steps.size() == std::size_t(kStepCount))
        return;
    // A step that could not be made (a built-in picture missing from a
    // broken installation) is not tried again: what needs the steps is
    // told the same fault each time, and the user stays on step 1.
    if (!StepsProblem.isEmpty())
        throw EVwaError(StepsProblem);
    PendingSteps = false;
    try {
        AddStep(new TLoopStep(Context));
        AddStep(new TStyleStep(Context));
        AddStep(new TOptionsStep(Context));
        AddStep(new TPreviewStep(Context));
        auto *project = new TProjectStep(Context);
        AddStep(project);
        Context.ProjectFolder = [project] { return project->ProjectFolderText(); };
        auto *complete = new TCompleteStep(Context, *project);
        AddStep(complete);
        connect(complete, &TCompleteStep::StartOverRequested, this, [this] { ShowStep(1); });
        connect(complete, &TCompleteStep::ExitRequested, this, &QWidget::close);
    } catch (const EVwaError &e) {
        StepsProblem = e.Message();
        throw;
    }
    if (StepIndex >= 0)
        UpdateNavigation();
}

void TMainForm::AddStep(TWizardStep *step)
{
    Steps.push_back(step);
    connect(step, &TWizardStep::NavigationChanged, this, [this, step] {
        if (step->Number() == CurrentStep())
            UpdateNavigation();
    });
    connect(step, &TWizardStep::ShowAgain, this, [this, step] { ShowStep(step->Number()); });
    for (TStepPanel *panel : step->Panels()) {
        StyleStepPanel(panel, Context.PanelColor);
        const TglSmallFontsDefence fontFix(panel);
        panel->setVisible(step->Number() == CurrentStep());
    }
}

// The logo and the three hidden labels below the steps, of which only the
// web address is used: the logo opens it.
void TMainForm::CreateBrandingControls()
{
    const QString texts[] = {ProgramBranding.NoticeLine, ProgramBranding.WebAddress,
                             ProgramBranding.RightsNotice};
    const char *names[] = {"NoticeLabel", "Link", "RightsLabel"};
    for (int i = 0; i < 3; ++i) {
        auto *label = new QLabel(texts[i], this);
        label->setObjectName(QLatin1String(names[i]));
        label->setGeometry(191 + (kStepArea.width() - 360) / 2, 424 + 12 * i, 360, 13);
        label->setAlignment(Qt::AlignCenter);
        label->hide();
        if (i == 1)
            Link = label;
    }
    auto *logo = new TLogoPaintBox(this, &Pictures.LogoPicture);
    connect(logo, &TLogoPaintBox::Clicked, this, &TMainForm::LogoPaintBoxClick);
}

void TMainForm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PaintWindowPictures(painter, Pictures);
    // The window is on screen: the other steps are made next.
    if (PendingSteps) {
        PendingSteps = false;
        QTimer::singleShot(0, this, &TMainForm::CreateRemainingSteps);
    }
}

void TMainForm::LinkClick(QLabel *sender)
{
    // A browser that cannot be opened is not reported.
    QDesktopServices::openUrl(QUrl(sender->text()));
}

void TMainForm::LogoPaintBoxClick()
{
    LinkClick(Link);
}

// The exit clean-up: the last preview package goes, with the page the
// preview showed it on.
void TMainForm::FormDestroy()
{
    if (!Context.HasPackageWriter())
        return;
    if (Steps.size() == std::size_t(kStepCount))
        if (const QString page = StepOf<TPreviewStep>()->PreviewPagePath(); !page.isEmpty())
            QFile::remove(page);
    try {
        Context.PackageWriter().DeletePackageFiles(PreviewFolder());
    } catch (const EVwaError &) {
        // Without a temporary folder there is no preview to remove.
    }
}

void TMainForm::CreateNavigationButtons()
{
    BackButton = MakeButton(this, "BackButton", tr("< &Back"), QRect(502, 452, 75, 23));
    NextButton = MakeButton(this, "NextButton", tr("Next >"), QRect(576, 452, 75, 23));
    CancelButton = MakeButton(this, "CancelButton", tr("&Close"), QRect(664, 452, 75, 23));
    connect(BackButton, &QPushButton::clicked, this, &TMainForm::BackButtonClick);
    connect(NextButton, &QPushButton::clicked, this, &TMainForm::NextButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &TMainForm::CancelButtonClick);
}

TPlayerSettings TMainForm::PlayerSettings()
{
    CreateRemainingSteps();
    // Every value starts as the start value of its control; each step puts
    // in the values of the controls it has.
    TPlayerSettings settings;
    for (const TWizardStep *step : Steps)
        step->AddSettings(settings);
    return settings;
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
    if (N != 1)
        CreateRemainingSteps();
    TWizardStep *step = Steps.at(std::size_t(N - 1));
    // The steps left behind stop what they play, and the new step's entry
    // action runs, before anything on screen changes: what fails there
    // leaves the user on the step they were on.
    for (TWizardStep *other : Steps)
        if (other != step)
            other->Leave();
    step->Enter();
    // Entering the last step has saved the package there.
    if (N == kStepCount && Context.ProjectFolder)
        Context.LastPackageFolder = Context.ProjectFolder();

    const TStepRow &row = StepRow(N);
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
        BackButton->setVisible(row.BackShown);
        NextButton->setVisible(row.NextShown);
        for (TWizardStep *each : Steps)
            each->SetCurrent(each == step);
    }
    NextButton->setText(row.NextCaption);
    UpdateNavigation();
}

void TMainForm::UpdateNavigation()
{
    TStepFacts facts;
    for (const TWizardStep *step : Steps)
        step->AddFacts(facts);
    NextButton->setEnabled(MayGoNext(CurrentStep(), facts));
    BackButton->setEnabled(MayGoBack(CurrentStep(), facts));
}

void TMainForm::BackButtonClick()
{
    ShowStep(CurrentStep() - 1);
}

void TMainForm::NextButtonClick()
{
    CreateRemainingSteps();
    TStepFacts facts;
    for (const TWizardStep *step : Steps)
        step->AddFacts(facts);
    if (const QString problem = GoNextProblem(CurrentStep(), facts); !problem.isEmpty())
        throw EVwaError(problem);
    for (TWizardStep *step : Steps)
        if (step->Number() == CurrentStep() && step->RemindsBeforeNext())
            return;
    ShowStep(CurrentStep() + 1);
}

void TMainForm::CancelButtonClick()
{
    close();
}
