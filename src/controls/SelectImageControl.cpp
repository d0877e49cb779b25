/*
 * Shows pictures as thumbnails in a grid and keeps track of which one is selected. A click is
 * turned into a cell number and handed to SetItemIndex, and the choosing keys reach the same
 * method through GridKeyPress and GridChoose. Index is the selection and Current the keyboard's
 * place; moving the keyboard alone does not select. GridUsable guards the painting and the mouse
 * handling, because both divide by the size of a cell.
 */
#include "controls/SelectImageControl.h"

#include "imaging/StretchBmp.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

TImageSelector::TImageSelector(QWidget *parent) : QWidget(parent)
{
    // Qt paints widgets double-buffered.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setFocusPolicy(Qt::StrongFocus);
    InstallGridAccessibility();
}

int TImageSelector::AddImage(const QImage &picture)
{
    Images.push_back(picture);
    return int(Images.size()) - 1;
}

void TImageSelector::SetImage(int k, const QImage &picture)
{
    // at() throws std::out_of_range for an index without a picture, so a wrong k never writes
    // outside the list.
    Images.at(std::size_t(k)) = picture;
    update();
}

void TImageSelector::SetColumns(int columns)
{
    ColumnCount = columns;
    update();
}

void TImageSelector::SetRows(int rows)
{
    RowCount = rows;
    update();
}

void TImageSelector::SetItemIndex(int index)
{
    if (index == Index)
        return;
    // An index past the last picture, such as a click on an empty cell gives, clears the
    // selection. Current then stays where it was, so the arrow keys go on from the same place.
    Index = (index >= 0 && index < ImageCount()) ? index : -1;
    if (Index >= 0)
        Current = Index;
    // Index is already stored here, so a handler that reads ItemIndex sees the new value.
    if (OnChange)
        OnChange(this);
    update();
    NotifyGridSelection(this, Index);
}

int TImageSelector::GridItemCount() const
{
    return std::min(ImageCount(), RowCount * ColumnCount);
}

QString TImageSelector::GridItemName(int k) const
{
    return tr("Design %1").arg(k + 1);
}

bool TImageSelector::GridUsable() const
{
    // At least one whole pixel per cell keeps the divisors in ThumbnailRect and mousePressEvent
    // above zero.
    return ColumnCount > 0 && RowCount > 0 && width() / ColumnCount >= 1 &&
           height() / RowCount >= 1;
}

// Neighbouring cells share their edges and the cells fill the control.
TRect TImageSelector::CellRect(int row, int column) const
{
    // Multiplying before dividing spreads the rounding: 100 pixels in 3 columns give edges at 0,
    // 33, 66 and 100, without a gap at the right.
    return {column * width() / ColumnCount, row * height() / RowCount,
            (column + 1) * width() / ColumnCount, (row + 1) * height() / RowCount};
}

TRect TImageSelector::ThumbnailRect(int k) const
{
    if (!GridUsable() || k < 0 || k >= ImageCount() || k >= RowCount * ColumnCount)
        return {};
    const TRect cell = CellRect(k / ColumnCount, k % ColumnCount);
    const QImage &picture = Images[std::size_t(k)];
    // The tighter side decides, and 1.2 leaves a margin. A 200 x 40 picture in a 100 x 40 cell
    // gets max(2, 1) * 1.2 = 2.4, so it is drawn 83 x 16. Small pictures are enlarged the same
    // way.
    double scale =
        std::max(double(picture.width()) / cell.Width(), double(picture.height()) / cell.Height()) *
        1.2;
    // A null picture has no width or height; dividing 0 by 0 would give no number that can be
    // converted to int.
    if (scale == 0.0)
        scale = 1.0;
    const int w = int(picture.width() / scale); // truncated, not rounded
    const int h = int(picture.height() / scale);
    return CenterRect({cell.Left, cell.Top, cell.Left + w, cell.Top + h}, cell);
}

void TImageSelector::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    if (GridUsable()) {
        int k = 0;
        for (int row = 0; row < RowCount && k < ImageCount(); ++row) {
            for (int column = 0; column < ColumnCount && k < ImageCount(); ++column, ++k) {
                const TRect thumbRect = ThumbnailRect(k);
                const QImage source = Images[std::size_t(k)].convertToFormat(QImage::Format_RGB32);
                QImage thumb(std::max(thumbRect.Width(), 0), std::max(thumbRect.Height(), 0),
                             QImage::Format_RGB32);
                // A side truncated to 0 makes a null image, which has no pixels to scale into.
                if (!thumb.isNull()) {
                    StretchBitmap(
                        BoxFilter,
                        {source.width(), source.height(), source.bytesPerLine(),
                         source.constBits()},
                        {thumb.width(), thumb.height(), thumb.bytesPerLine(), thumb.bits()}, 1.0f);
                    // The fourth byte carries no transparency; Qt's 32-bit
                    // RGB pictures mark that with 0xFF.
                    for (int y = 0; y < thumb.height(); ++y) {
                        auto *line = reinterpret_cast<QRgb *>(thumb.scanLine(y));
                        for (int x = 0; x < thumb.width(); ++x)
                            line[x] |= 0xFF000000u;
                    }
                    p.drawImage(QPoint(thumbRect.Left, thumbRect.Top), thumb);
                }
                if (k == Index) {
                    FrameRect(p, GrowRect(thumbRect, 2), FrameColor());
                    FrameRect(p, GrowRect(thumbRect, 1), FrameColor());
                }
                if (k == Current && hasFocus()) {
                    // The keyboard's place: a dotted outline around the
                    // selection frame.
                    p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
                    p.setBrush(Qt::NoBrush);
                    // drawRect with a one-pixel pen reaches one pixel beyond the rectangle's size,
                    // hence the -1 at right and bottom.
                    p.drawRect(GrowRect(thumbRect, 5).ToQRect().adjusted(0, 0, -1, -1));
                }
            }
        }
    }
    DrawRaisedEdge(p);
}

// The raised edge of a button face, outer and inner ring, on all sides.
void TImageSelector::DrawRaisedEdge(QPainter &p) const
{
    const TRect outer{0, 0, width(), height()};
    const TRect inner = ShrinkRect(outer, 1);
    const auto ring = [&p](TRect r, const QColor &topLeft, const QColor &bottomRight) {
        if (r.Width() <= 0 || r.Height() <= 0)
            return;
        // The light lines stop one pixel short, so the top right and bottom left corners take the
        // dark colour.
        p.fillRect(QRect(r.Left, r.Top, r.Width() - 1, 1), topLeft);
        p.fillRect(QRect(r.Left, r.Top, 1, r.Height() - 1), topLeft);
        p.fillRect(QRect(r.Left, r.Bottom - 1, r.Width(), 1), bottomRight);
        p.fillRect(QRect(r.Right - 1, r.Top, 1, r.Height()), bottomRight);
    };
    ring(outer, EdgeLight(), EdgeDarkShadow());
    ring(inner, EdgeHighlight(), EdgeShadow());
}

void TImageSelector::mousePressEvent(QMouseEvent *event)
{
    if (GridUsable()) {
        const QPoint at = event->position().toPoint();
        // The cell width is rounded down here, so the last pixels can count as one column too
        // many: x = 99 of 100 in 3 columns gives 99 / 33 = 3, held to column 2.
        const int column = std::min(std::max(at.x(), 0) / (width() / ColumnCount), ColumnCount - 1);
        const int row = std::min(std::max(at.y(), 0) / (height() / RowCount), RowCount - 1);
        SetItemIndex(row * ColumnCount + column);
    }
    QWidget::mousePressEvent(event);
}

void TImageSelector::keyPressEvent(QKeyEvent *event)
{
    if (!GridKeyPress(this, *this, Current, event))
        QWidget::keyPressEvent(event);
}

void TImageSelector::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Without a place yet, or with one the grid no longer shows, the keyboard starts at the
    // selection or else at the first picture.
    if (Current < 0 || Current >= GridItemCount())
        Current = Index >= 0 ? Index : 0;
    update();
    NotifyGridFocus(this, Current);
}

void TImageSelector::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    // The dotted outline is painted only with the focus, so it needs a repaint to disappear.
    update();
}
