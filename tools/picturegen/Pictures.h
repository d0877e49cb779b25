#pragma once

#include <QImage>

// The pictures of the wizard's window and of the checker's question.
namespace picturegen
{

QImage Background();  // "BG": the step area, 600 x 440
QImage LeftStrip();   // "BG_LEFT": the left strip with the product name, 160 x 440
QImage BottomBand();  // "BG_BOTTOM": the band under the steps, 800 x 60
QImage UrlLogo();     // "URL_LOGO": the web-site link, 150 x 15 with alpha
QImage CheckerSide(); // the checker's left picture, 130 x 340

} // namespace picturegen
