// Step 2 of the wizard: the loop list, switching the loop on and off, the
// choice of loop, and the audition through the real sound server.

#include "audio/LoopCatalogue.h"
#include "common/TempDir.h"
#include "wizard/Application.h"
#include "wizard/MainWindow.h"
#include "wizard/TempFiles.h"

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

// Drives a real TMainForm with mouse clicks, and with direct handler calls where a click could not
// do the job. Each test row gets a window of its own in Form, but the temp-file list and the
// audition file live outside the window, so init() and cleanup() have to reset them too. Most
// tests go through ShowLoopStep() and ClickRow(); the playback tests start from StartAudition(),
// which joins both.
class TestLoopStep : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> Form;

    // The controls that follow the loop switch. UseBGLoop is left out because it is the switch
    // itself and must stay usable. The pointers belong to the current Form, so fetch the list anew
    // in each test.
    QList<QWidget *> LoopControls() const
    {
        TMainForm &f = *Form;
        return {f.BuiltInSoundsListView, f.Label9, f.StartLoopVol, f.Label11, f.LeadTime,
                f.Label14, f.Label20, f.BGLoopVol, f.Label27, f.EndTime, f.Label21, f.FadeUp,
                f.FadeOut, f.LoadLoopFile, f.SelectedLoop, f.PlayStopLoop, f.StopLoop, f.Label7,
                f.Label15};
    }

    // The file name is appended without a slash, so the path relies on GetTempDir() ending in one.
    // It has to match the path the window writes, or the file checks below look in the wrong
    // place.
    static QString AuditionPath() { return GetTempDir() + QStringLiteral("vnw-soundtest.mp3"); }

    QColor ListColor() const
    {
        return Form->BuiltInSoundsListView->palette().color(QPalette::Base);
    }

    // Clicks Next only while the step number is below 2, so a window already on step 2 is left as
    // it is.
    void ShowLoopStep()
    {
        while (Form->CurrentStep() < 2)
            QTest::mouseClick(Form->NextButton, Qt::LeftButton);
        QCOMPARE(Form->CurrentStep(), 2);
    }

    // Rows count from 0. visualItemRect() answers in viewport coordinates, so the click goes to
    // the viewport and not to the list widget. The row has to be scrolled into view, or its centre
    // lies outside the clickable area.
    void ClickRow(int row)
    {
        QTreeWidget *list = Form->BuiltInSoundsListView;
        const QRect rect = list->visualItemRect(list->topLevelItem(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }

    // The order matters: the list and the Play button are disabled until UseBGLoop is checked, and
    // a disabled widget ignores clicks. The click on UseBGLoop toggles it, so this expects a fresh
    // window with the loop still off.
    void StartAudition(int row)
    {
        ShowLoopStep();
        QTest::mouseClick(Form->UseBGLoop, Qt::LeftButton);
        ClickRow(row);
        QTest::mouseClick(Form->PlayStopLoop, Qt::LeftButton);
        // Playing for real: the position moves on through the sound server.
        QTRY_VERIFY_WITH_TIMEOUT(Form->LoopTest->position() > 300, 15000);
        QCOMPARE(Form->LoopTest->playbackState(), QMediaPlayer::PlayingState);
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
        // The list outlives the window. An entry left from an earlier test would upset the checks
        // on its size, and a leftover audition file would upset the check that none was written.
        TempFileList().clear();
        QFile::remove(AuditionPath());
        Form = std::make_unique<TMainForm>();
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    }

    void cleanup()
    {
        // The window goes first, so that its player is no longer in use when the files are
        // deleted.
        Form.reset();
        DeleteTempFiles();
    }

    void listShowsTheTwelveLoops_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("title");
        const char *titles[] = {"Above The Clouds", "Cityside View", "Classical Rock",
                                "Definitely", "Diving Down", "Fiesta", "Power Broker", "So Good",
                                "Southern Border", "Spinnin", "The Doctor Is In", "Wowww!"};
        for (int row = 0; row < 12; ++row)
            QTest::newRow(titles[row]) << row << QString::fromLatin1(titles[row]);
    }

    void listShowsTheTwelveLoops()
    {
        QFETCH(int, row);
        QFETCH(QString, title);
        QTreeWidget *list = Form->BuiltInSoundsListView;
        QCOMPARE(list->topLevelItemCount(), 12);
        QTreeWidgetItem *item = list->topLevelItem(row);
        QCOMPARE(item->text(0), title);
        // The catalogue counts from 1 and the list from 0: row 0, "Above The Clouds", is loop 1,
        // and row 11, "Wowww!", is loop 12.
        QCOMPARE(item->text(1), LoopTimeText(row + 1));
        // Accepts whole seconds from 20 to 59, so a missing or zero length fails here even if
        // LoopTimeText() returns the same text.
        QVERIFY(QRegularExpression(QStringLiteral("^[2-5][0-9] seconds$")).match(item->text(1)).hasMatch());
        QVERIFY(!item->icon(0).isNull());
    }

    void startState()
    {
        TMainForm &f = *Form;
        QVERIFY(!f.UseBGLoop->isChecked());
        for (QWidget *control : LoopControls())
            QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
        QCOMPARE(ListColor(), f.PanelColor);
        // -1 stands for no loop chosen; the label keeps its placeholder text until the first
        // choice.
        QCOMPARE(f.SelectedLoopIndex, -1);
        QCOMPARE(f.SelectedLoop->text(), QStringLiteral("SelectedLoop"));
        QCOMPARE(f.LoadLoopFile->text(), QStringLiteral("Add More Loops..."));
        QCOMPARE(f.PlayStopLoop->text(), QStringLiteral("Play"));
        QVERIFY(f.MoreLoopsAddress.endsWith(QStringLiteral("/more.php")));
        QVERIFY(!f.LoopTest); // made at the first audition

        for (QSlider *bar : {f.StartLoopVol, f.BGLoopVol}) {
            QCOMPARE(bar->minimum(), 0);
            QCOMPARE(bar->maximum(), 100);
            QCOMPARE(bar->tickInterval(), 5);
        }
        QCOMPARE(f.StartLoopVol->value(), 100);
        QCOMPARE(f.BGLoopVol->value(), 20);
        for (QSpinBox *edit : {f.LeadTime, f.EndTime}) {
            QCOMPARE(edit->minimum(), 0);
            QCOMPARE(edit->maximum(), 60);
            QCOMPARE(edit->value(), 3);
        }
        QVERIFY(!f.FadeUp->isChecked());
        QVERIFY(!f.FadeOut->isChecked());
    }

    void checkingEnablesAndUncheckingDisables()
    {
        ShowLoopStep();
        QTest::mouseClick(Form->UseBGLoop, Qt::LeftButton);
        QVERIFY(Form->UseBGLoop->isChecked());
        for (QWidget *control : LoopControls())
            QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
        QCOMPARE(ListColor(), QApplication::palette().color(QPalette::Active, QPalette::Base));

        // A loop is chosen before switching off, so that the last check can tell a kept choice
        // from the initial -1.
        ClickRow(4);
        QTest::mouseClick(Form->UseBGLoop, Qt::LeftButton);
        for (QWidget *control : LoopControls())
            QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
        QCOMPARE(ListColor(), Form->PanelColor);
        QCOMPARE(Form->SelectedLoopIndex, 4); // the choice survives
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
        ShowLoopStep();
        Form->UseBGLoop->setChecked(loopOn);
        // The handler is called directly because with the loop off the button is disabled, and a
        // click would never reach it.
        Form->PlayStopLoopClick();
        QVERIFY(!QFile::exists(AuditionPath()));
        QVERIFY(TempFileList().isEmpty());
        // The player may not exist yet, as it is made at the first audition; if it does, it must
        // have no file loaded.
        QVERIFY(!Form->LoopTest || Form->LoopTest->source().isEmpty());
    }

    // A click on empty space deselects the row but keeps the loop chosen.
    void deselectionKeepsTheChoice()
    {
        ShowLoopStep();
        QTest::mouseClick(Form->UseBGLoop, Qt::LeftButton);
        ClickRow(2);
        QCOMPARE(Form->SelectedLoopIndex, 2);
        QCOMPARE(Form->SelectedLoop->text(), QStringLiteral("Classical Rock"));

        QTreeWidget *list = Form->BuiltInSoundsListView;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          QPoint(20, list->viewport()->height() - 4));
        // Makes the empty selection certain, wherever the click above landed.
        list->clearSelection();
        QVERIFY(list->selectedItems().isEmpty());
        QCOMPARE(Form->SelectedLoopIndex, 2);
        QCOMPARE(Form->SelectedLoop->text(), QStringLiteral("Classical Rock"));

        ClickRow(11);
        QCOMPARE(Form->SelectedLoopIndex, 11);
        QCOMPARE(Form->SelectedLoop->text(), QStringLiteral("Wowww!"));
    }

    // Play copies the chosen loop's file byte for byte, lists it for
    // deletion at exit and plays it; a second press starts it again.
    void playWritesTheLoopAndPlaysIt()
    {
        StartAudition(2);
        QFile audition(AuditionPath());
        QVERIFY(audition.open(QIODevice::ReadOnly));
        // Row 2 is loop 3 in the catalogue's count from 1.
        QCOMPARE(audition.readAll(), ReadLoopSound(3));
        QCOMPARE(TempFileList(), QStringList{AuditionPath()});
        QCOMPARE(Form->LoopTest->source(), QUrl::fromLocalFile(AuditionPath()));

        QTRY_VERIFY_WITH_TIMEOUT(Form->LoopTest->position() > 1200, 15000);
        QTest::mouseClick(Form->PlayStopLoop, Qt::LeftButton);
        // The position was past 1200 ms just before the press, so a value below 1000 shows a
        // restart from the beginning and not a pause or a resume.
        QVERIFY(Form->LoopTest->position() < 1000);
        QTRY_COMPARE_WITH_TIMEOUT(Form->LoopTest->playbackState(), QMediaPlayer::PlayingState, 15000);
        // Each press adds an entry, even for a path already listed, so the list can hold
        // duplicates.
        QCOMPARE(TempFileList().size(), 2);
    }

    // An audition file that cannot be written is reported; nothing plays and
    // nothing is listed for deletion. A second press with another loop
    // replaces a longer file completely.
    void auditionFileErrors()
    {
        ShowLoopStep();
        QTest::mouseClick(Form->UseBGLoop, Qt::LeftButton);
        ClickRow(0);
        // A folder in the file's place makes the write fail whatever the user's rights, even for
        // root.
        QVERIFY(QDir().mkdir(AuditionPath()));
        // Called directly so that the exception reaches this macro; from a mouse click it would
        // have to pass through Qt's event handling, which does not support that.
        QVERIFY_THROWS_EXCEPTION(EVwaError, Form->PlayStopLoopClick());
        QVERIFY(QDir().rmdir(AuditionPath()));
        QVERIFY(TempFileList().isEmpty());
        QVERIFY(!Form->LoopTest || Form->LoopTest->source().isEmpty());

        // SOUND6 is longer than SOUND2.
        QVERIFY(ReadLoopSound(6).size() > ReadLoopSound(2).size());
        ClickRow(5);
        Form->PlayStopLoopClick();
        ClickRow(1);
        Form->PlayStopLoopClick();
        QFile audition(AuditionPath());
        QVERIFY(audition.open(QIODevice::ReadOnly));
        // If the file were overwritten without being cut short, the end of loop 6 would remain
        // behind loop 2 and the comparison would fail.
        QVERIFY(audition.readAll() == ReadLoopSound(2));
    }

    // Leaving the step, either way, stops the audition; coming back does
    // not start it again.
    void leavingTheStepStops_data()
    {
        QTest::addColumn<bool>("forward");
        QTest::newRow("Next") << true;
        QTest::newRow("Back") << false;
    }

    void leavingTheStepStops()
    {
        QFETCH(bool, forward);
        StartAudition(0);
        // Next leads to step 3 and Back to step 1; the opposite button then returns to step 2.
        QTest::mouseClick(forward ? Form->NextButton : Form->BackButton, Qt::LeftButton);
        QCOMPARE(Form->LoopTest->playbackState(), QMediaPlayer::StoppedState);
        QTest::mouseClick(forward ? Form->BackButton : Form->NextButton, Qt::LeftButton);
        QCOMPARE(Form->CurrentStep(), 2);
        // Gives a delayed restart time to show before the state is checked again.
        QTest::qWait(300);
        QCOMPARE(Form->LoopTest->playbackState(), QMediaPlayer::StoppedState);
    }

    // Switching the loop off leaves a running audition alone (its Stop
    // button is then disabled); leaving the step still stops it.
    void uncheckingKeepsTheAuditionPlaying()
    {
        StartAudition(5);
        QTest::mouseClick(Form->UseBGLoop, Qt::LeftButton);
        QVERIFY(!Form->StopLoop->isEnabled());
        // A stop that came late through the event loop would show within this wait.
        QTest::qWait(200);
        QCOMPARE(Form->LoopTest->playbackState(), QMediaPlayer::PlayingState);
        QCOMPARE(Form->SelectedLoopIndex, 5);
        QTest::mouseClick(Form->NextButton, Qt::LeftButton);
        QCOMPARE(Form->LoopTest->playbackState(), QMediaPlayer::StoppedState);
    }

    void stopButtonStops()
    {
        StartAudition(9);
        QTest::mouseClick(Form->StopLoop, Qt::LeftButton);
        QCOMPARE(Form->LoopTest->playbackState(), QMediaPlayer::StoppedState);
        // The device stays open on the file until the next Play.
        QCOMPARE(Form->LoopTest->source(), QUrl::fromLocalFile(AuditionPath()));
        QTest::mouseClick(Form->StopLoop, Qt::LeftButton); // stopped already: nothing
        QCOMPARE(Form->LoopTest->playbackState(), QMediaPlayer::StoppedState);
    }
};

// Creates the QApplication that the widgets need and runs the private slots in the order declared,
// with initTestCase() once at the start and init() and cleanup() around each data row.
QTEST_MAIN(TestLoopStep)
#include "test_loop_step.moc"
