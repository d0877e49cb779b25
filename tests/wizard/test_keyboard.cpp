// The wizard at the keyboard alone: on every step Tab reaches every control
// the step shows, each shows that it has the focus, and Space on Next goes
// on; the design and the colour are chosen with the arrows and Space, and
// the package is saved, from step 1 to step 7, with no mouse. Tab goes in
// reading order, worked out from where the controls lie. The voice is
// loaded through the file dialog by typing its path, and step 5's player
// played and paused from the step's button.

#include "controls/SelectColorControl.h"
#include "controls/SelectImageControl.h"
#include "recorder/SndRec.h"
#include "support/AudioFiles.h"
#include "support/WizardWindow.h"
#include "wizard/MainWindow.h"
#include "wizard/steps/Application.h"
#include "wizard/steps/PreviewBrowser.h"
#include "wizard/steps/StepPanel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace
{

// Whether another radio button of `radio`'s group is chosen: Tab stops at
// the chosen one only, the arrows move within the group.
bool OtherRadioChosen(const QRadioButton *radio)
{
    if (!radio->autoExclusive() || radio->isChecked())
        return false;
    for (const QRadioButton *other :
         radio->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly))
        if (other->autoExclusive() && other->isChecked())
            return true;
    return false;
}

bool TakesTab(const QWidget *w, const QWidget *window)
{
    if (auto *radio = qobject_cast<const QRadioButton *>(w); radio && OtherRadioChosen(radio))
        return false;
    return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
           !w->focusProxy() && w->window() == window;
}

// The widgets of the window a user can reach now: shown, enabled and
// taking the focus from Tab (of a group of radio buttons, the chosen one).
QList<QWidget *> Reachable(QWidget *window)
{
    QList<QWidget *> widgets;
    for (QWidget *w : window->findChildren<QWidget *>())
        if (TakesTab(w, window))
            widgets << w;
    return widgets;
}

// A control Tab stops at, or a group of them (a frame or panel holding
// controls), with its place in its parent.
struct TBlock {
    QWidget *Widget;
    QRect Box;
};

QList<QWidget *> ReadingOrderOf(QWidget *container, const QWidget *window);

// The blocks in the order a reader takes them in: the blocks are cut into
// rows where no block spans the gap between them, top to bottom; a row
// that cannot be cut so is cut into columns, left to right; and so on
// inside each part. What cannot be cut either way goes by its top, then
// its left edge.
void ReadCut(QList<TBlock> blocks, QList<QWidget *> &order, const QWidget *window)
{
    if (blocks.isEmpty())
        return;
    if (blocks.size() == 1) {
        QWidget *w = blocks.first().Widget;
        if (TakesTab(w, window))
            order << w;
        else
            order << ReadingOrderOf(w, window);
        return;
    }
    for (const bool rows : {true, false}) {
        const auto start = [rows](const TBlock &b) { return rows ? b.Box.top() : b.Box.left(); };
        const auto end = [rows](const TBlock &b) {
            return rows ? b.Box.top() + b.Box.height() : b.Box.left() + b.Box.width();
        };
        std::stable_sort(blocks.begin(), blocks.end(),
                         [&](const TBlock &a, const TBlock &b) { return start(a) < start(b); });
        QList<QList<TBlock>> parts{{blocks.first()}};
        int reach = end(blocks.first());
        for (qsizetype i = 1; i < blocks.size(); ++i) {
            if (start(blocks[i]) >= reach)
                parts.append(QList<TBlock>());
            parts.last() << blocks[i];
            reach = std::max(reach, end(blocks[i]));
        }
        if (parts.size() > 1) {
            for (const QList<TBlock> &part : parts)
                ReadCut(part, order, window);
            return;
        }
    }
    std::stable_sort(blocks.begin(), blocks.end(), [](const TBlock &a, const TBlock &b) {
        return std::pair(a.Box.top(), a.Box.left()) < std::pair(b.Box.top(), b.Box.left());
    });
    for (const TBlock &b : blocks)
        ReadCut({b}, order, window);
}

// The controls inside `container` that Tab stops at, in reading order
// (derived from where they lie, not from the code's list).
QList<QWidget *> ReadingOrderOf(QWidget *container, const QWidget *window)
{
    QList<TBlock> blocks;
    for (QObject *child : container->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w || !w->isVisible() || w->isWindow())
            continue;
        if (TakesTab(w, window)) {
            blocks << TBlock{w, w->geometry()};
            continue;
        }
        bool holdsControls = false;
        for (QWidget *inner : w->findChildren<QWidget *>())
            holdsControls = holdsControls || TakesTab(inner, window);
        if (holdsControls)
            blocks << TBlock{w, w->geometry()};
    }
    QList<QWidget *> order;
    ReadCut(blocks, order, window);
    return order;
}

QString Describe(const QWidget *w)
{
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QLatin1String(w->metaObject()->className()), w->objectName(),
             w->property("text").toString());
}

QString DescribeAll(const QList<QWidget *> &widgets)
{
    QStringList names;
    for (const QWidget *w : widgets)
        names << w->objectName();
    return names.join(QStringLiteral(", "));
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

    QTemporaryDir Work;

    // Presses Tab (with the modifiers) until the focus comes back to where it
    // started, and returns the widgets it passed, in order.
    static QList<QWidget *> TabChain(Qt::KeyboardModifiers modifiers)
    {
        QList<QWidget *> chain;
        for (int presses = 0; presses < 200; ++presses) {
            QWidget *focus = QApplication::focusWidget();
            if (!focus || chain.contains(focus))
                break;
            chain << focus;
            QTest::keyClick(focus, Qt::Key_Tab, modifiers);
        }
        return chain;
    }

    // Tabs to the control, as a user does.
    static bool TabTo(QWidget *control)
    {
        for (int presses = 0; presses < 200 && QApplication::focusWidget() != control; ++presses)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return control->hasFocus();
    }

    // Tab goes through the controls in reading order, Back, Next and Close
    // last; Shift+Tab the other way. Returns the controls Tab passed.
    static QList<QWidget *> CheckReadingOrder(QWidget *window, const QString &step,
                                              QStringList &problems)
    {
        const QList<QWidget *> expected = ReadingOrderOf(window, window);
        if (expected.isEmpty()) {
            problems << QStringLiteral("step %1: no control takes Tab").arg(step);
            return {};
        }
        expected.first()->setFocus(Qt::TabFocusReason);
        const QList<QWidget *> chain = TabChain(Qt::NoModifier);
        expected.first()->setFocus(Qt::TabFocusReason);
        QList<QWidget *> backwards = TabChain(Qt::ShiftModifier);
        std::reverse(backwards.begin() + 1, backwards.end());
        for (const auto &[keys, found] : {std::pair(QStringLiteral("Tab"), chain),
                                          std::pair(QStringLiteral("Shift+Tab"), backwards)})
            if (found != expected)
                problems << QStringLiteral("step %1: %2 goes\n    %3\n  reading order is\n    %4")
                                .arg(step, keys, DescribeAll(found), DescribeAll(expected));
        return chain;
    }

    // What Tab does on the step as it shows now: it goes in reading order,
    // reaches every control, and each control shows the focus.
    static void CheckStep(QWidget *form, const QString &step, QStringList &problems)
    {
        const QList<QWidget *> chain = CheckReadingOrder(form, step, problems);
        for (QWidget *w : Reachable(form)) {
            if (!chain.contains(w)) {
                problems << QStringLiteral("step %1: Tab does not reach %2").arg(step, Describe(w));
                continue;
            }
            // The focus shows: the control looks different with it.
            w->setFocus(Qt::TabFocusReason);
            const QImage focused = w->grab().toImage();
            form->setFocus();
            w->clearFocus();
            const QImage unfocused = w->grab().toImage();
            if (focused == unfocused)
                problems
                    << QStringLiteral("step %1: %2 does not show its focus").arg(step, Describe(w));
        }
    }

    // Answers the file dialog that is about to open as a keyboard user
    // does: the path typed where the focus is, and Enter. `typedInto` gets
    // the name of the box typed into.
    static void AnswerFileDialog(const QString &path, QString &typedInto)
    {
        QTimer::singleShot(0, [path, &typedInto] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog) {
                AnswerFileDialog(path, typedInto);
                return;
            }
            QWidget *box = QApplication::focusWidget();
            if (!box || box->window() != dialog) {
                AnswerFileDialog(path, typedInto);
                return;
            }
            typedInto = box->objectName();
            // Typed into the dialog's window: the keys go where the keyboard
            // sends them (the completer's list, once it shows, sees them first).
            for (const QChar c : path)
                QTest::keyClick(dialog->windowHandle(), c.toLatin1());
            // Enter once the folder is read and the completer's list shows
            // the file, as a user sees it before pressing Enter.
            if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }))
                qWarning("the file dialog offered no completion");
            QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
        });
    }

    // The data-state of the page's player: loading, ready, playing, paused...
    static QString PlayerState(TPreviewBrowser *browser)
    {
        QString state;
        bool answered = false;
        browser->RunJavaScript(
            QStringLiteral("(function () { const p = document.querySelector("
                           "'.vantor-web-audio-player'); return p ? p.getAttribute('data-state') "
                           ": ''; })()"),
            [&](const QVariant &result) {
                state = result.toString();
                answered = true;
            });
        return QTest::qWaitFor([&answered] { return answered; }, 20000) ? state : QString();
    }

  private slots:
    // With the steps made with the window, and after its first paint as the
    // program makes them (their controls join Tab's chain later).
    void wholeWizardByKeyboard_data()
    {
        QTest::addColumn<TMainForm::TStepCreation>("creation");
        QTest::newRow("steps made with the window") << TMainForm::TStepCreation::AllAtOnce;
        QTest::newRow("steps made after the first paint")
            << TMainForm::TStepCreation::AfterFirstPaint;
    }
    void wholeWizardByKeyboard()
    {
        QFETCH(TMainForm::TStepCreation, creation);
        const QString voice = Work.filePath(QStringLiteral("voice.wav"));
        QVERIFY(WriteToneWav(voice, 22050, 1, 1.0));
        QTemporaryDir projects;
        TMainForm form(nullptr, creation);
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTRY_COMPARE(form.CreatedStepCount(), kStepCount);
        auto *next = Find<QAbstractButton>(&form, "NextButton");

        QStringList problems;
        for (int step = 1; step <= 7; ++step) {
            QCOMPARE(form.CurrentStep(), step);
            CheckStep(&form, QString::number(step), problems);
            if (step == 1) {
                // The voice from a file: the second choice by arrow, Load,
                // and the file's path typed into the dialog.
                auto *record = Find<QAbstractButton>(&form, "RecordButton");
                QVERIFY(TabTo(record));
                QTest::keyClick(record, Qt::Key_Down);
                QVERIFY(Find<QAbstractButton>(&form, "SavedButton")->isChecked());
                auto *load = Find<QAbstractButton>(&form, "LoadBtn");
                QVERIFY(TabTo(load));
                QString typedInto;
                AnswerFileDialog(voice, typedInto);
                QTest::keyClick(load, Qt::Key_Space);
                QCOMPARE(typedInto, QStringLiteral("fileNameEdit"));
                // The window is active again (the window manager's part;
                // the offscreen platform has none), with the focus back on Load.
                // The offscreen platform leaves the completer's list open
                // over the closed dialog; a desktop closes it with the dialog.
                if (QWidget *list = QApplication::activePopupWidget())
                    list->close();
                form.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&form));
                QCOMPARE(QApplication::focusWidget(), load);
                QVERIFY(Find<TSoundRecorder>(&form, "Recorder")->MediaPlayer()->IsOpen());
                QCOMPARE(Find<QLabel>(&form, "FileNameLabel")->text(),
                         QStringLiteral("<voice.wav>"));
                CheckStep(&form, QStringLiteral("1 with a file"), problems);
            }
            if (step == 2) {
                // A loop: the box ticked with Space, the list's next loop by
                // arrow; the loop's settings and buttons join Tab's round.
                auto *useLoop = Find<QAbstractButton>(&form, "UseBGLoop");
                QVERIFY(TabTo(useLoop));
                QTest::keyClick(useLoop, Qt::Key_Space);
                QVERIFY(useLoop->isChecked());
                auto *loops = Find<QWidget>(&form, "BuiltInSoundsListView");
                QVERIFY(TabTo(loops));
                QTest::keyClick(loops, Qt::Key_Down);
                QVERIFY(Find<QAbstractButton>(&form, "PlayStopLoop")->isEnabled());
                CheckStep(&form, QStringLiteral("2 with a loop"), problems);
            }
            if (step == 3) {
                // The fourth design and the palette's next cell, by keyboard.
                auto *designs = Find<TImageSelector>(&form, "DesignSelector");
                QVERIFY(TabTo(designs));
                for (int key : {Qt::Key_Home, Qt::Key_Down, Qt::Key_Space})
                    QTest::keyClick(designs, Qt::Key(key));
                QCOMPARE(designs->ItemIndex(), 3);
                auto *palette = form.findChild<TAdvColorSelector *>();
                QVERIFY(palette);
                QVERIFY(TabTo(palette));
                const int cell = palette->ItemIndex();
                QTest::keyClick(palette, Qt::Key_Right);
                QTest::keyClick(palette, Qt::Key_Return);
                QCOMPARE(palette->ItemIndex(), cell + 1);
            }
            if (step == 5) {
                // The page's player plays and pauses from the step's button.
                auto *browser = Find<TPreviewBrowser>(&form, "FullPreviewBrowser");
                QTRY_COMPARE_WITH_TIMEOUT(PlayerState(browser), QStringLiteral("ready"), 60000);
                auto *play = Find<QAbstractButton>(&form, "PlayPreview");
                QVERIFY(TabTo(play));
                QTest::keyClick(play, Qt::Key_Space);
                QTRY_COMPARE_WITH_TIMEOUT(PlayerState(browser), QStringLiteral("playing"), 20000);
                QTest::keyClick(play, Qt::Key_Space);
                QTRY_COMPARE_WITH_TIMEOUT(PlayerState(browser), QStringLiteral("paused"), 20000);
                QTest::keyClick(play, Qt::Key_Space);
                QTRY_COMPARE_WITH_TIMEOUT(PlayerState(browser), QStringLiteral("playing"), 20000);
            }
            if (step == 6) {
                // The folder typed over the one offered.
                auto *folder = Find<QLineEdit>(&form, "ProjectFolder");
                QVERIFY(TabTo(folder));
                QTest::keyClick(folder, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(folder, projects.path());
                QCOMPARE(folder->text(), projects.path());
            }
            if (step == 7)
                break;
            QVERIFY(TabTo(next));
            QTest::keyClick(next, Qt::Key_Space);
            // A step may hold Next once to remind of something (Next runs
            // the next step's entry, the encoding included, before it returns).
            if (form.CurrentStep() == step) {
                QVERIFY(TabTo(next));
                QTest::keyClick(next, Qt::Key_Space);
            }
            QCOMPARE(form.CurrentStep(), step + 1);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        // Saved, with the design chosen by keyboard.
        QFile setup(projects.filePath(QStringLiteral("Project1/setup.xml")));
        QVERIFY2(setup.open(QIODevice::ReadOnly), qPrintable(setup.fileName()));
        QVERIFY(
            QFileInfo::exists(projects.filePath(QStringLiteral("Project1/VantorWebAudio.swf"))));
    }
};

int main(int argc, char **argv)
{
    // A temporary folder of its own: the test goes through every step, and
    // the preview packages of its runs in the other languages, at the same
    // time, must not meet it.
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    TApplication app(argc, argv);
    TestKeyboard test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_keyboard.moc"
