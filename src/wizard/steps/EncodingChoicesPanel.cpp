/*
 * Keeps the voice's sample rate, channels and bit rate consistent and encodes with them. The bit
 * rate leads: a change goes through BitRateChange, which tells the recorder, enables the sample
 * rates that fit and moves the chosen one if needed. The controls themselves hold the choices;
 * EncodingChoices reads them back whenever they are wanted. EncodeToMP3 takes them from there,
 * blocks until the encoder is done, and is called back for progress through EncodeProgressTick,
 * which depends on ProgressFileName being set beforehand.
 */
#include "wizard/steps/EncodingChoicesPanel.h"

#include "flow/EncodingRules.h"
#include "recorder/EncodeProgress.h"
#include "recorder/SndRec.h"
#include "wizard/steps/FormControls.h"
#include "wizard/steps/WizardStep.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QScreen>
#include <array>
#include <utility>

namespace
{

// The caption must stay the frame's first label, because the constructor looks up a direct child
// label of Panel4 to give it a buddy.
QFrame *MakeGroup(QWidget *parent, const char *name, const QString &caption, QRect bounds)
{
    auto *group = new QFrame(parent);
    group->setObjectName(QLatin1String(name));
    // The groups lie flat on the step panel.
    group->setFrameShape(QFrame::NoFrame);
    group->setGeometry(bounds);
    auto *label = new QLabel(caption, group);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->move(8, 8);
    label->adjustSize();
    return group;
}

// Radio buttons with the same parent exclude each other, which is why each set of choices has its
// own frame. Rows are 24 pixels apart: row 0 starts at y = 32, row 3 at 104.
QRadioButton *MakeRadio(QFrame *group, const char *name, const QString &text, int row)
{
    auto *radio = new QRadioButton(text, group);
    radio->setObjectName(QLatin1String(name));
    radio->setGeometry(8, 32 + row * 24, group->width() - 8, 17);
    return radio;
}

void CenterOnScreen(QWidget *window)
{
    if (const QScreen *screen = window->screen()) {
        const QRect area = screen->geometry();
        window->move(area.width() / 2 - window->width() / 2,
                     area.height() / 2 - window->height() / 2);
    }
}

// While an encoding runs the wizard is disabled and the progress window
// shows; both are put back however the encoding ends.
class TEncodingScreen
{
  public:
    TEncodingScreen(QWidget *window, TProgressWindow *progress) : Window(window), Progress(progress)
    {
        Window->setEnabled(false);
        if (Progress) {
            // The previous run left the gauge at 100, so it is put back before the window shows.
            Progress->Gauge1->setValue(0);
            CenterOnScreen(Progress);
            Progress->show();
        }
    }
    ~TEncodingScreen()
    {
        Window->setEnabled(true);
        if (Progress) {
            Progress->Gauge1->setValue(100);
            Progress->hide();
        }
    }
    // A copy's destructor would enable the wizard and hide the progress window while the encoding
    // still runs.
    TEncodingScreen(const TEncodingScreen &) = delete;
    TEncodingScreen &operator=(const TEncodingScreen &) = delete;

  private:
    QWidget *Window;
    TProgressWindow *Progress;
};

} // namespace

// The panel owns this object as its QObject parent, while the recorder and the context are
// borrowed and must outlive its use. The recorder is written to before the constructor ends, so it
// cannot be null.
TEncodingChoicesPanel::TEncodingChoicesPanel(QWidget *panel, TSoundRecorder *recorder,
                                             TWizardContext &context)
    : QObject(panel), Recorder(recorder), Context(context)
{
    // The channels' column starts 8 pixels further left than the sample
    // rates leave room for, so that "Estéreo" fits on a screen of large fonts.
    Panel2 = MakeGroup(panel, "Panel2", tr("Sample Rate (Hz)"), QRect(8, 24, 112, 129));
    Rate11 = MakeRadio(Panel2, "Rate11", QStringLiteral("11025"), 0);
    Rate22 = MakeRadio(Panel2, "Rate22", QStringLiteral("22050"), 1);
    Rate44 = MakeRadio(Panel2, "Rate44", QStringLiteral("44100"), 2);
    Rate48 = MakeRadio(Panel2, "Rate48", QStringLiteral("48000"), 3);
    Rate22->setChecked(true);

    Panel3 = MakeGroup(panel, "Panel3", tr("Channels"), QRect(120, 24, 80, 129));
    Mono = MakeRadio(Panel3, "Mono", tr("&Mono"), 0);
    Stereo = MakeRadio(Panel3, "Stereo", tr("S&tereo"), 1);
    Mono->setChecked(true);

    Panel4 = MakeGroup(panel, "Panel4", tr("Bit Rate (&kbs)"), QRect(200, 24, 89, 129));
    BitRate = new QComboBox(Panel4);
    BitRate->setObjectName(QStringLiteral("BitRate"));
    BitRate->setEditable(false);
    BitRate->addItems({QStringLiteral("8"), QStringLiteral("16"), QStringLiteral("32"),
                       QStringLiteral("64"), QStringLiteral("128"), QStringLiteral("256")});
    // Index 1 is 16 kbit/s. It is set before the signal is connected; the call at the end of the
    // constructor then brings the recorder and the sample rate buttons into line in one go.
    BitRate->setCurrentIndex(1);
    BitRate->setGeometry(8, 32, 73, 21);
    BitRate->setAccessibleName(tr("Bit Rate (kbs)"));
    TabStopAtChosen({Rate11, Rate22, Rate44, Rate48});
    TabStopAtChosen({Mono, Stereo});
    // The group's caption is the list's: its access key reaches it.
    Panel4->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly)->setBuddy(BitRate);
    connect(BitRate, &QComboBox::currentIndexChanged, this, [this] { BitRateChange(); });
    BitRateChange();
}

TEncodingChoices TEncodingChoicesPanel::EncodingChoices() const
{
    TEncodingChoices choices;
    choices.Kilobits = BitRate->currentText().toUShort();
    choices.MonoOutput = Mono->isChecked();
    // 48.0 is what remains when none of the first three is checked. The start values give 16
    // kbit/s, mono and 22.05, unless the bit rate's rules move the sample rate.
    choices.SampleRateKHz = Rate11->isChecked()   ? 11.025
                            : Rate22->isChecked() ? 22.05
                            : Rate44->isChecked() ? 44.1
                                                  : 48.0;
    return choices;
}

QList<QWidget *> TEncodingChoicesPanel::Controls() const
{
    return {Rate11, Rate22, Rate44, Rate48, Mono, Stereo, BitRate};
}

// A bit rate that is not in the list leaves the list as it is; the other choices are still shown.
void TEncodingChoicesPanel::ShowChoices(const TEncodingChoices &choices)
{
    const int index = BitRate->findText(QString::number(choices.Kilobits));
    if (index >= 0)
        BitRate->setCurrentIndex(index); // the rates it offers follow
    // This must follow the bit rate: changing that runs BitRateChange, which may move the sample
    // rate and would undo an earlier choice. A greyed button can still be checked from code.
    ShowSampleRate(choices.SampleRateKHz);
    (choices.MonoOutput ? Mono : Stereo)->setChecked(true);
}

void TEncodingChoicesPanel::ShowSampleRate(double kHz)
{
    const std::array<std::pair<double, QRadioButton *>, 4> buttons = {
        {{11.025, Rate11}, {22.05, Rate22}, {44.1, Rate44}, {48.0, Rate48}}};
    // The comparison allows for rounding in the stored rate. A rate that matches none of the four
    // leaves the checked button as it was.
    for (const auto &[rate, button] : buttons)
        if (qFuzzyCompare(rate, kHz))
            button->setChecked(true);
}

void TEncodingChoicesPanel::BitRateChange()
{
    const int b = BitRate->currentText().toInt();
    Recorder->BitRateKbps = b; // the recorder's size estimate follows the rate
    const QList<double> allowed = AllowedSampleRates(b);
    const std::array<std::pair<double, QRadioButton *>, 4> buttons = {
        {{11.025, Rate11}, {22.05, Rate22}, {44.1, Rate44}, {48.0, Rate48}}};
    for (const auto &[rate, button] : buttons) {
        // This compares doubles exactly, so AllowedSampleRates has to return the very values
        // written in the table above.
        const bool offered = allowed.contains(rate);
        button->setEnabled(offered);
        // A rate greyed out says which bit rates offer it.
        button->setToolTip(offered ? QString() : BitRatesOffering(rate));
    }
    // Disabling a checked button does not uncheck it, so the old rate can still be read here and
    // turned into one that suits the new bit rate.
    ShowSampleRate(SampleRateForBitRate(b, EncodingChoices().SampleRateKHz));
}

// The text names just the lowest and highest match, which relies on the list ascending and on the
// matches having no gap: 32, 64 and 128 would read "from 32 to 128". With no match the tip stays
// empty.
QString TEncodingChoicesPanel::BitRatesOffering(double kHz) const
{
    QList<int> rates;
    for (int i = 0; i < BitRate->count(); ++i)
        if (const int b = BitRate->itemText(i).toInt(); AllowedSampleRates(b).contains(kHz))
            rates << b;
    if (rates.isEmpty())
        return {};
    return tr("This sample rate needs a bit rate from %1 to %2 kbit/s.")
        .arg(rates.first())
        .arg(rates.last());
}

void TEncodingChoicesPanel::EncodeToMP3(const QString &source, const QString &destination,
                                        const std::function<void()> &meanwhile)
{
    TLameExeEncoder encoder;
    encoder.SourceFile = source;
    encoder.TargetFile = destination;
    // The rate is adjusted again here because ShowChoices can leave one checked that the bit rate
    // does not offer.
    encoder.Choices = WithForcedSampleRate(EncodingChoices());
    // The buttons show the rate that is really encoded.
    ShowSampleRate(encoder.Choices.SampleRateKHz);

    // Set before the encoder starts, since each tick measures the growing file by this name.
    ProgressFileName = destination;
    encoder.OnProgress = [this](TLameExeEncoder &) { EncodeProgressTick(); };
    encoder.OnStarted = meanwhile;
    // Needs a name to last until the function ends; a temporary would enable the wizard again
    // before encoding began. It also does its work when Encode throws.
    const TEncodingScreen screen(Context.Window, Context.ProgressWindow);
    encoder.Encode();
}

// Runs inside Encode, on the encoder's callback. Handling events here also lets timers and other
// pending work of the program run in the middle of an encoding. Without a progress window the
// wizard still repaints. The context's expected size is only read, so it must be set before
// encoding starts.
void TEncodingChoicesPanel::EncodeProgressTick()
{
    if (Context.ProgressWindow) {
        // QProgressBar repaints only when the shown value changes.
        Context.ProgressWindow->Gauge1->setValue(
            EncodeProgressPercent(CurrentFileSize(ProgressFileName), Context.ExpectedOutputSize));
    }
    // Both windows repaint while the encoder runs; the disabled wizard
    // cannot start a second encoding meanwhile.
    QApplication::processEvents();
}
