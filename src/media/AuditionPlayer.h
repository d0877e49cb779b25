#pragma once

#include "recorder/MediaModule.h"

#include <QObject>
#include <functional>

class QAudioOutput;
class QMediaPlayer;

// The loop step's audition through a QMediaPlayer named "LoopTest", a child
// of this object.
class TMediaAuditionPlayer : public QObject, public TAuditionPlayer
{
    Q_OBJECT
  public:
    TMediaAuditionPlayer(QObject *owner, std::function<void(const QString &)> onError);

    void Play(const QString &fileName) override;
    void Close() override;
    void Stop() override;
    bool IsPlaying() const override;

  private:
    QMediaPlayer *Player;
    QAudioOutput *Output;
};
