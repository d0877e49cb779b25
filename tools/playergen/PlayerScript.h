#pragma once

#include <QByteArray>

namespace playergen
{

// The player's frame script (the content of its DoAction tag): it reads
// setup.xml from the movie's own folder, draws the configured design with
// the description of PlayerDesigns.h, and plays the voice over the loop.
QByteArray PlayerActions();

} // namespace playergen
