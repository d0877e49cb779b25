// Step 4 on its own: auto-play and the send-on address as they reach
// setup.xml, and the button that tries the address in the step's browser,
// which opens only web addresses and says why a page did not open.

#include "package/SetupXml.h"
#include "support/LocalWebServer.h"
#include "support/TextFiles.h"
#include "support/WizardWindow.h"
#include "wizard/steps/Application.h"
#include "wizard/steps/OptionsStep.h"
#include "wizard/steps/PreviewBrowser.h"

#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>
#include <memory>

class TestOptionsStep : public QObject
{
    Q_OBJECT

    std::unique_ptr<TStepHost> Host;
    // Made anew in init and used until cleanup drops the host. It is not deleted here directly.
    TOptionsStep *Step = nullptr;

    template <class T = QWidget> T *Control(const char *name) const
    {
        return Find<T>(&Host->Window, name);
    }

    // setup.xml's auto-play and address lines for the step's choices.
    QStringList SetupLines() const
    {
        TPlayerSettings settings;
        Step->AddSettings(settings);
        // Runs the choices through the real template, so the test sees the text that goes into the
        // package rather than the settings alone.
        const QStringList lines = SplitCrLf(FillSetupXml(settings, {}, false));
        // The elements are numbered as their lines are, counted from 0: "3.Autoplay" is at index 3
        // and "15.URL" at 15. A missing line gives an empty string from value(), so the comparison
        // fails instead of the program.
        return {lines.value(3), lines.value(15)};
    }

    QString PageText() const
    {
        // Shared with the callback, which can come after the wait below has given up. A plain
        // local variable would be gone by then.
        auto answer = std::make_shared<QVariant>();
        // The answer is the title, a bar and the visible text, such as "Register|..." for a page
        // titled Register. A page without a body gives an empty second part.
        Step->CheckJumpURLBrowser()->RunJavaScript(
            QStringLiteral("document.title + '|' + (document.body ? document.body.innerText : '')"),
            [answer](const QVariant &value) { *answer = value; });
        (void)QTest::qWaitFor([&] { return answer->isValid(); }, 30000);
        // After a wait without an answer the variant is still invalid and becomes an empty string.
        // Callers that keep asking simply try again.
        return answer->toString();
    }

    // The box has to be ticked before the button is pressed, as with the box off the browser is
    // asked for an empty page.
    void Verify(const QString &address)
    {
        Control<QCheckBox>("UseJumpURL")->setChecked(true);
        Control<QLineEdit>("JumpURLEdit")->setText(address);
        QTest::mouseClick(Control<QPushButton>("CheckPage"), Qt::LeftButton);
    }

  private slots:
    void init()
    {
        Host = std::make_unique<TStepHost>();
        Step = new TOptionsStep(Host->Context);
        Host->Window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Host->Window));
    }
    void cleanup() { Host.reset(); }

    void startState()
    {
        QCOMPARE(
            WithoutAccessKey(Control<QCheckBox>("AutoPlay")->text()),
            QStringLiteral("Check this box to start the vantor web audio player automatically"));
        QCOMPARE(
            WithoutAccessKey(Control<QCheckBox>("UseJumpURL")->text()),
            QStringLiteral("Check this box to send your prospect to a URL at the end of audio"));
        QCOMPARE(WithoutAccessKey(Control<QPushButton>("CheckPage")->text()),
                 QStringLiteral("Click To Verify The Auto-Send URL"));
        QVERIFY(!Control<QCheckBox>("AutoPlay")->isChecked());
        QVERIFY(!Control<QCheckBox>("UseJumpURL")->isChecked());
        QCOMPARE(Control<QLineEdit>("JumpURLEdit")->text(), QStringLiteral("http://"));
        QVERIFY(!Control<QLineEdit>("JumpURLEdit")->isEnabled());
        // Nothing to check without an address.
        QVERIFY(!Control<QPushButton>("CheckPage")->isEnabled());
        // The browser gives the transcript box the top of its place.
        QCOMPARE(Control<QFrame>("Panel1")->geometry(), QRect(16, 252, 537, 133));
        QCOMPARE(WithoutAccessKey(Control<QLabel>("TranscriptLabel")->text()),
                 QStringLiteral("What your message says (for visitors who cannot hear it):"));
        QVERIFY(Control<QPlainTextEdit>("TranscriptEdit")->toPlainText().isEmpty());
        QVERIFY(!Control<QLabel>("TranscriptNote")->isVisible());
        // The browser is made when first needed; till then its box says
        // what it is for.
        QVERIFY(!Host->Window.findChild<QWidget *>(QStringLiteral("CheckJumpURLBrowser")));
        auto *hint = Control<QLabel>("BrowserHint");
        QVERIFY(hint->isVisible());
        QCOMPARE(hint->text(), QStringLiteral("The page at the address above opens here when you "
                                              "click \"Click To Verify The Auto-Send URL\"."));
        Step->CheckJumpURLBrowser();
        QVERIFY(!hint->isVisible());
    }

    // The transcript as typed reaches the package tidied (line ends made
    // LF, blank space around it gone); blank space alone is no transcript,
    // and the reminder comes once, only without one.
    void transcriptReachesThePackage()
    {
        auto *edit = Control<QPlainTextEdit>("TranscriptEdit");
        // Collects the settings afresh at each call, so each check sees the text as it is at that
        // moment.
        const auto transcript = [this] {
            TPlayerSettings settings;
            Step->AddSettings(settings);
            return settings.Transcript;
        };
        edit->setPlainText(QStringLiteral(" \n\t "));
        // QCOMPARE treats a null and an empty string as equal, so either will do for "no
        // transcript".
        QCOMPARE(transcript(), QString());
        // The call does more than answer: it also shows the note. It says yes once, so a second
        // press of Next is not held up.
        QVERIFY(Step->RemindsBeforeNext());
        QVERIFY(Control<QLabel>("TranscriptNote")->isVisible());
        QVERIFY(!Step->RemindsBeforeNext());
        // The outer line ends and spaces go, and the two CR LF pairs inside become two LFs, so the
        // blank line between the sentences stays.
        edit->setPlainText(QStringLiteral("\n  Welcome to our shop.\r\n\r\nAsk for Anna.  \n"));
        QVERIFY(!Control<QLabel>("TranscriptNote")->isVisible()); // typing puts the note away
        QCOMPARE(transcript(), QStringLiteral("Welcome to our shop.\n\nAsk for Anna."));
    }

    void noReminderWithATranscript()
    {
        // Needs a step that has not reminded yet, or the answer would be no for the wrong reason.
        // init provides one.
        Control<QPlainTextEdit>("TranscriptEdit")->setPlainText(QStringLiteral("Hello."));
        QVERIFY(!Step->RemindsBeforeNext());
        QVERIFY(!Control<QLabel>("TranscriptNote")->isVisible());
    }

    // What the two boxes and the edit hand to setup.xml.
    void valuesReachTheConfiguration_data()
    {
        QTest::addColumn<bool>("autoPlay");
        QTest::addColumn<bool>("jump");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("jumpAfter"); // the box switched again after typing
        QTest::addColumn<QString>("autoPlayLine");
        QTest::addColumn<QString>("urlLine");
        QTest::newRow("jump off") << false << false << "" << false << "<3.Autoplay param=\"0\"/>"
                                  << "<15.URL param=\"\"/>";
        QTest::newRow("jump on, http://")
            << false << true << "" << true << "<3.Autoplay param=\"0\"/>"
            << "<15.URL param=\"http://\"/>";
        // Unticking takes the address out of setup.xml, while the edit keeps it for later.
        QTest::newRow("typed, then off")
            << false << true << "https://example.com/thanks" << false << "<3.Autoplay param=\"0\"/>"
            << "<15.URL param=\"\"/>";
        QTest::newRow("typed, off and on again")
            << false << true << "https://example.com/thanks" << true << "<3.Autoplay param=\"0\"/>"
            << "<15.URL param=\"https://example.com/thanks\"/>";
        QTest::newRow("auto-play alone")
            << true << false << "" << false << "<3.Autoplay param=\"1\"/>"
            << "<15.URL param=\"\"/>";
    }
    void valuesReachTheConfiguration()
    {
        QFETCH(bool, autoPlay);
        QFETCH(bool, jump);
        QFETCH(QString, typed);
        QFETCH(bool, jumpAfter);
        if (autoPlay)
            QTest::mouseClick(Control<QCheckBox>("AutoPlay"), Qt::LeftButton);
        if (jump) {
            QTest::mouseClick(Control<QCheckBox>("UseJumpURL"), Qt::LeftButton);
            QVERIFY(Control<QLineEdit>("JumpURLEdit")->isEnabled());
            if (!typed.isEmpty())
                Control<QLineEdit>("JumpURLEdit")->setText(typed);
            if (!jumpAfter) {
                QTest::mouseClick(Control<QCheckBox>("UseJumpURL"), Qt::LeftButton);
                // The edit keeps the text while disabled.
                QVERIFY(!Control<QLineEdit>("JumpURLEdit")->isEnabled());
                QCOMPARE(Control<QLineEdit>("JumpURLEdit")->text(),
                         typed.isEmpty() ? QStringLiteral("http://") : typed);
            } else if (!typed.isEmpty()) {
                // Off and on again: two clicks end with the box ticked, and the text must have
                // survived the time in between.
                QTest::mouseClick(Control<QCheckBox>("UseJumpURL"), Qt::LeftButton);
                QTest::mouseClick(Control<QCheckBox>("UseJumpURL"), Qt::LeftButton);
            }
        }
        QFETCH(QString, autoPlayLine);
        QFETCH(QString, urlLine);
        // Both lines are compared together, so a choice that changes the other one's line is
        // noticed too.
        QCOMPARE(SetupLines(), QStringList({autoPlayLine, urlLine}));
    }

    // The address as typed is opened in the step's browser.
    void verifyOpensTheAddress()
    {
        TLocalWebServer server;
        // The query is part of the address, so this also shows that nothing after the question
        // mark is lost on the way.
        Verify(server.Address(QStringLiteral("/thanks.html?from=wizard")));
        TPreviewBrowser *browser = Step->CheckJumpURLBrowser();
        QCOMPARE(browser->parentWidget(), Control<QFrame>("Panel1"));
        // The browser leaves 2 pixels free on each side of the 537 by 133 frame: 537 - 4 = 533 and
        // 133 - 4 = 129.
        QCOMPARE(browser->geometry(), QRect(2, 2, 533, 129));
        QTRY_VERIFY_WITH_TIMEOUT(server.WasRequested(QStringLiteral("/thanks.html?from=wizard")),
                                 30000);
        // The request alone only shows that the browser asked for the page. The title shows that
        // the page also arrived and is displayed.
        QTRY_VERIFY_WITH_TIMEOUT(PageText().startsWith(QStringLiteral("Register|")), 30000);
    }

    // A page that does not open says why in the browser's area.
    void refusedAddressSaysWhy()
    {
        QTcpServer closed;
        // Port 0 lets the system pick a free port. Once the server is closed again, a connection
        // to that port is refused at once instead of running into a timeout.
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const quint16 port = closed.serverPort();
        closed.close(); // nothing listens there now
        const QString address = QStringLiteral("http://127.0.0.1:%1/").arg(port);
        Verify(address);
        QString text;
        // The text is assigned inside the condition, so the failure message holds what was read
        // last.
        QTRY_VERIFY2_WITH_TIMEOUT(
            (text = PageText()).contains(QStringLiteral("could not be opened")), qPrintable(text),
            30000);
        // The message has to name the address that failed, not just say that something did.
        QVERIFY2(text.contains(address), qPrintable(text));
        // The engine's reason, not a blank area.
        QVERIFY2(text.contains(QStringLiteral("refused"), Qt::CaseInsensitive), qPrintable(text));
        // VWA_SCREENSHOT_DIR=folder keeps a picture of the step with the message.
        if (const QString folder = qEnvironmentVariable("VWA_SCREENSHOT_DIR"); !folder.isEmpty()) {
            QDir().mkpath(folder);
            // Gives the browser a moment to paint, as the text can be read before it is drawn.
            QTest::qWait(300);
            Control("AutoPlayJumpURLPanel")
                ->grab()
                .save(folder + QStringLiteral("/options-step.png"));
        }
    }

    // Only http and https addresses are opened; anything else is not
    // navigated to, and the browser says why.
    void onlyWebAddressesAreOpened_data()
    {
        // The message expected depends on what is wrong: a scheme that is not allowed is named,
        // while a text with no scheme or no host is called no web address.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("says");
        QTest::newRow("file") << "file:///etc/hostname"
                              << "\"file:\" addresses cannot be used";
        // If this ran, it would change the page's title to "ran", which the test looks for at the
        // start of PageText.
        QTest::newRow("script") << "javascript:document.title='ran'"
                                << "\"javascript:\" addresses cannot be used";
        QTest::newRow("no scheme") << "www.example.com"
                                   << "is not a web address";
        QTest::newRow("bare") << "http://"
                              << "is not a web address";
    }
    void onlyWebAddressesAreOpened()
    {
        QFETCH(QString, typed);
        QFETCH(QString, says);
        Verify(typed);
        QString text;
        QTRY_VERIFY2_WITH_TIMEOUT((text = PageText()).contains(says), qPrintable(text), 30000);
        QVERIFY(!text.startsWith(QStringLiteral("ran")));
        // The message alone does not prove that the browser stayed away from the file, so its
        // current address is checked as well.
        QVERIFY(Step->CheckJumpURLBrowser()->CurrentUrl().scheme() != QLatin1String("file"));
    }

    // Visitors are sent to web pages only: while the box is ticked and the
    // address has another scheme, a red line says so and Next is held.
    void addressesThatAreNoWebPagesHoldNext_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("warning"); // empty: none, and Next may be pressed
        QTest::newRow("web page") << "https://example.com/thanks" << true << "";
        QTest::newRow("relative") << "thanks.html" << true << "";
        QTest::newRow("script")
            << "javascript:alert(1)" << true
            << "\"javascript:\" addresses cannot be used. Visitors can only be sent to web "
               "pages: http://, https:// or an address relative to the page.";
        // The space in front and the capitals must not hide the scheme. The warning shows it
        // trimmed and in lower case.
        QTest::newRow("script, disguised") << " JavaScript:alert(1)" << true
                                           << "\"javascript:\" addresses cannot be used. "
                                              "Visitors can only be sent to web pages: "
                                              "http://, https:// or an address relative to "
                                              "the page.";
        QTest::newRow("data") << "data:text/html,hi" << true
                              << "\"data:\" addresses cannot be used. Visitors can only be sent "
                                 "to web pages: http://, https:// or an address relative to the "
                                 "page.";
        // With the box off the address is not used, so it neither shows the warning nor holds
        // Next.
        QTest::newRow("script, box off") << "javascript:alert(1)" << false << "";
    }
    void addressesThatAreNoWebPagesHoldNext()
    {
        QFETCH(QString, typed);
        QFETCH(bool, ticked);
        QFETCH(QString, warning);
        // Set up before the first change, because a spy records only signals sent after it was
        // made.
        QSignalSpy navigation(Step, &TWizardStep::NavigationChanged);
        Control<QCheckBox>("UseJumpURL")->setChecked(true);
        Control<QLineEdit>("JumpURLEdit")->setText(typed);
        // The box gets its final state last, so the row with the box off also shows that unticking
        // takes the warning away.
        Control<QCheckBox>("UseJumpURL")->setChecked(ticked);
        // The signal tells the wizard to look at its buttons again. One is enough, and how many
        // come is left open.
        QVERIFY(!navigation.isEmpty());
        auto *label = Control<QLabel>("JumpURLWarning");
        QCOMPARE(label->isVisible(), !warning.isEmpty());
        if (!warning.isEmpty())
            QCOMPARE(label->text(), warning);
        // VWA_SCREENSHOT_DIR=folder keeps a picture of the step with the line.
        if (const QString folder = qEnvironmentVariable("VWA_SCREENSHOT_DIR");
            !folder.isEmpty() && QByteArray(QTest::currentDataTag()) == "script") {
            QDir().mkpath(folder);
            Control("AutoPlayJumpURLPanel")
                ->grab()
                .save(folder + QStringLiteral("/options-step-script-address.png"));
        }
        TStepFacts facts;
        Step->AddFacts(facts);
        // 4 is this step's number. Next has to be held exactly when there is a warning to explain
        // it.
        QCOMPARE(MayGoNext(4, facts), warning.isEmpty());
        // A wrong address must not trap the user on the step, so Back stays possible in each row.
        QVERIFY(MayGoBack(4, facts));

        // Mending the address lets the user on.
        Control<QCheckBox>("UseJumpURL")->setChecked(true);
        // The text is changed with the box ticked, so the warning has to go because of the new
        // address alone.
        Control<QLineEdit>("JumpURLEdit")->setText(QStringLiteral("https://example.com/"));
        QVERIFY(!label->isVisible());
        // The same facts are filled in again, so AddFacts has to overwrite the earlier refusal and
        // not just add to it.
        Step->AddFacts(facts);
        QVERIFY(MayGoNext(4, facts));
    }

    // The check is offered exactly while the box asks for an address; with
    // the box off the browser is asked for an empty page.
    void verifyWithTheBoxOffShowsNothing()
    {
        auto *check = Control<QPushButton>("CheckPage");
        auto *box = Control<QCheckBox>("UseJumpURL");
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(check->isEnabled());
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(!check->isEnabled());
        Control<QLineEdit>("JumpURLEdit")->setText(QStringLiteral("http://127.0.0.1:9/"));
        QTest::mouseClick(check, Qt::LeftButton); // disabled: nothing
        QVERIFY(!Host->Window.findChild<QWidget *>(QStringLiteral("CheckJumpURLBrowser")));
        Step->CheckPageClick();
        QTRY_COMPARE_WITH_TIMEOUT(Step->CheckJumpURLBrowser()->CurrentUrl(),
                                  QUrl(QStringLiteral("about:blank")), 30000);
    }
};

// Written out instead of QTEST_MAIN so that the tests run under the program's own application
// class.
int main(int argc, char **argv)
{
    // Has to exist before any widget is made and outlive them all, so it comes before the test
    // object.
    TApplication app(argc, argv);
    TestOptionsStep test;
    // The result is the number of failed tests, so the process ends with 0 only if all of them
    // passed.
    return QTest::qExec(&test, argc, argv);
}
#include "test_options_step.moc"
