/*
 * Drives one media device from five buttons or the matching public calls, and paints position,
 * length and estimated output size. Button presses go through ButtonClick, which commands the
 * device, then refreshes the buttons from its mode and tells listeners. A timer redraws the
 * values, since the position moves without any event. IsLoadedFile decides whether the open file
 * may be written and deleted, so it has to change in step with the device's file name.
 */
#include "recorder/SndRec.h"

#include "audio/RecorderDisplay.h"
#include "audio/WaveFile.h"
#include "common/TempDir.h"
#include "recorder/AudioVizualizator.h"
#include "recorder/MediaDevice.h"

#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

TSoundRecorder::TSoundRecorder(QWidget *parent)
    : Player(new TMediaDevice(this)), RecButton(MakeButton(tr("REC"))),
      StopButton(MakeButton(tr("STOP"))), PlayButton(MakeButton(tr("PLAY"))),
      BeginButton(MakeButton(tr("Go to begin"))), ClearButton(MakeButton(tr("Clear"))),
      CanvasFont(QStringLiteral("Times New Roman"), 12)
{
    connect(Player, &TMediaDevice::Notify, this, &TSoundRecorder::PlayerNotify);
    Timer.setInterval(250);
    connect(&Timer, &QTimer::timeout, this, &TSoundRecorder::TimerTick);
    Timer.start();
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::black);
    colours.setColor(QPalette::WindowText, QColor(255, 255, 0));
    setPalette(colours);
    // The parent is not handed to QWidget above, so SetParent still finds no previous parent and
    // opens the first recording.
    if (parent)
        SetParent(parent);
}

TSoundRecorder::~TSoundRecorder()
{
    if (Vizualizator)
        Vizualizator->ForgetRecorder();
    // The device is closed before the removal so that it lets go of the file; a file of the user's
    // stays on disk.
    const QString fileName = Player->FileName();
    Player->Close();
    if (!fileName.isEmpty() && !IsLoadedFile)
        QFile::remove(fileName);
}

QPushButton *TSoundRecorder::MakeButton(const QString &caption)
{
    auto *button = new QPushButton(caption, this);
    connect(button, &QPushButton::clicked, this, [this, button] { ButtonClick(button); });
    return button;
}

void TSoundRecorder::SetParent(QWidget *parent)
{
    const QWidget *previous = parentWidget();
    setParent(parent);
    if (!parent)
        return;
    // Qt hides a widget whose parent changes, so it has to be shown again.
    show();
    // A move from one parent straight to another keeps the open sound. Placing the recorder after
    // SetParent(nullptr) counts as a first placement again and starts an empty recording.
    if (!previous) {
        NewRecording();
        UpdateButtons();
    }
}

void TSoundRecorder::SetButtonsVisible(bool visible)
{
    ButtonsVisible = visible;
    for (QPushButton *button : {RecButton, StopButton, PlayButton, BeginButton, ClearButton})
        button->setVisible(visible);
}

void TSoundRecorder::RecordClick()
{
    ButtonClick(RecButton);
}

void TSoundRecorder::StopClick()
{
    ButtonClick(StopButton);
}

void TSoundRecorder::PlayClick()
{
    ButtonClick(PlayButton);
}

void TSoundRecorder::ClearClick()
{
    ButtonClick(ClearButton);
}

void TSoundRecorder::ButtonClick(QPushButton *sender)
{
    if (sender == RecButton) {
        Player->StartRecording();
    } else if (sender == StopButton) {
        Player->Stop();
    } else if (sender == PlayButton) {
        Player->Play();
    } else if (sender == BeginButton) {
        Player->Stop();
        Player->SetPosition(0);
    } else if (sender == ClearButton) {
        NewRecording();
    }
    // Not reached when the device throws above: the buttons then keep their state and no
    // ModeChanged follows from here.
    UpdateButtons();
    emit ModeChanged();
}

void TSoundRecorder::UpdateButtons()
{
    const TMPModes mode = Player->Mode();
    const qint64 length = Player->Length();
    const qint64 position = Player->Position();
    // A closed device counts as busy. It also reports length 0, so all five buttons are then
    // disabled.
    const bool busy = mode == TMPModes::mpRecording || mode == TMPModes::mpPlaying ||
                      mode == TMPModes::mpNotReady;
    RecButton->setEnabled(!busy);
    StopButton->setEnabled(mode != TMPModes::mpOpen && mode != TMPModes::mpStopped &&
                           mode != TMPModes::mpNotReady);
    PlayButton->setEnabled(!busy && length != 0);
    BeginButton->setEnabled(!busy && position != 0);
    ClearButton->setEnabled(length != 0);
}

void TSoundRecorder::StopPlayer()
{
    Player->Stop();
    emit ModeChanged();
}

void TSoundRecorder::NewRecording()
{
    Player->Close();
    // Must run while IsLoadedFile still describes the old file; with the flag cleared first, a
    // file of the user's would be deleted as an own recording.
    ReleaseFile();
    QString fileName;
    try {
        fileName = CreateRecordingFile(GetTempDir());
    } catch (const EVwaError &e) {
        // Gives a failure to create the file the same type as a failure of the device. The device
        // stays closed in that case.
        throw EMCIDeviceError(e.Message());
    }
    Player->SetFileName(fileName);
    IsLoadedFile = false;
    Player->Open();
    emit ModeChanged();
}

// Closes the open file and deletes it when it is the own recording. The
// name is forgotten with it, so a later file of that name is never touched.
void TSoundRecorder::ReleaseFile()
{
    const QString fileName = Player->FileName();
    if (fileName.isEmpty())
        return;
    Player->Close();
    if (!IsLoadedFile) {
        QFile::remove(fileName);
        Player->SetFileName(QString());
    }
}

void TSoundRecorder::LoadFile(const QString &fileName)
{
    Player->Close();
    ReleaseFile();
    // Marked as the user's before opening: a file that fails to open is
    // never taken for an own recording and deleted later.
    Player->SetFileName(fileName);
    // Set only after ReleaseFile, which needs the old value to know whether to delete the
    // recording.
    IsLoadedFile = true;
    Player->Open();
    emit ModeChanged();
}

void TSoundRecorder::CloseFile()
{
    Player->Close();
    ReleaseFile();
    UpdateButtons();
    emit ModeChanged();
}

QString TSoundRecorder::SaveRecording()
{
    // A recording is inserted into the sound when it stops, so stopping has to come before saving.
    Player->Stop();
    if (!IsLoadedFile)
        Player->Save();
    return Player->FileName();
}

TMPModes TSoundRecorder::GetMode() const
{
    return Player->Mode();
}

// The notice also comes for a command that was stopped or superseded, so the device is stopped
// here only when its position is at the end.
void TSoundRecorder::PlayerNotify()
{
    if (Player->Position() == Player->Length())
        Player->Stop();
    UpdateButtons();
    emit ModeChanged();
}

void TSoundRecorder::TimerTick()
{
    // The recorder's own visibility, not the page's: the estimate stays
    // fresh while the wizard shows other steps.
    if (isHidden())
        return;
    // A repaint reaches DrawDisplay through paintEvent; when nothing can be painted, the call
    // without a painter still refreshes the estimate.
    if (isVisible())
        repaint();
    else
        DrawDisplay(nullptr);
}

void TSoundRecorder::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    DrawDisplay(&painter);
}

void TSoundRecorder::SetVoiceLength(qint64 soundMs, qint64 voiceMs, qint64 voiceStartMs)
{
    // A negative voice length stores -1 here, so whenever ShowsVoiceLength holds, VoiceLengthMs is
    // 0 or more and the clamp in VoicePosition has a valid range.
    VoiceLengthFor = voiceMs < 0 ? -1 : soundMs;
    VoiceLengthMs = voiceMs;
    VoiceStartMs = voiceMs < 0 ? 0 : voiceStartMs;
    update();
}

bool TSoundRecorder::ShowsVoiceLength() const
{
    // The measurement is tied to the sound's length: one taken at 5000 ms is ignored as soon as
    // the sound is 5200 ms long.
    return VoiceLengthFor >= 0 && Player->Length() == VoiceLengthFor &&
           Player->Mode() != TMPModes::mpRecording;
}

qint64 TSoundRecorder::VoiceLength() const
{
    return ShowsVoiceLength() ? VoiceLengthMs : Player->Length();
}

qint64 TSoundRecorder::VoicePosition() const
{
    // The silence trimmed away before the voice counts as its start, the
    // silence after it as its end: the position never reads past the length.
    const qint64 position = Player->Position();
    if (!ShowsVoiceLength())
        return position;
    // With a voice of 3000 ms starting at 500 ms, position 300 shows as 0, 2000 as 1500 and 4200
    // as 3000.
    return std::clamp<qint64>(position - VoiceStartMs, 0, VoiceLengthMs);
}

QStringList TSoundRecorder::DisplayLines() const
{
    const qint64 length = VoiceLength();
    return {PositionCaption + QLatin1Char(' ') + FormatTime(VoicePosition()),
            LengthCaption + QLatin1Char(' ') + FormatTime(length),
            OutputSizeCaption + QLatin1Char(' ') +
                FormatSize(EstimateOutputSize(length, BitRateKbps))};
}

void TSoundRecorder::DrawDisplay(QPainter *painter)
{
    // Done before the painter is looked at, so the caller's integer is updated on hidden pages
    // too.
    if (OutputSizeSink)
        *OutputSizeSink = EstimateOutputSize(VoiceLength(), BitRateKbps);
    if (!painter)
        return;

    CanvasFont = font();
    painter->setFont(CanvasFont);
    int h = QFontMetrics(CanvasFont).height();
    // Spreads the lines over a tall widget. With a font height of 20 and a widget height of 200, h
    // becomes 49 and the lines start at 2, 56 and 110; at a height of 60, h stays 20.
    if (height() > 3 * h + 2)
        h = int((height() - 2) / 4.0);
    const QColor background = palette().color(QPalette::Window);
    // The right column and the bottom row of the area stay unpainted.
    painter->fillRect(QRect(0, 0, width() - 1, 3 * h + 15), background);
    painter->setPen(palette().color(QPalette::WindowText));
    painter->setBackground(background);
    painter->setBackgroundMode(Qt::OpaqueMode);
    const QStringList lines = DisplayLines();
    for (int i = 0; i < lines.size(); ++i)
        painter->drawText(QRect(2, 2 + i * (h + 5), width(), height()),
                          Qt::AlignLeft | Qt::AlignTop, lines[i]);
}

void TSoundRecorder::resizeEvent(QResizeEvent *event)
{
    // The space above the buttons is three text lines with 5 pixels each between them. A font
    // height of 20 gives 75, so a widget 200 high gets two button rows of 62, at 75 and 137.
    const int t = 3 * (QFontMetrics(CanvasFont).height() + 5);
    const int w = width();
    const int rowHeight = (height() - t) / 2;
    RecButton->setGeometry(0, t, w / 3, rowHeight);
    // QRect::right() is the last column inside the button, hence the 1. At width 200 the three
    // buttons start at 0, 66 and 132, and the rounding leaves two columns free at the right.
    StopButton->setGeometry(RecButton->geometry().right() + 1, t, w / 3, rowHeight);
    PlayButton->setGeometry(StopButton->geometry().right() + 1, t, w / 3, rowHeight);
    BeginButton->setGeometry(0, t + rowHeight, w / 2, rowHeight);
    ClearButton->setGeometry(w / 2, t + rowHeight, w / 2, rowHeight);
    QWidget::resizeEvent(event);
}
