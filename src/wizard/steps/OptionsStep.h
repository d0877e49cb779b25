#pragma once

#include "wizard/steps/WizardStep.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TPreviewBrowser;

// Step 4: whether the player starts by itself when the page opens, and an
// address the visitor is sent to when the message ends, which the user can
// try in a browser on the step. The address is not checked: the player
// sends the visitor to whatever is typed. The browser opens only web
// addresses (http and https) and says why when a page does not open.
// A box below takes what the message says, for visitors who cannot hear
// it; the first time Next is pressed with it empty, the step stays and
// says kindly what a transcript does (Next again goes on without one).
class TOptionsStep : public TWizardStep
{
    Q_OBJECT
  public:
    explicit TOptionsStep(TWizardContext &context);

    void AddSettings(TPlayerSettings &settings) const override;
    bool RemindsBeforeNext() override;

    // The step's browser, made the first time it is needed.
    TPreviewBrowser *CheckJumpURLBrowser();

    // The handlers of the step's controls.
    void UseJumpURLClick();
    void CheckPageClick();

  private:
    void ShowMessage(const QString &title, const QString &text);

    TStepPanel *AutoPlayJumpURLPanel;
    QCheckBox *AutoPlay;
    QCheckBox *UseJumpURL;
    QLineEdit *JumpURLEdit;
    QPushButton *CheckPage;
    QLabel *TranscriptLabel;
    QPlainTextEdit *TranscriptEdit;
    QLabel *TranscriptNote; // the reminder, shown once
    bool Reminded = false;
    QFrame *Panel1;
    TPreviewBrowser *Browser = nullptr;
    QString Requested; // the address last asked for, as typed
};
