#include "wizard/steps/OptionsStep.h"

TOptionsStep::TOptionsStep(TWizardContext &context) : TWizardStep(context, 4)
{
    AutoPlayJumpURLPanel = AddPanel("AutoPlayJumpURLPanel", kStepArea);
}
