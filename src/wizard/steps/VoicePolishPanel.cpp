/*
 * Shows three polish checkboxes and a summary line, and re-measures the recorder's sound whenever
 * a box is toggled or the owner calls VoiceChanged. A measure goes from the recorder's saved file
 * through AnalyseVoiceFile into Measured, then out to the recorder's length display and the
 * summary text. A report from a package write replaces that measure through ShowReport, so the
 * line can also tell the encoded loudness.
 */
#include "wizard/steps/VoicePolishPanel.h"

#include "common/VwaError.h"
#include "recorder/MediaDevice.h"
#include "recorder/SndRec.h"
#include "wizard/steps/FormControls.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>

namespace
{

// Measuring a long voice takes a moment: the pointer says so.
class TBusyPointer
{
  public:
    // Override cursors stack in Qt, so each set needs exactly one restore; the destructor gives it
    // on an exception too.
    TBusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusyPointer() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor twice for one override.
    TBusyPointer(const TBusyPointer &) = delete;
    TBusyPointer &operator=(const TBusyPointer &) = delete;
};

} // namespace

// The panel is the Qt parent and deletes this object; the recorder is only pointed to and must
// outlive every later measure.
TVoicePolishPanel::TVoicePolishPanel(QWidget *panel, QRect bounds, TSoundRecorder *recorder,
                                     std::function<TEncodingChoices()> encoding)
    : QObject(panel), Recorder(recorder), Encoding(std::move(encoding))
{
    // Laid out as the encoding choices are: a flat group with a bold caption.
    VoicePolishPanel = new QFrame(panel);
    VoicePolishPanel->setObjectName(QStringLiteral("VoicePolishPanel"));
    VoicePolishPanel->setFrameShape(QFrame::NoFrame);
    VoicePolishPanel->setGeometry(bounds);
    MakeLabel(VoicePolishPanel, "VoicePolishCaption", tr("Voice polish"), QPoint(8, 0),
              BoldFontOf(VoicePolishPanel));

    const int width = bounds.width() - 8;
    LevelVoice = MakeCheckBox(VoicePolishPanel, "LevelVoice", tr("&Even out the loudness"),
                              QRect(8, 18, 150, 17));
    TrimVoice = MakeCheckBox(VoicePolishPanel, "TrimVoice",
                             tr("Tr&im silence at the start and end"), QRect(160, 18, 210, 17));
    // The last box takes what is left of the row: bounds 553 wide give width 545, so it gets 173
    // pixels.
    DenoiseVoice = MakeCheckBox(VoicePolishPanel, "DenoiseVoice", tr("Re&duce background noise"),
                                QRect(372, 18, width - 372, 17));
    // Ticked before the toggled signals are connected below, so construction starts no measure.
    LevelVoice->setChecked(true);
    TrimVoice->setChecked(true);
    PolishSummary = new QLabel(VoicePolishPanel);
    PolishSummary->setObjectName(QStringLiteral("PolishSummary"));
    PolishSummary->setGeometry(8, 38, width, bounds.height() - 38);
    PolishSummary->setWordWrap(true);
    PolishSummary->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ShowSummary({});

    for (QCheckBox *box : {LevelVoice, TrimVoice, DenoiseVoice})
        connect(box, &QCheckBox::toggled, this, [this] { VoiceChanged(); });
}

TVoicePolishChoices TVoicePolishPanel::Choices() const
{
    TVoicePolishChoices choices;
    choices.Level = LevelVoice->isChecked();
    choices.Trim = TrimVoice->isChecked();
    choices.Denoise = DenoiseVoice->isChecked();
    return choices;
}

QList<QWidget *> TVoicePolishPanel::Controls() const
{
    return {LevelVoice, TrimVoice, DenoiseVoice};
}

void TVoicePolishPanel::ShowSummary(const QString &text, const QString &figures)
{
    PolishSummary->setText(text.isEmpty() ? tr("How loud your voice is shows here "
                                               "once it is recorded or loaded.")
                                          : text);
    // Without figures this clears the tooltip, so old numbers don't stay behind the placeholder
    // text.
    PolishSummary->setToolTip(figures);
}

void TVoicePolishPanel::VoiceChanged()
{
    // Cleared first, so an early return or a failed measure leaves no result of the previous
    // sound.
    Measured = {};
    const TMediaDevice *player = Recorder->MediaPlayer();
    if (!player->IsOpen() || player->Length() <= 0 ||
        Recorder->GetMode() == TMPModes::mpRecording) {
        Recorder->SetVoiceLength(-1, -1);
        ShowSummary({});
        return;
    }
    const qint64 soundMs = player->Length();
    try {
        // Lives inside the try block, so the normal pointer is back before the catch handler runs.
        const TBusyPointer busy;
        // The recording is saved into its file as the package write saves
        // it; a file of the user's is read as it is.
        const QString file = Recorder->SaveRecording();
        Measured = AnalyseVoiceFile(file, Choices(), Encoding());
    } catch (const EVwaError &e) {
        Recorder->SetVoiceLength(-1, -1);
        PolishSummary->setText(tr("Your voice could not be measured: %1").arg(e.Message()));
        return;
    }
    // The length and size of the voice as it will be saved, whatever is
    // ticked (trimmed, or resampled to the encoder's rate).
    Recorder->SetVoiceLength(soundMs, Choices().Any() ? Measured.KeptMs() : -1,
                             Measured.Format.SampleRate
                                 ? Measured.KeepFrom * 1000 / qint64(Measured.Format.SampleRate)
                                 : 0);
    // The leading :: reaches the free function, which the label member of the same name hides
    // here. NAN stands for the encoded loudness, not known before a package is written.
    ShowSummary(::PolishSummary(Measured, NAN, Choices().Denoise), ::PolishFigures(Measured));
}

void TVoicePolishPanel::ShowReport(const TVoicePolishReport &report)
{
    // Told for the choices the boxes still show.
    if (!(report.Choices == Choices()))
        return;
    // Reached only when the report's choices match the boxes; if Denoise was unticked during the
    // write, the newer measure stays.
    Measured = report.Analysis;
    const double encoded = report.Encoded ? report.EncodedLoudness : double(NAN);
    ShowSummary(::PolishSummary(report.Analysis, encoded, report.Choices.Denoise),
                ::PolishFigures(report.Analysis, encoded));
}
