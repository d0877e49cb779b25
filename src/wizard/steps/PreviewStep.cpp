#include "wizard/steps/PreviewStep.h"

#include "package/PackageWriter.h"
#include "wizard/steps/PreviewBrowser.h"
#include "wizard/steps/StepPanel.h"

#include <QUrl>

TPreviewStep::TPreviewStep(TWizardContext &context) : TWizardStep(context, 5)
{
    Step3_Panel = AddPanel("Step3_Panel", kStepArea);
}

void TPreviewStep::Enter()
{
    Context.PackageWriter().WritePlayerPackage(Context.PlayerSettings(), PreviewFolder(), false);
    FullPreviewBrowser()->Navigate(QUrl::fromLocalFile(Context.SamplePagePath));
}

TPreviewBrowser *TPreviewStep::FullPreviewBrowser()
{
    if (!PreviewBrowser) {
        PreviewBrowser = CreatePreviewBrowser(Step3_Panel);
        PreviewBrowser->setObjectName(QStringLiteral("FullPreviewBrowser"));
        PreviewBrowser->setGeometry(16, 40, 537, 345);
        PreviewBrowser->show();
    }
    return PreviewBrowser;
}
