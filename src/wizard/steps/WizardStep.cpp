/*
 * Makes the shared package writer on first demand and builds each step's panels, tagged with its
 * number.
 */
#include "wizard/steps/WizardStep.h"

#include "flow/WizardFlow.h"
#include "wizard/steps/StepPanel.h"

TPackageWriter &TWizardContext::PackageWriter()
{
    if (!Writer)
        Writer = std::make_unique<TPackageWriter>(PackageFiles, SamplePagePath, Services);
    return *Writer;
}

// The window, as QObject parent, deletes the step.
TWizardStep::TWizardStep(TWizardContext &context, int number)
    : QObject(context.Window), Context(context), StepNumber(number)
{
}

TStepPanel *TWizardStep::AddPanel(const char *name, QRect bounds)
{
    auto *panel = new TStepPanel(Context.Window, QLatin1String(name), StepNumber);
    panel->setGeometry(bounds);
    panel->SetBodyColor(Context.PanelColor);
    // The new panel is not yet in StepPanels, so the count is its caption index: a second panel
    // takes captions.at(1).
    const QStringList captions = StepRow(StepNumber).PanelCaptions;
    if (StepPanels.size() < captions.size())
        panel->SetCaption(captions.at(StepPanels.size()));
    StepPanels << panel;
    return panel;
}
