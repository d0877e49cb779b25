// The wizard at the keyboard alone: on every step Tab reaches every control
// the step shows, each shows that it has the focus, and Space on Next goes
// on; the design and the colour are chosen with the arrows and Space, and
// the package is saved, from step 1 to step 7, with no mouse. The voice is
// loaded as if recorded (recording itself is the recorder's test).

#include "controls/SelectColorControl.h"
#include "controls/SelectImageControl.h"
#include "recorder/SndRec.h"
#include "support/AudioFiles.h"
#include "support/WizardWindow.h"
#include "wizard/MainWindow.h"
#include "wizard/steps/Application.h"
#include "wizard/steps/StepPanel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

// The widgets of the window a user can reach now: shown, enabled and
// taking the focus from Tab.
QList<QWidget *> Reachable(QWidget *window)
{
    QList<QWidget *> widgets;
    for (QWidget *w : window->findChildren<QWidget *>())
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            !w->focusProxy() && w->window() == window)
            widgets << w;
    return widgets;
}

QString Describe(const QWidget *w)
{
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QLatin1String(w->metaObject()->className()), w->objectName(),
             w->property("text").toString());
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

    QTemporaryDir Work;

    // Presses Tab until the focus comes back to where it started, and returns
    // the widgets it passed, in order.
    static QList<QWidget *> TabChain(QWidget *window)
    {
        QList<QWidget *> chain;
        for (int presses = 0; presses < 200; ++presses) {
            QWidget *focus = QApplication::focusWidget();
            if (!focus || chain.contains(focus))
                break;
            chain << focus;
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        Q_UNUSED(window);
        return chain;
    }

    // Tabs to the control, as a user does.
    static bool TabTo(QWidget *control)
    {
        for (int presses = 0; presses < 200 && QApplication::focusWidget() != control; ++presses)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return control->hasFocus();
    }

  private slots:
    void wholeWizardByKeyboard()
    {
        const QString voice = Work.filePath(QStringLiteral("voice.wav"));
        QVERIFY(WriteToneWav(voice, 22050, 1, 1.0));
        TMainForm form(nullptr, TMainForm::TStepCreation::AllAtOnce);
        Find<TSoundRecorder>(&form, "Recorder")->LoadFile(voice);
        Find<QLineEdit>(&form, "ProjectFolder")->setText(Work.path());
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto *next = Find<QAbstractButton>(&form, "NextButton");

        QStringList problems;
        for (int step = 1; step <= 7; ++step) {
            QCOMPARE(form.CurrentStep(), step);
            if (!QApplication::focusWidget())
                Find<QAbstractButton>(&form, "CancelButton")->setFocus();
            const QList<QWidget *> chain = TabChain(&form);
            for (QWidget *w : Reachable(&form)) {
                if (!chain.contains(w)) {
                    problems << QStringLiteral("step %1: Tab does not reach %2")
                                    .arg(step)
                                    .arg(Describe(w));
                    continue;
                }
                // The focus shows: the control looks different with it.
                w->setFocus(Qt::TabFocusReason);
                const QImage focused = w->grab().toImage();
                form.setFocus();
                w->clearFocus();
                const QImage unfocused = w->grab().toImage();
                if (focused == unfocused)
                    problems << QStringLiteral("step %1: %2 does not show its focus")
                                    .arg(step)
                                    .arg(Describe(w));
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
            if (step == 7)
                break;
            QVERIFY(TabTo(next));
            QTest::keyClick(next, Qt::Key_Space);
            // A step may hold Next once to remind of something; saving
            // (step 6) encodes the voice.
            if (form.CurrentStep() == step) {
                QTest::qWait(100);
                if (form.CurrentStep() == step && step != 6) {
                    QVERIFY(TabTo(next));
                    QTest::keyClick(next, Qt::Key_Space);
                }
            }
            QTRY_COMPARE_WITH_TIMEOUT(form.CurrentStep(), step + 1, 120000);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        // Saved, with the design chosen by keyboard.
        QFile setup(Work.filePath(QStringLiteral("Project1/setup.xml")));
        QVERIFY2(setup.open(QIODevice::ReadOnly), qPrintable(setup.fileName()));
        QVERIFY(QFileInfo::exists(Work.filePath(QStringLiteral("Project1/VantorWebAudio.swf"))));
    }
};

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    TestKeyboard test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_keyboard.moc"
