/*
 * Shows colours as a grid of cells and keeps two places in it: the selected cell, which decides
 * the colour reported, and the cell the keyboard is on. Mouse, keyboard and SelectColor lead to
 * SetItemIndex, which stores the choice, calls OnChange, repaints and tells screen readers. The
 * plain grid scales its cells with the control; the picture version keeps fixed cells and fills
 * them with pixels sampled from a bitmap.
 */
#include "controls/SelectColorControl.h"

#include "common/ProgramFolders.h"
#include "common/VwaError.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace
{

// Listed row by row, eight to a row. The colour 64, 0, 64 stands at index 38 and again at 46: a
// click can select either, but SelectColor finds 38.
constexpr int kBasicColors[48][3] = {
    {255, 128, 128}, {255, 255, 128}, {128, 255, 128}, {0, 255, 128},   {128, 255, 255},
    {0, 128, 255},   {255, 128, 192}, {255, 128, 255}, {255, 0, 0},     {255, 255, 0},
    {128, 255, 0},   {0, 255, 64},    {0, 255, 255},   {0, 128, 192},   {128, 128, 192},
    {255, 0, 255},   {128, 64, 64},   {255, 128, 64},  {0, 255, 0},     {0, 128, 128},
    {0, 64, 128},    {128, 128, 255}, {128, 0, 64},    {255, 0, 128},   {128, 0, 0},
    {255, 128, 0},   {0, 128, 0},     {0, 128, 64},    {0, 0, 255},     {0, 0, 160},
    {128, 0, 128},   {128, 0, 255},   {64, 0, 0},      {255, 204, 0},   {0, 64, 0},
    {0, 64, 64},     {0, 0, 128},     {0, 0, 64},      {64, 0, 64},     {64, 0, 128},
    {0, 0, 0},       {128, 128, 0},   {128, 128, 64},  {128, 128, 128}, {64, 128, 128},
    {192, 192, 192}, {64, 0, 64},     {255, 255, 255}};

constexpr TColor kWhite = 0x00FFFFFF;

// The picture must reach the sampling point of the last cell.
constexpr int kMinPaletteWidth = 169;
// SamplePoint(255) is x = 15 * 11 + 3 = 168 and y = 15 * 9 + 3 = 138; pixels count from 0, hence
// 169 by 139.
constexpr int kMinPaletteHeight = 139;

} // namespace

// Drops the alpha byte and swaps red and blue against QRgb: #C7DDF2 becomes 0x00F2DDC7.
TColor ColorOf(QRgb rgb)
{
    return TColor(qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16));
}

QColor ToQColor(TColor color)
{
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

TColorSelector::TColorSelector(QWidget *parent) : TColorSelector(parent, TDeferred{})
{
    Initialise();
}

// Leaves the cells empty: a virtual call made from here would reach this class's UpdateMetrics,
// not a derived one, so the derived constructor calls Initialise in its own body.
TColorSelector::TColorSelector(QWidget *parent, TDeferred) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    InstallGridAccessibility();
}

void TColorSelector::Initialise()
{
    Index = -1;
    CellColors.clear();
    BuildPalette();
    for (TColor color : PaletteColors)
        CellColors.append(color);
    UpdateMetrics();
}

// Integer division can leave a strip uncovered at the right and bottom: a width of 100 gives cells
// of 12 and 4 spare pixels. Under 8 pixels wide or 6 high a cell size becomes 0, which
// mousePressEvent checks before dividing.
void TColorSelector::UpdateMetrics()
{
    ColumnCount = 8;
    RowCount = 6;
    CellW = width() / 8;
    CellH = height() / 6;
}

void TColorSelector::BuildPalette()
{
    PaletteColors.clear();
    for (const auto &rgb : kBasicColors)
        PaletteColors.push_back(TColor(rgb[0] | (rgb[1] << 8) | (rgb[2] << 16)));
}

void TColorSelector::SetItemIndex(int index)
{
    if (index == Index)
        return;
    // An index out of range counts as a change even when nothing is selected: 99 differs from -1,
    // is stored as -1, and OnChange still runs.
    Index = (index >= 0 && index < CellColors.size()) ? index : -1;
    if (Index >= 0)
        Current = Index;
    if (OnChange)
        OnChange(this);
    update();
    NotifyGridSelection(this, Index);
}

QString TColorSelector::GridItemName(int k) const
{
    if (k < 0 || k >= CellColors.size())
        return {};
    return tr("Colour %1").arg(ToQColor(CellColors.at(k)).name(QColor::HexRgb).toUpper());
}

QRect TColorSelector::GridItemRect(int k) const
{
    if (k < 0 || k >= CellColors.size() || ColumnCount <= 0)
        return {};
    return QRect(k % ColumnCount * CellW, k / ColumnCount * CellH, CellW, CellH);
}

void TColorSelector::DrawKeyboardPlace(QPainter &p) const
{
    if (!hasFocus() || Current < 0)
        return;
    // Drawn in the window's text colour over a white line, so that it shows
    // on dark and light cells alike.
    const QRect cell = GridItemRect(Current).adjusted(0, 0, 1, 1);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 1));
    p.drawRect(cell);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawRect(cell);
}

// Current goes by reference, so GridKeyPress moves it in place. Keys it does not take go on to
// QWidget, which lets the parent have them.
void TColorSelector::keyPressEvent(QKeyEvent *event)
{
    if (!GridKeyPress(this, *this, Current, event))
        QWidget::keyPressEvent(event);
}

void TColorSelector::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // The place survives a loss of focus; only a missing or outdated one is replaced, by the
    // selected cell or else the first.
    if (Current < 0 || Current >= GridItemCount())
        Current = Index >= 0 ? Index : 0;
    update();
    NotifyGridFocus(this, Current);
}

void TColorSelector::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

TColor TColorSelector::SelectedColor() const
{
    return Index == -1 ? kWhite : CellColors.at(Index);
}

void TColorSelector::SelectColor(TColor color)
{
    const qsizetype found = CellColors.indexOf(color);
    if (found >= 0)
        SetItemIndex(int(found));
}

void TColorSelector::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The gaps between the colours show the control's background.
    p.fillRect(rect(), palette().color(QPalette::Window));
    for (int k = 0; k < CellColors.size() && ColumnCount > 0; ++k) {
        const int column = k % ColumnCount;
        const int row = k / ColumnCount;
        const TRect r{column * CellW + 2, row * CellH + 2, (column + 1) * CellW - 2,
                      (row + 1) * CellH - 2};
        if (r.Width() > 0 && r.Height() > 0)
            p.fillRect(r.ToQRect(), ToQColor(CellColors.at(k)));
        if (k == Index) {
            // The focus rectangle: a dotted outline.
            QPen dotted(Qt::black, 1, Qt::DotLine);
            p.setPen(dotted);
            p.setBrush(Qt::NoBrush);
            // A one-pixel pen covers one pixel more than the size given to drawRect, so 1 is taken
            // off to stay on the coloured area.
            p.drawRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1);
            FrameRect(p, GrowRect(r, 2), Qt::black);
        }
    }
    DrawKeyboardPlace(p);
}

void TColorSelector::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    UpdateMetrics();
    update();
}

void TColorSelector::mousePressEvent(QMouseEvent *event)
{
    if (CellW > 0 && CellH > 0 && ColumnCount > 0 && RowCount > 0) {
        const QPoint at = event->position().toPoint();
        // The clamp gives the spare pixels to the last column: with 8 cells of 12 pixels, x = 99
        // gives 8, cut to 7.
        const int column = std::min(std::max(at.x(), 0) / CellW, ColumnCount - 1);
        const int row = std::min(std::max(at.y(), 0) / CellH, RowCount - 1);
        SetItemIndex(row * ColumnCount + column);
    }
    QWidget::mousePressEvent(event);
}

TAdvColorSelector::TAdvColorSelector(const QString &paletteFile, QWidget *parent)
    : TColorSelector(parent, TDeferred{})
{
    // Runs here so that this class's UpdateMetrics applies. BuildPalette is the inherited one, so
    // the 48 basic colours fill the cells until LoadPaletteFromBitmap replaces them.
    Initialise();
    if (!QFileInfo(paletteFile).isFile())
        throw EVwaError(QCoreApplication::translate("TAdvColorSelector",
                                                    "The colour palette picture %1 is missing.")
                            .arg(paletteFile));
    QImageReader reader(paletteFile, "BMP");
    // With detection off the file is read as a BMP or not at all, whatever its name suggests.
    reader.setAutoDetectImageFormat(false);
    Picture = reader.read();
    if (Picture.isNull())
        throw EVwaError(
            QCoreApplication::translate("TAdvColorSelector",
                                        "The colour palette picture %1 could not be read (%2).")
                .arg(paletteFile, reader.errorString()));
    if (Picture.width() < kMinPaletteWidth || Picture.height() < kMinPaletteHeight)
        throw EVwaError(
            QCoreApplication::translate("TAdvColorSelector",
                                        "The colour palette picture %1 is %2 x %3 pixels, smaller "
                                        "than the %4 x %5 it needs.")
                .arg(paletteFile)
                .arg(Picture.width())
                .arg(Picture.height())
                .arg(kMinPaletteWidth)
                .arg(kMinPaletteHeight));
    Picture = Picture.convertToFormat(QImage::Format_RGB32);
    resize(Picture.width() + 2, Picture.height() + 2);
    LoadPaletteFromBitmap();
}

void TAdvColorSelector::UpdateMetrics()
{
    ColumnCount = 16;
    RowCount = 16;
    CellW = 11;
    CellH = 9;
}

// Replaces the cells in reading order, so cell and palette index agree: index 17, the second cell
// of the second row, is read at (14, 12).
void TAdvColorSelector::LoadPaletteFromBitmap()
{
    CellColors.clear();
    PaletteColors.assign(256, 0);
    for (int index = 0; index < 256; ++index) {
        const QPoint at = SamplePoint(index);
        PaletteColors[std::size_t(index)] = ColorOf(Picture.pixel(at));
        CellColors.append(PaletteColors[std::size_t(index)]);
    }
}

void TAdvColorSelector::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The outermost ring shows the control's background.
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.drawImage(QPoint(1, 1), Picture);
    if (ItemIndex() != -1) {
        const int column = ItemIndex() % 16;
        const int row = ItemIndex() / 16;
        // Right and bottom reach one pixel past the 11 x 9 cell, so cell 17 is framed by 11, 9,
        // 23, 19 and neighbouring frames overlap by a line.
        FrameRect(p, {column * 11, row * 9, (column + 1) * 11 + 1, (row + 1) * 9 + 1}, Qt::black);
    }
    DrawKeyboardPlace(p);
}

QString PaletteFilePath()
{
    return DataFile(QStringLiteral("Pal.b"));
}
