#pragma once

// The built-in background loops. The program carries twelve, numbered 1 to
// 12: the MP3 file as resource "SOUND<n>" and its title (plain 8-bit text,
// the whole resource) as "NAME<n>". A list row's index is the number less one.

#include "common/VwaError.h"

#include <QByteArray>
#include <QString>

inline constexpr int kBuiltInLoopCount = 12;

// A resource the program should carry is missing.
VWA_DECLARE_ERROR(EResNotFound);

QString LoopSoundResource(int number); // ":/SOUND<n>"
QString LoopNameResource(int number);  // ":/NAME<n>"

// The loop's title: the name of the piece, the same in every language.
// Throws EResNotFound.
QString ReadLoopTitle(int number);

// The loop's whole MP3 file, as packages and the audition store it.
// Throws EResNotFound.
QByteArray ReadLoopSound(int number);

// The built-in loop whose MP3 file is exactly `bytes`: its index (the number
// less one, 0 to 11), or -1 when it is none of them.
int BuiltInLoopIndexOf(const QByteArray &bytes);

// The loop's playing time as the step shows it: whole seconds (truncated)
// followed by " seconds"; "0 seconds" when the probe finds no MP3 frames.
// Throws EResNotFound.
QString LoopTimeText(int number);

// A loop's playing time of `milliseconds` so.
QString LoopTimeTextOf(qint64 milliseconds);
