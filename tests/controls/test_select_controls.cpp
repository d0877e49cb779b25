// The style step's pickers as a user meets them: the design picker's grid,
// thumbnails, selection frame and mouse rule, painted and compared pixel by
// pixel; the colour pickers' palettes, search order, selection rules, cell
// metrics and the palette picture they read; both at the keyboard (arrows
// move, Space and Enter choose, the place shows) and as a screen reader
// sees them (a list of named items, the chosen one selected).

#include "common/VwaError.h"
#include "controls/SelectColorControl.h"
#include "controls/SelectImageControl.h"
#include "package/PlayerSettings.h"

#include <QAccessible>
#include <QApplication>
#include <QImageReader>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <set>

namespace
{

// A 152 x 81 picture with a colour of its own in each corner pixel, so
// that the thumbnail's corners tell which source pixels they came from.
QImage CornerPicture(int k)
{
    QImage picture(152, 81, QImage::Format_RGB32);
    picture.fill(qRgb(40 * k, 100, 200 - 20 * k));
    picture.setPixel(0, 0, qRgb(1, 2, 3 + k));
    picture.setPixel(151, 0, qRgb(4, 5, 6 + k));
    picture.setPixel(0, 80, qRgb(7, 8, 9 + k));
    picture.setPixel(151, 80, qRgb(10, 11, 12 + k));
    return picture;
}

QRgb PixelAt(const QImage &image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

QRgb Rgb(const QColor &color)
{
    return color.rgb() & 0xFFFFFF;
}

// The picker as the style step makes it.
std::unique_ptr<TImageSelector> DesignPicker(int pictures = 6)
{
    auto picker = std::make_unique<TImageSelector>();
    picker->resize(536, 164);
    for (int k = 0; k < pictures; ++k)
        picker->AddImage(CornerPicture(k));
    picker->SetRows(2);
    picker->SetColumns(3);
    return picker;
}

QImage Painted(QWidget &control)
{
    return control.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Counts OnChange calls and checks the sender.
struct TChangeCounter {
    int Calls = 0;
    QObject *Sender = nullptr;
    TNotifyEvent Handler()
    {
        return [this](QObject *sender) {
            ++Calls;
            Sender = sender;
        };
    }
};

// An 8-bit Windows bitmap of `size` whose cell (row, column) of 11 x 9 is
// filled with `color(row, column)`.
bool WritePalettePicture(const QString &path, QSize size,
                         const std::function<QRgb(int, int)> &color)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, color(y / 9, x / 11));
    return picture.save(path, "BMP");
}

} // namespace

class TestSelectControls : public QObject
{
    Q_OBJECT

  private slots:
    // ---- the design picker ----

    // Six 152 x 81 previews in 536 x 164: cells of 178 or 179 by 82, every
    // thumbnail 128 x 68, centred with the halves cut.
    void thumbnailsOfTheSixDesigns()
    {
        auto picker = DesignPicker();
        const QPoint corners[6] = {{25, 7}, {203, 7}, {382, 7}, {25, 89}, {203, 89}, {382, 89}};
        for (int k = 0; k < 6; ++k)
            QCOMPARE(picker->ThumbnailRect(k).ToQRect(), QRect(corners[k], QSize(128, 68)));
    }

    // The painted picker: white ground, each thumbnail's corners are its
    // picture's corners, the two-pixel orange frame hugs the selected one,
    // and the raised edge runs round the whole control.
    void paintedPixels()
    {
        auto picker = DesignPicker();
        picker->SetItemIndex(4);
        const QImage image = Painted(*picker);
        QCOMPARE(image.size(), QSize(536, 164));
        for (int k = 0; k < 6; ++k) {
            const QRect r = picker->ThumbnailRect(k).ToQRect();
            QCOMPARE(PixelAt(image, r.left(), r.top()), qRgb(1, 2, 3 + k) & 0xFFFFFF);
            QCOMPARE(PixelAt(image, r.right(), r.top()), qRgb(4, 5, 6 + k) & 0xFFFFFF);
            QCOMPARE(PixelAt(image, r.left(), r.bottom()), qRgb(7, 8, 9 + k) & 0xFFFFFF);
            QCOMPARE(PixelAt(image, r.right(), r.bottom()), qRgb(10, 11, 12 + k) & 0xFFFFFF);
        }
        const QRgb orange = qRgb(255, 128, 64) & 0xFFFFFF;
        const QRgb white = 0xFFFFFF;
        // Thumbnail 4 is (203, 89) to (330, 156): the frame is the two rings
        // outside it, and nothing beyond.
        for (int ring = 1; ring <= 2; ++ring) {
            QCOMPARE(PixelAt(image, 203 - ring, 89 - ring), orange);
            QCOMPARE(PixelAt(image, 330 + ring, 89 - ring), orange);
            QCOMPARE(PixelAt(image, 203 - ring, 156 + ring), orange);
            QCOMPARE(PixelAt(image, 330 + ring, 156 + ring), orange);
            QCOMPARE(PixelAt(image, 260, 156 + ring), orange);
        }
        QCOMPARE(PixelAt(image, 200, 86), white);
        QCOMPARE(PixelAt(image, 333, 159), white);
        // No frame round the others.
        QCOMPARE(PixelAt(image, 24, 6), white);
        QCOMPARE(PixelAt(image, 23, 5), white);
        // The raised edge: light outer ring above and left, dark below and
        // right; the inner ring white and grey.
        QCOMPARE(PixelAt(image, 0, 0), Rgb(TImageSelector::EdgeLight()));
        QCOMPARE(PixelAt(image, 100, 0), Rgb(TImageSelector::EdgeLight()));
        QCOMPARE(PixelAt(image, 0, 100), Rgb(TImageSelector::EdgeLight()));
        QCOMPARE(PixelAt(image, 535, 163), Rgb(TImageSelector::EdgeDarkShadow()));
        QCOMPARE(PixelAt(image, 100, 163), Rgb(TImageSelector::EdgeDarkShadow()));
        QCOMPARE(PixelAt(image, 535, 100), Rgb(TImageSelector::EdgeDarkShadow()));
        QCOMPARE(PixelAt(image, 1, 1), Rgb(TImageSelector::EdgeHighlight()));
        QCOMPARE(PixelAt(image, 534, 162), Rgb(TImageSelector::EdgeShadow()));
        QCOMPARE(PixelAt(image, 2, 2), white);

        // Nothing selected: no frame anywhere.
        picker->SetItemIndex(-1);
        const QImage plain = Painted(*picker);
        QCOMPARE(PixelAt(plain, 202, 88), white);
        QCOMPARE(PixelAt(plain, 201, 87), white);
    }

    // Writing ItemIndex: the same value does nothing; anything else is
    // stored (-1 when out of range), OnChange runs with the control.
    void itemIndexWrites_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("calls");
        QTest::newRow("same again") << 2 << 2 << 2 << 0;
        QTest::newRow("another") << 2 << 5 << 5 << 1;
        QTest::newRow("out of range while selected") << 2 << 6 << -1 << 1;
        QTest::newRow("negative while selected") << 2 << -7 << -1 << 1;
        QTest::newRow("out of range while none") << -1 << 9 << -1 << 1;
        QTest::newRow("-1 while none") << -1 << -1 << -1 << 0;
    }
    void itemIndexWrites()
    {
        QFETCH(int, start);
        QFETCH(int, written);
        QFETCH(int, stored);
        QFETCH(int, calls);
        auto picker = DesignPicker();
        picker->SetItemIndex(start);
        TChangeCounter changes;
        picker->OnChange = changes.Handler();
        picker->SetItemIndex(written);
        QCOMPARE(picker->ItemIndex(), stored);
        QCOMPARE(changes.Calls, calls);
        if (calls)
            QCOMPARE(changes.Sender, picker.get());

        // The colour picker follows the same rules over its 48 cells.
        TColorSelector colors;
        colors.resize(160, 90);
        colors.SetItemIndex(start == 2 ? 2 : -1);
        TChangeCounter colorChanges;
        colors.OnChange = colorChanges.Handler();
        colors.SetItemIndex(written == 6 ? 48 : written == 9 ? 60 : written);
        QCOMPARE(colors.ItemIndex(), stored);
        QCOMPARE(colorChanges.Calls, calls);
    }

    // The cell under the pointer is chosen, margins included; the last
    // pixels choose the last column or row; mouse-down handlers still run.
    void mousePresses_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("chosen");
        QTest::newRow("top-left margin") << QPoint(1, 1) << 0;
        QTest::newRow("top-left cell's far corner") << QPoint(177, 81) << 0;
        QTest::newRow("next cell") << QPoint(178, 81) << 1;
        QTest::newRow("rightmost pixel") << QPoint(535, 10) << 2;
        QTest::newRow("bottom-right pixel") << QPoint(535, 163) << 5;
        QTest::newRow("bottom row") << QPoint(10, 82) << 3;
    }
    void mousePresses()
    {
        QFETCH(QPoint, at);
        QFETCH(int, chosen);
        auto picker = DesignPicker();
        QTest::mouseClick(picker.get(), Qt::LeftButton, {}, at);
        QCOMPARE(picker->ItemIndex(), chosen);
    }

    // With 12 pictures in a 3 x 2 grid only the first six are drawn and
    // reachable; with fewer pictures than cells, a press on an empty cell
    // clears the selection.
    void gridAndPictureCountDiffer()
    {
        auto twelve = DesignPicker(12);
        QVERIFY(twelve->ThumbnailRect(6).ToQRect().isEmpty());
        QTest::mouseClick(twelve.get(), Qt::LeftButton, {}, QPoint(535, 163));
        QCOMPARE(twelve->ItemIndex(), 5);
        twelve->SetItemIndex(11); // the list holds it, the grid does not show it
        QCOMPARE(twelve->ItemIndex(), 11);

        auto four = DesignPicker(4);
        four->SetItemIndex(1);
        QTest::mouseClick(four.get(), Qt::LeftButton, {}, QPoint(500, 150));
        QCOMPARE(four->ItemIndex(), -1);
        const QImage image = Painted(*four);
        QCOMPARE(PixelAt(image, 382, 89), 0xFFFFFFu); // no fifth picture
        QCOMPARE(PixelAt(image, 25, 89), qRgb(1, 2, 6) & 0xFFFFFF);
    }

    // Without a grid (or with cells under a pixel) paint shows the ground
    // and the edge only, and a press changes nothing.
    void noGrid()
    {
        TImageSelector picker;
        picker.resize(536, 164);
        picker.AddImage(CornerPicture(0));
        picker.SetRows(2);
        picker.SetItemIndex(0);
        QTest::mouseClick(&picker, Qt::LeftButton, {}, QPoint(300, 100));
        QCOMPARE(picker.ItemIndex(), 0);
        QCOMPARE(PixelAt(Painted(picker), 25, 7), 0xFFFFFFu);
        picker.SetColumns(600); // cells under a pixel wide
        QTest::mouseClick(&picker, Qt::LeftButton, {}, QPoint(300, 100));
        QCOMPARE(picker.ItemIndex(), 0);
        QCOMPARE(PixelAt(Painted(picker), 2, 2), 0xFFFFFFu);
    }

    // ---- the colour pickers ----

    // The 48 colours, and the search that finds the first of two equal ones.
    void basicPalette()
    {
        TColorSelector colors;
        QCOMPARE(colors.Palette().size(), std::size_t(48));
        QCOMPARE(colors.Cells().size(), 48);
        QCOMPARE(colors.Palette()[0], ColorOf(qRgb(255, 128, 128)));
        QCOMPARE(colors.Palette()[33], ColorOf(qRgb(255, 204, 0)));
        QCOMPARE(colors.Palette()[47], ColorOf(qRgb(255, 255, 255)));
        QCOMPARE(colors.Palette()[38], colors.Palette()[46]);

        TChangeCounter changes;
        colors.OnChange = changes.Handler();
        QCOMPARE(colors.SelectedColor(), 0xFFFFFF); // nothing selected: white
        colors.SelectColor(ColorOf(qRgb(64, 0, 64)));
        QCOMPARE(colors.ItemIndex(), 38);
        QCOMPARE(changes.Calls, 1);
        QCOMPARE(colors.SelectedColor(), 64 | 64 << 16);
        // A colour the palette lacks changes nothing, and tells nobody.
        colors.SelectColor(ColorOf(qRgb(1, 2, 3)));
        QCOMPARE(colors.ItemIndex(), 38);
        QCOMPARE(changes.Calls, 1);
        // Red is in the low byte.
        QCOMPARE(ColorOf(qRgb(0x12, 0x34, 0x56)), 0x563412);
        QCOMPARE(ToQColor(0x563412), QColor(0x12, 0x34, 0x56));
    }

    // Cells follow the size: 8 across, 6 down, each colour inset by 2; the
    // last pixels pick the last column or row, not the next row.
    void basicCellsAndPresses()
    {
        TColorSelector colors;
        colors.resize(163, 95);
        colors.show(); // a shown control hears of its size
        QCOMPARE(colors.CellWidth(), 20);
        QCOMPARE(colors.CellHeight(), 15);
        colors.SetItemIndex(9); // row 1, column 1
        const QImage image = Painted(colors);
        const QRgb ground = Rgb(colors.palette().color(QPalette::Window));
        QCOMPARE(PixelAt(image, 25, 20), Rgb(ToQColor(colors.Palette()[9])));
        QCOMPARE(PixelAt(image, 10, 10), Rgb(ToQColor(colors.Palette()[0])));
        QCOMPARE(PixelAt(image, 1, 1), ground);   // the gap
        QCOMPARE(PixelAt(image, 20, 15), 0u);     // the black frame
        QCOMPARE(PixelAt(image, 39, 29), 0u);     // its far corner
        QCOMPARE(PixelAt(image, 60, 15), ground); // none round the others
        QTest::mouseClick(&colors, Qt::LeftButton, {}, QPoint(162, 3));
        QCOMPARE(colors.ItemIndex(), 7);
        QTest::mouseClick(&colors, Qt::LeftButton, {}, QPoint(162, 94));
        QCOMPARE(colors.ItemIndex(), 47);
        colors.resize(7, 5); // cells of 0 pixels: a press changes nothing
        QTest::mouseClick(&colors, Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(colors.ItemIndex(), 47);
    }

    // The palette picture: its colours are read at the middle of each
    // 11 x 9 cell, the control is the picture plus a one-pixel ring, and
    // cells are counted from the control's corner.
    void advancedSelectorReadsThePicture()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Pal.b"));
        const auto color = [](int row, int column) { return qRgb(row * 16, column * 16, 77); };
        QVERIFY(WritePalettePicture(path, QSize(176, 144), color));
        TAdvColorSelector picker(path);
        QCOMPARE(picker.size(), QSize(178, 146));
        QCOMPARE(picker.Columns(), 16);
        QCOMPARE(picker.CellWidth(), 11);
        QCOMPARE(picker.CellHeight(), 9);
        QCOMPARE(picker.Cells().size(), 256);
        for (int k = 0; k < 256; ++k)
            QCOMPARE(picker.Palette()[std::size_t(k)], ColorOf(color(k / 16, k % 16)));

        picker.SetItemIndex(16 + 2); // row 1, column 2
        const QImage image = Painted(picker);
        QCOMPARE(PixelAt(image, 1, 1), color(0, 0) & 0xFFFFFF); // drawn from (1, 1)
        // The frame: (22, 9) to (34, 19) in the control.
        QCOMPARE(PixelAt(image, 22, 9), 0u);
        QCOMPARE(PixelAt(image, 33, 18), 0u);
        QCOMPARE(PixelAt(image, 28, 9), 0u);
        QCOMPARE(PixelAt(image, 28, 14), color(1, 2) & 0xFFFFFF);

        // The last pixels choose the last column and row.
        QTest::mouseClick(&picker, Qt::LeftButton, {}, QPoint(177, 145));
        QCOMPARE(picker.ItemIndex(), 255);
        QTest::mouseClick(&picker, Qt::LeftButton, {}, QPoint(177, 0));
        QCOMPARE(picker.ItemIndex(), 15);
        // A picture larger than needed is drawn whole; still 256 cells.
        QVERIFY(WritePalettePicture(path, QSize(200, 150), color));
        QCOMPARE(TAdvColorSelector(path).size(), QSize(202, 152));
    }

    // A palette picture that is missing, not a bitmap, or too small to
    // sample is reported in words, naming the file.
    void advancedSelectorBadPictures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("words");
        QTest::newRow("missing") << "missing"
                                 << "missing";
        QTest::newRow("not a bitmap") << "text"
                                      << "could not be read";
        QTest::newRow("a PNG") << "png"
                               << "could not be read";
        QTest::newRow("too small") << "small"
                                   << "smaller than the 169 x 139";
    }
    void advancedSelectorBadPictures()
    {
        QFETCH(QString, kind);
        QFETCH(QString, words);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Pal.b"));
        const auto grey = [](int, int) { return qRgb(128, 128, 128); };
        if (kind == QLatin1String("text")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("BM not a picture at all");
        } else if (kind == QLatin1String("png")) {
            QImage picture(176, 144, QImage::Format_RGB32);
            picture.fill(Qt::red);
            QVERIFY(picture.save(path, "PNG"));
        } else if (kind == QLatin1String("small")) {
            QVERIFY(WritePalettePicture(path, QSize(168, 144), grey));
        }
        try {
            TAdvColorSelector picker(path);
            QFAIL("no error");
        } catch (const EVwaError &error) {
            const QString message = error.Message();
            QVERIFY2(message.contains(path), qPrintable(message));
            QVERIFY2(message.contains(words), qPrintable(message));
        }
    }

    // The palette picture that travels with the program: 176 x 144, 256
    // colours, all different; row 15 runs from white to black.
    void shippedPalettePicture()
    {
        const QString shipped = QStringLiteral(VWA_SOURCE_DIR "/resources/palette/Pal.b");
        QImageReader reader(shipped, "BMP");
        const QImage picture = reader.read();
        QCOMPARE(picture.size(), QSize(176, 144));
        QCOMPARE(picture.format(), QImage::Format_Indexed8);
        TAdvColorSelector picker(shipped);
        const std::vector<TColor> &colors = picker.Palette();
        QCOMPARE(std::set<TColor>(colors.begin(), colors.end()).size(), std::size_t(256));
        QCOMPARE(colors[240], 0xFFFFFF);
        // The colour the wizard presets from cell 16 is the one the command
        // line starts with.
        QCOMPARE(colors[16], kStartPlayerColor);
        QCOMPARE(colors[255], 0);
        // The program finds it beside itself.
        QVERIFY2(QFileInfo::exists(PaletteFilePath()), qPrintable(PaletteFilePath()));
    }

    // ---- keyboard and screen readers, both pickers ----

    // The keys' moves in a grid of 6 in 3 columns, and of 256 in 16.
    void gridMoves_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("expected");
        QTest::newRow("right") << 0 << int(Qt::Key_Right) << 3 << 6 << 1;
        QTest::newRow("right wraps to the next row") << 2 << int(Qt::Key_Right) << 3 << 6 << 3;
        QTest::newRow("right at the end stays") << 5 << int(Qt::Key_Right) << 3 << 6 << 5;
        QTest::newRow("left at the start stays") << 0 << int(Qt::Key_Left) << 3 << 6 << 0;
        QTest::newRow("down") << 1 << int(Qt::Key_Down) << 3 << 6 << 4;
        QTest::newRow("down on the last row stays") << 4 << int(Qt::Key_Down) << 3 << 6 << 4;
        QTest::newRow("up on the first row stays") << 2 << int(Qt::Key_Up) << 3 << 6 << 2;
        QTest::newRow("up in the palette") << 40 << int(Qt::Key_Up) << 16 << 256 << 24;
        QTest::newRow("home") << 200 << int(Qt::Key_Home) << 16 << 256 << 0;
        QTest::newRow("end") << 3 << int(Qt::Key_End) << 16 << 256 << 255;
        QTest::newRow("nothing yet: the first") << -1 << int(Qt::Key_Down) << 3 << 6 << 0;
        QTest::newRow("another key") << 1 << int(Qt::Key_A) << 3 << 6 << -2;
        QTest::newRow("an empty grid") << -1 << int(Qt::Key_Right) << 3 << 0 << -2;
    }
    void gridMoves()
    {
        QFETCH(int, current);
        QFETCH(int, key);
        QFETCH(int, columns);
        QFETCH(int, count);
        QFETCH(int, expected);
        QCOMPARE(MoveInGrid(current, key, columns, count), expected);
    }

    // Tab reaches each picker; the arrows move a visible outline and leave
    // the choice alone; Space or Enter choose, once each.
    void keyboardChooses_data()
    {
        QTest::addColumn<QString>("picker");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("expected"); // after Right, Down, Space
        QTest::newRow("designs") << "designs" << 0 << 4;
        QTest::newRow("basic colours") << "basic" << 9 << 18;
        QTest::newRow("palette") << "palette" << 16 << 33;
    }
    void keyboardChooses()
    {
        QFETCH(QString, picker);
        QFETCH(int, start);
        QFETCH(int, expected);
        QWidget window;
        auto *before = new QLineEdit(&window);
        before->setGeometry(0, 0, 50, 20);
        QWidget *grid = nullptr;
        std::unique_ptr<TImageSelector> designs;
        if (picker == QLatin1String("designs")) {
            designs = DesignPicker();
            grid = designs.release();
            grid->setParent(&window);
        } else if (picker == QLatin1String("basic")) {
            grid = new TColorSelector(&window);
            grid->resize(163, 95);
        } else {
            grid = new TAdvColorSelector(PaletteFilePath(), &window);
        }
        grid->move(0, 30);
        auto *items = dynamic_cast<IGridItems *>(grid);
        items->GridChoose(start);
        TChangeCounter changes;
        if (auto *d = qobject_cast<TImageSelector *>(grid))
            d->OnChange = changes.Handler();
        else
            static_cast<TColorSelector *>(grid)->OnChange = changes.Handler();
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        before->setFocus();
        const QImage unfocused = Painted(*grid);
        QTest::keyClick(before, Qt::Key_Tab);
        QVERIFY(grid->hasFocus());
        QCOMPARE(items->GridCurrent(), start);
        QVERIFY2(Painted(*grid) != unfocused, "the keyboard's place does not show");
        QTest::keyClick(grid, Qt::Key_Right);
        QTest::keyClick(grid, Qt::Key_Down);
        QCOMPARE(items->GridCurrent(), expected);
        QCOMPARE(items->GridSelected(), start);
        QCOMPARE(changes.Calls, 0);
        QTest::keyClick(grid, Qt::Key_Space);
        QCOMPARE(items->GridSelected(), expected);
        QCOMPARE(changes.Calls, 1);
        QTest::keyClick(grid, Qt::Key_Left);
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(items->GridSelected(), expected - 1);
        QCOMPARE(changes.Calls, 2);
    }

    // A screen reader finds a list whose items are named and placed, the
    // chosen one selected and the keyboard's one focused.
    void screenReaderSeesItems()
    {
        QWidget window;
        auto designs = DesignPicker();
        designs->setParent(&window);
        auto *colors = new TColorSelector(&window);
        colors->setGeometry(0, 200, 163, 95);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        designs->SetItemIndex(2);
        colors->SetItemIndex(1);

        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(designs.get());
        QVERIFY(list);
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->childCount(), 6);
        QAccessibleInterface *third = list->child(2);
        QVERIFY(third);
        QCOMPARE(third->role(), QAccessible::ListItem);
        QCOMPARE(third->text(QAccessible::Name), QStringLiteral("Design 3"));
        QVERIFY(third->state().selected);
        QVERIFY(!list->child(0)->state().selected);
        QCOMPARE(third->parent(), list);
        QCOMPARE(list->indexOfChild(third), 2);
        const QRect place = designs->ThumbnailRect(2).ToQRect();
        QCOMPARE(third->rect(), QRect(designs->mapToGlobal(place.topLeft()), place.size()));
        QCOMPARE(list->childAt(third->rect().center().x(), third->rect().center().y()), third);
        designs->setFocus();
        QTRY_VERIFY(designs->hasFocus());
        QCOMPARE(list->focusChild(), third);
        QVERIFY(third->state().focused);

        QAccessibleInterface *palette = QAccessible::queryAccessibleInterface(colors);
        QCOMPARE(palette->role(), QAccessible::List);
        QCOMPARE(palette->childCount(), 48);
        QCOMPARE(palette->child(0)->text(QAccessible::Name), QStringLiteral("Colour #FF8080"));
        QCOMPARE(palette->child(1)->text(QAccessible::Name), QStringLiteral("Colour #FFFF80"));
        QVERIFY(palette->child(1)->state().selected);
        QCOMPARE(palette->child(48), nullptr);
    }
};

QTEST_MAIN(TestSelectControls)
#include "test_select_controls.moc"
