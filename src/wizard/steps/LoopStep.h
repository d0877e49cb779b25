#pragma once

#include "wizard/steps/WizardStep.h"

#include <QIcon>

class QCheckBox;
class QLabel;
class TAuditionPlayer;
class QPushButton;
class QSlider;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;

// Step 2: the background loop under the voice. The list of the built-in
// loops with their playing times, the loop's volumes, times and fades, and
// an audition of the chosen loop, which stops when another step is shown.
// A reopened package's loop that is none of the built-in ones is listed
// after them as the package's own.
class TLoopStep : public TWizardStep
{
    Q_OBJECT
  public:
    explicit TLoopStep(TWizardContext &context);

    void Leave() override;
    void AddSettings(TPlayerSettings &settings) const override;
    void ShowSaved(const TSavedPackage &package) override;

    // The chosen built-in loop, 0 to 11, kOwnLoopIndex for a reopened
    // package's own loop, or -1 when none is chosen.
    int SelectedLoopIndex = -1;
    // The page that offers more loops.
    QString MoreLoopsAddress;

    // The handlers of the step's buttons.
    void PlayStopLoopClick();
    void StopLoopClick();

  private:
    void FillLoopList();
    void BuiltInSoundsListViewSelectItem(QTreeWidgetItem *Item, bool Selected);
    void UseBGLoopClick();
    void ChooseLoopOnTicking();
    void LoadLoopFileClick();
    void CreateLoopTest();

    TStepPanel *PanelForLoopAudio;
    QCheckBox *UseBGLoop;
    QTreeWidget *BuiltInSoundsListView;
    QIcon ImageList1; // the one picture every row of the list shows
    QLabel *Label9;
    QSlider *StartLoopVol;
    QLabel *StartLoopVolValue; // its value, in per cent
    QLabel *Label11;
    QLabel *Label7;
    QSpinBox *LeadTime;
    QLabel *Label14;
    QLabel *Label20;
    QSlider *BGLoopVol;
    QLabel *BGLoopVolValue;
    QLabel *Label27;
    QLabel *Label15;
    QSpinBox *EndTime;
    QLabel *Label21;
    QCheckBox *FadeUp;
    QCheckBox *FadeOut;
    QLabel *SelectedLoop;
    QPushButton *PlayStopLoop;
    QPushButton *StopLoop;
    QPushButton *LoadLoopFile;
    TAuditionPlayer *LoopTest = nullptr; // made at the first audition, owned by the step
    QByteArray OwnLoop;                  // the reopened package's own loop, listed last
};
