// Every caption of every step shows its whole text, and no two captions
// overlap: labels, buttons, check
// boxes, radio buttons, group titles and the step panels' tabs, on the
// window as it is made, with the fonts the set-up installs. A caption hidden
// until a choice shows it (the hint of step 1's second choice) must fit its
// own place too, and so must the texts labels take later (the chosen loop's
// title, the saved voice's line, a volume at 100 %, the recorder's lines
// with their widest figures). The test runs once on a screen of 96 dpi and
// once on one set to larger fonts (120 dpi, the window not scaled), where
// the window's fonts are corrected; and so in every language the wizard
// speaks (VWA_TEST_LANG).

#include "audio/LoopCatalogue.h"
#include "audio/RecorderDisplay.h"
#include "common/ProgramLanguage.h"
#include "recorder/SndRec.h"
#include "support/Captions.h"
#include "support/WizardWindow.h"
#include "wizard/Big_DPI_Fix.h"
#include "wizard/MainWindow.h"
#include "wizard/steps/Application.h"
#include "wizard/steps/StepPanel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QtTest>
#include <memory>

namespace
{

// The width a one-line caption needs in `control`'s font; mnemonics do not
// count.
int TextWidth(const QWidget *control, QString text)
{
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return control->fontMetrics().horizontalAdvance(text);
}

// What is wrong with `control`'s caption, or an empty string when it fits.
QString CaptionProblem(QWidget *control)
{
    const auto tooWide = [control](int needed, int room) {
        return QStringLiteral("needs %1 px, has %2").arg(needed).arg(room);
    };
    if (auto *label = qobject_cast<QLabel *>(control)) {
        if (label->text().isEmpty() || label->pixmap().cacheKey() != 0)
            return {};
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                          -label->margin(), -label->margin());
        if (label->wordWrap() || Qt::mightBeRichText(label->text())) {
            // A word longer than the line is cut by the label's width.
            int widest = 0;
            for (const QString &word : label->text().split(
                     QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                widest = qMax(widest, TextWidth(label, word));
            if (label->textFormat() == Qt::PlainText && widest > room.width())
                return QStringLiteral("a word needs %1 px, has %2").arg(widest).arg(room.width());
            const int needed = label->heightForWidth(label->width());
            return needed > label->height() ? QStringLiteral("needs %1 px of height, has %2")
                                                  .arg(needed)
                                                  .arg(label->height())
                                            : QString();
        }
        int width = 0;
        for (const QString &line : label->text().split(QLatin1Char('\n')))
            width = qMax(width, TextWidth(label, line));
        const int height =
            label->fontMetrics().height() * int(label->text().count(QLatin1Char('\n')) + 1);
        if (width > room.width())
            return tooWide(width, room.width());
        if (height > room.height() + 2)
            return QStringLiteral("needs %1 px of height, has %2").arg(height).arg(room.height());
        return {};
    }
    if (auto *button = qobject_cast<QPushButton *>(control)) {
        if (button->text().isEmpty())
            return {};
        // The style's own margin on each side of the text.
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        const int needed = TextWidth(button, button->text()) + margin;
        return needed > button->width() ? tooWide(needed, button->width()) : QString();
    }
    if (qobject_cast<QCheckBox *>(control) || qobject_cast<QRadioButton *>(control)) {
        auto *button = static_cast<QAbstractButton *>(control);
        const int needed = button->sizeHint().width();
        return needed > button->width() ? tooWide(needed, button->width()) : QString();
    }
    if (auto *group = qobject_cast<QGroupBox *>(control)) {
        if (group->title().isEmpty())
            return {};
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, group);
        const int needed = label.left() + TextWidth(group, group->title());
        return needed > group->width() ? tooWide(needed, group->width()) : QString();
    }
    if (auto *panel = qobject_cast<TStepPanel *>(control)) {
        // The tab's sloped edge reaches the body at the text's width + 35.
        const int needed = TabRightEdge(panel);
        return needed > panel->width() ? tooWide(needed, panel->width()) : QString();
    }
    return {};
}

// The part of `control` its caption covers, in its parent's coordinates;
// empty for a control without one. A label's text starts at its left edge
// (or ends at its right one, when it is aligned there).
QRect CaptionRect(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        if (label->text().isEmpty() || label->pixmap().cacheKey() != 0 || label->wordWrap())
            return {};
        int width = 0;
        for (const QString &line : label->text().split(QLatin1Char('\n')))
            width = qMax(width, TextWidth(label, line));
        QRect rect = label->geometry();
        if (width < rect.width()) {
            if (label->alignment() & Qt::AlignRight)
                rect.setLeft(rect.right() - width);
            else if (!(label->alignment() & Qt::AlignHCenter))
                rect.setWidth(width);
        }
        return rect;
    }
    // Buttons side by side may share their frames' edge.
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text().isEmpty() ? QRect() : button->geometry().adjusted(1, 1, -1, -1);
    return {};
}

// The captions among `parent`'s visible children that are cut off by its
// edge or lie over another of its visible children.
QStringList HiddenCaptions(const QWidget *parent, const QString &where)
{
    QList<const QWidget *> visible;
    for (const QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->isVisibleTo(parent))
            visible << child;
    const auto rectOf = [](const QWidget *w) {
        const QRect caption = CaptionRect(w);
        return caption.isEmpty() ? w->geometry() : caption;
    };
    QStringList problems;
    for (const QWidget *control : visible) {
        const QRect caption = CaptionRect(control);
        if (caption.isEmpty())
            continue;
        const QString text = control->property("text").toString();
        if (!parent->rect().contains(caption))
            problems << QStringLiteral("%1: \"%2\" is cut off by the edge of %3")
                            .arg(where, text, parent->objectName());
        for (const QWidget *other : visible)
            if (other != control && (other < control || CaptionRect(other).isEmpty()) &&
                caption.intersects(rectOf(other)))
                problems << QStringLiteral("%1: \"%2\" lies over %3 \"%4\"")
                                .arg(where, text, other->objectName(),
                                     other->property("text").toString());
    }
    return problems;
}

// A text a label takes later, in the language asked for.
struct TLaterText {
    const char *Label;
    QString Text;
};

// The texts labels take after the window is made, with the longest values
// they are given: a long project name, a voice of 59.9 seconds, every loop.
QList<TLaterText> LaterTexts()
{
    const auto tr = [](const char *context, const char *text) {
        return QCoreApplication::translate(context, text);
    };
    const QString project = QStringLiteral("<Bäckerei am Markt>");
    QList<TLaterText> texts = {
        {"FileNameLabel", tr("TVoiceStep", "Click \"Load\" to open a file")},
        {"PackageLabel",
         tr("TVoiceStep", "%1 saved voice, %2")
             .arg(project, tr("TVoiceStep", "%1 seconds").arg(QLocale().toString(59.9, 'f', 1)))},
        {"PackageLabel", tr("TVoiceStep", "%1 saved voice, %2")
                             .arg(project, tr("TVoiceStep", "%1 min %2 s").arg(59).arg(59))},
        {"StartLoopVolValue", tr("TLoopStep", "%1%").arg(QLocale().toString(100))},
        {"BGLoopVolValue", tr("TLoopStep", "%1%").arg(QLocale().toString(100))},
        {"SelectedLoop", tr("TLoopStep", "Own loop of %1").arg(QStringLiteral("Bäckerei"))},
        {"ButtonSizeNote",
         tr("TStyleStep", "Buttons %1 px: under %2 px is hard to tap").arg(23).arg(24)},
    };
    for (int number = 1; number <= kBuiltInLoopCount; ++number)
        texts.append({"SelectedLoop", ReadLoopTitle(number)});
    return texts;
}

// Whether `control` is one the wizard never shows: the recorder's own
// buttons, which step 1's buttons stand in for.
bool NeverShown(const QWidget *control)
{
    return qobject_cast<const TSoundRecorder *>(control->parentWidget()) != nullptr;
}

} // namespace

class TestCaptionsFit : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        qInfo("screen: %g dpi, device pixel ratio %g, language %s",
              QGuiApplication::primaryScreen()->logicalDotsPerInchX(),
              QGuiApplication::primaryScreen()->devicePixelRatio(), qPrintable(ProgramLanguage()));
    }

    // The window speaks the language asked for: a test in German that
    // looked at English captions would prove nothing.
    void speaksTheLanguage()
    {
        TMainForm form(nullptr, TMainForm::TStepCreation::AllAtOnce);
        const QString next = form.findChild<QPushButton *>(QStringLiteral("NextButton"))->text();
        const QHash<QString, QString> expected = {
            {QStringLiteral("en"), QStringLiteral("Next >")},
            {QStringLiteral("de"), QStringLiteral("Weiter >")},
            {QStringLiteral("fr"), QStringLiteral("Suivant >")},
            {QStringLiteral("es"), QStringLiteral("Siguiente >")}};
        QCOMPARE(WithoutAccessKey(next), expected.value(ProgramLanguage()));
        // Figures take the language's number form.
        QCOMPARE(QLocale().language(), QLocale(ProgramLanguage()).language());
        QCOMPARE(QLocale().toString(5.6, 'f', 1), ProgramLanguage() == QLatin1String("en")
                                                      ? QStringLiteral("5.6")
                                                      : QStringLiteral("5,6"));
    }

    // Qt's own words in the wizard's boxes and dialogs (a message box's
    // buttons, the file dialog's) speak the language too: Qt's translations
    // are there and loaded.
    void qtsOwnWordsSpeakTheLanguage()
    {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("x"), QStringLiteral("y"),
                        QMessageBox::Ok | QMessageBox::Cancel);
        const QHash<QString, QString> cancel = {
            {QStringLiteral("en"), QStringLiteral("&Cancel")},
            {QStringLiteral("de"), QStringLiteral("&Abbrechen")},
            {QStringLiteral("fr"), QStringLiteral("&Annuler")},
            {QStringLiteral("es"), QStringLiteral("&Cancelar")}};
        QCOMPARE(box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')),
                 cancel.value(ProgramLanguage()).remove(QLatin1Char('&')));
    }

    // The fonts of the window: kept on a screen of 96 dpi, corrected from
    // "MS Sans Serif" (any letter case) to "Arial" at the same size on one
    // of larger fonts.
    void fontCorrection()
    {
        QWidget window;
        QFont font(QStringLiteral("MS Sans Serif"));
        font.setPixelSize(11);
        window.setFont(font);
        auto *child = new QLabel(QStringLiteral("x"), &window);
        auto *other = new QLabel(QStringLiteral("y"), &window);
        other->setFont(QFont(QStringLiteral("ms sans serif"), 12));
        auto *kept = new QLabel(QStringLiteral("z"), &window);
        kept->setFont(QFont(QStringLiteral("Courier New"), 10));
        auto *inner = new QWidget(&window);
        auto *deep = new QLabel(QStringLiteral("w"), inner);

        const bool large = window.screen()->logicalDotsPerInchX() > 96;
        QCOMPARE(TglSmallFontsDefence::IsSmallFonts(&window), !large);
        const TglSmallFontsDefence fix(&window);
        const QString expected = large ? QStringLiteral("Arial") : QStringLiteral("MS Sans Serif");
        for (QWidget *w :
             {&window, static_cast<QWidget *>(child), inner, static_cast<QWidget *>(deep)}) {
            QCOMPARE(w->font().family(), expected);
            QCOMPARE(w->font().pixelSize(), 11);
        }
        QCOMPARE(other->font().family(), large ? expected : QStringLiteral("ms sans serif"));
        QCOMPARE(other->font().pointSize(), 12);
        QCOMPARE(kept->font().family(), QStringLiteral("Courier New"));
    }

    // Every control with a caption on every step panel and below them, with
    // the steps made with the window and (as the program makes them) after
    // its first paint; on a screen of larger fonts none is left uncorrected.
    void everyCaptionFits_data()
    {
        QTest::addColumn<TMainForm::TStepCreation>("creation");
        QTest::newRow("steps made with the window") << TMainForm::TStepCreation::AllAtOnce;
        QTest::newRow("steps made after the first paint")
            << TMainForm::TStepCreation::AfterFirstPaint;
    }
    void everyCaptionFits()
    {
        QFETCH(TMainForm::TStepCreation, creation);
        TMainForm form(nullptr, creation);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_COMPARE(form.CreatedStepCount(), kStepCount);
        if (!TglSmallFontsDefence::IsSmallFonts(&form))
            for (QWidget *control : form.findChildren<QWidget *>())
                QVERIFY2(control->font().family().compare(QLatin1String("MS Sans Serif"),
                                                          Qt::CaseInsensitive) != 0,
                         qPrintable(control->objectName()));
        QStringList problems;
        int checked = 0;
        const auto check = [&](QWidget *control, const QString &where) {
            const QString problem = CaptionProblem(control);
            ++checked;
            if (!problem.isEmpty())
                problems << QStringLiteral("%1 %2 (%3 \"%4\"): %5")
                                .arg(where, control->objectName(),
                                     QLatin1String(control->metaObject()->className()),
                                     control->property("text").toString().left(40), problem);
        };
        for (TStepPanel *panel : form.findChildren<TStepPanel *>(Qt::FindDirectChildrenOnly)) {
            panel->show();
            const QString where = QStringLiteral("step %1").arg(TagOf(panel));
            check(panel, where);
            // Shown or not: a caption hidden until a choice shows it must
            // fit its place as well.
            for (QWidget *control : panel->findChildren<QWidget *>()) {
                if (NeverShown(control))
                    continue;
                check(control,
                      control->isVisibleTo(panel) ? where : where + QStringLiteral(" (hidden)"));
                if (control->isVisibleTo(panel))
                    problems << HiddenCaptions(control, where);
            }
        }
        // The texts labels take later, each in its label's place: within its
        // own width and within its parent.
        for (const TLaterText &later : LaterTexts()) {
            auto *label = form.findChild<QLabel *>(QLatin1String(later.Label));
            QVERIFY2(label, later.Label);
            const QString before = label->text();
            const QRect place = label->geometry();
            // A label sized to its text grows with it, as the step makes it.
            const bool sized = label->size() == label->sizeHint();
            label->setText(later.Text);
            if (sized)
                label->adjustSize();
            check(label, QStringLiteral("later"));
            if (!label->parentWidget()->rect().contains(label->geometry()))
                problems << QStringLiteral("later %1 \"%2\" is cut off by the edge of %3")
                                .arg(QLatin1String(later.Label), later.Text,
                                     label->parentWidget()->objectName());
            label->setText(before);
            label->setGeometry(place);
        }
        // The recorder's three lines with their widest figures.
        auto *recorder = form.findChild<TSoundRecorder *>(QStringLiteral("Recorder"));
        const QFontMetrics metrics(recorder->font());
        for (const QString &line :
             {recorder->PositionCaption + QLatin1Char(' ') + FormatTime(5999000),
              recorder->LengthCaption + QLatin1Char(' ') + FormatTime(5999000),
              recorder->OutputSizeCaption + QLatin1Char(' ') + FormatSize(9999),
              recorder->OutputSizeCaption + QLatin1Char(' ') + FormatSize(1048575),
              recorder->OutputSizeCaption + QLatin1Char(' ') + FormatSize(104857599)}) {
            ++checked;
            if (2 + metrics.horizontalAdvance(line) > recorder->width())
                problems << QStringLiteral("recorder: \"%1\" needs %2 px, has %3")
                                .arg(line)
                                .arg(2 + metrics.horizontalAdvance(line))
                                .arg(recorder->width());
        }
        for (QPushButton *button : form.findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
            check(button, QStringLiteral("window"));
        // Next becomes "Save All >" on the step that saves.
        auto *next = form.findChild<QPushButton *>(QStringLiteral("NextButton"));
        next->setText(QCoreApplication::translate("WizardFlow", "&Save All >"));
        check(next, QStringLiteral("window"));
        QVERIFY2(checked > 60, qPrintable(QString::number(checked)));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    TApplication app(argc, argv);
    if (!qEnvironmentVariableIsEmpty("VWA_TEST_LANG"))
        SetProgramLanguage(qEnvironmentVariable("VWA_TEST_LANG"));
    InstallProgramTranslations();
    TestCaptionsFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_captions_fit.moc"
