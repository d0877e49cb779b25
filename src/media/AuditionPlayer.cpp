/*
 * Plays one local sound file at a time through a QMediaPlayer and an audio output, both children
 * of this object. Play first closes whatever was loaded; Stop ends the sound but keeps its source,
 * while Close clears the source too. Failures arrive through the callback.
 */
#include "media/AuditionPlayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

TMediaAuditionPlayer::TMediaAuditionPlayer(QObject *owner,
                                           std::function<void(const QString &)> onError)
    : QObject(owner), Player(new QMediaPlayer(this)), Output(new QAudioOutput(this))
{
    Player->setObjectName(QStringLiteral("LoopTest"));
    Player->setAudioOutput(Output);
    // The player reports its failures later, not when asked to play.
    connect(Player, &QMediaPlayer::errorOccurred, this,
            [onError = std::move(onError)](QMediaPlayer::Error, const QString &message) {
                if (onError)
                    onError(message);
            });
}

void TMediaAuditionPlayer::Play(const QString &fileName)
{
    Close();
    Player->setSource(QUrl::fromLocalFile(fileName));
    Player->play();
}

void TMediaAuditionPlayer::Close()
{
    Player->stop();
    // An empty source makes the player drop the file, which stopping alone does not.
    Player->setSource(QUrl());
}

void TMediaAuditionPlayer::Stop()
{
    Player->stop();
}

bool TMediaAuditionPlayer::IsPlaying() const
{
    return Player->playbackState() == QMediaPlayer::PlayingState;
}
