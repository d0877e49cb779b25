#pragma once

#include "controls/ControlRects.h"
#include "controls/GridAccess.h"

#include <QImage>
#include <QWidget>
#include <vector>

// A grid of pictures shown as smoothly scaled thumbnails, one of which the
// user picks with the mouse, or with the arrow keys and Space or Enter; the
// style step's design picker. Screen readers see it as a list of "Design N". Pictures are
// laid out row by row; only the first Rows x Columns are shown. Nothing is
// cached: every paint scales the pictures again.
class TImageSelector : public QWidget, public IGridItems
{
    Q_OBJECT
  public:
    explicit TImageSelector(QWidget *parent = nullptr);

    // Appends a picture and returns its index; no repaint.
    int AddImage(const QImage &picture);
    int ImageCount() const { return int(Images.size()); }
    // Replaces picture k (an index AddImage gave) and repaints.
    void SetImage(int k, const QImage &picture);
    const QImage &Image(int k) const { return Images.at(std::size_t(k)); }

    int Columns() const { return ColumnCount; }
    int Rows() const { return RowCount; }
    void SetColumns(int columns);
    void SetRows(int rows);

    // The selected picture, -1 for none. Writing the current value does
    // nothing; any other value is stored (-1 when out of range), OnChange
    // runs and the control repaints.
    int ItemIndex() const { return Index; }
    void SetItemIndex(int index);

    // Called after every accepted change of ItemIndex.
    TNotifyEvent OnChange;

    // Where picture k is drawn: its thumbnail's rectangle, centred in its
    // cell. Empty when the picture lies outside the grid.
    TRect ThumbnailRect(int k) const;

    // The colour of the selection frame, two pixels around the thumbnail.
    static QColor FrameColor() { return QColor(255, 128, 64); }
    // The raised edge around the control: outer ring light above and left,
    // dark below and right; inner ring white and grey.
    static QColor EdgeLight() { return QColor(227, 227, 227); }
    static QColor EdgeDarkShadow() { return QColor(105, 105, 105); }
    static QColor EdgeHighlight() { return QColor(255, 255, 255); }
    static QColor EdgeShadow() { return QColor(160, 160, 160); }

    // The grid as the keyboard and screen readers see it.
    int GridItemCount() const override;
    int GridColumns() const override { return ColumnCount; }
    QString GridItemName(int k) const override;
    QRect GridItemRect(int k) const override { return ThumbnailRect(k).ToQRect(); }
    int GridSelected() const override { return Index; }
    void GridChoose(int k) override { SetItemIndex(k); }
    int GridCurrent() const override { return Current; }

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

  private:
    bool GridUsable() const;
    TRect CellRect(int row, int column) const;
    void DrawRaisedEdge(QPainter &p) const;

    std::vector<QImage> Images;
    int ColumnCount = 0;
    int RowCount = 0;
    int Index = -1;
    int Current = -1; // the picture the keyboard is on
};
