#pragma once

class QWidget;

// The large-font correction: on a screen of more than 96 logical pixels per
// inch, every font named "MS Sans Serif" (in any letter case) in the window
// and its controls becomes "Arial" at the same size. Made with a window as
// owner, it corrects it at once; controls made later are not corrected.
class TglSmallFontsDefence
{
  public:
    explicit TglSmallFontsDefence(QWidget *owner);

    static bool IsSmallFonts(const QWidget *control);
    static void FixFonts(QWidget *control);
};
