#pragma once

// The six player designs as data. The movie (written by tools/playergen)
// carries this description and draws it at run time in the colour from
// setup.xml; the HTML5 player is generated from it, and the preview pictures
// and the design picker's thumbnails in the chosen colour are painted from
// it, so none of them drift apart.
//
// A design is a backdrop (shapes on the stage behind the buttons) and a
// button face (shapes inside each button's box). Every shape names the
// button states it is drawn in, and every colour is the player's base
// colour shaded towards white or black, a fixed colour, or the icon colour.

#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

namespace designs
{

// Button states, as bits of a shape's state mask.
enum TButtonState : int {
    Normal = 1,  // idle, ready
    Hover = 2,   // pointer over it
    Pressed = 4, // mouse button held on it
    Active = 8,  // its function is on: play while playing, pause while paused
    Inert = 16,  // nothing to play yet (loading, or no audio)
    AllStates = 31,
    Raised = Normal | Hover | Active | Inert, // everything but Pressed
};

// A colour of the description, resolved against the player's base colour.
struct TColorSpec {
    enum TSource { Shade, Fixed, Icon };
    TSource Source = Shade;
    double Amount = 0; // Shade: > 0 mixes towards white, < 0 towards black
    unsigned Rgb = 0;  // Fixed
    int Alpha = 100;   // 0..100, as the drawing API takes it
};

TColorSpec Shade(double amount, int alpha = 100);
TColorSpec Fixed(unsigned rgb, int alpha = 100);
TColorSpec IconColor(int alpha = 100);

// A gradient stop; Ratio runs from 0 (top or centre) to 255 (bottom or edge).
struct TStop {
    TColorSpec Color;
    int Ratio;
};

struct TShapeSpec {
    enum TKind { RoundRect, Ellipse };
    enum TFill { NoFill, Solid, Vertical, Radial };
    TKind Kind = RoundRect;
    // Insets from the box edges, in pixels: left, top, right, bottom.
    double Left = 0, Top = 0, Right = 0, Bottom = 0;
    double Radius = 0; // corner radius; RoundRect only; capped at half the size
    TFill Fill = Solid;
    std::vector<TStop> Stops; // one stop for Solid
    // Radial: the gradient's centre as a fraction of the shape's size from
    // its centre (negative Y lifts the highlight towards the top).
    double FocusY = 0;
    double LineWidth = 0; // 0: no outline
    TColorSpec Line;
    int States = AllStates;
};

struct TButtonBox {
    enum TRole { Play, Pause, Stop, PlayPause };
    TRole Role;
    QRectF Box; // stage pixels
};

struct TDesignLayout {
    int StageWidth = 40;
    int StageHeight = 40;
    std::vector<TShapeSpec> Backdrop; // insets from the stage edges
    std::vector<TButtonBox> Buttons;
};

struct TDesign {
    QString Name;
    TDesignLayout OneButton;
    TDesignLayout ThreeButtons;
    std::vector<TShapeSpec> Face; // insets from each button's box
    // The shade of the face under the icon: the icon is light on a dark face
    // and dark on a light one.
    double IconSurface = 0;
    double IconSize = 0.42;  // icon height as a share of the box's smaller side
    double PressedShift = 1; // pixels the icon moves down while pressed
    double IconLift = 0;     // pixels the icon sits above the box's centre
};

// Icons in units of the icon size, centred on (0, 0): polygons, or dots
// given by their centre and radius. Error marks a player whose message could
// not be loaded; only the HTML5 player shows it.
enum class TIcon { Play, Pause, Stop, Loading, Error };
struct TIconPart {
    std::vector<QPointF> Points; // a polygon, or the dot's centre
    double DotRadius = 0;        // > 0: a dot
};
const std::vector<TIconPart> &IconParts(TIcon icon);

// Colours mixed at run time use these same rules in the movie.
unsigned ShadeRgb(unsigned base, double amount);
// Light on dark, dark on light.
unsigned ContrastRgb(unsigned surface);
constexpr unsigned LightIcon = 0xFFFFFF;
constexpr unsigned DarkIcon = 0x262626;

// Designs 1 to 6 in order; their stage sizes are the player's size table.
const std::vector<TDesign> &PlayerDesigns();

} // namespace designs
