#include "wizard/steps/CompleteStep.h"

#include "package/PackageFile.h"
#include "package/PackageWriter.h"
#include "wizard/steps/FormControls.h"
#include "wizard/steps/ProjectStep.h"
#include "wizard/steps/PublishDialog.h"
#include "wizard/steps/StepPanel.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QUrl>

TCompleteStep::TCompleteStep(TWizardContext &context, const TProjectStep &project)
    : TWizardStep(context, 7), Project(project)
{
    QWidget *panel = CompleteReportPanel = AddPanel("CompleteReportPanel", kStepArea);
    OpenProjectFolder = MakeButton(panel, "OpenProjectFolder",
                                   tr("&Open Folder Containing Your Vantor Web Audio Player"),
                                   QRect(16, 32, 321, 25));
    StartNew =
        MakeButton(panel, "StartNew", tr("&Start Over And Create A New Vantor Web Audio Player"),
                   QRect(16, 64, 321, 25));
    ExitApp = MakeButton(panel, "ExitApp", tr("&Exit And Close The Vantor Web Audio Application"),
                         QRect(16, 96, 321, 25));
    // The step's next move for most owners: beside the three, as tall as they.
    Publish = MakeButton(panel, "Publish", tr("&Put it on my website..."), QRect(345, 32, 216, 89));
    Label1 =
        MakeLabel(panel, "Label1", tr("&Vantor Web Audio HTML Player Code:"), QPoint(168, 128));
    Label22 =
        MakeLabel(panel, "Label22",
                  tr("Copy and paste this HTML code into a new, or an existing HTML document."),
                  QPoint(40, 152));
    Label17 =
        MakeLabel(panel, "Label17",
                  tr("Upload the HTML file, and the entire project folder to your web server."),
                  QPoint(64, 172));
    Label6 = MakeLabel(panel, "Label6",
                       tr("( This player code has been saved into an example .HTML file )"),
                       QPoint(88, 192));
    CopyTextButton = MakeButton(panel, "CopyTextButton", tr("Copy &HTML"), QRect(484, 202, 75, 23));
    Memo1 = new QPlainTextEdit(panel);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(8, 232, 553, 161);
    // Tab goes on to the next control, as in a dialog.
    Memo1->setTabChangesFocus(true);
    Label1->setBuddy(Memo1);
    QFont courier(QStringLiteral("Courier New"));
    courier.setPixelSize(13);
    Memo1->setFont(courier);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    SetTabOrder({OpenProjectFolder, StartNew, ExitApp, Publish, CopyTextButton, Memo1});

    connect(OpenProjectFolder, &QPushButton::clicked, this, &TCompleteStep::OpenProjectFolderClick);
    connect(StartNew, &QPushButton::clicked, this, &TCompleteStep::StartNewClick);
    connect(ExitApp, &QPushButton::clicked, this, &TCompleteStep::ExitAppClick);
    connect(CopyTextButton, &QPushButton::clicked, this, &TCompleteStep::CopyTextButtonClick);
    connect(Publish, &QPushButton::clicked, this, &TCompleteStep::PublishClick);

    Context.Services.ShowScriptTag = [this](const QString &tag) { ShowScriptTag(tag); };
}

void TCompleteStep::Enter()
{
    Context.PackageWriter().SaveProjectFiles(Context.PlayerSettings(), Project.ProjectFolderText());
}

void TCompleteStep::ShowScriptTag(const QString &tag)
{
    // The user may have scrolled the long line to copy a part of it.
    const int scrolled = Memo1->horizontalScrollBar()->value();
    Memo1->setPlainText(tag + QLatin1Char('\n'));
    Memo1->horizontalScrollBar()->setValue(scrolled);
}

void TCompleteStep::OpenProjectFolderClick()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(Project.ProjectFolderText()));
}

void TCompleteStep::StartNewClick()
{
    emit StartOverRequested();
}

void TCompleteStep::ExitAppClick()
{
    emit ExitRequested();
}

void TCompleteStep::CopyTextButtonClick()
{
    Memo1->selectAll();
    Memo1->copy();
}

void TCompleteStep::PublishClick()
{
    const QString package =
        JoinPath(Project.ProjectFolderText(), Context.PlayerSettings().ProjectName);
    TPublishDialog dialog(package, QString(), Context.Window);
    dialog.exec();
}
