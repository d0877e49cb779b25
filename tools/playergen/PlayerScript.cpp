/*
 * Writes the player's script through C++ lambdas that run at generation time, while the
 * expressions they build are evaluated later, in the movie. PlayerActions stores the designs and
 * icons as script data, defines the script's functions, draws a default player and starts loading
 * setup.xml; its arrival leads through applySetup to loadAudio and buildPlayer. From then on
 * buttonClicked and the sound events change the state, and tick, run on every frame, moves the
 * phases on from lead to voice, tail and fade. Functions share their state through timeline
 * variables written with Set, while Local keeps a value inside one function.
 */
#include "PlayerScript.h"

#include "Avm1Script.h"
#include "designs/PlayerDesigns.h"

namespace playergen
{

using namespace designs;

namespace
{

using TB = TScriptBlock;

// Time between the end of the message and the jump to the next page.
constexpr int JumpDelayMs = 1000;
// How long the loop takes to go down under the voice (ending as the voice
// begins, so that the music is down for its first word) and back up after.
constexpr int GlideMs = 1000;

// for (name = 0; name < count; name++) body, with name a local variable.
void ForEach(TB &b, const char *name, const TExpr &count, const TScriptBody &body)
{
    // The counter is local to the whole function being defined, not to the loop, so nested loops
    // in one function need different names. A function called from the body has its own locals and
    // may use the same name again.
    b.Local(name, 0);
    // The count is part of the loop's test and is evaluated again before each pass; a count of 0
    // skips the body.
    b.While(Var(name) < count, [&](TB &loop) {
        body(loop);
        loop.Set(name, Var(name) + 1);
    });
}

// A function stored in a timeline variable: name = function(params) {...}.
void Define(TB &b, const char *name, const QStringList &params, TScriptBody body)
{
    // The scripts look functions up by name when they call them, so a function may call one that
    // is defined further down, as long as both exist before the first call runs.
    b.Set(name, Function(params, std::move(body)));
}

// ---- the design description as script data ----------------------------

TExpr ColorData(const TColorSpec &c)
{
    // A fixed colour carries its RGB value in the slot where the other sources carry their amount.
    // The positions matter: colourOf reads 0 and 1, and drawShape reads the alpha at 2.
    const double value = c.Source == TColorSpec::Fixed ? double(c.Rgb) : c.Amount;
    return Array({int(c.Source), value, c.Alpha});
}

// The keys are the contract with drawShape and drawShapes, which read them by name. The line
// colour is written even for a shape without an outline, because drawShape looks at lineWidth
// before using it.
TExpr ShapeData(const TShapeSpec &s)
{
    std::vector<TExpr> stops;
    for (const TStop &stop : s.Stops)
        stops.push_back(Array({ColorData(stop.Color), stop.Ratio}));
    return Object({
        {"ellipse", Bool(s.Kind == TShapeSpec::Ellipse)},
        {"l", s.Left},
        {"t", s.Top},
        {"r", s.Right},
        {"b", s.Bottom},
        {"radius", s.Radius},
        {"fill", int(s.Fill)},
        {"stops", Array(stops)},
        {"focusY", s.FocusY},
        {"lineWidth", s.LineWidth},
        {"line", ColorData(s.Line)},
        {"states", s.States},
    });
}

TExpr ShapesData(const std::vector<TShapeSpec> &shapes)
{
    std::vector<TExpr> items;
    for (const TShapeSpec &shape : shapes)
        items.push_back(ShapeData(shape));
    return Array(items);
}

// The names do double duty in the script: buttonState, buttonIcon and buttonClicked compare them,
// and buttonIcon also uses "play", "pause" and "stop" as keys into the icons object. Changing one
// here means changing it there too.
const char *RoleName(TButtonBox::TRole role)
{
    switch (role) {
    case TButtonBox::Play:
        return "play";
    case TButtonBox::Pause:
        return "pause";
    case TButtonBox::Stop:
        return "stop";
    case TButtonBox::PlayPause:
        return "playPause";
    }
    // Reached only by a value outside the enumeration.
    return "play";
}

// The stage size is left out, since buildPlayer takes the backdrop's box from Stage itself.
TExpr LayoutData(const TDesignLayout &layout)
{
    std::vector<TExpr> buttons;
    for (const TButtonBox &button : layout.Buttons)
        buttons.push_back(Object({{"role", RoleName(button.Role)},
                                  {"x", button.Box.x()},
                                  {"y", button.Box.y()},
                                  {"w", button.Box.width()},
                                  {"h", button.Box.height()}}));
    return Object({{"backdrop", ShapesData(layout.Backdrop)}, {"buttons", Array(buttons)}});
}

TExpr DesignsData()
{
    std::vector<TExpr> designs;
    for (const TDesign &d : PlayerDesigns())
        designs.push_back(Object({
            {"one", LayoutData(d.OneButton)},
            {"three", LayoutData(d.ThreeButtons)},
            {"face", ShapesData(d.Face)},
            {"iconSurface", d.IconSurface},
            {"iconSize", d.IconSize},
            {"pressedShift", d.PressedShift},
            {"iconLift", d.IconLift},
        }));
    return Array(designs);
}

// Points are flattened to x, y, x, y, which is why drawIcon steps by two. Coordinates and dot
// radius are fractions of the icon's size, measured from its centre; a dot of 0 marks a polygon.
TExpr IconData(TIcon icon)
{
    std::vector<TExpr> parts;
    for (const TIconPart &part : IconParts(icon)) {
        std::vector<TExpr> coords;
        for (const QPointF &p : part.Points) {
            coords.push_back(p.x());
            coords.push_back(p.y());
        }
        parts.push_back(Object({{"points", Array(coords)}, {"dot", part.DotRadius}}));
    }
    return Array(parts);
}

TExpr IconsData()
{
    return Object({{"play", IconData(TIcon::Play)},
                   {"pause", IconData(TIcon::Pause)},
                   {"stop", IconData(TIcon::Stop)},
                   {"loading", IconData(TIcon::Loading)}});
}

// ---- colours: the same rules as ShadeRgb and ContrastRgb ----------------

void ColourFunctions(TB &b)
{
    // Mixes each channel towards white for a positive amount and towards black for a negative one.
    // A channel of 100 becomes 100 + 155 * 0.2 = 131 with 0.2, and 100 * 0.8 = 80 with -0.2.
    // Amounts have to stay within -1 to 1, or a channel leaves 0 to 255 and spills into its
    // neighbours.
    Define(b, "shade", {"base", "amount"}, [](TB &f) {
        f.Local("out", 0);
        // The shift takes the values 16, 8 and 0, for red, green and blue, and the loop ends when
        // it reaches -8.
        f.Local("shift", 16);
        f.While(Var("shift") >= 0, [](TB &w) {
            w.Local("v", (Var("base") >> Var("shift")) & 255);
            w.Local("mixed", Cond(Var("amount") >= 0, Var("v") + (255 - Var("v")) * Var("amount"),
                                  Var("v") * (1 + Var("amount"))));
            // Adding 0.5 before floor rounds to the nearest whole number, so that the bits moved
            // into place are those of one channel.
            w.Set("out",
                  Var("out") | (Var("Math").Call("floor", {Var("mixed") + 0.5}) << Var("shift")));
            w.Set("shift", Var("shift") - 8);
        });
        f.Return(Var("out"));
    });
    Define(b, "contrast", {"rgb"}, [](TB &f) {
        // The weights add up to 1, so the brightness runs from 0 to 255. For 0x2F6FBF it is 0.299
        // * 47 + 0.587 * 111 + 0.114 * 191, about 101, which is below 150 and picks the light
        // icon; white gives 255 and the dark one.
        f.Local("luma", 0.299 * ((Var("rgb") >> 16) & 255) + 0.587 * ((Var("rgb") >> 8) & 255) +
                            0.114 * (Var("rgb") & 255));
        f.Return(Cond(Var("luma") >= 150, int(DarkIcon), int(LightIcon)));
    });
    // A colour of the description: [source, amount or rgb, alpha].
    Define(b, "colourOf", {"rule"}, [](TB &f) {
        f.If(Var("rule").At(0) == int(TColorSpec::Shade), [](TB &t) {
            t.Return(Call("shade", {Var("baseColour"), Var("rule").At(1)}));
        });
        f.If(Var("rule").At(0) == int(TColorSpec::Fixed),
             [](TB &t) { t.Return(Var("rule").At(1)); });
        // Every source other than Shade and Fixed ends here, so iconColour has to be set before
        // anything is drawn; buildPlayer does that first.
        f.Return(Var("iconColour"));
    });
}

// ---- drawing ------------------------------------------------------------

void DrawingFunctions(TB &b)
{
    // A rounded rectangle or an ellipse, built from quadratic curves.
    Define(b, "tracePath", {"clip", "ellipse", "x", "y", "w", "h", "radius"}, [](TB &f) {
        // These C++ names hold expressions, not values: each use writes the lookup into the script
        // again.
        const TExpr clip = Var("clip"), x = Var("x"), y = Var("y"), w = Var("w"), h = Var("h");
        f.If(Var("ellipse"), [&](TB &e) {
            // Eight arcs of 45 degrees; each control point lies on the
            // tangents' crossing, 1 / cos(22.5 degrees) out from the centre.
            e.Local("cx", x + w / 2);
            e.Local("cy", y + h / 2);
            e.Local("step", Var("Math")["PI"] / 4);
            // About 1.082 for a step of 45 degrees. Control points at the plain radius would lie
            // on the ellipse and pull the curves inside it.
            e.Local("reach", 1 / Var("Math").Call("cos", {Var("step") / 2}));
            e.Do(clip.Call("moveTo", {Var("cx") + w / 2, Var("cy")}));
            ForEach(e, "i", 8, [&](TB &arc) {
                // The end angle of this arc; the control point's angle lies half a step before it.
                // The first arc runs from 0 to 45 degrees with its control point at 22.5, and the
                // eighth ends at 360, where moveTo began, so the outline closes.
                arc.Local("a", (Var("i") + 1) * Var("step"));
                arc.Local("m", Var("a") - Var("step") / 2);
                arc.Do(clip.Call(
                    "curveTo",
                    {Var("cx") + Var("Math").Call("cos", {Var("m")}) * Var("reach") * w / 2,
                     Var("cy") + Var("Math").Call("sin", {Var("m")}) * Var("reach") * h / 2,
                     Var("cx") + Var("Math").Call("cos", {Var("a")}) * w / 2,
                     Var("cy") + Var("Math").Call("sin", {Var("a")}) * h / 2}));
            });
            // Leaves the script's function, so that the rectangle below is not traced as well.
            e.Return();
        });
        // The radius is held to half the shorter side, or opposite corners would overlap: 15 in a
        // box of 30 x 20 becomes 10. With a radius of 0 the four curves shrink to points and a
        // plain rectangle remains, which paintButton relies on.
        f.Local("r", Var("Math").Call("min", {Var("radius"), Var("Math").Call("min", {w, h}) / 2}));
        const TExpr r = Var("r");
        // Starts behind the top left corner and goes round clockwise. Each curve takes the box's
        // own corner as its control point and ends where the next side begins.
        f.Do(clip.Call("moveTo", {x + r, y}));
        f.Do(clip.Call("lineTo", {x + w - r, y}));
        f.Do(clip.Call("curveTo", {x + w, y, x + w, y + r}));
        f.Do(clip.Call("lineTo", {x + w, y + h - r}));
        f.Do(clip.Call("curveTo", {x + w, y + h, x + w - r, y + h}));
        f.Do(clip.Call("lineTo", {x + r, y + h}));
        f.Do(clip.Call("curveTo", {x, y + h, x, y + h - r}));
        f.Do(clip.Call("lineTo", {x, y + r}));
        f.Do(clip.Call("curveTo", {x, y, x + r, y}));
    });

    // One shape of the description inside the box (bx, by, bw, bh).
    Define(b, "drawShape", {"clip", "s", "bx", "by", "bw", "bh"}, [](TB &f) {
        const TExpr s = Var("s"), clip = Var("clip");
        // The members l, t, r and b are insets from the sides of the box, not coordinates: with bw
        // = 40, l = 2 and r = 3 the shape starts at bx + 2 and is 35 wide.
        f.Local("x", Var("bx") + s["l"]);
        f.Local("y", Var("by") + s["t"]);
        f.Local("w", Var("bw") - s["l"] - s["r"]);
        f.Local("h", Var("bh") - s["t"] - s["b"]);
        // A clip keeps its line style from one drawing call to the next, so a shape without an
        // outline has to switch it off with an empty lineStyle, or it would get the outline of the
        // shape before it.
        f.If(
            s["lineWidth"] > 0,
            [&](TB &t) {
                t.Do(clip.Call("lineStyle",
                               {s["lineWidth"], Call("colourOf", {s["line"]}), s["line"].At(2)}));
            },
            [&](TB &e) { e.Do(clip.Call("lineStyle", {})); });
        // A solid fill uses the first stop alone, so its list may not be empty. The first At(0)
        // picks the stop, the second its colour, and At(2) that colour's alpha.
        f.If(s["fill"] == int(TShapeSpec::Solid), [&](TB &t) {
            t.Do(clip.Call("beginFill", {Call("colourOf", {s["stops"].At(0).At(0)}),
                                         s["stops"].At(0).At(0).At(2)}));
        });
        // The comparison relies on the order of the fill kinds: the gradients must come from
        // Vertical upwards, with NoFill and Solid below it.
        f.If(s["fill"] >= int(TShapeSpec::Vertical), [&](TB &t) {
            // beginGradientFill wants three lists that match entry by entry, so the stops are
            // taken apart here.
            t.Local("colours", Array({}));
            t.Local("alphas", Array({}));
            t.Local("ratios", Array({}));
            ForEach(t, "i", s["stops"]["length"], [&](TB &l) {
                l.Local("stop", s["stops"].At(Var("i")));
                l.Do(Var("colours").Call("push", {Call("colourOf", {Var("stop").At(0)})}));
                l.Do(Var("alphas").Call("push", {Var("stop").At(0).At(2)}));
                l.Do(Var("ratios").Call("push", {Var("stop").At(1)}));
            });
            t.If(
                s["fill"] == int(TShapeSpec::Vertical),
                [&](TB &v) {
                    // A linear gradient runs from left to right by itself; the quarter turn in "r"
                    // makes it run from top to bottom.
                    v.Local("kind", "linear");
                    v.Local("box", Object({{"matrixType", "box"},
                                           {"x", Var("x")},
                                           {"y", Var("y")},
                                           {"w", Var("w")},
                                           {"h", Var("h")},
                                           {"r", Var("Math")["PI"] / 2}}));
                },
                [&](TB &r) {
                    // The gradient's box moves by a fraction of the shape's height while the shape
                    // itself stays put: a focusY of -0.25 on a height of 40 lifts the gradient's
                    // centre by 10 pixels.
                    r.Local("kind", "radial");
                    r.Local("box", Object({{"matrixType", "box"},
                                           {"x", Var("x")},
                                           {"y", Var("y") + s["focusY"] * Var("h")},
                                           {"w", Var("w")},
                                           {"h", Var("h")},
                                           {"r", 0}}));
                });
            t.Do(clip.Call("beginGradientFill", {Var("kind"), Var("colours"), Var("alphas"),
                                                 Var("ratios"), Var("box")}));
        });
        f.Do(Call("tracePath",
                  {clip, s["ellipse"], Var("x"), Var("y"), Var("w"), Var("h"), s["radius"]}));
        // tracePath does not end the fill, so it is closed here, and only if one of the branches
        // above began one.
        f.If(s["fill"] != int(TShapeSpec::NoFill), [&](TB &t) { t.Do(clip.Call("endFill")); });
    });

    // Every shape of the list drawn in the given state.
    Define(b, "drawShapes", {"clip", "shapes", "state", "bx", "by", "bw", "bh"}, [](TB &f) {
        ForEach(f, "i", Var("shapes")["length"], [](TB &l) {
            // A shape's states are a bit mask, so one shape can serve several looks. The list's
            // order is the painting order: later shapes cover earlier ones.
            l.If((Var("shapes").At(Var("i"))["states"] & Var("state")) != 0, [](TB &t) {
                t.Do(Call("drawShape", {Var("clip"), Var("shapes").At(Var("i")), Var("bx"),
                                        Var("by"), Var("bw"), Var("bh")}));
            });
        });
    });

    // An icon of `size` pixels centred on (cx, cy).
    Define(b, "drawIcon", {"clip", "parts", "cx", "cy", "size", "rgb"}, [](TB &f) {
        // Icons are filled without an outline, whatever was drawn on the clip before.
        f.Do(Var("clip").Call("lineStyle", {}));
        ForEach(f, "i", Var("parts")["length"], [](TB &l) {
            l.Local("p", Var("parts").At(Var("i"))["points"]);
            l.Local("dot", Var("parts").At(Var("i"))["dot"] * Var("size"));
            l.Do(Var("clip").Call("beginFill", {Var("rgb"), 100}));
            l.If(
                Var("dot") > 0,
                [](TB &d) {
                    // tracePath wants the upper left corner and the size, hence the step back by
                    // the radius. With cx = 20, p[0] = 0.25, size 16 and a dot of 2 pixels, the
                    // circle's box starts at 20 + 4 - 2 = 22 and is 4 wide.
                    d.Do(Call("tracePath", {Var("clip"), Bool(true),
                                            Var("cx") + Var("p").At(0) * Var("size") - Var("dot"),
                                            Var("cy") + Var("p").At(1) * Var("size") - Var("dot"),
                                            Var("dot") * 2, Var("dot") * 2, 0}));
                },
                [](TB &poly) {
                    poly.Do(Var("clip").Call("moveTo", {Var("cx") + Var("p").At(0) * Var("size"),
                                                        Var("cy") + Var("p").At(1) * Var("size")}));
                    // The pair at 0 and 1 went into moveTo, so the lines begin with the pair at 2.
                    poly.Local("k", 2);
                    poly.While(Var("k") < Var("p")["length"], [](TB &w) {
                        w.Do(Var("clip").Call(
                            "lineTo", {Var("cx") + Var("p").At(Var("k")) * Var("size"),
                                       Var("cy") + Var("p").At(Var("k") + 1) * Var("size")}));
                        w.Set("k", Var("k") + 2);
                    });
                });
            // Ending the fill also closes the polygon back to its first point, so the data need
            // not repeat that point.
            l.Do(Var("clip").Call("endFill"));
        });
    });
}

// ---- the buttons --------------------------------------------------------

void ButtonFunctions(TB &b)
{
    // What the button shows now.
    Define(b, "buttonState", {"btn"}, [](TB &f) {
        const TExpr role = Var("btn")["role"];
        // Buttons that can start playback wait for the audio; pause and stop are never inert.
        f.Local("starts", role == "play" || role == "playPause");
        // The order of the tests decides which look wins: inert comes before pressed, pressed
        // before active, and active before hover.
        f.If(Var("starts") && !Var("ready"), [](TB &t) { t.Return(int(Inert)); });
        f.If(Var("btn")["held"], [](TB &t) { t.Return(int(Pressed)); });
        f.Local("running", Var("playing") && !Var("paused"));
        // A start button is lit while sound is running, the pause button while it is paused. In
        // the pause both "playing" and "paused" are true.
        f.If((Var("starts") && Var("running")) || (role == "pause" && Var("paused")),
             [](TB &t) { t.Return(int(Active)); });
        f.If(Var("btn")["over"], [](TB &t) { t.Return(int(Hover)); });
        f.Return(int(Normal));
    });
    Define(b, "buttonIcon", {"btn"}, [](TB &f) {
        const TExpr role = Var("btn")["role"];
        f.If((role == "play" || role == "playPause") && Var("loading"),
             [](TB &t) { t.Return(Var("icons")["loading"]); });
        // A paused playPause button falls through to the play icon, as its next click resumes.
        f.If(role == "playPause" && Var("playing") && !Var("paused"),
             [](TB &t) { t.Return(Var("icons")["pause"]); });
        f.If(role == "playPause", [](TB &t) { t.Return(Var("icons")["play"]); });
        // Play, pause and stop find their icon under their own name.
        f.Return(Var("icons").At(role));
    });

    Define(b, "paintButton", {"btn"}, [](TB &f) {
        const TExpr btn = Var("btn"), d = Var("design");
        f.Local("state", Call("buttonState", {btn}));
        // Drawing calls add up on a clip, so each repaint starts by emptying it, and likewise the
        // icon's clip below.
        f.Do(btn.Call("clear"));
        // An invisible fill over the whole box keeps it clickable in every look.
        f.Do(btn.Call("lineStyle", {}));
        f.Do(btn.Call("beginFill", {0, 0}));
        f.Do(Call("tracePath", {btn, Bool(false), 0, 0, btn["w"], btn["h"], 0}));
        f.Do(btn.Call("endFill"));
        f.Do(Call("drawShapes", {btn, d["face"], Var("state"), 0, 0, btn["w"], btn["h"]}));
        // The icon has a clip of its own, so that it can move and fade without its button's face.
        f.Local("icon", btn["icon"]);
        f.Do(Var("icon").Call("clear"));
        // The icon is measured by the button's shorter side: a button of 40 x 30 with an iconSize
        // of 0.5 gets an icon of 15 pixels, centred and then raised by iconLift.
        f.Do(Call("drawIcon", {Var("icon"), Call("buttonIcon", {btn}), btn["w"] / 2,
                               btn["h"] / 2 - d["iconLift"],
                               Var("Math").Call("min", {btn["w"], btn["h"]}) * d["iconSize"],
                               Var("iconColour")}));
        f.SetMember(Var("icon"), "_y", Cond(Var("state") == int(Pressed), d["pressedShift"], 0));
        // Written on every repaint, which also undoes the pulsing that tick puts on this property
        // during loading.
        f.SetMember(Var("icon"), "_alpha", Cond(Var("state") == int(Inert), 35, 100));
    });

    Define(b, "paintAll", {}, [](TB &f) {
        ForEach(f, "i", Var("buttons")["length"],
                [](TB &l) { l.Do(Call("paintButton", {Var("buttons").At(Var("i"))})); });
    });

    // Mouse handling shared by every button; `this` is the button clip.
    Define(b, "buttonPress", {"btn", "held", "over"}, [](TB &f) {
        // Both flags go in before the repaint, because buttonState reads them from the clip.
        f.SetMember(Var("btn"), "held", Var("held"));
        f.SetMember(Var("btn"), "over", Var("over"));
        f.Do(Call("paintButton", {Var("btn")}));
    });

    // Builds the stage: backdrop and buttons of the chosen design.
    Define(b, "buildPlayer", {}, [](TB &f) {
        // Has to come first, since shapes and icons take their colour from it. It is chosen
        // against the shaded surface the icon stands on, not against the bare base colour.
        f.Set("iconColour",
              Call("contrast", {Call("shade", {Var("baseColour"), Var("design")["iconSurface"]})}));
        f.Local("layout",
                Cond(Var("buttonCount") == 1, Var("design")["one"], Var("design")["three"]));
        // The function runs once with the defaults and again when setup.xml has arrived, and the
        // second layout may have fewer buttons, so the old ones are removed rather than left to be
        // overwritten.
        ForEach(f, "i", Var("buttons")["length"],
                [](TB &l) { l.Do(Var("buttons").At(Var("i")).Call("removeMovieClip")); });
        // Depth 10 puts the backdrop under the buttons, which start at 20, and apart from the
        // sound clips at 1 and 2. Creating a clip at a depth in use replaces the one there, so a
        // rebuild needs no removal.
        f.Local("backdrop", Var("_root").Call("createEmptyMovieClip", {"backdrop", 10}));
        f.Do(Call("drawShapes", {Var("backdrop"), Var("layout")["backdrop"], int(AllStates), 0, 0,
                                 Var("Stage")["width"], Var("Stage")["height"]}));
        f.Set("buttons", Array({}));
        ForEach(f, "i", Var("layout")["buttons"]["length"], [](TB &l) {
            l.Local("box", Var("layout")["buttons"].At(Var("i")));
            l.Local("btn", Var("_root").Call("createEmptyMovieClip",
                                             {Str("button") + Var("i"), Var("i") + 20}));
            const TExpr btn = Var("btn");
            // The clip carries its own role and size, so that painting and clicks need nothing but
            // the clip.
            for (const char *key : {"role", "w", "h"})
                l.SetMember(btn, key, Var("box")[key]);
            l.SetMember(btn, "_x", Var("box")["x"]);
            l.SetMember(btn, "_y", Var("box")["y"]);
            l.SetMember(btn, "icon", btn.Call("createEmptyMovieClip", {"icon", 1}));
            // The handlers go by `this`, because the local "btn" is shared by all passes of the
            // loop and names the last button once it is over.
            l.SetMember(btn, "onRollOver", Function({}, [](TB &h) {
                            h.Do(Call("buttonPress", {This(), Bool(false), Bool(true)}));
                        }));
            l.SetMember(btn, "onRollOut", Function({}, [](TB &h) {
                            h.Do(Call("buttonPress", {This(), Bool(false), Bool(false)}));
                        }));
            // Dragging off a button or letting go outside it ends the press without a click, so
            // both share the roll-out handler, which clears "held" and "over".
            l.SetMember(btn, "onDragOut", Var("btn")["onRollOut"]);
            l.SetMember(btn, "onReleaseOutside", Var("btn")["onRollOut"]);
            l.SetMember(btn, "onPress", Function({}, [](TB &h) {
                            h.Do(Call("buttonPress", {This(), Bool(true), Bool(true)}));
                        }));
            // The click is handled before the repaint, and all buttons are painted, because a
            // click on one can change the look of another. stopPlaying and pausePlaying do not
            // repaint by themselves.
            l.SetMember(btn, "onRelease", Function({}, [](TB &h) {
                            h.SetMember(This(), "held", Bool(false));
                            h.Do(Call("buttonClicked", {This()["role"]}));
                            h.Do(Call("paintAll"));
                        }));
            l.Do(Var("buttons").Call("push", {btn}));
        });
        f.Do(Call("paintAll"));
    });
}

// ---- configuration ------------------------------------------------------

void SetupFunctions(TB &b)
{
    // setup.xml is one element per line, "<N.Name param="value"/>"; it is
    // not well-formed XML, so each line is read by its element number and
    // its value is what lies between the line's first and last quote.
    Define(b, "parseSetup", {"text"}, [](TB &f) {
        // The result is a sparse array indexed by element number. A number that is missing reads
        // as undefined, which "setting" and "textSetting" turn into their fallbacks; if a number
        // occurs twice, the later line wins.
        f.Local("values", Array({}));
        f.Local("lines", Var("text").Call("split", {"\n"}));
        ForEach(f, "i", Var("lines")["length"], [](TB &l) {
            l.Local("line", Var("lines").At(Var("i")));
            l.Local("open", Var("line").Call("indexOf", {"<"}));
            l.Local("dot", Var("line").Call("indexOf", {".", Var("open")}));
            l.Local("q1", Var("line").Call("indexOf", {"\""}));
            l.Local("q2", Var("line").Call("lastIndexOf", {"\""}));
            // Requires "<", ".", and two quotes in this order. The line <5.Name param="a.mp3"/>
            // gives number 5 and value a.mp3, and an empty value passes as an empty string. An XML
            // declaration fails, as the dot of its version follows the first quote.
            l.If(Var("open") >= 0 && Var("dot") > Var("open") && Var("q1") > Var("dot") &&
                     Var("q2") > Var("q1"),
                 [](TB &t) {
                     t.Local(
                         "n",
                         Call("parseInt",
                              {Var("line").Call("substring", {Var("open") + 1, Var("dot")}), 10}));
                     t.If(!Call("isNaN", {Var("n")}), [](TB &s) {
                         s.SetMemberAt(Var("values"), Var("n"),
                                       Var("line").Call("substring", {Var("q1") + 1, Var("q2")}));
                     });
                 });
        });
        f.Return(Var("values"));
    });
    // A whole number from the configuration, limited to [low, high].
    Define(b, "setting", {"values", "n", "fallback", "low", "high"}, [](TB &f) {
        // parseInt of a missing value gives NaN, which selects the fallback. The fallback is
        // returned as it is, without the limits; a volume of 150, on the other hand, comes back as
        // 100.
        f.Local("v", Call("parseInt", {Var("values").At(Var("n")), 10}));
        f.If(Call("isNaN", {Var("v")}), [](TB &t) { t.Return(Var("fallback")); });
        f.Return(Var("Math").Call("max",
                                  {Var("low"), Var("Math").Call("min", {Var("high"), Var("v")})}));
    });
    Define(b, "textSetting", {"values", "n"}, [](TB &f) {
        // Missing elements become an empty string, so callers can compare and measure the result
        // without a check of their own.
        f.If(TypeOf(Var("values").At(Var("n"))) == "string",
             [](TB &t) { t.Return(Var("values").At(Var("n"))); });
        f.Return("");
    });
    // The jump address as typed: the wizard writes '"', '<', '>' and '&' in
    // setup.xml as entities, so that the file stays well-formed.
    Define(b, "xmlText", {"text"}, [](TB &f) {
        // "&amp;" has to be last. Replaced first, it would turn "&amp;lt;" into "&lt;" and the
        // next step would make "<" of it, though the text stood for "&lt;".
        const std::pair<const char *, const char *> entities[] = {
            {"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
        TExpr text = Var("text");
        // This loop runs in C++ and wraps the expression in one split and join per entity; the
        // script gets a single chain of calls and no loop.
        for (const auto &[entity, character] : entities)
            text = text.Call("split", {entity}).Call("join", {character});
        f.Return(text);
    });
    Define(b, "colourSetting", {"value"}, [](TB &f) {
        // Expects the form 0xRRGGBB, eight characters with a small x. An empty text, another
        // length or another prefix ends up as white.
        f.Local("rgb", Call("parseInt", {Var("value").Call("substr", {2}), 16}));
        f.If(Var("value")["length"] != 8 || Var("value").Call("substr", {0, 2}) != "0x" ||
                 Call("isNaN", {Var("rgb")}),
             [](TB &t) { t.Return(0xFFFFFF); });
        f.Return(Var("rgb"));
    });

    Define(b, "applySetup", {"text"}, [](TB &f) {
        // onData passes undefined when the file could not be loaded; the defaults and the player
        // already drawn then stay.
        f.If(TypeOf(Var("text")) != "string", [](TB &t) { t.Return(); });
        f.Local("v", Call("parseSetup", {Var("text")}));
        const TExpr v = Var("v");
        // The file counts designs from 1 and the array from 0, so "3" selects index 2; a missing
        // or unreadable number gives the first design.
        f.Set("design", Var("designs").At(Call("setting", {v, 0, 1, 1, 6}) - 1));
        f.Set("buttonCount", Cond(Call("textSetting", {v, 1}) == "1", 1, 3));
        f.Set("baseColour", Call("colourSetting", {Call("textSetting", {v, 2})}));
        f.Set("autoPlay", Call("textSetting", {v, 3}) == "1");
        f.Set("repeat", Call("textSetting", {v, 4}) == "1");
        f.Set("audioPath", Call("textSetting", {v, 5}));
        f.Set("loopPath", Call("textSetting", {v, 6}));
        f.Set("audioVolume", Call("setting", {v, 8, 100, 0, 100}));
        f.Set("startLoopVolume", Call("setting", {v, 9, 100, 0, 100}));
        f.Set("bgLoopVolume", Call("setting", {v, 10, 20, 0, 100}));
        // Times are in milliseconds and limited to 600000, ten minutes.
        f.Set("leadTime", Call("setting", {v, 11, 3000, 0, 600000}));
        f.Set("fadeOut", Call("textSetting", {v, 12}) == "1");
        f.Set("fadeUp", Call("textSetting", {v, 13}) == "1");
        f.Set("endTime", Call("setting", {v, 14, 3000, 0, 600000}));
        f.Set("jumpUrl", Call("xmlText", {Call("textSetting", {v, 15})}));
        f.Set("fadeTime", Call("setting", {v, 16, 5000, 0, 600000}));
        // Anything but "1" means design only, a missing element included: the buttons then react,
        // but no sound is loaded or played.
        f.Set("designOnly", Call("textSetting", {v, 17}) != "1");
        // This comes before buildPlayer so that the first painting already shows the loading icon
        // or the live buttons. With sound wanted but no audio path, "ready" stays false and the
        // start buttons remain inert.
        f.If(
            Var("designOnly"), [](TB &t) { t.Set("ready", Bool(true)); },
            [](TB &t) { t.If(Var("audioPath") != "", [](TB &a) { a.Do(Call("loadAudio")); }); });
        f.Do(Call("buildPlayer"));
    });
}

// ---- sound --------------------------------------------------------------

void SoundFunctions(TB &b)
{
    // Each sound lives on its own clip so that its volume is its own.
    Define(b, "loadAudio", {}, [](TB &f) {
        f.Set("loading", Bool(true));
        // Autoplay is only a wish until the audio is here; a click on play during loading sets the
        // same flag, and audioArrived acts on it.
        f.Set("wantPlay", Var("autoPlay"));
        f.Set("voice", New("Sound", {Var("_root").Call("createEmptyMovieClip", {"voiceClip", 1})}));
        f.SetMember(Var("voice"), "onLoad", Function({"ok"}, [](TB &h) {
                        h.Set("voiceState", Cond(Var("ok"), "ready", "failed"));
                        h.Do(Call("audioArrived"));
                    }));
        f.SetMember(Var("voice"), "onSoundComplete",
                    Function({}, [](TB &h) { h.Do(Call("voiceEnded")); }));
        // Both states and both handlers are in place before the voice's loadSound at the end,
        // because audioArrived decides by the two states whether there is still something to wait
        // for.
        f.Set("voiceState", "loading");
        f.Set("loopState", "none");
        f.If(Var("loopPath") != "", [](TB &l) {
            l.Set("loop",
                  New("Sound", {Var("_root").Call("createEmptyMovieClip", {"loopClip", 2})}));
            l.SetMember(Var("loop"), "onLoad", Function({"ok"}, [](TB &h) {
                            // A loop that cannot be had is left out; the voice still plays.
                            h.Set("loopState", Cond(Var("ok"), "ready", "none"));
                            h.Do(Call("audioArrived"));
                        }));
            l.Set("loopState", "loading");
            // False asks for an event sound, loaded as a whole before it is started, instead of a
            // stream that plays while it loads.
            l.Do(Var("loop").Call("loadSound", {Var("folder") + Var("loopPath"), Bool(false)}));
        });
        f.Do(Var("voice").Call("loadSound", {Var("folder") + Var("audioPath"), Bool(false)}));
    });

    Define(b, "audioArrived", {}, [](TB &f) {
        // Called once for each sound; the call that still finds the other one loading returns, so
        // the rest runs when the last has arrived.
        f.If(Var("voiceState") == "loading" || Var("loopState") == "loading",
             [](TB &t) { t.Return(); });
        f.Set("loading", Bool(false));
        // Only the voice decides, as playback works without the loop.
        f.Set("ready", Var("voiceState") == "ready");
        f.Do(Call("paintAll"));
        f.If(Var("ready") && Var("wantPlay"), [](TB &t) { t.Do(Call("startPlaying")); });
    });

    Define(b, "hasLoop", {}, [](TB &f) { f.Return(Var("loopState") == "ready"); });

    Define(b, "setLoopVolume", {"volume"}, [](TB &f) {
        // Without a usable loop this does nothing, so the callers in tick need not ask.
        f.If(Call("hasLoop"), [](TB &t) {
            t.Do(Var("loop").Call("setVolume", {Var("Math").Call("round", {Var("volume")})}));
        });
    });

    // From `from` to `to` as the play clock runs from `since` over `span` ms.
    Define(b, "glide", {"from", "to", "since", "span"}, [](TB &f) {
        // A span of 0 means the change is already over; this also keeps the division below from
        // dividing by zero.
        f.If(Var("span") <= 0, [](TB &t) { t.Return(Var("to")); });
        // The share of the span that has passed, held at 1 afterwards. From 100 to 20 since 2000
        // over 1000 ms, a clock of 2500 gives 0.5 and a volume of 60. There is no lower limit, so
        // "since" must not lie ahead of the clock.
        f.Local("k", Var("Math").Call("min", {1, (Var("clock") - Var("since")) / Var("span")}));
        f.Return(Var("from") + (Var("to") - Var("from")) * Var("k"));
    });

    // The loop's volume in the lead time: at its start volume (or fading up
    // to it), then gliding down to the background volume so that it is
    // there when the voice begins.
    Define(b, "leadVolume", {}, [](TB &f) {
        // With a lead time of 3000 the loop starts to go down at 2000. A lead time shorter than
        // the glide gives 0, and the glide fills the whole lead.
        f.Local("duckAt", Var("Math").Call("max", {0, Var("leadTime") - GlideMs}));
        f.If(Var("clock") < Var("duckAt"), [](TB &t) {
            t.Return(Cond(Var("fadeUp"),
                          Call("glide", {0, Var("startLoopVolume"), 0, Var("leadTime")}),
                          Var("startLoopVolume")));
        });
        // The volume the fade-up has reached at duckAt, so that the two ramps meet without a jump:
        // 100 * 2000 / 3000, about 67, from where it goes down. The test for a lead time above 0
        // avoids dividing by zero.
        f.Local("from", Cond(Var("fadeUp") && Var("leadTime") > 0,
                             Var("startLoopVolume") * Var("duckAt") / Var("leadTime"),
                             Var("startLoopVolume")));
        f.Return(Call("glide", {Var("from"), Var("bgLoopVolume"), Var("duckAt"),
                                Var("leadTime") - Var("duckAt")}));
    });

    Define(b, "startPlaying", {}, [](TB &f) {
        f.Set("wantPlay", Bool(false));
        // Playing again calls off a page jump that is still waiting.
        f.Set("jumpAt", 0);
        f.Set("playing", Bool(true));
        f.Set("paused", Bool(false));
        f.Set("clock", 0);
        // Set together with the clock, so that the first tick counts from now and not from some
        // earlier playback.
        f.Set("lastTick", Timer());
        f.Set("phase", "lead");
        f.If(!Var("designOnly") && Call("hasLoop"), [](TB &t) {
            // The volume is set before the start, or the loop would begin at the level left from
            // the last playback. The high repeat count keeps it going until it is stopped.
            t.Do(Call("setLoopVolume", {Call("leadVolume")}));
            t.Do(Var("loop").Call("start", {0, 9999}));
        });
        // The lead time exists for the loop; without one the voice starts at once, and startVoice
        // replaces the phase set above.
        f.If(!Var("designOnly") && !Call("hasLoop"), [](TB &t) { t.Do(Call("startVoice")); });
        f.Do(Call("paintAll"));
    });

    Define(b, "startVoice", {}, [](TB &f) {
        f.Set("phase", "voice");
        f.Set("phaseStart", Var("clock"));
        f.Do(Var("voice").Call("setVolume", {Var("audioVolume")}));
        f.Do(Var("voice").Call("start", {0, 1}));
    });

    Define(b, "voiceEnded", {}, [](TB &f) {
        // An end reported after the playback was stopped, when the phase is "idle", must not begin
        // a tail.
        f.If(Var("phase") != "voice", [](TB &t) { t.Return(); });
        f.If(!Call("hasLoop"), [](TB &t) {
            t.Do(Call("finishPlaying"));
            t.Return();
        });
        // With a loop the playback goes on: from here tick brings the loop back up and ends it
        // after endTime.
        f.Set("phase", "tail");
        f.Set("phaseStart", Var("clock"));
    });

    Define(b, "stopSounds", {}, [](TB &f) {
        // In design-only mode no sound objects were created, so there is nothing to stop.
        f.If(!Var("designOnly"), [](TB &t) {
            t.Do(Var("voice").Call("stop"));
            t.If(Call("hasLoop"), [](TB &l) { l.Do(Var("loop").Call("stop")); });
        });
    });

    Define(b, "stopPlaying", {}, [](TB &f) {
        f.Do(Call("stopSounds"));
        f.Set("playing", Bool(false));
        f.Set("paused", Bool(false));
        f.Set("phase", "idle");
    });

    Define(b, "finishPlaying", {}, [](TB &f) {
        f.Do(Call("stopPlaying"));
        // With repeat on, the playback starts over and the jump to the next page below is not
        // reached.
        f.If(Var("repeat"), [](TB &t) {
            t.Do(Call("startPlaying"));
            t.Return();
        });
        f.Do(Call("paintAll"));
        // The browser still holds the last moments of the sound when the
        // player hears that it has ended; leaving the page at once would
        // cut them off.
        f.If(Var("jumpUrl") != "", [](TB &t) { t.Set("jumpAt", Timer() + JumpDelayMs); });
    });

    Define(b, "pausePlaying", {}, [](TB &f) {
        f.Set("paused", Bool(true));
        f.If(!Var("designOnly"), [](TB &t) {
            // The positions are read before stopSounds, while the sounds are still running.
            t.Set("voicePosition", Var("voice")["position"]);
            t.If(Call("hasLoop"), [](TB &l) {
                // The remainder keeps the position within a single pass of the loop: 20000 ms into
                // a loop of 8000 gives 4000.
                l.Set("loopPosition", Var("loop")["position"] % Var("loop")["duration"]);
            });
            t.Do(Call("stopSounds"));
        });
    });

    Define(b, "resumePlaying", {}, [](TB &f) {
        f.Set("paused", Bool(false));
        // Without this the next tick would add the whole pause to the play clock and skip ahead in
        // the phases.
        f.Set("lastTick", Timer());
        f.If(!Var("designOnly"), [](TB &t) {
            t.If(Call("hasLoop"), [](TB &l) {
                // Positions are in milliseconds, but start wants its offset in seconds.
                l.Do(Var("loop").Call("start", {Var("loopPosition") / 1000, 9999}));
            });
            // In the lead the voice has not begun, and in the tail and the fade it is over, so in
            // those phases only the loop resumes.
            t.If(Var("phase") == "voice", [](TB &v) {
                v.Do(Var("voice").Call("start", {Var("voicePosition") / 1000, 1}));
            });
        });
    });

    // The play clock runs only while playing; volumes follow it.
    Define(b, "tick", {}, [](TB &f) {
        f.Local("now", Timer());
        // The jump comes after playback has ended, so it is tested before the return for "not
        // playing" below. A jumpAt of 0 means none is waiting, and clearing it first opens the
        // page a single time.
        f.If(Var("jumpAt") > 0 && Var("now") >= Var("jumpAt"), [](TB &t) {
            t.Set("jumpAt", 0);
            t.GetUrl(Var("jumpUrl"), "_self");
        });
        f.If(Var("loading"), [](TB &t) {
            ForEach(t, "i", Var("buttons")["length"], [](TB &l) {
                l.Local("btn", Var("buttons").At(Var("i")));
                l.If(Var("btn")["role"] == "play" || Var("btn")["role"] == "playPause", [](TB &p) {
                    // The icon's alpha swings between 45 and 100, one swing taking about 785 ms
                    // (250 times pi).
                    p.SetMember(Var("btn")["icon"], "_alpha",
                                45 + 55 * Var("Math").Call("abs", {Var("Math").Call(
                                                                      "sin", {Var("now") / 250})}));
                });
            });
        });
        f.If(!Var("playing") || Var("paused") || Var("designOnly"), [](TB &t) { t.Return(); });
        // Adds the real time since the last tick, so the phases keep their length even when the
        // movie drops frames.
        f.Set("clock", Var("clock") + Var("now") - Var("lastTick"));
        f.Set("lastTick", Var("now"));
        // The phases are tested in their running order without an else, so a change made in one
        // block is picked up by the next within the same tick.
        f.If(Var("phase") == "lead", [](TB &t) {
            t.Do(Call("setLoopVolume", {Call("leadVolume")}));
            t.If(Var("clock") >= Var("leadTime"), [](TB &s) { s.Do(Call("startVoice")); });
        });
        f.If(Var("phase") == "voice",
             [](TB &t) { t.Do(Call("setLoopVolume", {Var("bgLoopVolume")})); });
        f.If(Var("phase") == "tail", [](TB &t) {
            t.Do(Call("setLoopVolume", {Call("glide", {Var("bgLoopVolume"), Var("startLoopVolume"),
                                                       Var("phaseStart"), GlideMs})}));
            // endTime counts from the end of the voice and includes the glide: of 3000 ms the loop
            // rises for 1000 and stays at its start volume for 2000.
            t.If(Var("clock") - Var("phaseStart") >= Var("endTime"), [](TB &e) {
                e.If(
                    Var("fadeOut"),
                    [](TB &fade) {
                        fade.Set("phase", "fade");
                        // The fade measures from its own beginning, so phaseStart moves along with
                        // the phase.
                        fade.Set("phaseStart", Var("clock"));
                    },
                    [](TB &now) { now.Do(Call("finishPlaying")); });
            });
        });
        f.If(Var("phase") == "fade", [](TB &t) {
            t.Do(Call("setLoopVolume", {Call("glide", {Var("startLoopVolume"), 0, Var("phaseStart"),
                                                       Var("fadeTime")})}));
            // A fade time of 0 is over at once, in the tick that began it.
            t.If(Var("clock") - Var("phaseStart") >= Var("fadeTime"),
                 [](TB &e) { e.Do(Call("finishPlaying")); });
        });
    });

    Define(b, "buttonClicked", {"role"}, [](TB &f) {
        f.If(Var("role") == "stop", [](TB &t) {
            t.Do(Call("stopPlaying"));
            t.Return();
        });
        // A paused playback still counts as playing, so a second click on playPause also comes
        // here and resumes. The pause button does nothing while nothing is playing.
        f.If(Var("role") == "pause" || (Var("role") == "playPause" && Var("playing")), [](TB &t) {
            t.If(
                Var("paused"), [](TB &r) { r.Do(Call("resumePlaying")); },
                [](TB &p) { p.If(Var("playing"), [](TB &q) { q.Do(Call("pausePlaying")); }); });
            t.Return();
        });
        // Play: resume, start, or (still loading) start once the audio is here.
        f.If(Var("paused"), [](TB &t) {
            t.Do(Call("resumePlaying"));
            t.Return();
        });
        f.If(Var("loading"), [](TB &t) { t.Set("wantPlay", Bool(true)); });
        // A click on play during playback changes nothing, as "playing" is already set.
        f.If(Var("ready") && !Var("playing"), [](TB &t) { t.Do(Call("startPlaying")); });
    });
}

} // namespace

QByteArray PlayerActions()
{
    TAvm1Assembler assembler;
    TScriptBlock b(assembler);
    // Statements run in the movie in the order they are emitted here, so data and functions have
    // to stand before the first call that uses them.
    b.StopTimeline();

    b.Set("designs", DesignsData());
    b.Set("icons", IconsData());
    ColourFunctions(b);
    DrawingFunctions(b);
    ButtonFunctions(b);
    SetupFunctions(b);
    SoundFunctions(b);

    // Until setup.xml says otherwise: design 1 in white, as many buttons as
    // the stage has room for, nothing to play.
    b.Set("design", Var("designs").At(0));
    // Only a first guess for the drawing before setup.xml; element 1 of that file replaces it.
    b.Set("buttonCount", Cond(Var("Stage")["width"] > 40, 3, 1));
    b.Set("baseColour", 0xFFFFFF);
    // Painting reads these flags, so they get their values before the first buildPlayer.
    for (const char *flag : {"ready", "loading", "playing", "paused", "designOnly"})
        b.Set(flag, Bool(false));
    b.Set("phase", "idle");
    b.Set("jumpUrl", "");
    b.Set("jumpAt", 0);
    // The first buildPlayer walks this list to remove old buttons, and needs it to exist, though
    // empty.
    b.Set("buttons", Array({}));
    b.Do(Call("buildPlayer"));

    // The movie's folder: its own address up to the last "/". Relative
    // addresses would resolve against the page, which lies elsewhere.
    b.Local("url", Var("_root")["_url"]);
    // The query is cut off first, because it may hold a "/" itself: in "snd/p.swf?u=a/b" the last
    // slash would otherwise be the wrong one.
    b.If(Var("url").Call("indexOf", {"?"}) >= 0, [](TB &t) {
        t.Set("url", Var("url").Call("substring", {0, Var("url").Call("indexOf", {"?"})}));
    });
    // The + 1 keeps the slash, so file names can be appended directly. Without a slash lastIndexOf
    // gives -1 and the folder becomes an empty string.
    b.Set("folder", Var("url").Call("substring", {0, Var("url").Call("lastIndexOf", {"/"}) + 1}));

    b.SetMember(Var("_root"), "onEnterFrame", Function({}, [](TB &h) { h.Do(Call("tick")); }));
    b.Set("setupLoader", New("LoadVars"));
    // onData hands over the raw text, before LoadVars would split it into name and value pairs,
    // which setup.xml does not contain. It is attached before load is called.
    b.SetMember(Var("setupLoader"), "onData",
                Function({"text"}, [](TB &h) { h.Do(Call("applySetup", {Var("text")})); }));
    b.Do(Var("setupLoader").Call("load", {Var("folder") + "setup.xml"}));
    return assembler.Finish();
}

} // namespace playergen
