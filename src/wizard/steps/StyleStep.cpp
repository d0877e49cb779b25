#include "wizard/steps/StyleStep.h"

TStyleStep::TStyleStep(TWizardContext &context) : TWizardStep(context, 3)
{
    Step2_SelectButtonStyle = AddPanel("Step2_SelectButtonStyle", kStepArea);
}
