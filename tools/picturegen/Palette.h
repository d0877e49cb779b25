#pragma once

#include <QColor>

// One calm palette for every picture: slate blue-greys that sit quietly
// beside a player of any colour, and one muted steel-blue accent.
namespace picturegen::palette
{

inline const QColor SlateTop(0x2B, 0x37, 0x43);    // the dark strip, top
inline const QColor SlateBottom(0x3E, 0x4D, 0x5B); // the dark strip, bottom
inline const QColor SlateDeep(0x23, 0x2D, 0x37);   // the icon's lower edge
inline const QColor Outline(0x14, 0x1A, 0x20);     // the strip's edges in the band
inline const QColor Accent(0x8D, 0xB1, 0xC4);      // the mark, the rule
inline const QColor OnSlate(0xF4, 0xF7, 0xF9);     // text on the strip
inline const QColor OnSlateSoft(0xB9, 0xC8, 0xD3); // second line on the strip
inline const QColor PaperTop(0xF3, 0xF5, 0xF7);    // the step area, top
inline const QColor PaperBottom(0xE2, 0xE7, 0xEB); // the step area, bottom
inline const QColor BandTop(0xE4, 0xE9, 0xED);     // the button band
inline const QColor BandBottom(0xD3, 0xDA, 0xE0);
inline const QColor BandEdge(0xBF, 0xC9, 0xD1); // the band's top line
inline const QColor Wave(0xB4, 0xC2, 0xCD);     // faint waves on paper

} // namespace picturegen::palette
