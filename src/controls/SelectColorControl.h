#pragma once

#include "controls/ControlRects.h"
#include "controls/GridAccess.h"

#include <QImage>
#include <QList>
#include <QWidget>
#include <vector>

// Colours here are 32-bit values with red in the low byte, then green,
// then blue (0x00BBGGRR), as setup.xml and the hex text know them.
using TColor = qint32;

TColor ColorOf(QRgb rgb);
QColor ToQColor(TColor color);

// A grid of colour cells to pick from with the mouse, or with the arrow
// keys and Space or Enter: 48 colours in 6 rows of 8, each inset by 2
// pixels in its cell. Screen readers see it as a list of "Colour #RRGGBB".
class TColorSelector : public QWidget, public IGridItems
{
    Q_OBJECT
  public:
    explicit TColorSelector(QWidget *parent = nullptr);

    // The selected cell, -1 for none: writing the current value does
    // nothing; any other value is stored (-1 when out of range), OnChange
    // runs and the control repaints.
    int ItemIndex() const { return Index; }
    void SetItemIndex(int index);

    // The selected cell's colour; white when none is selected.
    TColor SelectedColor() const;
    // Selects the first cell, from index 0, that holds exactly this colour;
    // does nothing when none does.
    void SelectColor(TColor color);

    TNotifyEvent OnChange;

    const std::vector<TColor> &Palette() const { return PaletteColors; }
    const QList<TColor> &Cells() const { return CellColors; }
    int Columns() const { return ColumnCount; }
    int Rows() const { return RowCount; }
    int CellWidth() const { return CellW; }
    int CellHeight() const { return CellH; }

    // The grid as the keyboard and screen readers see it.
    int GridItemCount() const override { return int(CellColors.size()); }
    int GridColumns() const override { return ColumnCount; }
    QString GridItemName(int k) const override;
    QRect GridItemRect(int k) const override;
    int GridSelected() const override { return Index; }
    void GridChoose(int k) override { SetItemIndex(k); }
    int GridCurrent() const override { return Current; }

  protected:
    // For derived classes, which construct with their own metrics and
    // palette: Initialise runs the construction steps with theirs.
    struct TDeferred {
    };
    TColorSelector(QWidget *parent, TDeferred);
    void Initialise();

    virtual void UpdateMetrics();
    virtual void BuildPalette();

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    // A dotted outline around the cell the keyboard is on, while the
    // control has the focus.
    void DrawKeyboardPlace(QPainter &p) const;

    std::vector<TColor> PaletteColors;
    QList<TColor> CellColors;
    int ColumnCount = 0;
    int RowCount = 0;
    int CellW = 0;
    int CellH = 0;

  private:
    int Index = -1;
    int Current = -1; // the cell the keyboard is on
};

// The colour picker of the style step: 256 colours in 16 rows of 16 cells of
// 11 x 9 pixels, taken from the palette picture (a Windows bitmap) and drawn
// as that picture. Construction throws EVwaError, in words for the user,
// when the picture is missing, unreadable or too small.
class TAdvColorSelector : public TColorSelector
{
    Q_OBJECT
  public:
    TAdvColorSelector(const QString &paletteFile, QWidget *parent = nullptr);

    const QImage &PaletteBitmap() const { return Picture; }

    // Where a colour is read from the picture: the middle of each cell.
    static QPoint SamplePoint(int index) { return {index % 16 * 11 + 3, index / 16 * 9 + 3}; }

  protected:
    void UpdateMetrics() override;
    void paintEvent(QPaintEvent *event) override;

  private:
    void LoadPaletteFromBitmap();

    QImage Picture;
};

// The palette picture beside the program's data: "Pal.b".
QString PaletteFilePath();
