/*
 * Describes six looks for the player's buttons as data: layouts, stacks of shapes and icon
 * outlines, with nothing drawn here. The small builders Rect, Oval, OneButton and ThreeButtons
 * fill in the records, and one function per design puts them together. Most colours are stored as
 * an amount lighter or darker than a base colour, which ShadeRgb can turn into RGB, so one design
 * suits many base colours. PlayerDesigns collects the designs once and hands out the same list
 * from then on.
 */
#include "designs/PlayerDesigns.h"

#include <cmath>

namespace designs
{

TColorSpec Shade(double amount, int alpha)
{
    // Only the amount is stored; the RGB field stays 0 because the base colour is not known yet.
    return {TColorSpec::Shade, amount, 0, alpha};
}

TColorSpec Fixed(unsigned rgb, int alpha)
{
    return {TColorSpec::Fixed, 0, rgb, alpha};
}

TColorSpec IconColor(int alpha)
{
    return {TColorSpec::Icon, 0, 0, alpha};
}

// Mixes each channel toward white for a positive amount and toward black for a negative one; 0
// changes nothing. 0x4080C0 with 0.5 gives 0xA0C0E0. The amount must stay within -1 to 1: beyond
// that a channel would leave 0 to 255 and spill into its neighbour or turn negative.
unsigned ShadeRgb(unsigned base, double amount)
{
    unsigned out = 0;
    for (int shift = 16; shift >= 0; shift -= 8) {
        const double v = (base >> shift) & 255;
        const double mixed = amount >= 0 ? v + (255 - v) * amount : v * (1 + amount);
        // Adding 0.5 before floor rounds to the nearest value: 159.5 becomes 160, where plain
        // truncation would give 159.
        out |= unsigned(std::floor(mixed + 0.5)) << shift;
    }
    return out;
}

unsigned ContrastRgb(unsigned surface)
{
    // The weights add up to 1, so the brightness runs from 0 to 255, with green counting most.
    // Pure red gives about 76 and gets the light icon, yellow about 226 and gets the dark one.
    const double luma =
        0.299 * ((surface >> 16) & 255) + 0.587 * ((surface >> 8) & 255) + 0.114 * (surface & 255);
    return luma >= 150 ? DarkIcon : LightIcon;
}

namespace
{

constexpr unsigned White = 0xFFFFFF;
constexpr unsigned Black = 0x000000;

// Reads like a drawing: Rect(insets).Vertical({...}).Outline(1, ...).In(states).
struct TShape {
    TShapeSpec S;

    // A solid colour goes into the same Stops list as a gradient, as a single entry at 0. Like the
    // other setters it returns the shape itself, so that calls can be chained.
    TShape &Solid(TColorSpec c)
    {
        S.Fill = TShapeSpec::Solid;
        S.Stops = {{c, 0}};
        return *this;
    }
    // The stops are listed in rising order, from 0 at one end to 255 at the other.
    TShape &Vertical(std::vector<TStop> stops)
    {
        S.Fill = TShapeSpec::Vertical;
        S.Stops = std::move(stops);
        return *this;
    }
    // The round designs pass a negative focusY for their faces except the pressed one, which gets
    // a positive value, so the shading turns over on a press.
    TShape &Radial(std::vector<TStop> stops, double focusY)
    {
        S.Fill = TShapeSpec::Radial;
        S.Stops = std::move(stops);
        S.FocusY = focusY;
        return *this;
    }
    TShape &Outline(double width, TColorSpec c)
    {
        S.LineWidth = width;
        S.Line = c;
        return *this;
    }
    TShape &In(int states)
    {
        // States are bits joined with |. A second call replaces the first one's states, and a
        // shape without this call keeps the default of TShapeSpec.
        S.States = states;
        return *this;
    }
    // Lets a finished chain stand directly in a list of TShapeSpec.
    operator TShapeSpec() const { return S; }
};

TShape Rect(double l, double t, double r, double b, double radius = 0)
{
    // The four numbers are distances inward from the edges of the box, not coordinates, so one
    // shape fits boxes of different sizes. Rect(2, 2, 2, 15) in a 32 x 32 box covers 2 to 30
    // across and 2 to 17 down; a negative distance reaches outside the box.
    TShape shape;
    shape.S.Kind = TShapeSpec::RoundRect;
    shape.S.Left = l;
    shape.S.Top = t;
    shape.S.Right = r;
    shape.S.Bottom = b;
    shape.S.Radius = radius;
    return shape;
}

TShape Oval(double l, double t, double r, double b)
{
    TShape shape = Rect(l, t, r, b);
    shape.S.Kind = TShapeSpec::Ellipse;
    return shape;
}

TDesignLayout Layout(int width, std::vector<TShapeSpec> backdrop, std::vector<TButtonBox> buttons)
{
    // The height is 40 in both kinds of layout, so the boxes and backdrops below are placed with
    // that height in mind.
    return {width, 40, std::move(backdrop), std::move(buttons)};
}

TDesignLayout OneButton(QRectF box, std::vector<TShapeSpec> backdrop = {})
{
    // A square with one button that serves as both play and pause; the box is given as x, y, width
    // and height.
    return Layout(40, std::move(backdrop), {{TButtonBox::PlayPause, box}});
}

TDesignLayout ThreeButtons(int width, QRectF play, QRectF pause, QRectF stop,
                           std::vector<TShapeSpec> backdrop = {})
{
    return Layout(width, std::move(backdrop),
                  {{TButtonBox::Play, play}, {TButtonBox::Pause, pause}, {TButtonBox::Stop, stop}});
}

// 1: soft rounded tiles with a gloss, standing apart.
TDesign SoftTiles()
{
    TDesign d;
    d.Name = "Soft tiles";
    d.OneButton = OneButton({4, 4, 32, 32});
    // The tiles span 3 to 33, 35 to 65 and 67 to 97, which leaves margins of 3 and gaps of 2 in
    // the width of 100.
    d.ThreeButtons = ThreeButtons(100, {3, 5, 30, 30}, {35, 5, 30, 30}, {67, 5, 30, 30});
    // The shapes run from back to front: shadow, face, gloss, mark. The shadow lies 2 pixels lower
    // than the tile and shows beneath it, while the pressed tile itself moves down by 1. The bar
    // in the icon's colour marks the active button.
    d.Face = {
        Rect(0, 2, 0, -2, 7).Solid(Fixed(Black, 18)).In(Raised),
        Rect(0, 0, 0, 0, 7)
            .Vertical({{Shade(0.35), 0}, {Shade(-0.12), 255}})
            .Outline(1, Shade(-0.45))
            .In(Normal | Inert),
        Rect(0, 0, 0, 0, 7)
            .Vertical({{Shade(0.5), 0}, {Shade(0), 255}})
            .Outline(1, Shade(-0.4))
            .In(Hover),
        Rect(0, 0, 0, 0, 7)
            .Vertical({{Shade(0.05), 0}, {Shade(-0.3), 255}})
            .Outline(1, Shade(-0.55))
            .In(Active),
        Rect(0, 1, 0, -1, 7)
            .Vertical({{Shade(-0.25), 0}, {Shade(0.05), 255}})
            .Outline(1, Shade(-0.55))
            .In(Pressed),
        Rect(2, 2, 2, 15, 5).Vertical({{Fixed(White, 60), 0}, {Fixed(White, 8), 255}}).In(Raised),
        Rect(9, 25, 9, 3, 1).Solid(IconColor(75)).In(Active),
    };
    d.IconSurface = 0.1;
    return d;
}

// 2: glossy orbs sitting on a dark rail.
TDesign OrbRail()
{
    // A radius of 20, half the height, makes the ends half circles. The outer orbs share their
    // centres, at 20 and 90 across, so an even rim of 4 pixels surrounds them.
    const std::vector<TShapeSpec> rail = {
        Rect(0, 0, 0, 0, 20)
            .Vertical({{Shade(-0.35), 0}, {Shade(-0.62), 255}})
            .Outline(1, Shade(-0.72)),
        Rect(10, 1, 10, 30, 8).Vertical({{Fixed(White, 28), 0}, {Fixed(White, 0), 255}}),
    };
    // The rail's colours on an ellipse; in the 40 x 40 layout it becomes a circle around the
    // single orb.
    const std::vector<TShapeSpec> socket = {
        Oval(0, 0, 0, 0)
            .Vertical({{Shade(-0.35), 0}, {Shade(-0.62), 255}})
            .Outline(1, Shade(-0.72)),
    };
    TDesign d;
    d.Name = "Orb rail";
    d.OneButton = OneButton({4, 4, 32, 32}, socket);
    d.ThreeButtons = ThreeButtons(110, {4, 4, 32, 32}, {39, 4, 32, 32}, {74, 4, 32, 32}, rail);
    d.Face = {
        Oval(0, 0, 0, 0)
            .Radial({{Shade(0.45), 0}, {Shade(0), 150}, {Shade(-0.35), 255}}, -0.3)
            .Outline(1, Shade(-0.6))
            .In(Normal | Inert),
        Oval(0, 0, 0, 0)
            .Radial({{Shade(0.65), 0}, {Shade(0.15), 150}, {Shade(-0.25), 255}}, -0.3)
            .Outline(1, Shade(-0.55))
            .In(Hover),
        Oval(0, 0, 0, 0)
            .Radial({{Shade(0.3), 0}, {Shade(-0.1), 150}, {Shade(-0.45), 255}}, -0.3)
            .Outline(2, Shade(0.7))
            .In(Active),
        Oval(1, 1, 1, 1)
            .Radial({{Shade(-0.3), 0}, {Shade(-0.1), 200}, {Shade(0.1), 255}}, 0.25)
            .Outline(1, Shade(-0.65))
            .In(Pressed),
        Oval(7, 2, 7, 16).Vertical({{Fixed(White, 70), 0}, {Fixed(White, 0), 255}}).In(Raised),
    };
    d.IconSize = 0.38;
    return d;
}

// 3: flat blocks on a darker lip; a press pushes the block down onto it.
TDesign FlatBlocks()
{
    TDesign d;
    d.Name = "Flat blocks";
    d.OneButton = OneButton({2, 1, 36, 37});
    d.ThreeButtons = ThreeButtons(100, {1, 1, 31, 37}, {34.5, 1, 31, 37}, {68, 1, 31, 37});
    // The block leaves 3 pixels free at the bottom, where the lip shows. The pressed block starts
    // 3 pixels lower and covers the lip's place. Changing one of these insets means changing its
    // counterpart and PressedShift too.
    d.Face = {
        Rect(0, 3, 0, 0, 4).Solid(Shade(-0.4)).In(Raised),
        Rect(0, 0, 0, 3, 4).Solid(Shade(0)).In(Normal | Inert),
        Rect(0, 0, 0, 3, 4).Solid(Shade(0.16)).In(Hover),
        Rect(0, 0, 0, 3, 4).Solid(Shade(-0.14)).In(Active),
        Rect(6, 27, 6, 6, 1.5).Solid(IconColor(80)).In(Active),
        Rect(0, 3, 0, 0, 4).Solid(Shade(-0.1)).In(Pressed),
    };
    d.IconSize = 0.4;
    d.PressedShift = 3;
    // Half the lip's 3 pixels: in a box 37 high the raised block spans 0 to 34, so its middle is
    // at 17 and not at 18.5.
    d.IconLift = 1.5;
    return d;
}

// 4: one capsule divided into segments, like a console.
TDesign Capsule()
{
    // Gives a shape the capsule's gradient and outline, so that the wide console and the round
    // single button match.
    const auto shell = [](TShape shape) {
        return TShapeSpec(shape.Vertical({{Shade(0.4), 0}, {Shade(-0.02), 128}, {Shade(-0.3), 255}})
                              .Outline(1, Shade(-0.55)));
    };
    // Draws a groove from a dark and a light line, each one pixel wide. The insets count from both
    // edges, so 120 has to equal the layout's width: x = 52 leaves 67 at the right, and the dark
    // line covers 52 to 53.
    const auto divider = [](double x) {
        return std::vector<TShapeSpec>{
            Rect(x, 7, 120 - x - 1, 7).Solid(Shade(-0.4, 80)),
            Rect(x + 1, 7, 120 - x - 2, 7).Solid(Fixed(White, 40)),
        };
    };
    std::vector<TShapeSpec> console = {
        shell(Rect(0, 0, 0, 0, 20)),
        Rect(12, 2, 12, 24, 8).Vertical({{Fixed(White, 45), 0}, {Fixed(White, 0), 255}})};
    for (double x : {52.0, 86.0})
        for (const TShapeSpec &line : divider(x))
            console.push_back(line);

    TDesign d;
    d.Name = "Capsule";
    d.OneButton =
        OneButton({4, 4, 32, 32},
                  {shell(Oval(0, 0, 0, 0)),
                   Oval(8, 2, 8, 22).Vertical({{Fixed(White, 45), 0}, {Fixed(White, 0), 255}})});
    d.ThreeButtons = ThreeButtons(120, {4, 4, 48, 32}, {53, 4, 33, 32}, {87, 4, 29, 32}, console);
    // There is no shape for the normal state: such a button shows the console alone, and the other
    // states lay a thin veil of white or black over it.
    d.Face = {
        Rect(1, 1, 1, 1, 15).Solid(Fixed(White, 24)).In(Hover),
        Rect(1, 1, 1, 1, 15).Vertical({{Fixed(Black, 22), 0}, {Fixed(Black, 6), 255}}).In(Active),
        Rect(1, 1, 1, 1, 15).Vertical({{Fixed(Black, 38), 0}, {Fixed(Black, 10), 255}}).In(Pressed),
    };
    d.IconSurface = 0.15;
    return d;
}

// 5: square keys with a bevel in a framed panel; a lit LED marks the key in use.
TDesign BevelPanel()
{
    // The second rectangle lies 2 pixels inside the first, whose dark colour remains visible as
    // the frame. Being insets, the same panel fits both layouts.
    const std::vector<TShapeSpec> panel = {
        Rect(0, 0, 0, 0, 3).Solid(Shade(-0.55)),
        Rect(2, 2, 2, 2, 2).Vertical({{Shade(-0.18), 0}, {Shade(-0.36), 255}}),
    };
    TDesign d;
    d.Name = "Bevel panel";
    d.OneButton = OneButton({6, 6, 28, 28}, panel);
    d.ThreeButtons = ThreeButtons(100, {7, 6, 28, 28}, {36, 6, 28, 28}, {65, 6, 28, 28}, panel);
    // A light and a dark rectangle, shifted against each other by one pixel, stick out from under
    // the centre as the bevel. The pressed key swaps the two, so it looks sunken. The LED has
    // fixed colours and does not follow the base colour; in a 28 x 28 key it is 5 x 5 pixels near
    // the top right corner.
    d.Face = {
        Rect(0, 0, 1, 1, 2).Solid(Shade(0.65)).In(Raised),
        Rect(1, 1, 0, 0, 2).Solid(Shade(-0.6)).In(Raised),
        Rect(1, 1, 1, 1, 1).Vertical({{Shade(0.2), 0}, {Shade(-0.1), 255}}).In(Normal | Inert),
        Rect(1, 1, 1, 1, 1).Vertical({{Shade(0.35), 0}, {Shade(0.02), 255}}).In(Hover),
        Rect(1, 1, 1, 1, 1).Vertical({{Shade(0.05), 0}, {Shade(-0.2), 255}}).In(Active),
        Oval(20, 3, 3, 20).Solid(Fixed(0x3CFF5A)).Outline(0.5, Fixed(0x0A5A14)).In(Active),
        Rect(0, 0, 1, 1, 2).Solid(Shade(-0.6)).In(Pressed),
        Rect(1, 1, 0, 0, 2).Solid(Shade(0.5)).In(Pressed),
        Rect(1, 1, 1, 1, 1).Vertical({{Shade(-0.15), 0}, {Shade(0.05), 255}}).In(Pressed),
    };
    d.IconSurface = 0.05;
    return d;
}

// 6: round targets on a track: a coloured ring, a white gap, a domed centre.
TDesign TargetRings()
{
    TDesign d;
    d.Name = "Target rings";
    d.OneButton = OneButton({2, 2, 36, 36});
    // The three circles differ in size but share the middle height of 20: 2 + 18 and 6 + 14. The
    // track, 4 pixels high, runs from 20 to 100 across, so its ends lie behind the outer circles.
    d.ThreeButtons = ThreeButtons(120, {4, 2, 36, 36}, {49, 6, 28, 28}, {86, 6, 28, 28},
                                  {Rect(20, 18, 20, 18, 2).Solid(Shade(-0.3, 70))});
    // The insets make the rings: 3 pixels of colour, then 2 of white, then the centre. Pressed,
    // the centre starts at 6 and the white gap grows to 3.
    d.Face = {
        Oval(0, 0, 0, 0).Vertical({{Shade(-0.25), 0}, {Shade(-0.5), 255}}).In(Raised),
        Oval(0, 0, 0, 0).Vertical({{Shade(0.35), 0}, {Shade(0), 255}}).In(Active),
        Oval(0, 0, 0, 0).Vertical({{Shade(-0.5), 0}, {Shade(-0.3), 255}}).In(Pressed),
        Oval(3, 3, 3, 3).Solid(Fixed(White)),
        Oval(5, 5, 5, 5).Radial({{Shade(0.3), 0}, {Shade(-0.15), 255}}, -0.25).In(Normal | Inert),
        Oval(5, 5, 5, 5).Radial({{Shade(0.5), 0}, {Shade(0), 255}}, -0.25).In(Hover),
        Oval(5, 5, 5, 5).Radial({{Shade(0.05), 0}, {Shade(-0.3), 255}}, -0.25).In(Active),
        Oval(6, 6, 6, 6).Radial({{Shade(-0.3), 0}, {Shade(0), 255}}, 0.2).In(Pressed),
    };
    d.IconSurface = 0.1;
    d.IconSize = 0.36;
    return d;
}

} // namespace

const std::vector<TIconPart> &IconParts(TIcon icon)
{
    // Points are measured from the icon's middle, with y growing downward. The triangle reaches
    // 0.55 to the right but only 0.33 to the left, which brings its centre of mass, at about
    // -0.04, close to the middle.
    static const std::vector<TIconPart> play = {{{{-0.33, -0.5}, {0.55, 0}, {-0.33, 0.5}}}};
    static const std::vector<TIconPart> pause = {
        {{{-0.42, -0.5}, {-0.12, -0.5}, {-0.12, 0.5}, {-0.42, 0.5}}},
        {{{0.12, -0.5}, {0.42, -0.5}, {0.42, 0.5}, {0.12, 0.5}}},
    };
    static const std::vector<TIconPart> stop = {
        {{{-0.42, -0.42}, {0.42, -0.42}, {0.42, 0.42}, {-0.42, 0.42}}}};
    // A part with a single point is a dot, and the number after it gives its size.
    static const std::vector<TIconPart> loading = {
        {{{-0.42, 0}}, 0.13}, {{{0, 0}}, 0.13}, {{{0.42, 0}}, 0.13}};
    static const std::vector<TIconPart> error = {
        {{{-0.11, -0.5}, {0.11, -0.5}, {0.07, 0.16}, {-0.07, 0.16}}}, {{{0, 0.39}}, 0.11}};
    switch (icon) {
    case TIcon::Play:
        return play;
    case TIcon::Pause:
        return pause;
    case TIcon::Stop:
        return stop;
    case TIcon::Loading:
        return loading;
    case TIcon::Error:
        return error;
    }
    // Reached only by a value outside the cases above; the play icon stands in for it.
    return play;
}

const std::vector<TDesign> &PlayerDesigns()
{
    // Built at the first call and kept for the rest of the run, so references to the list stay
    // valid. An index means a place in this order, with Soft tiles at 0; reordering would change
    // which design an index picks.
    static const std::vector<TDesign> designs = {SoftTiles(), OrbRail(),    FlatBlocks(),
                                                 Capsule(),   BevelPanel(), TargetRings()};
    return designs;
}

} // namespace designs
