#pragma once

#include "controls/SelectColorControl.h"
#include "wizard/steps/WizardStep.h"

class QColorDialog;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QSpinBox;
class TColorSwatch;
class TImageSelector;
class TStylePreview;

// Step 3: the player's look. One of six designs in the design picker, one
// or three buttons, a width and height that keep the proportions of the
// design and button count, and a colour from the palette picker, as hex text
// or from the colour dialog. While the step is shown every change writes the
// design-only package into the preview folder and hands its movie to the
// live preview, at exactly the chosen size.
//
// The palette picture is read at start; missing or unreadable, the step
// says so once the window runs and works without the picker (the colour can
// still be typed or chosen in the dialog).
class TStyleStep : public TWizardStep
{
    Q_OBJECT
  public:
    explicit TStyleStep(TWizardContext &context, const QString &paletteFile = PaletteFilePath());

    void Enter() override;
    void AddFacts(TStepFacts &facts) const override;
    void AddSettings(TPlayerSettings &settings) const override;
    void ShowSaved(const TSavedPackage &package) override;

    // The handlers of the step's controls.
    void DesignSelectorChange();
    void SpinEditChange(QSpinBox *sender);
    void ButtonCountChange();
    void ColorSelectorChange();
    void HexColorChange();
    void ShowColorPanelClick();
    // Writes the design-only package and shows it, once the handlers of the
    // change have run and while the step is shown; nothing while the hex
    // text is not a colour.
    void UpdateStylePreview();

    // The live preview; its web view is made by the first refresh.
    TStylePreview *Preview() const { return ShockwaveFlash1; }
    // Why the palette picker is missing; empty when it is there.
    QString PaletteProblem() const { return PaletteError; }
    // The colour dialog, made when first opened.
    QColorDialog *ColorDialog() const { return ColorDialog1; }

  protected:
    // The window's first show presets the colour.
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void CreateColorControls(const QString &paletteFile);
    void LoadDesignPictures();
    // The design picker shows the designs in the player's colour.
    void ShowDesignsInColor(TColor color);
    void FormShow();
    bool StyleValid() const;
    void RefreshPreview();
    QSize NativeSize() const;
    // Says beside the size when it makes the buttons smaller than visitors
    // can easily hit (24 x 24 pixels); hidden otherwise.
    void UpdateButtonSizeNote();

    TStepPanel *Step2_SelectButtonStyle;
    TImageSelector *DesignSelector;
    QLabel *DesignCaption;
    TStylePreview *ShockwaveFlash1;
    QComboBox *ButtonCount;
    QLabel *Label23;
    QSpinBox *WidthEdit;
    QLabel *Label24;
    QSpinBox *HeightEdit;
    QLabel *ButtonSizeNote;
    QFrame *ColorSelectorPanel = nullptr;
    TAdvColorSelector *ColorSelector = nullptr; // none when the palette is missing
    QLabel *ColorCaption = nullptr;
    QLabel *Label13;
    QLineEdit *HexColor;
    TColorSwatch *ShowColorPanel;
    QColorDialog *ColorDialog1 = nullptr;
    QColor DialogColor{Qt::black}; // the colour last confirmed in the dialog
    QString PaletteError;
    bool PreviewQueued = false;
};
