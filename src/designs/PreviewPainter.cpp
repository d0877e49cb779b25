/*
 * Turns the design data into QPainter calls. PaintLayout builds a palette from the base colour,
 * draws the backdrop, then gives each button its face and its icon; each shape gets its brush from
 * FillOf and its outline from TracePath. RenderPreview calls PaintLayout twice under one scale to
 * set both forms of a design side by side. Nothing is kept between calls, so the result depends
 * only on the arguments.
 */
#include "designs/PreviewPainter.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace designs
{

namespace
{

QColor ToQColor(unsigned rgb, int alpha)
{
    // Alpha is held to 0..100 before it is stretched to QColor's 0..255: 40 becomes 102, and 120
    // counts as 100, giving 255.
    return QColor(int((rgb >> 16) & 255), int((rgb >> 8) & 255), int(rgb & 255),
                  int(std::lround(std::clamp(alpha, 0, 100) * 2.55)));
}

struct TPalette {
    unsigned Base;
    unsigned Icon;

    QColor Of(const TColorSpec &c) const
    {
        switch (c.Source) {
        case TColorSpec::Shade:
            return ToQColor(ShadeRgb(Base, c.Amount), c.Alpha);
        case TColorSpec::Fixed:
            return ToQColor(c.Rgb, c.Alpha);
        case TColorSpec::Icon:
            return ToQColor(Icon, c.Alpha);
        }
        return {};
    }
};

// The same quadratic curves as the movie's path tracing.
QPainterPath TracePath(bool ellipse, QRectF r, double radius)
{
    QPainterPath path;
    if (ellipse) {
        const QPointF c = r.center();
        // Eight arcs of 45 degrees. Each control point lies where the tangents at the arc's ends
        // meet, 1 / cos(22.5°), about 1.082 radii out, so neighbouring arcs join without a corner.
        const double step = std::numbers::pi / 4, reach = 1 / std::cos(step / 2);
        const double rx = r.width() / 2, ry = r.height() / 2;
        path.moveTo(c.x() + rx, c.y());
        for (int i = 0; i < 8; ++i) {
            const double a = (i + 1) * step, m = a - step / 2;
            path.quadTo(c.x() + std::cos(m) * reach * rx, c.y() + std::sin(m) * reach * ry,
                        c.x() + std::cos(a) * rx, c.y() + std::sin(a) * ry);
        }
        return path;
    }
    // Capped at half the shorter side so that the straight edges cannot run backwards: a 40 by 20
    // box with radius 15 gets 10.
    const double k = std::min(radius, std::min(r.width(), r.height()) / 2);
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    path.moveTo(x + k, y);
    path.lineTo(x + w - k, y);
    path.quadTo(x + w, y, x + w, y + k);
    path.lineTo(x + w, y + h - k);
    path.quadTo(x + w, y + h, x + w - k, y + h);
    path.lineTo(x + k, y + h);
    path.quadTo(x, y + h, x, y + h - k);
    path.lineTo(x, y + k);
    path.quadTo(x, y, x + k, y);
    return path;
}

QBrush FillOf(const TShapeSpec &s, const QRectF &r, const TPalette &palette)
{
    if (s.Fill == TShapeSpec::NoFill)
        return Qt::NoBrush;
    // Only the first stop counts here, so a solid shape must have at least one.
    if (s.Fill == TShapeSpec::Solid)
        return palette.Of(s.Stops.front().Color);
    QGradientStops stops;
    for (const TStop &stop : s.Stops)
        stops.append({stop.Ratio / 255.0, palette.Of(stop.Color)});
    if (s.Fill == TShapeSpec::Vertical) {
        // Both ends share the same x, so the colour changes with height alone, over this shape's
        // own top to bottom.
        QLinearGradient g(0, r.top(), 0, r.bottom());
        g.setStops(stops);
        return g;
    }
    // The movie's radial box: the circle inscribed in the shape's box,
    // stretched to the box and moved by FocusY of its height.
    QRadialGradient g(QPointF(0, 0), 1);
    g.setStops(stops);
    QBrush brush(g);
    QTransform t;
    // Qt applies the later call to the points first: the unit circle is stretched to the box, then
    // moved. In the other order the offset would be scaled too. With a height of 40 and FocusY
    // -0.25 the centre rises 10 pixels.
    t.translate(r.center().x(), r.center().y() + s.FocusY * r.height());
    t.scale(r.width() / 2, r.height() / 2);
    brush.setTransform(t);
    return brush;
}

void DrawShapes(QPainter &p, const std::vector<TShapeSpec> &shapes, int state, const QRectF &box,
                const TPalette &palette)
{
    for (const TShapeSpec &s : shapes) {
        // One common bit is enough. The backdrop is drawn with AllStates, so the state of its
        // shapes does not matter there; faces are drawn with Normal, which leaves out shapes meant
        // only for hovering or pressing.
        if (!(s.States & state))
            continue;
        const QRectF r = box.adjusted(s.Left, s.Top, -s.Right, -s.Bottom);
        // A width of 0 must become NoPen, because a QPen of width 0 still draws a one-pixel line.
        // The outline is centred on the path, so half its width falls outside r.
        p.setPen(s.LineWidth > 0 ? QPen(palette.Of(s.Line), s.LineWidth) : QPen(Qt::NoPen));
        p.setBrush(FillOf(s, r, palette));
        p.drawPath(TracePath(s.Kind == TShapeSpec::Ellipse, r, s.Radius));
    }
}

void DrawIcon(QPainter &p, TIcon icon, QPointF centre, double size, QColor colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (const TIconPart &part : IconParts(icon)) {
        if (part.DotRadius > 0) {
            const double d = part.DotRadius * size;
            // Points and radius are both in icon units, so both are multiplied by size: at size
            // 20, a dot of radius 0.1 at (0.5, 0) sits 10 pixels right of the centre with radius
            // 2.
            const QPointF c = centre + part.Points.front() * size;
            p.drawPath(TracePath(true, QRectF(c.x() - d, c.y() - d, 2 * d, 2 * d), 0));
            continue;
        }
        QPolygonF polygon;
        for (const QPointF &point : part.Points)
            polygon << centre + point * size;
        p.drawPolygon(polygon);
    }
}

TIcon IdleIcon(TButtonBox::TRole role)
{
    switch (role) {
    case TButtonBox::Pause:
        return TIcon::Pause;
    case TButtonBox::Stop:
        return TIcon::Stop;
    case TButtonBox::Play:
    case TButtonBox::PlayPause:
        return TIcon::Play;
    }
    return TIcon::Play;
}

} // namespace

void PaintLayout(QPainter &painter, const TDesign &design, const TDesignLayout &layout,
                 unsigned baseRgb)
{
    // The icon is contrasted with the shaded face it lies on, not with the base colour itself, so
    // a strongly shaded face can flip it between light and dark.
    const TPalette palette{baseRgb, ContrastRgb(ShadeRgb(baseRgb, design.IconSurface))};
    // Paired with the restore below, so the pen, brush and antialiasing set here do not leak into
    // the caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    DrawShapes(painter, layout.Backdrop, AllStates,
               QRectF(0, 0, layout.StageWidth, layout.StageHeight), palette);
    for (const TButtonBox &button : layout.Buttons) {
        DrawShapes(painter, design.Face, Normal, button.Box, palette);
        // The smaller side keeps the icon inside a box that is not square: 30 by 24 at 0.42 gives
        // 10.08 pixels.
        const double size = std::min(button.Box.width(), button.Box.height()) * design.IconSize;
        DrawIcon(painter, IdleIcon(button.Role), button.Box.center() - QPointF(0, design.IconLift),
                 size, ToQColor(palette.Icon, 100));
    }
    painter.restore();
}

QImage RenderPreview(const TDesign &design, unsigned baseRgb)
{
    QImage image(PreviewWidth, PreviewHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    const TDesignLayout &three = design.ThreeButtons;
    const TDesignLayout &one = design.OneButton;
    constexpr double gap = 6, margin = 4;
    const double rowWidth = three.StageWidth + gap + one.StageWidth;
    // The tightest of three limits. Stages 100 and 40 wide make a row of 146, and 144 / 146 gives
    // about 0.986; a small design stops growing at 1.25.
    const double scale = std::min({1.25, (PreviewWidth - 2 * margin) / rowWidth,
                                   (PreviewHeight - 2 * margin) / double(three.StageHeight)});
    const double left = (PreviewWidth - rowWidth * scale) / 2;
    const double top = (PreviewHeight - three.StageHeight * scale) / 2;
    p.translate(left, top);
    p.scale(scale, scale);
    PaintLayout(p, design, three, baseRgb);
    // Runs in the already scaled system, so the offsets are in stage pixels. It adds to the first
    // translation and centres the one-button form on the height of the other.
    p.translate(three.StageWidth + gap, (three.StageHeight - one.StageHeight) / 2.0);
    PaintLayout(p, design, one, baseRgb);
    return image;
}

} // namespace designs
