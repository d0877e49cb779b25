#pragma once

// Rectangles as the controls' painting reckons them: Right and Bottom lie
// just outside (a rectangle from 0 to 10 is 10 pixels wide).

#include <QColor>
#include <QPainter>
#include <QRect>
#include <functional>

class QObject;

// A change notice: the sender is the control that changed.
using TNotifyEvent = std::function<void(QObject *sender)>;

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    QRect ToQRect() const { return QRect(Left, Top, Right - Left, Bottom - Top); }
    bool operator==(const TRect &) const = default;
};

inline TRect MoveRect(TRect r, int dx, int dy)
{
    return {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy};
}

// r moved to the middle of outer (halves truncated toward zero).
inline TRect CenterRect(TRect r, TRect outer)
{
    return MoveRect(r, ((outer.Left + outer.Right) - (r.Left + r.Right)) / 2,
                    ((outer.Top + outer.Bottom) - (r.Top + r.Bottom)) / 2);
}

inline TRect ShrinkRect(TRect r, int n)
{
    return {r.Left + n, r.Top + n, r.Right - n, r.Bottom - n};
}

inline TRect GrowRect(TRect r, int n)
{
    return ShrinkRect(r, -n);
}

// A one-pixel outline just inside r.
inline void FrameRect(QPainter &p, TRect r, const QColor &color)
{
    if (r.Width() <= 0 || r.Height() <= 0)
        return;
    p.fillRect(QRect(r.Left, r.Top, r.Width(), 1), color);
    p.fillRect(QRect(r.Left, r.Bottom - 1, r.Width(), 1), color);
    p.fillRect(QRect(r.Left, r.Top, 1, r.Height()), color);
    p.fillRect(QRect(r.Right - 1, r.Top, 1, r.Height()), color);
}
