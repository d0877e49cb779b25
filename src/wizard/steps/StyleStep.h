#pragma once

#include "wizard/steps/WizardStep.h"

// Step 3: the player's design, colour, size and buttons, with a live
// preview. Until its controls are made, every package gets the start values
// of the settings (design 1, three buttons, white, 150 x 60).
class TStyleStep : public TWizardStep
{
    Q_OBJECT
  public:
    explicit TStyleStep(TWizardContext &context);

  private:
    TStepPanel *Step2_SelectButtonStyle;
};
