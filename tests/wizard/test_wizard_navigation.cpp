// The wizard window: step table, navigation rules and the error handler.

#include "audio/SndRec.h"
#include "common/VwaError.h"
#include "support/AudioFiles.h"
#include "wizard/Application.h"
#include "wizard/MainWindow.h"
#include "wizard/PreviewBrowser.h"
#include "wizard/StepPanel.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

class TestWizardNavigation : public QObject {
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
            if (w && TagOf(w) != 0 && w->isVisibleTo(Form.get()))
                names << w->objectName();
        }
        names.sort();
        return names;
    }

    void GoTo(int step)
    {
        Form->StartNewClick();
        while (Form->CurrentStep() < step)
            QTest::mouseClick(Form->NextButton, Qt::LeftButton);
        QCOMPARE(Form->CurrentStep(), step);
    }

private slots:
    void initTestCase()
    {
        Voice = Work.filePath(QStringLiteral("voice.wav"));
        QVERIFY(WriteToneWav(Voice, 48000, 1, 0.5));
    }

    void init()
    {
        Form = std::make_unique<TMainForm>();
        Form->Recorder->LoadFile(Voice);
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    }
    void cleanup() { Form.reset(); }

    void windowFacts()
    {
        QCOMPARE(Form->windowTitle(), QStringLiteral("Vantor Web Audio"));
        QCOMPARE(Form->size(), QSize(743, 482));
        QCOMPARE(Form->minimumSize(), Form->maximumSize());
        QCOMPARE(Form->StepCount, 7);
        QCOMPARE(Form->SelectedLoopIndex, -1);
        QCOMPARE(Form->ExpectedOutputSize, 0);
        QCOMPARE(Form->PanelColor, QColor(245, 245, 245));
        QCOMPARE(Form->ProjectName->text(), QStringLiteral("Project1"));
        QVERIFY(Form->ProjectFolder->text().endsWith(QStringLiteral("/Vantor Web Audio")));
        // The preview browser is made when first needed, not at start.
        QVERIFY(!Form->HasFullPreviewBrowser());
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
        QCOMPARE(VisibleStepPanels(),
                 QStringList({QStringLiteral("SelectDevicePanel"), QStringLiteral("Step1_SoundInput")}));
        QVERIFY(!Form->BackButton->isVisible());
        QVERIFY(Form->NextButton->isVisible());
        QVERIFY(Form->NextButton->isEnabled());
        QCOMPARE(Form->NextButton->text(), QStringLiteral("Next >"));
        QVERIFY(Form->CancelButton->isVisible());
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
        QCOMPARE(Form->BackButton->isVisible(), backVisible);
        QCOMPARE(Form->NextButton->isVisible(), nextVisible);
        QCOMPARE(Form->NextButton->text(), nextCaption);

        // Back returns one step at a time, down to step 1 where Back hides.
        for (int s = step - 1; s >= 1; --s) {
            QTest::mouseClick(Form->BackButton, Qt::LeftButton);
            QCOMPARE(Form->CurrentStep(), s);
            QCOMPARE(Form->NextButton->text(),
                     s == 6 ? QStringLiteral("Save All >") : QStringLiteral("Next >"));
        }
        QVERIFY(!Form->BackButton->isVisible());
        QVERIFY(Form->NextButton->isVisible());
    }

    void startOverKeepsChoices()
    {
        Form->ProjectName->setText(QStringLiteral("Promo"));
        GoTo(7);
        Form->Memo1->setPlainText(QStringLiteral("<script src=\"x.js\"></script>"));
        QTest::mouseClick(Form->StartNew, Qt::LeftButton);
        QCOMPARE(Form->CurrentStep(), 1);
        QCOMPARE(VisibleStepPanels(),
                 QStringList({QStringLiteral("SelectDevicePanel"), QStringLiteral("Step1_SoundInput")}));
        QVERIFY(!Form->BackButton->isVisible());
        QVERIFY(Form->NextButton->isVisible());
        QCOMPARE(Form->ProjectName->text(), QStringLiteral("Promo"));
    }

    // Showing the step already shown leaves the panels alone and runs the
    // entry actions again.
    void showCurrentStepRunsEntryActionsOnly()
    {
        GoTo(2);
        Form->PanelForLoopAudio->hide();
        Form->NextButton->setText(QStringLiteral("changed"));
        Form->NextButton->setEnabled(false);
        Form->ShowStep(2);
        QVERIFY(!Form->PanelForLoopAudio->isVisibleTo(Form.get()));
        QCOMPARE(Form->NextButton->text(), QStringLiteral("Next >"));
        QVERIFY(Form->NextButton->isEnabled());
        QCOMPARE(Form->CurrentStep(), 2);
    }

    // Only the window's direct children are switched, and only by their tag.
    void onlyDirectChildrenSwitchedByTag()
    {
        auto *untagged = new QLabel(QStringLiteral("always"), Form.get());
        auto *directTagged = new QLabel(QStringLiteral("step 3"), Form.get());
        SetTag(directTagged, 3);
        auto *inner = new QLabel(QStringLiteral("inner"), Form->PanelForLoopAudio);
        SetTag(inner, 5);
        inner->hide();
        auto *innerShown = new QLabel(QStringLiteral("inner shown"), Form->Step3_Panel);
        SetTag(innerShown, 2);
        untagged->show();

        for (int step = 2; step <= 7; ++step) {
            QTest::mouseClick(Form->NextButton, Qt::LeftButton);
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
        const QString tag = QStringLiteral("<script type=\"text/javascript\" "
                                           "src=\"Project1/VantorWebAudio.js\"></script>\nsecond line");
        Form->Memo1->setPlainText(tag);
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(Form->CopyTextButton, Qt::LeftButton);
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
        page.write("<html><body><script>document.title = 'made by ' + injected;</script></body></html>");
        page.close();

        GoTo(5);
        TPreviewBrowser *browser = Form->FullPreviewBrowser();
        QVERIFY(browser);
        QCOMPARE(browser, Form->FullPreviewBrowser());
        QCOMPARE(browser->parentWidget(), Form->Step3_Panel);
        QCOMPARE(browser->geometry(), QRect(16, 40, 537, 345));

        bool loaded = false;
        browser->SetLoadFinishedHandler([&](bool ok) { loaded = ok; });
        browser->AddPageScript(QStringLiteral("test"), QStringLiteral("var injected = 'script';"));
        browser->Navigate(QUrl::fromLocalFile(page.fileName()));
        QTRY_VERIFY_WITH_TIMEOUT(loaded, 30000);
        QVariant title;
        browser->RunJavaScript(QStringLiteral("document.title"), [&](const QVariant &v) { title = v; });
        QTRY_COMPARE_WITH_TIMEOUT(title.toString(), QStringLiteral("made by script"), 10000);
    }

    // An exception that escapes a handler is shown in a message box titled
    // with the application title, and the window stays usable.
    void escapedErrorIsShownAndProgramRunsOn()
    {
        auto *failing = new QPushButton(QStringLiteral("fail"), Form.get());
        failing->setGeometry(10, 10, 60, 20);
        failing->show();
        connect(failing, &QPushButton::clicked, [] { throw EVwaError(QStringLiteral("Disk full")); });

        QString title, text;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            title = box->windowTitle();
            text = box->text();
            box->accept();
        });
        QTest::mouseClick(failing, Qt::LeftButton);
        QCOMPARE(title, QStringLiteral("Vantor Web Audio"));
        QCOMPARE(text, QStringLiteral("Disk full"));

        QTest::mouseClick(Form->NextButton, Qt::LeftButton);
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
