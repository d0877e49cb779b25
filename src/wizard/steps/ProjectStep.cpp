#include "wizard/steps/ProjectStep.h"

#include "wizard/steps/FormControls.h"
#include "wizard/steps/StepPanel.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>

TProjectStep::TProjectStep(TWizardContext &context) : TWizardStep(context, 6)
{
    Step_4Panel = AddPanel("Step_4Panel", kStepArea);
    QFont bold = Step_4Panel->font();
    bold.setBold(true);
    MakeLabel(Step_4Panel, "Label4",
              "Select A Name For The Audio Player ( use no spaces ) :", QPoint(16, 40))
        ->setFont(bold);
    ProjectName = new QLineEdit(Step_4Panel);
    ProjectName->setObjectName(QStringLiteral("ProjectName"));
    ProjectName->setGeometry(16, 56, 153, 22);
    MakeLabel(Step_4Panel, "Label5",
              "Select An Existing/New Folder To Save The Audio Player Files:", QPoint(16, 96))
        ->setFont(bold);
    ProjectFolder = new QLineEdit(Step_4Panel);
    ProjectFolder->setObjectName(QStringLiteral("ProjectFolder"));
    ProjectFolder->setGeometry(16, 112, 401, 22);

    ProjectName->setText(QStringLiteral("Project1"));
    ProjectFolder->setText(
        QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) +
                                 QStringLiteral("/Vantor Web Audio")));
}

void TProjectStep::AddSettings(TPlayerSettings &settings) const
{
    settings.ProjectName = ProjectName->text();
}

QString TProjectStep::ProjectFolderText() const
{
    return ProjectFolder->text();
}
