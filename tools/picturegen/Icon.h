#pragma once

#include <QByteArray>
#include <QImage>

// The application icon: the mark on a rounded slate tile, drawn on a grid of
// 128 units. The SVG and the PNG sizes come from the same numbers.
namespace picturegen
{

QByteArray IconSvg();
QImage IconImage(int size);

} // namespace picturegen
