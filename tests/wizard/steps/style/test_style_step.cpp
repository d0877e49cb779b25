// Step 3 with its real widgets: the size that keeps the design's
// proportions, the colour from the palette, the hex text and the colour
// dialog, the validity that holds Next, the live preview in the web view
// (sampled from a picture of it), no preview while another step is shown,
// a missing palette picture, and in the window, the package saved after the
// step carrying exactly its choices.

#include "controls/SelectColorControl.h"
#include "controls/SelectImageControl.h"
#include "designs/PreviewPainter.h"
#include "package/ColorText.h"
#include "package/PackageWriter.h"
#include "recorder/SndRec.h"
#include "support/AudioFiles.h"
#include "support/ModalDialogs.h"
#include "support/TextFiles.h"
#include "support/WizardWindow.h"
#include "wizard/MainWindow.h"
#include "wizard/steps/Application.h"
#include "wizard/steps/PreviewBrowser.h"
#include "wizard/steps/StepPanel.h"
#include "wizard/steps/StylePreview.h"
#include "wizard/steps/StyleStep.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <optional>
#include <tuple>

namespace
{

// Share of the picture's pixels that are shades (towards black or white) of
// `rgb`, within the rectangle.
double ShadeShare(const QImage &image, QRect area, QRgb rgb)
{
    int hits = 0, all = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            ++all;
            for (double k = -0.8; k <= 0.75; k += 0.05) {
                const auto shade = [k](int v) { return k >= 0 ? v + (255 - v) * k : v * (1 + k); };
                const double d = std::abs(qRed(p) - shade(qRed(rgb))) +
                                 std::abs(qGreen(p) - shade(qGreen(rgb))) +
                                 std::abs(qBlue(p) - shade(qBlue(rgb)));
                if (d < 36) {
                    ++hits;
                    break;
                }
            }
        }
    return all ? double(hits) / all : 0.0;
}

// How many columns of the picture show the colour (a shade of it) anywhere.
int ColouredColumns(const QImage &image, QRgb rgb)
{
    int columns = 0;
    for (int x = 0; x < image.width(); ++x)
        columns += ShadeShare(image, QRect(x, 0, 1, image.height()), rgb) > 0.1;
    return columns;
}

} // namespace

class TestStyleStep : public QObject
{
    Q_OBJECT

    QTemporaryDir Work;
    std::unique_ptr<TStepHost> Host;
    TStyleStep *Step = nullptr;
    QStringList Errors;

    template <class T = QWidget> T *Control(const char *name) const
    {
        return Find<T>(&Host->Window, name);
    }
    QSpinBox *Width() const { return Control<QSpinBox>("WidthEdit"); }
    QSpinBox *Height() const { return Control<QSpinBox>("HeightEdit"); }
    QLineEdit *Hex() const { return Control<QLineEdit>("HexColor"); }
    TImageSelector *Designs() const { return Control<TImageSelector>("DesignSelector"); }
    TAdvColorSelector *Colors() const { return Control<TAdvColorSelector>("ColorSelector"); }
    QSize Size() const { return {Width()->value(), Height()->value()}; }
    bool Valid() const
    {
        TStepFacts facts;
        Step->AddFacts(facts);
        return facts.StyleValid;
    }
    TPlayerSettings Settings() const
    {
        TPlayerSettings settings;
        Step->AddSettings(settings);
        return settings;
    }
    QColor Swatch() const { return Control("ShowColorPanel")->palette().color(QPalette::Window); }

    void MakeStep(const QString &paletteFile = PaletteFilePath())
    {
        Host = std::make_unique<TStepHost>();
        Step = new TStyleStep(Host->Context, paletteFile);
        Step->Panels().first()->show();
        Host->Window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Host->Window));
    }
    void MakeCurrent()
    {
        Step->SetCurrent(true);
        Step->Enter();
    }

    QVariant Evaluate(const QString &script) const
    {
        auto answer = std::make_shared<QVariant>();
        auto done = std::make_shared<bool>(false);
        Step->Preview()->Browser()->RunJavaScript(script, [answer, done](const QVariant &value) {
            *answer = value;
            *done = true;
        });
        (void)QTest::qWaitFor([&] { return *done; }, 10000);
        return *answer;
    }
    // Waits until the newest movie handed to the preview is on screen.
    bool WaitForPreview() const
    {
        // The refresh is queued behind the handlers: it runs at the event
        // loop's next turn.
        QCoreApplication::processEvents();
        const int serial = Step->Preview()->LastSerial();
        return QTest::qWaitFor(
            [&] {
                return Step->Preview()->PageLoaded() &&
                       Evaluate(QStringLiteral("window.vwaStylePreview ? "
                                               "vwaStylePreview.painted : 0"))
                               .toInt() == serial;
            },
            60000);
    }
    // The preview as the view shows it, once the player in `colour` covers
    // at least `share` of it: the page swaps players within a frame, and the
    // view shows that frame a little later.
    QImage PreviewPicture(QRgb colour, double share = 0.4) const
    {
        QImage picture;
        (void)QTest::qWaitFor(
            [&] {
                picture = Step->Preview()->Browser()->grab().toImage().convertToFormat(
                    QImage::Format_RGB32);
                return ShadeShare(picture, picture.rect(), colour) > share;
            },
            30000);
        return picture;
    }

  private slots:
    void initTestCase()
    {
        QVERIFY(Work.isValid());
        TApplication::SetErrorSink([this](const QString &message) { Errors << message; });
    }
    void init()
    {
        Errors.clear();
        MakeStep();
    }
    void cleanup()
    {
        Host.reset();
        QVERIFY2(Errors.isEmpty(), qPrintable(Errors.join(QLatin1Char('\n'))));
    }

    // The controls as laid out; at start design 1 with three buttons turns
    // 150 x 50 into 150 x 60, and the window's first show presets the colour
    // from cell 16 of the palette.
    void startState()
    {
        QCOMPARE(Step->Panels().first()->objectName(), QStringLiteral("Step2_SelectButtonStyle"));
        // Under its caption, which takes the top 8 pixels of the layout's
        // place.
        QCOMPARE(Designs()->geometry(), QRect(16, 40, 536, 156));
        QCOMPARE(Designs()->ImageCount(), 6);
        QCOMPARE(Designs()->ItemIndex(), 0);
        QCOMPARE(Designs()->ThumbnailRect(5).ToQRect(), QRect(386, 84, 121, 65));
        // The picker and the palette have visible captions that name them.
        for (const auto &[caption, control, text] :
             {std::tuple{"DesignCaption", "DesignSelector", "Design:"},
              std::tuple{"ColorCaption", "ColorSelector", "Colour:"}}) {
            auto *label = Control<QLabel>(caption);
            QCOMPARE(WithoutAccessKey(label->text()), QLatin1String(text));
            QCOMPARE(label->buddy(), Control(control));
            QVERIFY(label->isVisibleTo(Step->Panels().first()));
            QVERIFY2(label->geometry().bottom() <
                         Control(control)->mapTo(Step->Panels().first(), QPoint(0, 0)).y(),
                     caption);
        }
        auto *buttons = Control<QComboBox>("ButtonCount");
        QCOMPARE(buttons->count(), 2);
        QCOMPARE(buttons->itemText(0), QStringLiteral("1  Button"));
        QCOMPARE(buttons->itemText(1), QStringLiteral("3  Buttons"));
        QCOMPARE(buttons->currentIndex(), 1);
        QCOMPARE(WithoutAccessKey(Control<QLabel>("Label23")->text()), QStringLiteral("Width:"));
        QCOMPARE(WithoutAccessKey(Control<QLabel>("Label24")->text()), QStringLiteral("Height:"));
        QCOMPARE(WithoutAccessKey(Control<QLabel>("Label13")->text()), QStringLiteral("or Hex:"));
        QCOMPARE(Width()->geometry(), QRect(192, 360, 49, 26));
        QCOMPARE(Width()->minimum(), 10);
        QCOMPARE(Height()->minimum(), 3);
        QCOMPARE(Width()->maximum(), 100000);
        QCOMPARE(Size(), QSize(150, 60));
        QCOMPARE(Control("ColorSelectorPanel")->geometry(), QRect(374, 212, 180, 148));
        QCOMPARE(Colors()->geometry(), QRect(1, 1, 178, 146));
        QCOMPARE(Colors()->ItemIndex(), 16);
        const TColor preset = Colors()->Palette()[16];
        QCOMPARE(Hex()->text(), ColorToHtml(preset));
        QCOMPARE(Swatch(), ToQColor(preset));
        QCOMPARE(Settings().Color, preset);
        QVERIFY(Valid());
        // Captions are not cut: each label is as wide as its text.
        for (const char *name : {"Label23", "Label24", "Label13"}) {
            auto *label = Control<QLabel>(name);
            QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()), name);
        }
        // Nothing shown yet: the preview's web view is made by the first.
        QVERIFY(!Step->Preview()->Browser());
    }

    // The size keeps the design's proportions, rounded half to even.
    void sizeFollowsTheProportions_data()
    {
        QTest::addColumn<int>("design");
        QTest::addColumn<int>("buttons");  // ButtonCount index, set first
        QTest::addColumn<QString>("edit"); // the edit typed into
        QTest::addColumn<int>("typed");
        QTest::addColumn<QSize>("size");
        QTest::newRow("width 200") << 0 << 1 << "WidthEdit" << 200 << QSize(200, 80);
        QTest::newRow("height 50") << 0 << 1 << "HeightEdit" << 50 << QSize(125, 50);
        QTest::newRow("height 5, half to even") << 0 << 1 << "HeightEdit" << 5 << QSize(12, 5);
        QTest::newRow("height 7, half to even") << 0 << 1 << "HeightEdit" << 7 << QSize(18, 7);
        QTest::newRow("design 4 width 200") << 3 << 1 << "WidthEdit" << 200 << QSize(200, 67);
        QTest::newRow("one button width") << 0 << 0 << "WidthEdit" << 90 << QSize(90, 90);
        QTest::newRow("height beyond the width's range")
            << 3 << 1 << "HeightEdit" << 50000 << QSize(100000, 50000);
    }
    void sizeFollowsTheProportions()
    {
        QFETCH(int, design);
        QFETCH(int, buttons);
        QFETCH(QString, edit);
        QFETCH(int, typed);
        QFETCH(QSize, size);
        Designs()->SetItemIndex(design);
        Control<QComboBox>("ButtonCount")->setCurrentIndex(buttons);
        Control<QSpinBox>(qPrintable(edit))->setValue(typed);
        QCOMPARE(Size(), size);
        QCOMPARE(Settings().WidthText, QString::number(size.width()));
        QCOMPARE(Settings().HeightText, QString::number(size.height()));
    }

    // Beside the size, a note when it makes the buttons smaller than 24 x 24
    // pixels, following the height, the design and the button count.
    void smallButtonsAreNoted()
    {
        auto *note = Control<QLabel>("ButtonSizeNote");
        QVERIFY(!note->isVisible());
        Height()->setValue(20); // design 1, three buttons at 50 x 20: 15 pixels
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), QStringLiteral("Buttons 15 px: under 24 px is hard to tap"));
        QVERIFY(note->toolTip().contains(QStringLiteral("80 x 32 or larger")));
        QCOMPARE(note->accessibleDescription(), note->toolTip());
        // The note lies in the panel beside the size, clear of the colour text.
        QVERIFY(note->geometry().right() < Control("HexColor")->geometry().left());
        QVERIFY(note->geometry().bottom() <= note->parentWidget()->height());
        Height()->setValue(32);
        QVERIFY(!note->isVisible());
        Designs()->SetItemIndex(4); // design 5's buttons are smaller: 28 of 40
        Control<QComboBox>("ButtonCount")->setCurrentIndex(0);
        QCOMPARE(Size(), QSize(32, 32));
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), QStringLiteral("Buttons 22 px: under 24 px is hard to tap"));
    }

    // The edge cases in order, as a user goes: typed digits, one button,
    // another design, three buttons again.
    void aSequenceOfChanges()
    {
        Width()->setFocus();
        Width()->selectAll();
        QTest::keyClicks(Width(), QStringLiteral("200"));
        QCOMPARE(Size(), QSize(200, 80));
        Height()->setValue(50);
        QCOMPARE(Size(), QSize(125, 50));
        Control<QComboBox>("ButtonCount")->setCurrentIndex(0);
        QCOMPARE(Size(), QSize(50, 50)); // the height stays, the width equals it
        QTest::mouseClick(Designs(), Qt::LeftButton, {}, QPoint(400, 40));
        QCOMPARE(Designs()->ItemIndex(), 2);
        QCOMPARE(Size(), QSize(50, 50)); // another design keeps the size
        Designs()->SetItemIndex(3);
        Control<QComboBox>("ButtonCount")->setCurrentIndex(1);
        QCOMPARE(Size(), QSize(150, 50)); // design 4, three buttons: 3 : 1
        QCOMPARE(Settings().DesignIndex, 3);
        QCOMPARE(Settings().ButtonIndex, 1);
    }

    // The hex text, the picker and the swatch follow each other.
    void colourByPickerAndHexText()
    {
        // A click on a cell: the text and the swatch take its colour.
        QTest::mouseClick(Colors(), Qt::LeftButton, {}, QPoint(5 * 11 + 4, 7 * 9 + 4));
        QCOMPARE(Colors()->ItemIndex(), 7 * 16 + 5);
        const TColor picked = Colors()->Palette()[7 * 16 + 5];
        QCOMPARE(Hex()->text(), ColorToHtml(picked));
        QCOMPARE(Settings().Color, picked);

        // A palette colour typed in lower case selects its cell, and the text
        // is rewritten in upper case.
        const TColor other = Colors()->Palette()[200];
        Hex()->setText(ColorToHtml(other).toLower());
        QCOMPARE(Colors()->ItemIndex(), 200);
        QCOMPARE(Hex()->text(), ColorToHtml(other));
        QCOMPARE(Swatch(), ToQColor(other));
        // Typed again in lower case while its cell is selected: left as typed.
        Hex()->setText(ColorToHtml(other).toLower());
        QCOMPARE(Hex()->text(), ColorToHtml(other).toLower());

        // A colour the palette lacks: the swatch takes it, and no cell stays
        // marked as chosen; the text stays as typed.
        QVERIFY(!Colors()->Cells().contains(0x010203));
        Hex()->setText(QStringLiteral("#030201"));
        QCOMPARE(Colors()->ItemIndex(), -1);
        QCOMPARE(Hex()->text(), QStringLiteral("#030201"));
        QCOMPARE(Settings().Color, 0x010203);
        QVERIFY(Valid());

        // Invalid text: not valid, and the swatch keeps the last valid colour.
        Hex()->setText(QStringLiteral("#03020"));
        QVERIFY(!Valid());
        QCOMPARE(Settings().Color, 0x010203);
        QCOMPARE(Colors()->ItemIndex(), -1);
        Hex()->setText(QStringLiteral("#030201"));
        QVERIFY(Valid());
        // A palette colour typed marks its cell again.
        Hex()->setText(ColorToHtml(other));
        QCOMPARE(Colors()->ItemIndex(), 200);
    }

    // The design picker shows the designs in the player's colour, painted as
    // the movie draws them, whichever way the colour is chosen; an invalid
    // text leaves them in the last valid one.
    void thumbnailsTakeThePlayersColour_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("text"); // typed; empty: cell 7 x 16 + 5 clicked
        QTest::addColumn<TColor>("shown");
        QTest::newRow("palette cell") << "cell" << QString() << TColor(-1);
        QTest::newRow("hex text") << "hex" << QStringLiteral("#E02010") << TColor(0x1020E0);
        QTest::newRow("lower case") << "hex" << QStringLiteral("#10e020") << TColor(0x20E010);
        QTest::newRow("invalid text") << "hex" << QStringLiteral("#E0201") << TColor(-2);
    }
    void thumbnailsTakeThePlayersColour()
    {
        QFETCH(QString, how);
        QFETCH(QString, text);
        QFETCH(TColor, shown);
        const TColor before = Settings().Color;
        if (how == QLatin1String("cell")) {
            QTest::mouseClick(Colors(), Qt::LeftButton, {}, QPoint(5 * 11 + 4, 7 * 9 + 4));
            shown = Colors()->Palette()[7 * 16 + 5];
        } else {
            Hex()->setText(text);
        }
        if (shown == -2)
            shown = before;
        QCOMPARE(Settings().Color, shown);
        const unsigned rgb =
            unsigned(shown & 0xFF) << 16 | unsigned(shown & 0xFF00) | unsigned(shown >> 16 & 0xFF);
        for (int k = 0; k < 6; ++k)
            QVERIFY2(Designs()->Image(k) ==
                         designs::RenderPreview(designs::PlayerDesigns()[std::size_t(k)], rgb),
                     qPrintable(QString::number(k)));
        // On screen: the first thumbnail holds a strong colour's hue.
        if (ToQColor(shown).saturation() < 100)
            return;
        const QImage picker = Designs()->grab().toImage();
        const QRect thumb = Designs()->ThumbnailRect(0).ToQRect();
        const QColor wanted = ToQColor(shown);
        int near = 0;
        for (int y = thumb.top(); y <= thumb.bottom(); ++y)
            for (int x = thumb.left(); x <= thumb.right(); ++x) {
                const QColor c = picker.pixelColor(x, y);
                if (c.saturation() > 60 && std::abs(c.hue() - wanted.hue()) < 20)
                    ++near;
            }
        QVERIFY2(near > 200, qPrintable(QString::number(near)));
    }

    // The swatch opens the colour dialog: black the first time, then the
    // colour last confirmed in it, whatever the current colour.
    void colourDialog()
    {
        const auto answer = [this](const QColor &choose, bool accept, QColor *opened) {
            const auto watch = OnNextModal<QColorDialog>([=](QColorDialog *dialog) {
                *opened = dialog->currentColor();
                dialog->setCurrentColor(choose);
                accept ? dialog->accept() : dialog->reject();
            });
            QTest::mouseClick(Control("ShowColorPanel"), Qt::LeftButton);
        };
        QColor opened;
        answer(QColor(0x12, 0x80, 0xC0), true, &opened);
        QCOMPARE(opened, QColor(Qt::black));
        QCOMPARE(Hex()->text(), QStringLiteral("#1280C0"));
        QCOMPARE(Settings().Color, 0xC08012);

        Hex()->setText(QStringLiteral("#FF0000"));
        answer(QColor(0x00, 0xFF, 0x00), false, &opened);
        QCOMPARE(opened, QColor(0x12, 0x80, 0xC0));
        QCOMPARE(Hex()->text(), QStringLiteral("#FF0000")); // cancelled
        answer(QColor(0x00, 0xFF, 0x00), true, &opened);
        QCOMPARE(opened, QColor(0x12, 0x80, 0xC0));
        QCOMPARE(Hex()->text(), QStringLiteral("#00FF00"));
    }

    // While another step is shown, changes update the validity but build no
    // preview (the colour preset at the first show included).
    void noPreviewWhileAnotherStepIsShown()
    {
        Designs()->SetItemIndex(4);
        Width()->setValue(300);
        Hex()->setText(QStringLiteral("#123456"));
        Control<QComboBox>("ButtonCount")->setCurrentIndex(0);
        Hex()->setText(QStringLiteral("#12345"));
        QVERIFY(!Valid());
        QCoreApplication::processEvents(); // where a queued refresh would run
        QCOMPARE(Step->Preview()->LastSerial(), 0);
        QVERIFY(!Step->Preview()->Browser());
        QVERIFY(!QFileInfo::exists(PreviewFolder() + QStringLiteral("/Project1/setup.xml")));
    }

    // The preview shows the chosen design in the chosen colour at the chosen
    // size, behind the panel's other controls; an invalid hex text keeps it.
    void livePreview()
    {
        Designs()->SetItemIndex(3); // a pill with its buttons in one body
        Hex()->setText(QStringLiteral("#C03020"));
        Width()->setValue(180);
        QCOMPARE(Size(), QSize(180, 60));
        MakeCurrent();
        QVERIFY(WaitForPreview());
        TPreviewBrowser *view = Step->Preview()->Browser();
        QCOMPARE(view->objectName(), QStringLiteral("ShockwaveFlash1"));
        QCOMPARE(view->geometry(), QRect(16, 208, 180, 60));
        // Behind the panel's other controls.
        QCOMPARE(Step->Panels().first()->children().indexOf(view), 0);
        const QStringList setup =
            SplitCrLf(ReadFile(PreviewFolder() + QStringLiteral("/Project1/setup.xml")));
        QCOMPARE(setup.mid(0, 3), QStringList({QStringLiteral("<0.Design param=\"4\"/>"),
                                               QStringLiteral("<1.ButtonCount param=\"3\"/>"),
                                               QStringLiteral("<2.Color param=\"0xC03020\"/>")}));

        QImage picture = PreviewPicture(qRgb(0xC0, 0x30, 0x20));
        QCOMPARE(picture.size(), QSize(180, 60));
        if (const QString folder = qEnvironmentVariable("VWA_SCREENSHOT_DIR"); !folder.isEmpty()) {
            QDir().mkpath(folder);
            picture.save(folder + QStringLiteral("/style-preview-design4.png"));
            Step->Panels().first()->grab().save(folder + QStringLiteral("/style-step.png"));
        }
        QVERIFY2(ShadeShare(picture, picture.rect(), qRgb(0xC0, 0x30, 0x20)) > 0.4,
                 "the player in the chosen colour");
        // One body: the colour runs nearly edge to edge.
        int coloured = ColouredColumns(picture, qRgb(0xC0, 0x30, 0x20));
        QVERIFY2(coloured > 170, qPrintable(QString::number(coloured)));

        // Design 1, three separate buttons, in another colour and size.
        const int before = Step->Preview()->LastSerial();
        Designs()->SetItemIndex(0);
        Hex()->setText(QStringLiteral("#2080D0"));
        Height()->setValue(80);
        QTRY_COMPARE(Step->Preview()->LastSerial(), before + 1); // one refresh for the three
        QVERIFY(WaitForPreview());
        QCOMPARE(view->geometry(), QRect(16, 208, 200, 80));
        picture = PreviewPicture(qRgb(0x20, 0x80, 0xD0));
        QVERIFY2(ShadeShare(picture, picture.rect(), qRgb(0x20, 0x80, 0xD0)) > 0.4,
                 "the player in the new colour");
        QVERIFY(ShadeShare(picture, picture.rect(), qRgb(0xC0, 0x30, 0x20)) < 0.05);
        // Gaps between the buttons show no colour.
        coloured = ColouredColumns(picture, qRgb(0x20, 0x80, 0xD0));
        QVERIFY2(coloured < 190 && coloured > 150, qPrintable(QString::number(coloured)));

        // An invalid hex text builds nothing and leaves the preview as it is.
        const int shown = Step->Preview()->LastSerial();
        Hex()->setText(QStringLiteral("#2080D"));
        Width()->setValue(300);
        QCoreApplication::processEvents(); // where a queued refresh would run
        QCOMPARE(Step->Preview()->LastSerial(), shown);
        QCOMPARE(view->geometry(), QRect(16, 208, 200, 80));

        // A preview larger than the free area is cut at the panel's edge.
        Hex()->setText(QStringLiteral("#2080D0"));
        Height()->setValue(400);
        QVERIFY(WaitForPreview());
        const QRect inside = Step->Panels().first()->rect();
        QVERIFY(inside.contains(view->geometry()));
        QCOMPARE(view->geometry().topLeft(), QPoint(16, 208));
        QCOMPARE(Evaluate(QStringLiteral(
                              "document.querySelector('.player[data-serial=\"%1\"]').dataset.width")
                              .arg(Step->Preview()->LastSerial()))
                     .toString(),
                 QStringLiteral("1000"));
    }

    // Without the Flash runtime the preview area says what is missing
    // instead of staying blank, and the step goes on working.
    void missingFlashRuntime()
    {
        const QString missing = Work.filePath(QStringLiteral("no runtime"));
        auto *preview = new TStylePreview(Step->Panels().first(), QPoint(16, 208),
                                          QColor(0xF0, 0xF0, 0xF0), missing);
        QCOMPARE(preview->Show(Work.filePath(QStringLiteral("movie.swf")), QSize(150, 60)), 1);
        QVERIFY(preview->RuntimeMissing());
        TPreviewBrowser *view = preview->Browser();
        QVERIFY(view->isVisible());
        QCOMPARE(view->geometry(), QRect(16, 208, 361, 137)); // room for the words
        QString text;
        QVERIFY(QTest::qWaitFor(
            [&] {
                auto answer = std::make_shared<std::optional<QVariant>>();
                view->RunJavaScript(QStringLiteral("document.body ? document.body.innerText : ''"),
                                    [answer](const QVariant &value) { *answer = value; });
                (void)QTest::qWaitFor([&] { return answer->has_value(); }, 10000);
                text = answer->value_or(QVariant()).toString();
                return text.contains(QStringLiteral("cannot be shown"));
            },
            30000));
        QVERIFY2(text.contains(missing + QStringLiteral("/ruffle.js")), qPrintable(text));
        if (const QString folder = qEnvironmentVariable("VWA_SCREENSHOT_DIR"); !folder.isEmpty()) {
            QDir().mkpath(folder);
            QTest::qWait(200);
            Step->Panels().first()->grab().save(folder +
                                                QStringLiteral("/style-step-no-runtime.png"));
        }
        // Another change shows the same words, and nothing fails.
        QCOMPARE(preview->Show(Work.filePath(QStringLiteral("movie.swf")), QSize(300, 120)), 2);
        QCOMPARE(view->geometry(), QRect(16, 208, 361, 137));
    }

    // Without the palette picture the wizard says so in words and works on:
    // the colour by hex text or dialog.
    void missingPalettePicture()
    {
        const QString missing = Work.filePath(QStringLiteral("nowhere/Pal.b"));
        MakeStep(missing);
        QTRY_COMPARE(Errors.size(), 1);
        QVERIFY2(Errors.first().contains(missing), qPrintable(Errors.first()));
        QVERIFY2(Errors.first().contains(QStringLiteral("hex text")), qPrintable(Errors.first()));
        Errors.clear();
        QVERIFY(Step->PaletteProblem().contains(missing));
        QVERIFY(!Host->Window.findChild<TAdvColorSelector *>());
        QVERIFY(!Host->Window.findChild<QWidget *>(QStringLiteral("ColorSelectorPanel")));
        QCOMPARE(Hex()->text(), QStringLiteral("#FFFFFF"));
        Hex()->setText(QStringLiteral("#FF8000"));
        QCOMPARE(Settings().Color, 0x0080FF);
        QVERIFY(Valid());
    }

    // In the window: Next follows the validity on step 3 only; the package
    // saved after the step carries its design, buttons, colour and size.
    void inTheWindow()
    {
        Host.reset();
        const QString voice = Work.filePath(QStringLiteral("voice.wav"));
        QVERIFY(WriteToneWav(voice, 48000, 1, 1.0));
        TMainForm form;
        Find<TSoundRecorder>(&form, "Recorder")->LoadFile(voice);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *next = Find<QPushButton>(&form, "NextButton");
        auto *back = Find<QPushButton>(&form, "BackButton");
        while (form.CurrentStep() < 3)
            QTest::mouseClick(next, Qt::LeftButton);
        auto *hex = Find<QLineEdit>(&form, "HexColor");
        QVERIFY(next->isEnabled());
        hex->setText(QStringLiteral("#GG0000"));
        QVERIFY(!next->isEnabled());
        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(form.CurrentStep(), 2);
        QVERIFY(next->isEnabled());
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(form.CurrentStep(), 3);
        QVERIFY(!next->isEnabled());

        QTest::mouseClick(Find<TImageSelector>(&form, "DesignSelector"), Qt::LeftButton, {},
                          QPoint(300, 120));
        Find<QComboBox>(&form, "ButtonCount")->setCurrentIndex(0);
        hex->setText(QStringLiteral("#336699"));
        QVERIFY(next->isEnabled());
        Find<QSpinBox>(&form, "HeightEdit")->setValue(45);
        if (const QString folder = qEnvironmentVariable("VWA_SCREENSHOT_DIR"); !folder.isEmpty()) {
            auto *preview = form.StepOf<TStyleStep>()->Preview();
            (void)QTest::qWaitFor([&] { return preview->PageLoaded(); }, 30000);
            QTest::qWait(3000);
            form.grab().save(folder + QStringLiteral("/style-step-window.png"));
        }

        const QString sites = Work.filePath(QStringLiteral("Saved"));
        while (form.CurrentStep() < 6)
            QTest::mouseClick(next, Qt::LeftButton);
        Find<QLineEdit>(&form, "ProjectFolder")->setText(sites);
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(form.CurrentStep(), 7);
        const QStringList setup =
            SplitCrLf(ReadFile(sites + QStringLiteral("/Project1/setup.xml")));
        QCOMPARE(setup.mid(0, 3), QStringList({QStringLiteral("<0.Design param=\"5\"/>"),
                                               QStringLiteral("<1.ButtonCount param=\"1\"/>"),
                                               QStringLiteral("<2.Color param=\"0x336699\"/>")}));
        const QStringList script =
            SplitCrLf(ReadFile(sites + QStringLiteral("/Project1/VantorWebAudio.js")));
        QVERIFY2(script.value(0).endsWith(QStringLiteral(" width=\"45\" height=\"45\">');")),
                 qPrintable(script.value(0)));
    }
};

int main(int argc, char **argv)
{
    // A temporary folder and a home of the test's own, so that its previews
    // and desktop meet no other test's.
    QTemporaryDir runtime, home;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    qputenv("HOME", QFile::encodeName(home.path()));
    TApplication app(argc, argv);
    TestStyleStep test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_style_step.moc"
