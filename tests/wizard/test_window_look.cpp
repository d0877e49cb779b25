// The wizard window's look: the branding record and pictures (and the
// decoders and memory block they are read with), the window's painting
// pixel by pixel, the step panels' tab and colours, the logo's link, and
// the check of the preview's Flash runtime at start.

#include "support/WizardWindow.h"
#include "wizard/Branding.h"
#include "wizard/MainWindow.h"
#include "wizard/PictureBlock.h"
#include "wizard/PictureDecoders.h"
#include "wizard/RegisterFlash.h"
#include "wizard/steps/Application.h"
#include "wizard/steps/FlashRuntime.h"
#include "wizard/steps/StepPanel.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QResource>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace
{

// Receives the addresses QDesktopServices is asked to open.
class TUrlCatcher : public QObject
{
    Q_OBJECT
  public:
    QList<QUrl> Opened;
  public slots:
    void open(const QUrl &url) { Opened << url; }
};

QRgb Blend(QRgb over, QRgb under)
{
    // `over` is premultiplied by its alpha.
    const int a = qAlpha(over);
    const auto mix = [a](int o, int u) { return o + u * (255 - a) / 255; };
    return qRgb(mix(qRed(over), qRed(under)), mix(qGreen(over), qGreen(under)),
                mix(qBlue(over), qBlue(under)));
}

bool Near(QRgb a, QRgb b, int tolerance = 2)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance &&
           qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

QByteArray Resource(const char *name)
{
    return QResource(QStringLiteral(":/") + QLatin1String(name)).uncompressedData();
}

// The largest difference of any channel, alpha included, over two pictures
// of the same size, compared as `a` holds its pixels: `b` is converted to
// a's format. (A premultiplied picture is not turned back into straight
// alpha for the comparison: that division rounds differently on different
// processors, while premultiplying is exact.) -1 when the sizes differ.
int LargestDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.depth() != 32)
        return -1;
    const QImage y = b.convertToFormat(a.format());
    int largest = 0;
    for (int row = 0; row < a.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(a.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int column = 0; column < a.width(); ++column)
            largest = std::max({largest, qAbs(qRed(p[column]) - qRed(q[column])),
                                qAbs(qGreen(p[column]) - qGreen(q[column])),
                                qAbs(qBlue(p[column]) - qBlue(q[column])),
                                qAbs(qAlpha(p[column]) - qAlpha(q[column]))});
    }
    return largest;
}

QString Rgb(QRgb c)
{
    return QStringLiteral("(%1, %2, %3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

} // namespace

class TestWindowLook : public QObject
{
    Q_OBJECT

    std::unique_ptr<TMainForm> Form;

  private slots:
    void init()
    {
        Form = std::make_unique<TMainForm>();
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    }
    void cleanup() { Form.reset(); }

    void brandingRecordAndPictures()
    {
        TProgramBranding branding;
        TBrandingPictures pictures;
        LoadBranding(branding, pictures);
        QCOMPARE(branding.Title, QStringLiteral("Vantor Web Audio"));
        QCOMPARE(branding.ButtonText, QStringLiteral("Button"));
        QCOMPARE(branding.ButtonURL, QStringLiteral("ButtonURL"));
        QCOMPARE(branding.LinkText, QStringLiteral("Link"));
        QCOMPARE(branding.LinkURL, QStringLiteral("LinkURL"));
        QVERIFY(branding.NoticeLine.contains(branding.Title));
        QVERIFY(branding.NoticeLine.contains(QString::number(QDate::currentDate().year())));
        QVERIFY(QUrl(branding.WebAddress).scheme().startsWith(QLatin1String("http")));
        QVERIFY(!branding.RightsNotice.isEmpty());

        QCOMPARE(pictures.BackgroundPicture.size(), QSize(600, 440));
        QCOMPARE(pictures.LeftPicture.size(), QSize(160, 440));
        QCOMPARE(pictures.BottomPicture.size(), QSize(800, 60));
        QCOMPARE(pictures.LogoPicture.size(), QSize(150, 15));
        QVERIFY(pictures.LogoPicture.hasAlphaChannel());
        // The logo is drawn on a clear ground.
        QCOMPARE(qAlpha(pictures.LogoPicture.pixel(0, 0)), 0);

        // The three hidden labels carry the last three strings.
        const char *names[] = {"NoticeLabel", "Link", "RightsLabel"};
        const QString texts[] = {branding.NoticeLine, branding.WebAddress, branding.RightsNotice};
        for (int i = 0; i < 3; ++i) {
            auto *label = Find<QLabel>(Form.get(), names[i]);
            QCOMPARE(label->text(), texts[i]);
            QVERIFY(!label->isVisibleTo(Form.get()));
            QCOMPARE(label->width(), 360);
        }
    }

    // The window paints the strip's outline, the left picture cut to the
    // strip, the background, the bottom and the logo blended over it.
    void windowPainting()
    {
        TProgramBranding branding;
        TBrandingPictures p;
        LoadBranding(branding, p);
        const QImage shot = Form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.size(), QSize(743, 482));
        struct {
            QPoint at;
            QRgb expected;
            const char *what;
        } const cases[] = {
            {{0, 0}, qRgb(0, 0, 0), "outline top left"},
            {{80, 0}, qRgb(0, 0, 0), "outline top"},
            {{0, 300}, qRgb(0, 0, 0), "outline left"},
            {{161, 300}, qRgb(0, 0, 0), "outline right"},
            {{1, 1}, p.LeftPicture.pixel(0, 0), "left picture's corner"},
            {{160, 200}, p.LeftPicture.pixel(159, 199), "left picture, right edge"},
            {{80, 425}, p.LeftPicture.pixel(79, 424), "left picture over the outline's bottom"},
            {{162, 5}, p.BackgroundPicture.pixel(0, 5), "background's left edge"},
            {{740, 420}, p.BackgroundPicture.pixel(578, 420), "background, right"},
            {{0, 426}, p.BottomPicture.pixel(0, 0), "bottom's corner"},
            {{300, 440}, p.BottomPicture.pixel(300, 14), "bottom"},
            {{742, 481}, p.BottomPicture.pixel(742, 55), "bottom, cut at the window"},
        };
        for (const auto &c : cases)
            QVERIFY2(Near(shot.pixel(c.at), c.expected),
                     qPrintable(QStringLiteral("%1 at (%2, %3): %4, expected %5")
                                    .arg(QLatin1String(c.what))
                                    .arg(c.at.x())
                                    .arg(c.at.y())
                                    .arg(Rgb(shot.pixel(c.at)), Rgb(c.expected))));

        // The logo over the bottom picture, by its alpha, at (8, 460).
        const QImage logo = p.LogoPicture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        int opaque = 0, clear = 0;
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 150; ++x) {
                const QRgb over = logo.pixel(x, y);
                const QRgb under = p.BottomPicture.pixel(8 + x, 34 + y);
                QVERIFY2(Near(shot.pixel(8 + x, 460 + y), Blend(over, under), 3),
                         qPrintable(QStringLiteral("logo (%1, %2)").arg(x).arg(y)));
                opaque += qAlpha(over) == 255;
                clear += qAlpha(over) == 0;
            }
        QVERIFY(opaque > 50 && clear > 500);
    }

    // The window's pictures, decoded by libjpeg and libpng directly, are the
    // pictures Qt's own readers make of the same resources.
    void picturesAsQtReadsThem_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("BG") << "BG" << QByteArray("JPEG");
        QTest::newRow("BG_LEFT") << "BG_LEFT" << QByteArray("JPEG");
        QTest::newRow("BG_BOTTOM") << "BG_BOTTOM" << QByteArray("JPEG");
        QTest::newRow("URL_LOGO") << "URL_LOGO" << QByteArray("PNG");
    }
    void picturesAsQtReadsThem()
    {
        QFETCH(QString, resource);
        QFETCH(QByteArray, format);
        const QByteArray data = Resource(qPrintable(resource));
        const QImage ours = format == "PNG" ? DecodePng(data) : DecodeJpeg(data);
        QCOMPARE(ours.format(),
                 format == "PNG" ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        QImageReader reader(QStringLiteral(":/") + resource, format);
        const QImage qts = reader.read();
        QVERIFY(!qts.isNull());
        QCOMPARE(LargestDifference(ours, qts), 0);
    }

    // Data that is not a picture of the format, or is cut short, gives no
    // picture (libjpeg's faults come back to the caller; the program goes
    // on).
    void brokenPictureData_data()
    {
        const QByteArray jpeg = Resource("BG");
        const QByteArray png = Resource("URL_LOGO");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("asJpeg");
        QTest::newRow("no data, JPEG") << QByteArray() << true;
        QTest::newRow("no data, PNG") << QByteArray() << false;
        QTest::newRow("PNG read as JPEG") << png << true;
        QTest::newRow("JPEG read as PNG") << jpeg << false;
        QTest::newRow("JPEG header only") << jpeg.left(200) << true;
        QTest::newRow("PNG cut in half") << png.left(png.size() / 2) << false;
        QTest::newRow("words") << QByteArray("not a picture at all") << true;
    }
    void brokenPictureData()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, asJpeg);
        TPictureBlock block(std::size_t(1) << 20);
        const QImage picture = asJpeg ? DecodeJpeg(data, &block) : DecodePng(data);
        QVERIFY(picture.isNull());
    }

    // The block hands out pictures one after the other while it has room;
    // a JPEG that does not fit gets memory of its own; the pictures stay
    // good after the block is gone.
    void pictureBlock()
    {
        const QByteArray jpeg = Resource("BG_LEFT"); // 160 x 440
        const QImage reference = DecodeJpeg(jpeg);
        QImage first, second, own;
        {
            TPictureBlock block(std::size_t(2) << 20);
            QVERIFY(block.Free() >= std::size_t(2) << 20);
            first = block.Take(QSize(600, 440), QImage::Format_RGB32);
            QVERIFY(!first.isNull());
            QCOMPARE(first.bytesPerLine() % 64, 0);
            second = DecodeJpeg(jpeg, &block);
            QCOMPARE(second.constBits(), first.constBits() + first.sizeInBytes());
            QVERIFY(block.Take(QSize(0, 10), QImage::Format_RGB32).isNull());
            QVERIFY(block.Take(QSize(1000, 1000), QImage::Format_RGB32).isNull());
            const std::size_t left = block.Free();
            own = DecodeJpeg(Resource("BG"), &block); // 600 x 440 no longer fits
            QVERIFY(!own.isNull());
            QCOMPARE(block.Free(), left);
            first.fill(qRgb(10, 20, 30));
        }
        QCOMPARE(first.pixel(599, 439), qRgb(10, 20, 30));
        QCOMPARE(LargestDifference(second, reference), 0);
        QCOMPARE(own.size(), QSize(600, 440));
    }

    // A picture that did not load is left out and the rest is painted.
    void missingPictureIsSkipped()
    {
        TBrandingPictures pictures;
        TProgramBranding branding;
        LoadBranding(branding, pictures);
        pictures.BackgroundPicture = QImage();
        QImage surface(743, 482, QImage::Format_RGB32);
        surface.fill(qRgb(1, 2, 3));
        QPainter painter(&surface);
        PaintWindowPictures(painter, pictures);
        painter.end();
        QCOMPARE(surface.pixel(400, 200), qRgb(1, 2, 3));
        QCOMPARE(surface.pixel(1, 1), pictures.LeftPicture.pixel(0, 0));
        QCOMPARE(surface.pixel(300, 440), pictures.BottomPicture.pixel(300, 14));
    }

    // The tab: its top edge ends at tw - th + 29, its sloped edge meets
    // the body at tw + 35; right of it the panel's own grey shows.
    void stepPanelTab()
    {
        TStepPanel panel(nullptr, QStringLiteral("Panel"), 1);
        panel.resize(569, 200);
        panel.SetBodyColor(QColor(245, 245, 245));
        panel.SetCaption(QStringLiteral("Step 9. A Caption"));
        const QFontMetrics metrics(TabFont(), &panel);
        const int tw = metrics.horizontalAdvance(panel.Caption());
        const int th = metrics.height();
        QCOMPARE(TabRightEdge(&panel), tw + 35);
        const QImage shot = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb black = qRgb(0, 0, 0), grey = qRgb(225, 225, 225), body = qRgb(245, 245, 245);
        QCOMPARE(shot.pixel(0, 0), black);
        QCOMPARE(shot.pixel(tw - th + 29, 0), black);
        QCOMPARE(shot.pixel(tw - th + 31, 0), grey);
        // The sloped edge: one pixel down for one across.
        const int y = th / 2;
        QCOMPARE(shot.pixel(tw - th + 29 + y, y), black);
        QCOMPARE(shot.pixel(tw - th + 29 + y + 2, y), grey);
        QCOMPARE(shot.pixel(tw - th + 29 + y - 2, y), body);
        // The body below the tab, its top-left corner square, its outline.
        QCOMPARE(shot.pixel(0, th + 10), black);
        QCOMPARE(shot.pixel(3, th + 9), body);
        QCOMPARE(shot.pixel(300, th + 6), black);
        QCOMPARE(shot.pixel(300, th + 3), grey);
        QCOMPARE(shot.pixel(300, 100), body);
        // The caption is written in the tab.
        int dark = 0;
        for (int x = 10; x < 10 + tw; ++x)
            dark += qGray(shot.pixel(x, 3 + th / 2)) < 100;
        QVERIFY(dark > 5);
    }

    // On the panels: labels let the body show, check boxes and radio
    // buttons are painted in the panel colour, buttons keep theirs.
    void stepPanelControlColours()
    {
        const QColor panelColour(245, 245, 245);
        for (auto *label : Form->findChildren<QLabel *>())
            if (qobject_cast<TStepPanel *>(label->parentWidget()))
                QVERIFY2(!label->autoFillBackground(), qPrintable(label->objectName()));
        for (const char *name : {"AutoPlay", "UseJumpURL", "RecordButton", "SavedButton"}) {
            auto *control = Find<QAbstractButton>(Form.get(), name);
            QVERIFY(control->autoFillBackground());
            QCOMPARE(control->palette().color(control->backgroundRole()), panelColour);
        }
        auto *button = Find<QPushButton>(Form.get(), "CheckPage");
        QVERIFY(!button->autoFillBackground());

        // As shown: a radio button's row is the body's colour right of its text.
        Form->ShowStep(1);
        auto *record = Find<QRadioButton>(Form.get(), "RecordButton");
        const QImage shot = record->grab().toImage();
        QCOMPARE(QColor(shot.pixel(record->width() - 2, record->height() / 2)), panelColour);
    }

    // The logo opens the product's web site; it shows a hand.
    void logoOpensWebAddress()
    {
        TUrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
        auto *logo = Find<QWidget>(Form.get(), "LogoPaintBox");
        QCOMPARE(logo->geometry(), QRect(8, 460, 150, 15));
        QCOMPARE(logo->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(logo, Qt::LeftButton, {}, QPoint(20, 7));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QCOMPARE(catcher.Opened, QList<QUrl>{QUrl(Form->Branding().WebAddress)});
    }

    // At start the preview's runtime is checked: complete, nothing is said;
    // missing or incomplete, "Unable to register <folder>" and the start
    // goes on.
    void runtimeCheck()
    {
        QStringList shown;
        TApplication::SetErrorSink([&shown](const QString &message) { shown << message; });
        QVERIFY(RegisterFlash(FlashRuntimePlace()));
        QCOMPARE(shown, QStringList());

        QTemporaryDir scratch;
        const QString partial = scratch.filePath(QStringLiteral("flash"));
        QVERIFY(QDir().mkpath(partial));
        const QDir runtime(FlashRuntimePlace());
        for (const QString &name :
             runtime.entryList({QStringLiteral("ruffle.js"), QStringLiteral("core.ruffle.*.js")}))
            QVERIFY(QFile::copy(runtime.filePath(name), partial + QLatin1Char('/') + name));
        const QString missing = scratch.filePath(QStringLiteral("nowhere/flash"));
        QVERIFY(!RegisterFlash(partial)); // no WebAssembly
        QVERIFY(!RegisterFlash(missing));
        TApplication::SetErrorSink(nullptr);
        QCOMPARE(shown, QStringList({QStringLiteral("Unable to register %1").arg(partial),
                                     QStringLiteral("Unable to register %1").arg(missing)}));
    }
};

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    TApplication app(argc, argv);
    TestWindowLook test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_window_look.moc"
