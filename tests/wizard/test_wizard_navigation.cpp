// The wizard window as the frame of its steps: the step table on screen,
// navigation, entry actions that fail, and the error handler. Controls are
// found by the names of the window layout. The whole suite runs twice: with
// the steps made with the window, and (VWA_TEST_STEPS=after-first-paint) as
// the program makes them, step 1 first and the others once it has painted.

#include "common/VwaError.h"
#include "recorder/SndRec.h"
#include "support/AudioFiles.h"
#include "support/ModalDialogs.h"
#include "support/WizardWindow.h"
#include "wizard/MainWindow.h"
#include "wizard/steps/Application.h"
#include "wizard/steps/LoopStep.h"
#include "wizard/steps/PreviewBrowser.h"
#include "wizard/steps/PreviewStep.h"
#include "wizard/steps/StepPanel.h"
#include "wizard/steps/StyleStep.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>
#include <memory>

class TestWizardNavigation : public QObject
{
    Q_OBJECT

    std::unique_ptr<TMainForm> Form;
    // Step 5 puts this voice into the preview package.
    QTemporaryDir Work;
    QString Voice;

    QStringList VisibleStepPanels() const
    {
        QStringList names;
        for (QObject *child : Form->children()) {
            auto *w = qobject_cast<QWidget *>(child);
            if (qobject_cast<TStepPanel *>(w) && TagOf(w) != 0 && w->isVisibleTo(Form.get()))
                names << w->objectName();
        }
        names.sort();
        return names;
    }

    QPushButton *Button(const char *name) const { return Find<QPushButton>(Form.get(), name); }

    void GoTo(int step)
    {
        Form->ShowStep(1);
        while (Form->CurrentStep() < step)
            QTest::mouseClick(Button("NextButton"), Qt::LeftButton);
        QCOMPARE(Form->CurrentStep(), step);
    }

  private slots:
    void initTestCase()
    {
        Voice = Work.filePath(QStringLiteral("voice.wav"));
        QVERIFY(WriteToneWav(Voice, 48000, 1, 0.5));
    }

    static TMainForm::TStepCreation Creation()
    {
        return qgetenv("VWA_TEST_STEPS") == "after-first-paint"
                   ? TMainForm::TStepCreation::AfterFirstPaint
                   : TMainForm::TStepCreation::AllAtOnce;
    }

    std::unique_ptr<TMainForm> NewForm(TMainForm::TStepCreation creation)
    {
        auto form = std::make_unique<TMainForm>(nullptr, creation);
        Find<TSoundRecorder>(form.get(), "Recorder")->LoadFile(Voice);
        return form;
    }

    void init()
    {
        Form = NewForm(Creation());
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
        QTRY_COMPARE(Form->CreatedStepCount(), kStepCount);
    }
    void cleanup() { Form.reset(); }

    void windowFacts()
    {
        QCOMPARE(Form->windowTitle(), QStringLiteral("Vantor Web Audio"));
        QCOMPARE(Form->size(), QSize(743, 482));
        QCOMPARE(Form->minimumSize(), Form->maximumSize());
        QCOMPARE(Form->StepOf<TLoopStep>()->SelectedLoopIndex, -1);
        QCOMPARE(Form->Project().PanelColor, QColor(245, 245, 245));
        QCOMPARE(Find<QLineEdit>(Form.get(), "ProjectName")->text(), QStringLiteral("Project1"));
        QVERIFY(Find<QLineEdit>(Form.get(), "ProjectFolder")
                    ->text()
                    .endsWith(QStringLiteral("/Vantor Web Audio")));
        // The preview browser is made when first needed, not at start.
        QVERIFY(!Form->StepOf<TPreviewStep>()->HasFullPreviewBrowser());
    }

    void captions_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("caption");
        QTest::newRow("1a") << "SelectDevicePanel" << 1
                            << "Step 1. Record New Audio Or Use Existing Audio";
        QTest::newRow("1b") << "Step1_SoundInput" << 1 << "Audio Recorder And Player";
        QTest::newRow("2") << "PanelForLoopAudio" << 2 << "Step 2. Select Background Audio Loop";
        QTest::newRow("3") << "Step2_SelectButtonStyle" << 3
                           << "Step 3. Select Vantor Web Audio Player Style, Color And Size";
        QTest::newRow("4") << "AutoPlayJumpURLPanel" << 4
                           << "Step 4. Set Auto-Play And Auto-Send To URL Options";
        QTest::newRow("5") << "Step3_Panel" << 5 << "Step 5. Preview Your Vantor Web Audio Player";
        QTest::newRow("6") << "Step_4Panel" << 6
                           << "Step 6. Select A Project Name And Save Vantor Web Audio Files";
        QTest::newRow("7") << "CompleteReportPanel" << 7
                           << "Step 7. Vantor Web Audio Player Complete";
    }
    void captions()
    {
        QFETCH(QString, panel);
        QFETCH(int, tag);
        QFETCH(QString, caption);
        auto *p = Form->findChild<TStepPanel *>(panel, Qt::FindDirectChildrenOnly);
        QVERIFY(p);
        QCOMPARE(TagOf(p), tag);
        QCOMPARE(p->Caption(), caption);
    }

    void startState()
    {
        QCOMPARE(Form->CurrentStep(), 1);
        QCOMPARE(VisibleStepPanels(), QStringList({QStringLiteral("SelectDevicePanel"),
                                                   QStringLiteral("Step1_SoundInput")}));
        QVERIFY(!Button("BackButton")->isVisible());
        QVERIFY(Button("NextButton")->isVisible());
        QVERIFY(Button("NextButton")->isEnabled());
        QCOMPARE(WithoutAccessKey(Button("NextButton")->text()), QStringLiteral("Next >"));
        QVERIFY(Button("CancelButton")->isVisible());
    }

    // The program's window makes step 1 before it shows and the other steps
    // once it has painted: then they are all there, hidden, with their
    // panels' look, and the style step has preset its colour as at the
    // window's first show.
    void laterStepsMadeAfterFirstPaint()
    {
        Form = NewForm(TMainForm::TStepCreation::AfterFirstPaint);
        QCOMPARE(Form->CreatedStepCount(), 1);
        QVERIFY(!Form->findChild<QWidget *>(QStringLiteral("PanelForLoopAudio")));
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
        QTRY_COMPARE(Form->CreatedStepCount(), kStepCount);
        QCOMPARE(VisibleStepPanels(), QStringList({QStringLiteral("SelectDevicePanel"),
                                                   QStringLiteral("Step1_SoundInput")}));
        for (auto *panel : Form->findChildren<TStepPanel *>(Qt::FindDirectChildrenOnly))
            QVERIFY2(!panel->Caption().isEmpty(), qPrintable(panel->objectName()));
        auto *autoPlay = Find<QCheckBox>(Form.get(), "AutoPlay");
        QVERIFY(autoPlay->autoFillBackground());
        QCOMPARE(autoPlay->palette().color(QPalette::Window), QColor(245, 245, 245));
        QCOMPARE(Find<QLineEdit>(Form.get(), "HexColor")->text(), QStringLiteral("#C7DDF2"));
        TPlayerSettings settings;
        Form->StepOf<TStyleStep>()->AddSettings(settings);
        QCOMPARE(settings.Color, kStartPlayerColor);
        GoTo(3);
        QCOMPARE(VisibleStepPanels(), QStringList{QStringLiteral("Step2_SelectButtonStyle")});
    }

    // A click on Next before the window has painted makes the other steps
    // at once and goes on.
    void nextBeforeFirstPaint()
    {
        Form = NewForm(TMainForm::TStepCreation::AfterFirstPaint);
        Form->show();
        QCOMPARE(Form->CreatedStepCount(), 1);
        Button("NextButton")->click();
        QCOMPARE(Form->CurrentStep(), 2);
        QCOMPARE(Form->CreatedStepCount(), kStepCount);
        QCOMPARE(VisibleStepPanels(), QStringList{QStringLiteral("PanelForLoopAudio")});
        QVERIFY(Button("BackButton")->isVisible());
    }

    // A broken installation (the design pictures gone): the window still
    // paints and runs on step 1; the fault is told when the steps are made
    // and again at each Next, and no step is made twice.
    void stepThatCannotBeMade()
    {
        QStringList errors;
        TApplication::SetErrorSink([&errors](const QString &message) { errors << message; });
        Q_CLEANUP_RESOURCE(previews);
        const auto restore = qScopeGuard([this] {
            Form.reset();
            Q_INIT_RESOURCE(previews);
            TApplication::SetErrorSink({});
        });
        Form = NewForm(TMainForm::TStepCreation::AfterFirstPaint);
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
        QTRY_COMPARE(errors.size(), 1);
        QVERIFY2(errors.at(0).contains(QStringLiteral("design picture")), qPrintable(errors.at(0)));
        QTest::mouseClick(Button("NextButton"), Qt::LeftButton);
        QCOMPARE(errors, QStringList({errors.at(0), errors.at(0)}));
        QCOMPARE(Form->CurrentStep(), 1);
        QCOMPARE(VisibleStepPanels(), QStringList({QStringLiteral("SelectDevicePanel"),
                                                   QStringLiteral("Step1_SoundInput")}));
        QCOMPARE(Form->findChildren<TStepPanel *>(QStringLiteral("PanelForLoopAudio")).size(), 1);
    }

    // Next walks the steps one at a time with the button rules of each.
    void forwardAndBack_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<bool>("backVisible");
        QTest::addColumn<bool>("nextVisible");
        QTest::addColumn<QString>("nextCaption");
        QTest::newRow("2") << 2 << "PanelForLoopAudio" << true << true << "Next >";
        QTest::newRow("3") << 3 << "Step2_SelectButtonStyle" << true << true << "Next >";
        QTest::newRow("4") << 4 << "AutoPlayJumpURLPanel" << true << true << "Next >";
        QTest::newRow("5") << 5 << "Step3_Panel" << true << true << "Next >";
        QTest::newRow("6") << 6 << "Step_4Panel" << true << true << "Save All >";
        QTest::newRow("7") << 7 << "CompleteReportPanel" << true << false << "Next >";
    }
    void forwardAndBack()
    {
        QFETCH(int, step);
        QFETCH(QString, panel);
        QFETCH(bool, backVisible);
        QFETCH(bool, nextVisible);
        QFETCH(QString, nextCaption);

        GoTo(step);
        QCOMPARE(VisibleStepPanels(), QStringList{panel});
        // The preview's Play button, in the window's row of buttons, only
        // with the preview.
        QCOMPARE(Find<QWidget>(Form.get(), "PlayPreview")->isVisible(), step == 5);
        QCOMPARE(Button("BackButton")->isVisible(), backVisible);
        QCOMPARE(Button("NextButton")->isVisible(), nextVisible);
        QCOMPARE(WithoutAccessKey(Button("NextButton")->text()), nextCaption);

        // Back returns one step at a time, down to step 1 where Back hides.
        for (int s = step - 1; s >= 1; --s) {
            QTest::mouseClick(Button("BackButton"), Qt::LeftButton);
            QCOMPARE(Form->CurrentStep(), s);
            QCOMPARE(WithoutAccessKey(Button("NextButton")->text()),
                     s == 6 ? QStringLiteral("Save All >") : QStringLiteral("Next >"));
        }
        QVERIFY(!Button("BackButton")->isVisible());
        QVERIFY(Button("NextButton")->isVisible());
    }

    void startOverKeepsChoices()
    {
        Find<QLineEdit>(Form.get(), "ProjectName")->setText(QStringLiteral("Promo"));
        GoTo(7);
        Find<QPlainTextEdit>(Form.get(), "Memo1")
            ->setPlainText(QStringLiteral("<script src=\"x.js\"></script>"));
        QTest::mouseClick(Button("StartNew"), Qt::LeftButton);
        QCOMPARE(Form->CurrentStep(), 1);
        QCOMPARE(VisibleStepPanels(), QStringList({QStringLiteral("SelectDevicePanel"),
                                                   QStringLiteral("Step1_SoundInput")}));
        QVERIFY(!Button("BackButton")->isVisible());
        QVERIFY(Button("NextButton")->isVisible());
        QCOMPARE(Find<QLineEdit>(Form.get(), "ProjectName")->text(), QStringLiteral("Promo"));
    }

    // Showing the step already shown leaves the panels alone and runs the
    // entry actions again.
    void showCurrentStepRunsEntryActionsOnly()
    {
        GoTo(2);
        Find<TStepPanel>(Form.get(), "PanelForLoopAudio")->hide();
        Button("NextButton")->setText(QStringLiteral("changed"));
        Button("NextButton")->setEnabled(false);
        Form->ShowStep(2);
        QVERIFY(!Find<TStepPanel>(Form.get(), "PanelForLoopAudio")->isVisibleTo(Form.get()));
        QCOMPARE(WithoutAccessKey(Button("NextButton")->text()), QStringLiteral("Next >"));
        QVERIFY(Button("NextButton")->isEnabled());
        QCOMPARE(Form->CurrentStep(), 2);
    }

    // The first Next on step 4 without a transcript stays there and says,
    // once, what a transcript does; the next Next goes on, and no later
    // visit to the step stops again.
    void transcriptReminderComesOnce()
    {
        GoTo(4);
        auto *note = Find<QLabel>(Form.get(), "TranscriptNote");
        QVERIFY(!note->isVisible());
        QTest::mouseClick(Button("NextButton"), Qt::LeftButton);
        QCOMPARE(Form->CurrentStep(), 4);
        QVERIFY(note->isVisible());
        QVERIFY(note->text().contains(QStringLiteral("visitors who cannot hear")));
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(Form.get(), "TranscriptEdit"));
        QTest::mouseClick(Button("NextButton"), Qt::LeftButton);
        QCOMPARE(Form->CurrentStep(), 5);
        QTest::mouseClick(Button("BackButton"), Qt::LeftButton);
        QCOMPARE(Form->CurrentStep(), 4);
        QTest::mouseClick(Button("NextButton"), Qt::LeftButton);
        QCOMPARE(Form->CurrentStep(), 5);
    }

    // Only the window's direct children are switched, and only by their tag.
    void onlyDirectChildrenSwitchedByTag()
    {
        auto *untagged = new QLabel(QStringLiteral("always"), Form.get());
        auto *directTagged = new QLabel(QStringLiteral("step 3"), Form.get());
        SetTag(directTagged, 3);
        auto *inner =
            new QLabel(QStringLiteral("inner"), Find<TStepPanel>(Form.get(), "PanelForLoopAudio"));
        SetTag(inner, 5);
        inner->hide();
        auto *innerShown =
            new QLabel(QStringLiteral("inner shown"), Find<TStepPanel>(Form.get(), "Step3_Panel"));
        SetTag(innerShown, 2);
        untagged->show();
        // With a transcript step 4 does not stop Next to remind of one.
        Find<QPlainTextEdit>(Form.get(), "TranscriptEdit")->setPlainText(QStringLiteral("Hello."));

        for (int step = 2; step <= 7; ++step) {
            QTest::mouseClick(Button("NextButton"), Qt::LeftButton);
            QCOMPARE(Form->CurrentStep(), step);
            QVERIFY(untagged->isVisibleTo(Form.get()));
            QCOMPARE(directTagged->isVisibleTo(Form.get()), step == 3);
            QVERIFY(inner->isHidden());
            QVERIFY(!innerShown->isHidden());
        }
    }

    void copyHtmlCopiesWholeMemo()
    {
        GoTo(7);
        const QString tag =
            QStringLiteral("<script type=\"text/javascript\" "
                           "src=\"Project1/VantorWebAudio.js\"></script>\nsecond line");
        Find<QPlainTextEdit>(Form.get(), "Memo1")->setPlainText(tag);
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(Button("CopyTextButton"), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), tag);
    }

    void closeButtonsCloseWindow_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Close") << "CancelButton";
        QTest::newRow("Exit") << "ExitApp";
    }
    void closeButtonsCloseWindow()
    {
        QFETCH(QString, button);
        GoTo(7);
        auto *b = Form->findChild<QPushButton *>(button);
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
        QVERIFY(!Form->isVisible());
    }

    // The preview browser is made on first use, in the step-5 panel, and
    // shows local pages with their scripts.
    void previewBrowserShowsLocalPage()
    {
        QTemporaryDir dir;
        QFile page(dir.filePath(QStringLiteral("page.html")));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write(
            "<html><body><script>document.title = 'made by ' + injected;</script></body></html>");
        page.close();

        GoTo(5);
        TPreviewBrowser *browser = Form->StepOf<TPreviewStep>()->FullPreviewBrowser();
        QVERIFY(browser);
        QCOMPARE(browser, Form->StepOf<TPreviewStep>()->FullPreviewBrowser());
        QCOMPARE(browser->parentWidget(), Find<TStepPanel>(Form.get(), "Step3_Panel"));
        QCOMPARE(browser->geometry(), QRect(16, 40, 537, 345));

        bool loaded = false;
        browser->SetLoadFinishedHandler([&](bool ok) { loaded = ok; });
        browser->AddPageScript(QStringLiteral("test"), QStringLiteral("var injected = 'script';"));
        browser->Navigate(QUrl::fromLocalFile(page.fileName()));
        QTRY_VERIFY_WITH_TIMEOUT(loaded, 30000);
        QVariant title;
        browser->RunJavaScript(QStringLiteral("document.title"),
                               [&](const QVariant &v) { title = v; });
        QTRY_COMPARE_WITH_TIMEOUT(title.toString(), QStringLiteral("made by script"), 10000);
    }

    // An entry action that fails leaves the user on the step they were on,
    // with the error shown and the screen as it was: a save that cannot be
    // done stays on step 6, a voice that cannot be encoded on step 4.
    void failedEntryKeepsTheStep_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("nextCaption");
        QTest::addColumn<QString>("error");
        QTest::newRow("save") << 6 << "Step_4Panel"
                              << "Save All >"
                              << "Blocked";
        QTest::newRow("preview") << 4 << "AutoPlayJumpURLPanel"
                                 << "Next >"
                                 << "no voice message";
    }
    void failedEntryKeepsTheStep()
    {
        QFETCH(int, from);
        QFETCH(QString, panel);
        QFETCH(QString, nextCaption);
        QFETCH(QString, error);
        GoTo(from);
        if (from == 6) {
            // A file stands where the project folder would go.
            QFile blocker(Work.filePath(QStringLiteral("Blocked")));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            Find<QLineEdit>(Form.get(), "ProjectFolder")->setText(blocker.fileName());
        } else {
            Find<TSoundRecorder>(Form.get(), "Recorder")->NewRecording();
            // A transcript, so that Next goes on to the preview at once.
            Find<QPlainTextEdit>(Form.get(), "TranscriptEdit")->setPlainText(QStringLiteral("Hi."));
        }
        const QString memo = Find<QPlainTextEdit>(Form.get(), "Memo1")->toPlainText();

        QStringList shown;
        TApplication::SetErrorSink([&](const QString &message) { shown << message; });
        QTest::mouseClick(Button("NextButton"), Qt::LeftButton);
        TApplication::SetErrorSink(nullptr);

        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.constFirst().contains(error), qPrintable(shown.constFirst()));
        QCOMPARE(Form->CurrentStep(), from);
        QCOMPARE(VisibleStepPanels(), QStringList{panel});
        QCOMPARE(WithoutAccessKey(Button("NextButton")->text()), nextCaption);
        QVERIFY(Button("NextButton")->isVisible());
        QVERIFY(Button("NextButton")->isEnabled());
        QCOMPARE(Find<QPlainTextEdit>(Form.get(), "Memo1")->toPlainText(), memo);
    }

    // An exception that escapes a handler is shown in a message box titled
    // with the application title, and the window stays usable.
    void escapedErrorIsShownAndProgramRunsOn()
    {
        auto *failing = new QPushButton(QStringLiteral("fail"), Form.get());
        failing->setGeometry(10, 10, 60, 20);
        failing->show();
        connect(failing, &QPushButton::clicked,
                [] { throw EVwaError(QStringLiteral("Disk full")); });

        QString title, text;
        const auto watch = OnNextModal<QMessageBox>([&](QMessageBox *box) {
            title = box->windowTitle();
            text = box->text();
            box->accept();
        });
        QTest::mouseClick(failing, Qt::LeftButton);
        QCOMPARE(title, QStringLiteral("Vantor Web Audio"));
        QCOMPARE(text, QStringLiteral("Disk full"));

        QTest::mouseClick(Button("NextButton"), Qt::LeftButton);
        QCOMPARE(Form->CurrentStep(), 2);
    }
};

int main(int argc, char **argv)
{
    // Previews go to a temporary folder of this test's own, and step 7 saves
    // into a desktop folder of its own.
    QTemporaryDir runtime, home;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    qputenv("HOME", QFile::encodeName(home.path()));
    TApplication app(argc, argv);
    TestWizardNavigation test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_wizard_navigation.moc"
