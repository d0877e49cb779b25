// Step 2 of the wizard on its own: the loop list, switching the loop on and
// off, the choice of loop, the audition through the real sound server, and
// the loop's settings; in the window, leaving the step stops the audition.

#include "audio/LoopCatalogue.h"
#include "common/TempDir.h"
#include "common/TempFiles.h"
#include "support/WizardWindow.h"
#include "wizard/MainWindow.h"
#include "wizard/steps/Application.h"
#include "wizard/steps/LoopStep.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMediaPlayer>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

// Drives TLoopStep through simulated clicks and keys and checks the widgets, the files on disk and
// the player that result. Before each test a fresh step is put in a TStepHost; a test that needs
// the wizard's own buttons calls InWindow, which swaps that host for a TMainForm. Window and Step
// point into whichever of the two is live, and the lookup helpers go through Window, so both
// pointers must be set again whenever the owner changes. List rows count from 0 while the
// catalogue functions count from 1, so row 2 is loop 3.
class TestLoopStep : public QObject
{
    Q_OBJECT

    // The step in a window of its own, or in the wizard's window.
    std::unique_ptr<TStepHost> Host;
    // Null except in a test that has called InWindow; Host is null from then on.
    std::unique_ptr<TMainForm> Form;
    // Not owned: it points at Host's window or at Form, and must be set before any of the lookups
    // below.
    QWidget *Window = nullptr;
    TLoopStep *Step = nullptr;

    // The default type serves callers that need only what each widget has, such as its geometry or
    // enabled state.
    template <class T = QWidget> T *Control(const char *name) const
    {
        return Find<T>(Window, name);
    }
    QCheckBox *UseBGLoop() const { return Control<QCheckBox>("UseBGLoop"); }
    QTreeWidget *List() const { return Control<QTreeWidget>("BuiltInSoundsListView"); }
    // Returns null until the step has made its player, so tests that may run before the first
    // audition check the pointer before using it.
    QMediaPlayer *LoopTest() const
    {
        return Window->findChild<QMediaPlayer *>(QStringLiteral("LoopTest"));
    }

    // The controls expected to be enabled and disabled together with the UseBGLoop box. The two
    // percentage labels are not among them; volumesShowTheirPercentage checks those.
    QList<QWidget *> LoopControls() const
    {
        QList<QWidget *> controls;
        for (const char *name :
             {"BuiltInSoundsListView", "Label9", "StartLoopVol", "Label11", "LeadTime", "Label14",
              "Label20", "BGLoopVol", "Label27", "EndTime", "Label21", "FadeUp", "FadeOut",
              "LoadLoopFile", "SelectedLoop", "PlayStopLoop", "StopLoop", "Label7", "Label15"})
            controls << Control(name);
        return controls;
    }

    // Joined without a separator, so GetTempDir has to end in one. The result must equal the path
    // the step writes to, because tests look for the file here and compare it with the player's
    // source.
    static QString AuditionPath() { return GetTempDir() + QStringLiteral("vnw-soundtest.mp3"); }

    // A widget's palette reports colours for its present state, so this gives the disabled colour
    // while the list is disabled and the normal one otherwise.
    QColor ListColor() const { return List()->palette().color(QPalette::Base); }

    void InWindow()
    {
        // The host goes first, so Window and Step are stale until they are set again from Form
        // below.
        Host.reset();
        Form = std::make_unique<TMainForm>();
        Window = Form.get();
        Step = Form->StepOf<TLoopStep>();
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
        // Presses the real Next button until step 2 shows, so the steps before it must let the
        // user on with their starting values.
        while (Form->CurrentStep() < 2)
            QTest::mouseClick(Control<QPushButton>("NextButton"), Qt::LeftButton);
        QCOMPARE(Form->CurrentStep(), 2);
    }

    // The list must be enabled and the row scrolled into view, since the click goes to the middle
    // of the row as it is drawn. Item views take mouse input on their viewport, and visualItemRect
    // uses the viewport's coordinates too.
    void ClickRow(int row)
    {
        QTreeWidget *list = List();
        const QRect rect = list->visualItemRect(list->topLevelItem(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }

    // The box must be unticked on entry, because the click toggles it. Ticking chooses a loop by
    // itself; the click on the row then replaces that choice.
    void StartAudition(int row)
    {
        QTest::mouseClick(UseBGLoop(), Qt::LeftButton);
        ClickRow(row);
        QTest::mouseClick(Control<QPushButton>("PlayStopLoop"), Qt::LeftButton);
        // Playing for real: the position moves on through the sound server.
        QVERIFY(LoopTest());
        // Loading and playing run in the background, so this waits up to 15 seconds for the
        // position to pass 300 ms.
        QTRY_VERIFY_WITH_TIMEOUT(LoopTest()->position() > 300, 15000);
        QCOMPARE(LoopTest()->playbackState(), QMediaPlayer::PlayingState);
    }

  private slots:
    void initTestCase()
    {
        // An error the window would show in a box fails the test instead of
        // waiting for a click.
        TApplication::SetErrorSink([](const QString &message) { QFAIL(qPrintable(message)); });
    }

    void init()
    {
        // Several tests check that the list is empty or that the file is absent, so nothing may
        // remain from an earlier test or run.
        TempFileList().clear();
        QFile::remove(AuditionPath());
        Host = std::make_unique<TStepHost>();
        Window = &Host->Window;
        Step = new TLoopStep(Host->Context);
        Host->Window.show();
        QVERIFY(QTest::qWaitForWindowExposed(Window));
    }

    // The windows go before the files: the player is a child of the window, so it is gone by the
    // time the audition file is deleted. At most one of the two owners is set, and resetting the
    // empty one does nothing.
    void cleanup()
    {
        Form.reset();
        Host.reset();
        DeleteTempFiles();
    }

    void listShowsTheTwelveLoops_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("title");
        const char *titles[] = {"Above The Clouds", "Cityside View",    "Classical Rock",
                                "Definitely",       "Diving Down",      "Fiesta",
                                "Power Broker",     "So Good",          "Southern Border",
                                "Spinnin",          "The Doctor Is In", "Wowww!"};
        for (int row = 0; row < 12; ++row)
            QTest::newRow(titles[row]) << row << QString::fromLatin1(titles[row]);
    }

    void listShowsTheTwelveLoops()
    {
        QFETCH(int, row);
        QFETCH(QString, title);
        QTreeWidget *list = List();
        QCOMPARE(list->topLevelItemCount(), 12);
        QTreeWidgetItem *item = list->topLevelItem(row);
        QCOMPARE(item->text(0), title);
        // Row 0 shows loop 1, hence the + 1.
        QCOMPARE(item->text(1), LoopTimeText(row + 1));
        // The text is also checked for its form, since the line above compares it only with the
        // catalogue's own function. Values from 20 to 59 seconds pass; "5 seconds" would not.
        QVERIFY(QRegularExpression(QStringLiteral("^[2-5][0-9] seconds$"))
                    .match(item->text(1))
                    .hasMatch());
        QVERIFY(!item->icon(0).isNull());
    }

    void startState()
    {
        QVERIFY(!UseBGLoop()->isChecked());
        for (QWidget *control : LoopControls())
            QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
        QCOMPARE(ListColor(), Host->Context.PanelColor);
        // -1 stands for no loop chosen; the label then shows its own object name as its text.
        QCOMPARE(Step->SelectedLoopIndex, -1);
        QCOMPARE(Control<QLabel>("SelectedLoop")->text(), QStringLiteral("SelectedLoop"));
        QCOMPARE(WithoutAccessKey(Control<QPushButton>("LoadLoopFile")->text()),
                 QStringLiteral("Add More Loops..."));
        QCOMPARE(WithoutAccessKey(Control<QPushButton>("PlayStopLoop")->text()),
                 QStringLiteral("Play"));
        // Only the end of the address is fixed here; the part before it may change.
        QVERIFY(Step->MoreLoopsAddress.endsWith(QStringLiteral("/more.php")));
        QVERIFY(!LoopTest()); // made at the first audition

        for (const char *name : {"StartLoopVol", "BGLoopVol"}) {
            QSlider *bar = Control<QSlider>(name);
            QCOMPARE(bar->minimum(), 0);
            QCOMPARE(bar->maximum(), 100);
            QCOMPARE(bar->tickInterval(), 5);
        }
        QCOMPARE(Control<QSlider>("StartLoopVol")->value(), 100);
        QCOMPARE(Control<QSlider>("BGLoopVol")->value(), 20);
        for (const char *name : {"LeadTime", "EndTime"}) {
            QSpinBox *edit = Control<QSpinBox>(name);
            QCOMPARE(edit->minimum(), 0);
            QCOMPARE(edit->maximum(), 60);
            QCOMPARE(edit->value(), 3);
        }
        QVERIFY(!Control<QCheckBox>("FadeUp")->isChecked());
        QVERIFY(!Control<QCheckBox>("FadeOut")->isChecked());
    }

    void checkingEnablesAndUncheckingDisables()
    {
        QTest::mouseClick(UseBGLoop(), Qt::LeftButton);
        QVERIFY(UseBGLoop()->isChecked());
        for (QWidget *control : LoopControls())
            QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
        QCOMPARE(ListColor(), QApplication::palette().color(QPalette::Active, QPalette::Base));

        // Row 4 rather than 0, as ticking the box has already chosen row 0; the check at the end
        // then proves that the clicked row was kept.
        ClickRow(4);
        QTest::mouseClick(UseBGLoop(), Qt::LeftButton);
        for (QWidget *control : LoopControls())
            QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
        QCOMPARE(ListColor(), Host->Context.PanelColor);
        QCOMPARE(Step->SelectedLoopIndex, 4); // the choice survives
    }

    // Ticked by the user (a click or Space), the box comes with a loop: the
    // first at first, later the one chosen last. Ticked by the program (a
    // saved package shown) it chooses nothing.
    void tickingChoosesALoop_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("chosenBefore"); // a row clicked, then the box unticked; -1: none
        QTest::addColumn<int>("chosen");
        QTest::newRow("click, none chosen before") << "click" << -1 << 0;
        QTest::newRow("Space, none chosen before") << "space" << -1 << 0;
        QTest::newRow("click, the last chosen") << "click" << 6 << 6;
        QTest::newRow("by the program") << "program" << -1 << -1;
    }
    void tickingChoosesALoop()
    {
        QFETCH(QString, how);
        QFETCH(int, chosenBefore);
        QFETCH(int, chosen);
        // Leaves a remembered choice but no selected row, so the tick that follows has to select
        // the row again. For row 6: tick, click row 6, untick, clear the selection; the next tick
        // must bring back 6.
        if (chosenBefore >= 0) {
            QTest::mouseClick(UseBGLoop(), Qt::LeftButton);
            ClickRow(chosenBefore);
            QTest::mouseClick(UseBGLoop(), Qt::LeftButton);
            List()->clearSelection();
        }
        if (how == QLatin1String("click")) {
            QTest::mouseClick(UseBGLoop(), Qt::LeftButton);
        } else if (how == QLatin1String("space")) {
            UseBGLoop()->setFocus();
            QTest::keyClick(UseBGLoop(), Qt::Key_Space);
        } else {
            // setChecked emits toggled but not clicked, which is how a change by the program
            // differs from one by the user.
            UseBGLoop()->setChecked(true);
        }
        QVERIFY(UseBGLoop()->isChecked());
        QCOMPARE(Step->SelectedLoopIndex, chosen);
        const QList<QTreeWidgetItem *> selected = List()->selectedItems();
        if (chosen < 0) {
            QVERIFY(selected.isEmpty());
            QCOMPARE(Control<QLabel>("SelectedLoop")->text(), QStringLiteral("SelectedLoop"));
            return;
        }
        QCOMPARE(selected.size(), 1);
        QCOMPARE(List()->indexOfTopLevelItem(selected.first()), chosen);
        QCOMPARE(Control<QLabel>("SelectedLoop")->text(), ReadLoopTitle(chosen + 1));
    }

    // Each volume shows its value in per cent at the end of its caption's
    // line, following the slider, greyed with the other loop controls.
    void volumesShowTheirPercentage_data()
    {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("start");
        QTest::newRow("start volume") << "StartLoopVol"
                                      << "StartLoopVolValue"
                                      << "100%";
        QTest::newRow("background volume") << "BGLoopVol"
                                           << "BGLoopVolValue"
                                           << "20%";
    }
    void volumesShowTheirPercentage()
    {
        QFETCH(QString, slider);
        QFETCH(QString, value);
        QFETCH(QString, start);
        auto *bar = Control<QSlider>(qPrintable(slider));
        auto *label = Control<QLabel>(qPrintable(value));
        QCOMPARE(label->text(), start);
        // The value ends flush with the slider's right edge and, by the next check, lies wholly
        // above it.
        QCOMPARE(label->geometry().right(), bar->geometry().right());
        QVERIFY(label->geometry().bottom() < bar->geometry().top());
        QVERIFY(!label->isEnabled());
        QTest::mouseClick(UseBGLoop(), Qt::LeftButton);
        QVERIFY(label->isEnabled());
        bar->setFocus();
        // End and Home take the slider to its limits, 100 and 0; setValue further down covers a
        // change made by the program.
        QTest::keyClick(bar, Qt::Key_End);
        QCOMPARE(label->text(), QStringLiteral("100%"));
        QTest::keyClick(bar, Qt::Key_Home);
        QCOMPARE(label->text(), QStringLiteral("0%"));
        bar->setValue(35);
        QCOMPARE(label->text(), QStringLiteral("35%"));
    }

    // Play and Stop stand apart, as Stop and the next button do.
    void buttonsDoNotTouch()
    {
        const QRect play = Control("PlayStopLoop")->geometry();
        const QRect stop = Control("StopLoop")->geometry();
        const QRect more = Control("LoadLoopFile")->geometry();
        QCOMPARE(play, QRect(8, 304, 49, 25));
        // QRect::right() is the last pixel inside: Play covers 8 to 56, so a touching button would
        // start at 57. Stop must start at 58 or later.
        QVERIFY(stop.left() > play.right() + 1);
        QVERIFY(more.left() > stop.right() + 1);
        QCOMPARE(stop.left() - play.right(), more.left() - stop.right());
    }

    void playWithNothingSelectedDoesNothing_data()
    {
        QTest::addColumn<bool>("loopOn");
        QTest::newRow("loop off") << false;
        QTest::newRow("loop on") << true;
    }

    void playWithNothingSelectedDoesNothing()
    {
        QFETCH(bool, loopOn);
        // Set by the program, as a click would choose a loop and the case would no longer be one
        // with nothing selected.
        UseBGLoop()->setChecked(loopOn);
        // Called directly, because the button is disabled while the loop is off and a click would
        // not reach the handler.
        Step->PlayStopLoopClick();
        QVERIFY(!QFile::exists(AuditionPath()));
        QVERIFY(TempFileList().isEmpty());
        // Either no player exists yet or it has been given no file; both count as nothing played.
        QVERIFY(!LoopTest() || LoopTest()->source().isEmpty());
    }

    // A click on empty space deselects the row but keeps the loop chosen.
    void deselectionKeepsTheChoice()
    {
        QTest::mouseClick(UseBGLoop(), Qt::LeftButton);
        ClickRow(2);
        QCOMPARE(Step->SelectedLoopIndex, 2);
        QCOMPARE(Control<QLabel>("SelectedLoop")->text(), QStringLiteral("Classical Rock"));

        QTreeWidget *list = List();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          QPoint(20, list->viewport()->height() - 4));
        // Makes sure that nothing is selected, whatever the click above did to the selection.
        list->clearSelection();
        QVERIFY(list->selectedItems().isEmpty());
        QCOMPARE(Step->SelectedLoopIndex, 2);
        QCOMPARE(Control<QLabel>("SelectedLoop")->text(), QStringLiteral("Classical Rock"));

        ClickRow(11);
        QCOMPARE(Step->SelectedLoopIndex, 11);
        QCOMPARE(Control<QLabel>("SelectedLoop")->text(), QStringLiteral("Wowww!"));
    }

    // Play copies the chosen loop's file byte for byte, lists it for
    // deletion at exit and plays it; a second press starts it again.
    void playWritesTheLoopAndPlaysIt()
    {
        StartAudition(2);
        QFile audition(AuditionPath());
        QVERIFY(audition.open(QIODevice::ReadOnly));
        QCOMPARE(audition.readAll(), ReadLoopSound(3));
        QCOMPARE(TempFileList(), QStringList{AuditionPath()});
        QCOMPARE(LoopTest()->source(), QUrl::fromLocalFile(AuditionPath()));

        // Waits until the position is well past the 1000 ms tested next, so a position below that
        // can only come from a restart.
        QTRY_VERIFY_WITH_TIMEOUT(LoopTest()->position() > 1200, 15000);
        QTest::mouseClick(Control<QPushButton>("PlayStopLoop"), Qt::LeftButton);
        QVERIFY(LoopTest()->position() < 1000);
        QTRY_COMPARE_WITH_TIMEOUT(LoopTest()->playbackState(), QMediaPlayer::PlayingState, 15000);
        // The second press lists the same path again, so one file counts twice.
        QCOMPARE(TempFileList().size(), 2);
    }

    // An audition file that cannot be written is reported; nothing plays and
    // nothing is listed for deletion. A second press with another loop
    // replaces a longer file completely.
    void auditionFileErrors()
    {
        QTest::mouseClick(UseBGLoop(), Qt::LeftButton);
        ClickRow(0);
        // A folder with the file's name makes opening it for writing fail; it has to be removed
        // again before the later presses can succeed.
        QVERIFY(QDir().mkdir(AuditionPath()));
        // Called directly so that the exception reaches the macro without passing through Qt's
        // event handling.
        QVERIFY_THROWS_EXCEPTION(EVwaError, Step->PlayStopLoopClick());
        QVERIFY(QDir().rmdir(AuditionPath()));
        QVERIFY(TempFileList().isEmpty());
        QVERIFY(!LoopTest() || LoopTest()->source().isEmpty());

        // SOUND6 is longer than SOUND2.
        QVERIFY(ReadLoopSound(6).size() > ReadLoopSound(2).size());
        ClickRow(5);
        Step->PlayStopLoopClick();
        ClickRow(1);
        Step->PlayStopLoopClick();
        QFile audition(AuditionPath());
        QVERIFY(audition.open(QIODevice::ReadOnly));
        // Row 1 is loop 2. Bytes left over from the longer loop 6 would follow its end and make
        // the contents differ.
        QVERIFY(audition.readAll() == ReadLoopSound(2));
    }

    // In the window, leaving the step either way stops the audition;
    // coming back does not start it again.
    void leavingTheStepStops_data()
    {
        QTest::addColumn<bool>("forward");
        QTest::newRow("Next") << true;
        QTest::newRow("Back") << false;
    }

    void leavingTheStepStops()
    {
        QFETCH(bool, forward);
        InWindow();
        StartAudition(0);
        QPushButton *next = Control<QPushButton>("NextButton");
        QPushButton *back = Control<QPushButton>("BackButton");
        QTest::mouseClick(forward ? next : back, Qt::LeftButton);
        QCOMPARE(LoopTest()->playbackState(), QMediaPlayer::StoppedState);
        // The opposite button leads back to step 2.
        QTest::mouseClick(forward ? back : next, Qt::LeftButton);
        QCOMPARE(Form->CurrentStep(), 2);
        // Gives a delayed restart time to show before the state is checked again.
        QTest::qWait(300);
        QCOMPARE(LoopTest()->playbackState(), QMediaPlayer::StoppedState);
    }

    // Switching the loop off leaves a running audition alone (its Stop
    // button is then disabled); leaving the step still stops it.
    void uncheckingKeepsTheAuditionPlaying()
    {
        StartAudition(5);
        QTest::mouseClick(UseBGLoop(), Qt::LeftButton);
        QVERIFY(!Control("StopLoop")->isEnabled());
        // A stop that came late would show within this wait.
        QTest::qWait(200);
        QCOMPARE(LoopTest()->playbackState(), QMediaPlayer::PlayingState);
        QCOMPARE(Step->SelectedLoopIndex, 5);
        // The step's own window has no Next or Back, so the test makes the call itself.
        Step->Leave();
        QCOMPARE(LoopTest()->playbackState(), QMediaPlayer::StoppedState);
    }

    void stopButtonStops()
    {
        StartAudition(9);
        QTest::mouseClick(Control<QPushButton>("StopLoop"), Qt::LeftButton);
        QCOMPARE(LoopTest()->playbackState(), QMediaPlayer::StoppedState);
        // The device stays open on the file until the next Play.
        QCOMPARE(LoopTest()->source(), QUrl::fromLocalFile(AuditionPath()));
        // A second Stop must change nothing.
        QTest::mouseClick(Control<QPushButton>("StopLoop"), Qt::LeftButton); // stopped already
        QCOMPARE(LoopTest()->playbackState(), QMediaPlayer::StoppedState);
    }

    // The package gets the step's choices as the controls hold them.
    void choicesReachTheSettings()
    {
        QTest::mouseClick(UseBGLoop(), Qt::LeftButton);
        ClickRow(7);
        // The values differ from the starting ones (100, 20, 3 and 3), so a setting that was not
        // copied shows up. An end time of 0 must arrive as 0, and ticking only FadeOut reveals a
        // mix-up of the two fades.
        Control<QSlider>("StartLoopVol")->setValue(80);
        Control<QSlider>("BGLoopVol")->setValue(35);
        Control<QSpinBox>("LeadTime")->setValue(5);
        Control<QSpinBox>("EndTime")->setValue(0);
        Control<QCheckBox>("FadeOut")->setChecked(true);
        TPlayerSettings settings;
        Step->AddSettings(settings);
        QVERIFY(settings.UseBGLoop);
        QCOMPARE(settings.SelectedLoopIndex, 7);
        QCOMPARE(settings.StartLoopVolume, 80);
        QCOMPARE(settings.BGLoopVolume, 35);
        QCOMPARE(settings.LeadTimeSeconds, 5);
        QCOMPARE(settings.EndTimeSeconds, 0);
        QVERIFY(!settings.FadeUp);
        QVERIFY(settings.FadeOut);
    }
};

// Supplies a main with a plain QApplication; TApplication is used here only through its static
// SetErrorSink. The moc file is included below because the Q_OBJECT class is defined in this
// source file.
QTEST_MAIN(TestLoopStep)
#include "test_loop_step.moc"
