// Step 7's publish dialog: its access keys and Tab order in each language,
// and, against the publish tests' servers (tests/publish/servers.sh), a
// publish over each protocol with the questions a new server brings, the
// site kept for the next time, a wrong password and Cancel.

#include "common/ProgramLanguage.h"
#include "publish/PublishServers.h"
#include "publish/PublishSite.h"
#include "publish/Publisher.h"
#include "wizard/steps/Application.h"
#include "wizard/steps/PublishDialog.h"

#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

// Qt Test runs the private slots in turn. The tests work the dialog through its child controls,
// found by object name, and answer its prompts by replacing its AnswerQuestion and AnswerPassword
// handlers, so no prompt waits for a person.
class TestPublishDialog : public QObject
{
    Q_OBJECT

    QTemporaryDir Home;
    // Loaded by the two tests that publish and not in initTestCase, so the access key test runs
    // without the servers.
    TPublishServers Servers;

    // Finds a control by object name and type. A missing name or a wrong type ends the program
    // with that name, so callers use the result without a null check. The default type serves
    // where a plain widget is enough, as for focus or a label's buddy.
    template <class T = QWidget> static T *Control(TPublishDialog &dialog, const char *name)
    {
        T *control = dialog.findChild<T *>(QLatin1String(name));
        if (!control)
            qFatal("no control %s", name);
        return control;
    }

    // The fields as the owner fills them for a new site on that server.
    void FillIn(TPublishDialog &dialog, const TPublishSite &site, const QString &password)
    {
        auto *list = Control<QComboBox>(dialog, "SiteList");
        // The last entry of the list is the one for a new site. It is chosen before the fields are
        // filled, because choosing an entry loads that entry's values into them.
        list->setCurrentIndex(list->count() - 1);
        Control<QLineEdit>(dialog, "SiteName")->setText(site.Name);
        // The row in the Protocol box: SFTP 0, FTPS 1, FTP 2, and 3 for what is left, which is
        // WebDAV. A change in the order of the box's rows has to be made here too.
        const int protocol = site.Protocol == TPublishProtocol::Sftp   ? 0
                             : site.Protocol == TPublishProtocol::Ftps ? 1
                             : site.Protocol == TPublishProtocol::Ftp  ? 2
                                                                       : 3;
        Control<QComboBox>(dialog, "Protocol")->setCurrentIndex(protocol);
        Control<QLineEdit>(dialog, "Host")->setText(site.Host);
        // Set after the protocol, so the site's own port stands whatever the change of protocol
        // did to this box.
        Control<QSpinBox>(dialog, "Port")->setValue(site.Port);
        Control<QLineEdit>(dialog, "User")->setText(site.User);
        // The password is an argument apart from the site, which lets a test join a valid site to
        // a wrong password.
        Control<QLineEdit>(dialog, "Password")->setText(password);
        Control<QLineEdit>(dialog, "Folder")->setText(site.RemoteFolder);
        Control<QLineEdit>(dialog, "WebAddress")->setText(site.WebAddress);
    }

    // Presses the button and waits for the work to end; whether it succeeded.
    static bool Press(TPublishDialog &dialog, const char *button)
    {
        // The spy has to exist before the click. Its wait() counts the signals that arrive while
        // it is waiting, so the dialog must report the end of its work after click() has returned,
        // from the event loop.
        QSignalSpy finished(&dialog, &TPublishDialog::WorkFinished);
        Control<QPushButton>(dialog, button)->click();
        // Two minutes at most. After that the process ends, since a test cannot go on sensibly
        // with a dialog still at work.
        if (!finished.wait(120000))
            qFatal("the work did not end");
        // The first argument of the first WorkFinished signal: true when the work succeeded.
        return finished.first().first().toBool();
    }

    static QString Report(TPublishDialog &dialog)
    {
        return Control<QPlainTextEdit>(dialog, "Report")->toPlainText();
    }

  private slots:
    void initTestCase()
    {
        QVERIFY(Home.isValid());
        // The environment is changed before the first dialog or site store is made, so the sites
        // these tests keep go into the temporary folder and not among the user's own.
        qputenv("HOME", Home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", Home.filePath(QStringLiteral("config")).toUtf8());
        // With no session bus address the run is meant to have no keyring, which the "No keyring"
        // note checked further down depends on.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }

    // Every label and button has an access key of its own, and Tab goes
    // through the fields and buttons as they are read.
    void accessKeysAreUniqueAndTabGoesInReadingOrder()
    {
        TPublishDialog dialog(Home.filePath(QStringLiteral("Promo")), QString());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Maps each key to the text that took it first, so a clash can be reported with both
        // texts.
        QHash<QKeySequence, QString> taken;
        QStringList problems;
        const auto claim = [&](const QString &text) {
            // "&Host" gives Alt+H, while a text without a marked letter gives an empty sequence.
            // Problems are gathered and not failed at once, so one run lists all the clashes of a
            // language.
            const QKeySequence key = QKeySequence::mnemonic(text);
            if (key.isEmpty()) {
                problems << QStringLiteral("no access key: ") + text;
                return;
            }
            if (taken.contains(key))
                problems << QStringLiteral("%1 and %2 share %3")
                                .arg(taken.value(key), text, key.toString());
            // After a clash this replaces the earlier text, so a third text with the same key is
            // reported together with the second.
            taken.insert(key, text);
        };
        // A label's access key works through its buddy, so labels without one are left out. A
        // buddy label without a marked letter is passed over here too; the loop over the field
        // names below catches it if it belongs to an input field.
        for (QLabel *label : dialog.findChildren<QLabel *>())
            if (label->buddy() && label->text().contains(QLatin1Char('&')))
                claim(label->text());
        // Buttons get no such exception: each one found must have a key.
        for (QPushButton *button : dialog.findChildren<QPushButton *>())
            claim(button->text());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        // The labels without an access key are none that the owner types into.
        for (const char *field : {"SiteList", "SiteName", "Protocol", "Host", "Port", "User",
                                  "Password", "Folder", "WebAddress", "Tag"}) {
            // Set once some label has this very control as its buddy and carries an access key.
            // The failure message is the field's name.
            bool labelled = false;
            for (QLabel *label : dialog.findChildren<QLabel *>())
                labelled = labelled || (label->buddy() == Control(dialog, field) &&
                                        !QKeySequence::mnemonic(label->text()).isEmpty());
            QVERIFY2(labelled, field);
        }

        // Tab passes over disabled controls. These four are enabled by hand so that they take
        // their place in the order whatever state a fresh dialog gives them.
        Control<QPushButton>(dialog, "CopyTag")->setEnabled(true);
        Control<QPushButton>(dialog, "OpenPage")->setEnabled(true);
        Control<QPushButton>(dialog, "CancelButton")->setEnabled(true);
        Control<QPushButton>(dialog, "RemoveSite")->setEnabled(true);
        Control(dialog, "SiteList")->setFocus();
        QStringList order;
        // One round for each of the 18 names expected below. The name is noted before Tab is
        // pressed, so the first is SiteList and the place the last Tab leads to is not checked.
        for (int i = 0; i < 18; ++i) {
            order << QApplication::focusWidget()->objectName();
            // Sent to whichever control has the focus. Report must pass Tab on and not take it as
            // text, or Tag could not follow it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(order, QStringList({"SiteList", "RemoveSite", "SiteName", "Protocol", "Host",
                                     "Port", "User", "Password", "Folder", "WebAddress",
                                     "TestConnection", "PublishButton", "CancelButton",
                                     "CloseButton", "Report", "Tag", "CopyTag", "OpenPage"}));
    }

    void publishesOverEachProtocol_data()
    {
        // The protocol travels as an int and is cast back in the test. The second column is a part
        // of the expected question, since the full text may also name the server.
        QTest::addColumn<int>("protocol");
        QTest::addColumn<QString>("asked"); // what the first publish asks about
        QTest::newRow("SFTP") << int(TPublishProtocol::Sftp) << "does not know the server";
        QTest::newRow("FTPS") << int(TPublishProtocol::Ftps) << "no authority vouches for";
        QTest::newRow("FTP") << int(TPublishProtocol::Ftp) << "Plain FTP sends your password";
        QTest::newRow("WebDAV") << int(TPublishProtocol::WebDav) << "no authority vouches for";
    }

    // The questions answered, the package goes up whole, the live player is
    // looked at and its tag shown; the site is kept, and the next publish
    // from it asks nothing and sends nothing.
    void publishesOverEachProtocol()
    {
        QFETCH(int, protocol);
        QFETCH(QString, asked);
        Servers = LoadPublishServers();
        QVERIFY2(Servers.Valid, "the publish servers are not running");
        // Serves as both the folder on the server and the name of the site, so a row cannot meet
        // the files or the kept site of another row.
        const QString name = QStringLiteral("dialog-%1").arg(protocol);
        Servers.MakeFolder(name);
        QTemporaryDir local;
        QVERIFY(MakePackage(local.path(), QStringLiteral("Promo"), QStringLiteral("#C7DDF2")));
        TPublishSite site = Servers.Site(TPublishProtocol(protocol), name);
        site.AcceptedCertificate.clear();

        TPublishDialog dialog(local.filePath(QStringLiteral("Promo")), QString());
        // Shared by both dialogs below, so its size counts the questions of the two publishes
        // together.
        QStringList questions;
        dialog.AnswerQuestion = [&](const QString &question) {
            questions << question;
            return true;
        };
        dialog.AnswerPassword = [](const QString &) { return QString(); };
        FillIn(dialog, site, Servers.Password());
        QVERIFY2(Press(dialog, "PublishButton"), qPrintable(Report(dialog)));
        QCOMPARE(questions.size(), 1);
        QVERIFY2(questions.first().contains(asked), qPrintable(questions.first()));
        QVERIFY2(Report(dialog).contains(QLatin1String("the player went in place whole")),
                 qPrintable(Report(dialog)));
        QVERIFY2(Report(dialog).contains(QLatin1String("Good: The player at ")),
                 qPrintable(Report(dialog)));
        // The package's path follows %1 directly, so the normalized address has to end in a slash.
        QCOMPARE(Control<QLineEdit>(dialog, "Tag")->text(),
                 QStringLiteral("<script language='JavaScript' src='%1Promo/VantorWebAudio.js' "
                                "type='text/javascript'></script>")
                     .arg(NormalizedWebAddress(site.WebAddress)));
        QVERIFY(Control<QPushButton>(dialog, "CopyTag")->isEnabled());
        // Compares the server's folder on disk with the local package, not what the dialog
        // reported about it.
        QCOMPARE(
            PublishedSnapshot(Servers.Www() + QLatin1Char('/') + name, QStringLiteral("Promo")),
            LocalSnapshot(local.path(), QStringLiteral("Promo")));

        // Kept: chosen again, the site asks nothing more.
        TPublishSite kept;
        // Looked up through a new store object, so the site must have been stored and not just
        // held by the dialog.
        QVERIFY(TSiteStore().Find(name, kept));
        QCOMPARE(kept.Host, site.Host);
        TPublishDialog again(local.filePath(QStringLiteral("Promo")), QString());
        again.AnswerQuestion = dialog.AnswerQuestion;
        auto *list = Control<QComboBox>(again, "SiteList");
        // findText gives -1 for a site that is not listed. No site would then be chosen, and the
        // check of Host below fails.
        list->setCurrentIndex(list->findText(name));
        QCOMPARE(Control<QLineEdit>(again, "Host")->text(), site.Host);
        // No keyring here: the password typed is remembered for the run.
        QCOMPARE(Control<QLineEdit>(again, "Password")->text(), Servers.Password());
        QVERIFY2(
            Control<QLabel>(again, "PasswordNote")->text().contains(QLatin1String("No keyring")),
            qPrintable(Control<QLabel>(again, "PasswordNote")->text()));
        QVERIFY2(Press(again, "PublishButton"), qPrintable(Report(again)));
        // Still 1: the answer given in the first publish was kept with the site, so the second
        // added no question.
        QCOMPARE(questions.size(), 1);
        QVERIFY2(Report(again).contains(QLatin1String("nothing needed sending")),
                 qPrintable(Report(again)));
    }

    // A wrong password is asked for again (here: not given), and Cancel
    // during the work stops it; the server keeps what it had.
    void wrongPasswordAndCancelChangeNothing()
    {
        Servers = LoadPublishServers();
        QVERIFY2(Servers.Valid, "the publish servers are not running");
        const QString name = QStringLiteral("dialog-refused");
        // The folder's path on the server's disk, used below to see whether setup.xml arrived.
        const QString served = Servers.MakeFolder(name);
        QTemporaryDir local;
        QVERIFY(MakePackage(local.path(), QStringLiteral("Promo"), QStringLiteral("#C7DDF2")));
        TPublishSite site = Servers.Site(TPublishProtocol::Ftps, name);

        TPublishDialog dialog(local.filePath(QStringLiteral("Promo")), QString());
        QStringList prompts;
        // Notes each prompt and gives no password. The single prompt expected below shows that the
        // dialog gives up then and does not ask over and over.
        dialog.AnswerPassword = [&](const QString &prompt) {
            prompts << prompt;
            return QString();
        };
        // Any question about the server is accepted, so the publish gets as far as the password.
        dialog.AnswerQuestion = [](const QString &) { return true; };
        FillIn(dialog, site, QStringLiteral("not the password"));
        QVERIFY(!Press(dialog, "PublishButton"));
        QCOMPARE(prompts.size(), 1);
        QVERIFY2(prompts.first().contains(QLatin1String("did not take the password")),
                 qPrintable(prompts.first()));
        QVERIFY2(Report(dialog).contains(QLatin1String("did not take the user name")),
                 qPrintable(Report(dialog)));
        QVERIFY2(Report(dialog).contains(QLatin1String("is as it was")),
                 qPrintable(Report(dialog)));
        QVERIFY(!TSiteStore().Find(name, site) || site.Name != name);
        QVERIFY(!QFileInfo::exists(served + QStringLiteral("/Promo/setup.xml")));

        // Cancel pressed while the certificate question is open.
        site = Servers.Site(TPublishProtocol::Ftps, name);
        site.AcceptedCertificate.clear();
        TPublishDialog cancelled(local.filePath(QStringLiteral("Promo")), QString());
        // Cancel is clicked from inside the handler, which then still answers yes. The cancel has
        // to win over that answer.
        cancelled.AnswerQuestion = [&](const QString &) {
            Control<QPushButton>(cancelled, "CancelButton")->click();
            return true;
        };
        FillIn(cancelled, site, Servers.Password());
        QVERIFY(!Press(cancelled, "PublishButton"));
        QVERIFY2(Report(cancelled).startsWith(QLatin1String("Cancelled.")),
                 qPrintable(Report(cancelled)));
        QVERIFY(!QFileInfo::exists(served + QStringLiteral("/Promo/setup.xml")));
        // After a cancel the dialog must be ready for another try.
        QVERIFY(Control<QPushButton>(cancelled, "PublishButton")->isEnabled());
    }
};

// Written out because the tests need a TApplication and a language chosen before the dialogs are
// built.
int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    // Unset or empty leaves the language as the program finds it. The language is set before the
    // translations are installed, and both come before the first dialog, whose texts are made in
    // the tests.
    if (!qEnvironmentVariableIsEmpty("VWA_TEST_LANG"))
        SetProgramLanguage(qEnvironmentVariable("VWA_TEST_LANG"));
    InstallProgramTranslations();
    TestPublishDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_publish_dialog.moc"
