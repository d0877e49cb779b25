#pragma once

#include <QByteArray>

namespace playergen
{

// The HTML5 player of a package (VantorWebAudioPlayer.js): the script
// template with the six designs and the icons of PlayerDesigns.h put in as
// data, so that it draws exactly what the movie draws, minified by terser
// (Debian's node-terser). Empty when terser cannot be run.
QByteArray Html5PlayerScript(const QByteArray &scriptTemplate);

// The data alone, as a JavaScript object literal.
QByteArray Html5LookData();

} // namespace playergen
