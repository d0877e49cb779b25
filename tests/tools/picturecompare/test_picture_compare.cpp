// The picture comparison of the generators' tests: what another processor's
// rounding makes passes, a real change fails. The changes are planted in
// the application icon as picturegen draws it here.

#include "Icon.h"
#include "Palette.h"
#include "PictureCompare.h"

#include <QPainter>
#include <QtTest>
#include <algorithm>
#include <functional>

using picturecompare::Compare;
using picturecompare::TComparison;

namespace
{

// A copy of `picture` with `change` made to it.
QImage Changed(const QImage &picture, const std::function<void(QImage &)> &change)
{
    QImage copy = picture.copy();
    change(copy);
    return copy;
}

// Moves what lies in `area` by `by`, as if that part had been drawn there.
void Move(QImage &picture, QRect area, QPoint by)
{
    const QImage part = picture.copy(area);
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(area.topLeft() + by, part);
}

// Adds `levels` to the red of `count` pixels spread over the picture's
// opaque part (every pixel when count is 0) whose colour is `only` (any
// colour when invalid).
void Nudge(QImage &picture, int levels, int count, QColor only = QColor())
{
    int changed = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            if (qAlpha(p) != 255 || (only.isValid() && QColor(p) != only))
                continue;
            if (count > 0 && (x * 7 + y * 13) % 97 != 0)
                continue; // spread out
            picture.setPixel(x, y,
                             qRgba(std::clamp(qRed(p) + levels, 0, 255), qGreen(p), qBlue(p), 255));
            if (++changed == count)
                return;
        }
}

} // namespace

class TestPictureCompare : public QObject
{
    Q_OBJECT

  private slots:
    // The committed icon and the one drawn here: the same within rounding
    // on this processor, whatever processor made the committed one.
    void committedIconMatchesTheOneDrawnHere()
    {
        for (const int size : {48, 128}) {
            const QImage committed(
                QStringLiteral(VWA_SOURCE_DIR "/resources/icons/VantorWebAudio-%1.png").arg(size));
            QVERIFY(!committed.isNull());
            const TComparison comparison = Compare(picturegen::IconImage(size), committed);
            QVERIFY2(comparison.Same(), qPrintable(comparison.Describe()));
        }
    }

    void plantedChanges_data()
    {
        using namespace picturegen::palette;
        QTest::addColumn<QImage>("changed");
        QTest::addColumn<bool>("same");
        const QImage icon = picturegen::IconImage(128);
        // The mark: disc, play sign and waves, on the tile's vertical gradient.
        const QRect mark(22, 30, 80, 68);

        QTest::newRow("unchanged") << icon << true;
        // What another processor's rounding gives: a few pixels a level or
        // two off.
        QTest::newRow("a level off in 12 pixels")
            << Changed(icon, [](QImage &p) { Nudge(p, 1, 12); }) << true;
        QTest::newRow("two levels off in 40 pixels")
            << Changed(icon, [](QImage &p) { Nudge(p, -2, 40); }) << true;

        QTest::newRow("the mark one pixel to the right")
            << Changed(icon, [&](QImage &p) { Move(p, mark, QPoint(1, 0)); }) << false;
        QTest::newRow("the mark one pixel up")
            << Changed(icon, [&](QImage &p) { Move(p, mark, QPoint(0, -1)); }) << false;
        QTest::newRow("the disc three levels redder")
            << Changed(icon, [](QImage &p) { Nudge(p, 3, 0, Accent); }) << false;
        QTest::newRow("every opaque pixel a level redder")
            << Changed(icon, [](QImage &p) { Nudge(p, 1, 0); }) << false;
        QTest::newRow("one pixel black")
            << Changed(icon, [](QImage &p) { p.setPixel(64, 64, qRgb(0, 0, 0)); }) << false;
        QTest::newRow("a transparent corner made white")
            << Changed(icon, [](QImage &p) { p.setPixel(1, 1, qRgb(255, 255, 255)); }) << false;
        QTest::newRow("another size") << picturegen::IconImage(127) << false;
    }

    void plantedChanges()
    {
        QFETCH(QImage, changed);
        QFETCH(bool, same);
        const QImage icon = picturegen::IconImage(128);
        const TComparison comparison = Compare(changed, icon);
        QVERIFY2(comparison.Same() == same, qPrintable(comparison.Describe()));
        // The comparison does not depend on the order.
        QCOMPARE(Compare(icon, changed).Same(), same);
    }

    // The disc's colour is really there, so the row that changes it changes
    // something; and a straight and a premultiplied copy of one picture are
    // the same to the comparison.
    void fixtureAndFormats()
    {
        const QImage icon = picturegen::IconImage(128);
        QImage redder = icon.copy();
        Nudge(redder, 3, 0, picturegen::palette::Accent);
        QVERIFY(Compare(icon, redder).Differing > 200);
        const TComparison formats =
            Compare(icon, icon.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        QVERIFY2(formats.Same(), qPrintable(formats.Describe()));
    }
};

QTEST_MAIN(TestPictureCompare)

#include "test_picture_compare.moc"
