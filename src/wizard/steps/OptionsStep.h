#pragma once

#include "wizard/steps/WizardStep.h"

// Step 4: whether the player starts by itself, and the address the visitor
// is sent to when the message ends. Until its controls are made, packages
// get the start values (no auto-play, no address).
class TOptionsStep : public TWizardStep
{
    Q_OBJECT
  public:
    explicit TOptionsStep(TWizardContext &context);

  private:
    TStepPanel *AutoPlayJumpURLPanel;
};
