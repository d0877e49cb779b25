// Step 1's encoding choices (sample rate, channels, bit rate) and encoding
// the voice with them while the progress window shows how far it has come.

#include "audio/EncodeProgress.h"
#include "audio/MP3Encoder.h"
#include "audio/SndRec.h"
#include "wizard/MainWindow.h"
#include "wizard/StepPanel.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <array>
#include <utility>

namespace
{

// The caption takes the top of the frame; the controls of a group start below it, at y 32.
QFrame *MakeGroup(QWidget *parent, const char *name, const char *caption, QRect bounds)
{
    auto *group = new QFrame(parent);
    group->setObjectName(QLatin1String(name));
    group->setFrameStyle(QFrame::Panel | QFrame::Raised);
    group->setGeometry(bounds);
    auto *label = new QLabel(QLatin1String(caption), group);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->move(8, 8);
    label->adjustSize();
    return group;
}

// Radio buttons with the same parent exclude each other, so each group needs its own frame:
// choosing a channel then leaves the sample rate alone. Rows are 24 pixels apart; row 3 starts at
// 104 and ends at 121, inside the 129-pixel frame.
QRadioButton *MakeRadio(QFrame *group, const char *name, const char *text, int row)
{
    auto *radio = new QRadioButton(QLatin1String(text), group);
    radio->setObjectName(QLatin1String(name));
    radio->setGeometry(8, 32 + row * 24, group->width() - 12, 17);
    return radio;
}

// The sample-rate buttons with the rate in kHz that each stands for.
std::array<std::pair<double, QRadioButton *>, 4> SampleRateButtons(const TMainForm &form)
{
    // Read from the form's members at each call, so the buttons must exist already. The table
    // serves both ways: from the checked button to a rate, and from a rate back to its button.
    return {
        {{11.025, form.Rate11}, {22.05, form.Rate22}, {44.1, form.Rate44}, {48.0, form.Rate48}}};
}

// While an encoding runs the wizard is disabled and the progress window
// shows; both are put back however the encoding ends.
class TEncodingScreen
{
  public:
    TEncodingScreen(TMainForm *form, TProgressWindow *progress) : Form(form), Progress(progress)
    {
        Form->setEnabled(false);
        if (Progress) {
            Progress->Gauge1->setValue(0);
            TMainForm::CenterForm(Progress);
            Progress->show();
        }
    }
    ~TEncodingScreen()
    {
        Form->setEnabled(true);
        if (Progress) {
            Progress->Gauge1->setValue(100);
            Progress->hide();
        }
    }
    // A copy's destructor would enable the wizard again while the encoding still runs.
    TEncodingScreen(const TEncodingScreen &) = delete;
    TEncodingScreen &operator=(const TEncodingScreen &) = delete;

  private:
    TMainForm *Form;
    TProgressWindow *Progress;
};

} // namespace

void TMainForm::CreateEncodingChoices()
{
    Panel2 = MakeGroup(Step1_SoundInput, "Panel2", "Sample Rate (Hz)", QRect(8, 24, 113, 129));
    Rate11 = MakeRadio(Panel2, "Rate11", "11025", 0);
    Rate22 = MakeRadio(Panel2, "Rate22", "22050", 1);
    Rate44 = MakeRadio(Panel2, "Rate44", "44100", 2);
    Rate48 = MakeRadio(Panel2, "Rate48", "48000", 3);
    Rate22->setChecked(true);

    Panel3 = MakeGroup(Step1_SoundInput, "Panel3", "Channels", QRect(128, 24, 67, 129));
    Mono = MakeRadio(Panel3, "Mono", "Mono", 0);
    Stereo = MakeRadio(Panel3, "Stereo", "Stereo", 1);
    Mono->setChecked(true);

    Panel4 = MakeGroup(Step1_SoundInput, "Panel4", "Bit Rate (kbs)", QRect(200, 24, 89, 129));
    BitRate = new QComboBox(Panel4);
    BitRate->setObjectName(QStringLiteral("BitRate"));
    BitRate->setEditable(false);
    BitRate->addItems({QStringLiteral("8"), QStringLiteral("16"), QStringLiteral("32"),
                       QStringLiteral("64"), QStringLiteral("128"), QStringLiteral("256")});
    BitRate->setCurrentIndex(1);
    BitRate->setGeometry(8, 32, 73, 21);
    connect(BitRate, &QComboBox::currentIndexChanged, this, [this] { BitRateChange(); });
}

TEncodingChoices TMainForm::EncodingChoices() const
{
    TEncodingChoices choices;
    choices.Kilobits = BitRate->currentText().toUShort();
    choices.MonoOutput = Mono->isChecked();
    // Stands only if no button is checked.
    choices.SampleRateKHz = 48.0;
    for (const auto &[kHz, button] : SampleRateButtons(*this)) {
        if (button->isChecked()) {
            choices.SampleRateKHz = kHz;
            break;
        }
    }
    return choices;
}

// Keeps the sample rate within what the bit rate allows: 8 and 16 leave 11025 and 22050, 32 to 128
// leave all four, 256 leaves 44100 and 48000. A checked rate that is no longer allowed is replaced
// by the nearest allowed one. Going from 16 to 256 with 22050 checked, for example, disables that
// button and checks 44100; the last test then does not apply, since 256 is above 16.
void TMainForm::BitRateChange()
{
    const int b = BitRate->currentText().toInt();
    Recorder->BitRateKbps = b; // the recorder's size estimate follows the rate
    Rate11->setEnabled(b < 256);
    Rate22->setEnabled(b < 256);
    if (b >= 256 && (Rate11->isChecked() || Rate22->isChecked()))
        Rate44->setChecked(true);
    Rate44->setEnabled(b > 16);
    Rate48->setEnabled(b > 16);
    if (b <= 16 && (Rate44->isChecked() || Rate48->isChecked()))
        Rate22->setChecked(true);
}

// Returns only when Encode does; until then the window stays alive through EncodeProgressTick,
// which the encoder calls back.
void TMainForm::EncodeToMP3(const QString &source, const QString &destination,
                            const std::function<void()> &meanwhile)
{
    TLameExeEncoder encoder;
    encoder.SourceFile = source;
    encoder.TargetFile = destination;
    encoder.Choices = WithForcedSampleRate(EncodingChoices());
    // The buttons show the rate that is really encoded.
    for (const auto &[kHz, button] : SampleRateButtons(*this)) {
        // The rates are doubles, hence the tolerant comparison. A rate without a button leaves the
        // selection as it is.
        if (qFuzzyCompare(kHz, encoder.Choices.SampleRateKHz))
            button->setChecked(true);
    }

    // Must be set before Encode, because each tick looks up the size of this file.
    ProgressFileName = destination;
    encoder.OnProgress = [this](TLameExeEncoder &) { EncodeProgressTick(); };
    encoder.OnStarted = meanwhile;
    // Lives until the function is left, so the wizard is enabled again even when Encode throws.
    const TEncodingScreen screen(this, ProgressWindow);
    encoder.Encode();
}

// Progress is judged by how far the output file has grown towards ExpectedOutputSize, not by
// anything the encoder reports. Without a progress window the tick still processes events, so the
// wizard goes on repainting.
void TMainForm::EncodeProgressTick()
{
    if (ProgressWindow) {
        // QProgressBar repaints only when the shown value changes.
        ProgressWindow->Gauge1->setValue(
            EncodeProgressPercent(CurrentFileSize(ProgressFileName), ExpectedOutputSize));
    }
    // Both windows repaint while the encoder runs; the disabled wizard
    // cannot start a second encoding meanwhile.
    QApplication::processEvents();
}
