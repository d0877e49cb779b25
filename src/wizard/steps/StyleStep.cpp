#include "wizard/steps/StyleStep.h"

#include "common/VwaError.h"
#include "controls/SelectImageControl.h"
#include "designs/PreviewPainter.h"
#include "package/ColorText.h"
#include "package/DesignTable.h"
#include "package/PackageReader.h"
#include "package/PackageWriter.h"
#include "wizard/steps/Application.h"
#include "wizard/steps/FormControls.h"
#include "wizard/steps/StepPanel.h"
#include "wizard/steps/StylePreview.h"

#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <qdrawutil.h>
#include <utility>

// The colour swatch beside the hex text: the player's colour, in a panel
// with a lowered outer and a raised inner bevel; a click opens the colour
// dialog.
class TColorSwatch : public QFrame
{
  public:
    explicit TColorSwatch(QWidget *parent) : QFrame(parent)
    {
        setObjectName(QStringLiteral("ShowColorPanel"));
        setCursor(Qt::PointingHandCursor);
        // Reached with Tab; Space or Enter open the colour dialog.
        setFocusPolicy(Qt::StrongFocus);
        SetColor(0xFFFFFF);
    }

    TColor Color() const { return Value; }
    void SetColor(TColor color)
    {
        Value = color;
        QPalette pal = palette();
        pal.setColor(QPalette::Window, ToQColor(color));
        setPalette(pal);
        update();
    }

    std::function<void()> OnClick;

  protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const int key = event->key();
        if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && OnClick)
            OnClick();
        else
            QFrame::keyPressEvent(event);
    }
    void focusInEvent(QFocusEvent *event) override
    {
        QFrame::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        QFrame::focusOutEvent(event);
        update();
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QPalette bevels(QColor(245, 245, 245));
        const QBrush fill(ToQColor(Value));
        qDrawShadePanel(&p, rect(), bevels, true, 1, nullptr);
        qDrawShadePanel(&p, rect().adjusted(1, 1, -1, -1), bevels, false, 1, &fill);
        if (hasFocus()) {
            // The keyboard is here: a dotted outline inside the bevels.
            p.setPen(QPen(Qt::black, 1, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(rect().adjusted(3, 3, -4, -4));
        }
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        QFrame::mouseReleaseEvent(event);
        if (OnClick && event->button() == Qt::LeftButton &&
            rect().contains(event->position().toPoint()))
            OnClick();
    }

  private:
    TColor Value = 0xFFFFFF;
};

namespace
{

// Where the preview lies in the panel, and its size before the first one.
constexpr QPoint kPreviewOrigin{16, 208};

QSpinBox *MakeSpinEdit(QWidget *parent, const char *name, QRect bounds, int minimum, int value)
{
    auto *edit = new QSpinBox(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(bounds);
    edit->setRange(minimum, kMaxPlayerSize);
    edit->setValue(value);
    return edit;
}

QFont SansSerif13()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(13);
    return font;
}

} // namespace

TStyleStep::TStyleStep(TWizardContext &context, const QString &paletteFile)
    : TWizardStep(context, 3)
{
    QWidget *panel = Step2_SelectButtonStyle = AddPanel("Step2_SelectButtonStyle", kStepArea);

    // The live preview first: it lies behind everything else of the panel.
    ShockwaveFlash1 = new TStylePreview(panel, kPreviewOrigin, Context.PanelColor);

    ButtonCount = new QComboBox(panel);
    ButtonCount->setObjectName(QStringLiteral("ButtonCount"));
    ButtonCount->addItems({tr("1  Button"), tr("3  Buttons")});
    ButtonCount->setGeometry(16, 364, 121, ButtonCount->sizeHint().height());
    ButtonCount->setCurrentIndex(1);

    const QFont editFont = SansSerif13();
    Label23 = MakeLabel(panel, "Label23", tr("&Width:"), QPoint(157, 366));
    WidthEdit = MakeSpinEdit(panel, "WidthEdit", QRect(192, 360, 49, 26), kMinPlayerWidth, 150);
    Label24 = MakeLabel(panel, "Label24", tr("&Height:"), QPoint(250, 366));
    HeightEdit = MakeSpinEdit(panel, "HeightEdit", QRect(288, 360, 49, 26), kMinPlayerHeight, 50);
    ButtonSizeNote = MakeLabel(panel, "ButtonSizeNote", "", QPoint(157, 388));
    ButtonSizeNote->setStyleSheet(QStringLiteral("color: #b00000"));
    ButtonSizeNote->hide();
    for (QSpinBox *edit : {WidthEdit, HeightEdit}) {
        edit->setFont(editFont);
        // The layout's edits are narrow: the arrows sit beside the digits.
        edit->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    }

    CreateColorControls(paletteFile);

    DesignSelector = new TImageSelector(panel);
    DesignSelector->setObjectName(QStringLiteral("DesignSelector"));
    DesignSelector->setAccessibleName(tr("Player design"));
    // Under its caption: 8 pixels lower and shorter than the layout's
    // picker, which left no room for one.
    DesignSelector->setGeometry(16, 40, 536, 156);
    DesignCaption = MakeLabel(panel, "DesignCaption", tr("&Design:"), QPoint(16, 24));
    DesignCaption->setBuddy(DesignSelector);
    DesignSelector->OnChange = [this](QObject *) { DesignSelectorChange(); };

    // Tab reads the designs, the palette beside the preview, then the row
    // under both: buttons, size, hex text and swatch.
    QList<QWidget *> order{DesignSelector};
    if (ColorSelector)
        order << ColorSelector;
    SetTabOrder(order << ButtonCount << WidthEdit << HeightEdit << HexColor << ShowColorPanel);

    connect(ButtonCount, &QComboBox::currentIndexChanged, this, &TStyleStep::ButtonCountChange);
    connect(WidthEdit, &QSpinBox::valueChanged, this, [this] { SpinEditChange(WidthEdit); });
    connect(HeightEdit, &QSpinBox::valueChanged, this, [this] { SpinEditChange(HeightEdit); });
    connect(HexColor, &QLineEdit::textChanged, this, &TStyleStep::HexColorChange);
    ShowColorPanel->OnClick = [this] { ShowColorPanelClick(); };

    LoadDesignPictures();
    SpinEditChange(WidthEdit);

    // The colour is preset when the window is first shown (at once when
    // the step is made after that).
    if (Context.Window->isVisible())
        FormShow();
    else
        Context.Window->installEventFilter(this);
}

void TStyleStep::CreateColorControls(const QString &paletteFile)
{
    QWidget *panel = Step2_SelectButtonStyle;
    try {
        ColorSelector = new TAdvColorSelector(paletteFile, Context.Window);
    } catch (const EVwaError &error) {
        // The wizard still starts: the colour can be typed or taken from the
        // dialog. The message waits until the window runs.
        PaletteError =
            error.Message() + tr(" The colour palette is left out of step 3; the player's "
                                 "colour can still be typed as hex text or chosen by "
                                 "clicking the colour swatch.");
        QTimer::singleShot(0, this, [this] { TApplication::ShowError(PaletteError); });
    }
    if (ColorSelector) {
        ColorSelector->setObjectName(QStringLiteral("ColorSelector"));
        ColorSelector->move(1, 1);
        ColorSelector->OnChange = [this](QObject *) { ColorSelectorChange(); };
        ColorSelectorPanel = new QFrame(panel);
        ColorSelectorPanel->setObjectName(QStringLiteral("ColorSelectorPanel"));
        ColorSelectorPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        ColorSelectorPanel->setGeometry(374, 212, ColorSelector->width() + 2,
                                        ColorSelector->height() + 2);
        ColorSelector->setParent(ColorSelectorPanel);
        ColorSelector->move(1, 1);
        // Its caption in the gap above it; "or Hex:" below it goes on from it.
        ColorCaption = MakeLabel(panel, "ColorCaption", tr("Colo&ur:"), QPoint(374, 198));
        ColorCaption->setBuddy(ColorSelector);
    }

    const QFont font = SansSerif13();
    Label13 = MakeLabel(panel, "Label13", tr("&or Hex:"), QPoint(376, 368), font);
    HexColor = new QLineEdit(QStringLiteral("#FFFFFF"), panel);
    HexColor->setObjectName(QStringLiteral("HexColor"));
    HexColor->setGeometry(424, 368, 65, 21);
    ShowColorPanel = new TColorSwatch(panel);
    ShowColorPanel->setGeometry(496, 368, 57, 21);
    // What screen readers call the controls: by their captions where they
    // have one.
    Label23->setBuddy(WidthEdit);
    Label24->setBuddy(HeightEdit);
    Label13->setBuddy(HexColor);
    ButtonCount->setAccessibleName(tr("Buttons"));
    if (ColorSelector)
        ColorSelector->setAccessibleName(tr("Player colour"));
    ShowColorPanel->setAccessibleName(tr("Choose another colour"));
}

void TStyleStep::LoadDesignPictures()
{
    for (int n = 1; n <= kDesignCount; ++n) {
        const QString name = QStringLiteral(":/IMAGE%1").arg(n);
        QImageReader reader(name, "JPEG"); // this reader only, as the window's pictures
        reader.setAutoDetectImageFormat(false);
        const QImage picture = reader.read();
        if (picture.isNull())
            throw EVwaError(tr("The design picture %1 cannot be read").arg(name));
        DesignSelector->AddImage(picture);
    }
    DesignSelector->SetRows(2);
    DesignSelector->SetColumns(3);
    DesignSelector->SetItemIndex(0);
    ShowDesignsInColor(ShowColorPanel->Color());
}

void TStyleStep::ShowDesignsInColor(TColor color)
{
    // The pictures are painted from the designs the movie draws, in the
    // player's colour (0xRRGGBB there, red in the low byte here).
    const unsigned rgb =
        unsigned(color & 0xFF) << 16 | unsigned(color & 0xFF00) | unsigned(color >> 16 & 0xFF);
    const auto &designs = designs::PlayerDesigns();
    for (int k = 0; k < DesignSelector->ImageCount() && k < int(designs.size()); ++k)
        DesignSelector->SetImage(k, designs::RenderPreview(designs[std::size_t(k)], rgb));
}

bool TStyleStep::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Context.Window && event->type() == QEvent::Show) {
        Context.Window->removeEventFilter(this);
        FormShow();
    }
    return TWizardStep::eventFilter(watched, event);
}

void TStyleStep::FormShow()
{
    if (ColorSelector)
        ColorSelector->SetItemIndex(16);
}

void TStyleStep::Enter()
{
    UpdateStylePreview();
}

bool TStyleStep::StyleValid() const
{
    return DesignSelector->ItemIndex() != -1 && HtmlToColor(HexColor->text()) != -1;
}

void TStyleStep::AddFacts(TStepFacts &facts) const
{
    facts.StyleValid = StyleValid();
}

void TStyleStep::AddSettings(TPlayerSettings &settings) const
{
    settings.DesignIndex = DesignSelector->ItemIndex();
    settings.ButtonIndex = ButtonCount->currentIndex();
    // The swatch's colour: the last valid colour shown.
    settings.Color = ShowColorPanel->Color();
    settings.WidthText = QString::number(WidthEdit->value());
    settings.HeightText = QString::number(HeightEdit->value());
}

void TStyleStep::ShowSaved(const TSavedPackage &package)
{
    const TPlayerSettings &saved = package.Settings;
    // The saved colour stands: the window's first show no longer presets
    // one.
    Context.Window->removeEventFilter(this);
    DesignSelector->SetItemIndex(saved.DesignIndex);
    ButtonCount->setCurrentIndex(saved.ButtonIndex);
    HexColor->setText(ColorToHtml(saved.Color));
    {
        // The size as saved, whatever the proportions.
        const QSignalBlocker widthDetached(WidthEdit);
        const QSignalBlocker heightDetached(HeightEdit);
        WidthEdit->setValue(saved.WidthText.toInt());
        HeightEdit->setValue(saved.HeightText.toInt());
    }
    if (IsCurrent())
        UpdateStylePreview();
}

QSize TStyleStep::NativeSize() const
{
    return DesignSize(DesignSelector->ItemIndex(), ButtonCount->currentIndex());
}

void TStyleStep::DesignSelectorChange()
{
    // Next follows the validity; another design keeps the size.
    emit NavigationChanged();
    UpdateButtonSizeNote();
    if (IsCurrent())
        UpdateStylePreview();
}

void TStyleStep::SpinEditChange(QSpinBox *sender)
{
    // Without a design there are no proportions to keep.
    if (DesignSelector->ItemIndex() != -1) {
        const QSignalBlocker widthDetached(WidthEdit);
        const QSignalBlocker heightDetached(HeightEdit);
        if (sender == WidthEdit)
            HeightEdit->setValue(
                ProportionalPlayerSize(NativeSize(), WidthEdit->value(), std::nullopt).height());
        else
            WidthEdit->setValue(
                ProportionalPlayerSize(NativeSize(), std::nullopt, HeightEdit->value()).width());
    }
    UpdateButtonSizeNote();
    if (IsCurrent())
        UpdateStylePreview();
}

void TStyleStep::UpdateButtonSizeNote()
{
    const int design = DesignSelector->ItemIndex();
    const QSize size(WidthEdit->value(), HeightEdit->value());
    const QString warning =
        design < 0 ? QString() : SmallButtonsWarning(design, ButtonCount->currentIndex(), size);
    if (warning.isEmpty()) {
        ButtonSizeNote->hide();
        return;
    }
    // Short beside the size; the whole sentence as its tip and for screen
    // readers.
    ButtonSizeNote->setText(
        tr("Buttons %1 px: under %2 px is hard to tap")
            .arg(int(SmallestButtonOnPage(design, ButtonCount->currentIndex(), size)))
            .arg(kMinButtonTarget));
    ButtonSizeNote->adjustSize();
    ButtonSizeNote->setToolTip(warning);
    ButtonSizeNote->setAccessibleDescription(warning);
    ButtonSizeNote->show();
}

void TStyleStep::ButtonCountChange()
{
    // The height stays; the width follows the new button count.
    SpinEditChange(HeightEdit);
}

void TStyleStep::ColorSelectorChange()
{
    {
        const QSignalBlocker detached(HexColor);
        HexColor->setText(ColorToHtml(ColorSelector->SelectedColor()));
    }
    ShowColorPanel->SetColor(ColorSelector->SelectedColor());
    ShowDesignsInColor(ShowColorPanel->Color());
    DesignSelectorChange();
}

void TStyleStep::HexColorChange()
{
    const TColor color = HtmlToColor(HexColor->text());
    if (color != -1) {
        if (ColorSelector) {
            ColorSelector->SelectColor(color);
            // A colour the palette does not hold: no cell stays marked as
            // chosen. Detached, so that the text stays as typed.
            if (ColorSelector->ItemIndex() != -1 && ColorSelector->SelectedColor() != color) {
                const TNotifyEvent handler = std::exchange(ColorSelector->OnChange, nullptr);
                ColorSelector->SetItemIndex(-1);
                ColorSelector->OnChange = handler;
            }
        }
        if (ShowColorPanel->Color() != color) {
            ShowColorPanel->SetColor(color);
            ShowDesignsInColor(color);
        }
    }
    DesignSelectorChange();
}

void TStyleStep::ShowColorPanelClick()
{
    // One dialog for the run: it opens with black the first time and then
    // with the colour last confirmed in it, not the current colour.
    if (!ColorDialog1) {
        ColorDialog1 = new QColorDialog(Context.Window);
        ColorDialog1->setObjectName(QStringLiteral("ColorDialog1"));
    }
    ColorDialog1->setCurrentColor(DialogColor);
    if (ColorDialog1->exec() != QDialog::Accepted)
        return;
    DialogColor = ColorDialog1->selectedColor();
    HexColor->setText(ColorToHtml(ColorOf(DialogColor.rgb())));
}

void TStyleStep::UpdateStylePreview()
{
    // One refresh for what one user action changes: typing a palette colour
    // runs the colour handlers twice, and both would write and show the same
    // package.
    if (PreviewQueued)
        return;
    PreviewQueued = true;
    QTimer::singleShot(0, this, [this] {
        PreviewQueued = false;
        if (IsCurrent())
            RefreshPreview();
    });
}

void TStyleStep::RefreshPreview()
{
    if (HtmlToColor(HexColor->text()) == -1)
        return; // the preview on screen stays as it is
    TPlayerSettings settings;
    if (Context.PlayerSettings)
        settings = Context.PlayerSettings();
    else
        AddSettings(settings);
    Context.PackageWriter().WritePlayerPackage(settings, PreviewFolder(), true);
    if (!Context.PackageFiles.isEmpty())
        ShockwaveFlash1->Show(Context.PackageFiles.first(),
                              QSize(WidthEdit->value(), HeightEdit->value()));
}
