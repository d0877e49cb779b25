#pragma once

#include "recorder/MediaDevice.h"

#include <QFont>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class QPainter;
class QPushButton;
class TAudioVizualizator;
class TMediaDevice;

// The sound recorder: records a voice from the default input into its own
// temporary WAV file ("WaveN.wav" in the private temporary folder), plays it
// back, or plays a file of the user's instead, and shows three lines: the
// position, the length and an estimate of the MP3 size that the sound will
// make. The wizard hides its five own buttons and drives it from step 1.
//
// Its own temporary file never outlives it; a file of the user's is never
// written, moved or deleted.
class TSoundRecorder : public QWidget
{
    Q_OBJECT
  public:
    // With a parent the recorder is placed at once (see SetParent).
    explicit TSoundRecorder(QWidget *parent = nullptr);
    ~TSoundRecorder() override;

    // Places the recorder; the first placement opens a new, empty recording.
    void SetParent(QWidget *parent);
    void SetButtonsVisible(bool visible);

    // What a press on the own REC, STOP, PLAY or Clear button does.
    void RecordClick();
    void StopClick();
    void PlayClick();
    void ClearClick();

    // Stops playing or recording, leaving the buttons as they are.
    void StopPlayer();
    // Replaces the open file by a new, empty own recording.
    void NewRecording();
    // Opens a file of the user's instead of the recording (the own recording
    // is deleted). Throws EMCIDeviceError when the file cannot be opened.
    void LoadFile(const QString &fileName);
    // Closes what is open as LoadFile does before opening a file, for a file
    // that is refused before it is opened: the recorder then holds nothing.
    void CloseFile();
    // Stops, saves the own recording into its file, and returns the path of
    // the sound to encode (the user's file when one is loaded).
    QString SaveRecording();
    TMPModes GetMode() const;
    // The three lines the display shows now: position, length, output size.
    QStringList DisplayLines() const;
    // The length of the voice as it goes into the package (trimmed by voice
    // polish), measured when the sound was `soundMs` long, and where in the
    // sound it starts: the display's length and size estimate show it while
    // the sound keeps that length (not while recording on), and its position
    // counts from the voice's start, never past its end. -1 forgets it.
    void SetVoiceLength(qint64 soundMs, qint64 voiceMs, qint64 voiceStartMs = 0);
    // The length the display shows: the voice's, or the sound's own.
    qint64 VoiceLength() const;
    // The position the display shows, within the length it shows.
    qint64 VoicePosition() const;

    // The hidden media player, for tests.
    const TMediaDevice *MediaPlayer() const { return Player; }

    // Display texts written ahead of the values, and the estimate's
    // destination (a caller-owned integer, may be null).
    QString PositionCaption;
    QString LengthCaption;
    QString OutputSizeCaption;
    int *OutputSizeSink = nullptr;
    int BitRateKbps = 0;

    // The level display watching this recorder (set by it; may be null).
    TAudioVizualizator *Vizualizator = nullptr;

    // The refresh timer (250 ms) and its handler.
    QTimer Timer;
    void TimerTick();

  signals:
    // Recording or playing may have started or stopped, or another sound is
    // open: whatever shows the mode looks again.
    void ModeChanged();

  protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

  private:
    void ButtonClick(QPushButton *sender);
    void UpdateButtons();
    void ReleaseFile();
    void PlayerNotify();
    // Refreshes the estimate; with a painter also draws the three lines.
    void DrawDisplay(QPainter *painter);
    QPushButton *MakeButton(const QString &caption);

    TMediaDevice *Player;
    QPushButton *RecButton;
    QPushButton *StopButton;
    QPushButton *PlayButton;
    QPushButton *BeginButton;
    QPushButton *ClearButton;
    bool ButtonsVisible = true;
    bool IsLoadedFile = false;
    qint64 VoiceLengthFor = -1; // the sound's length SetVoiceLength was given
    qint64 VoiceLengthMs = -1;
    qint64 VoiceStartMs = 0;
    // Whether the voice's length, not the sound's, is shown now.
    bool ShowsVoiceLength() const;
    // The font the display was last drawn in; the button layout measures it.
    QFont CanvasFont;
};
