// Step 6 on its own: the name check with its red labels, the two places the
// files will go, Browse and Create Subfolder; in the window, Back and Next
// held by a bad name, and what a saved package carries from steps 4 and 6.

#include "package/PackageReader.h"
#include "package/WebAddress.h"
#include "recorder/SndRec.h"
#include "support/AudioFiles.h"
#include "support/LocalWebServer.h"
#include "support/ModalDialogs.h"
#include "support/TextFiles.h"
#include "support/WizardWindow.h"
#include "wizard/MainWindow.h"
#include "wizard/steps/Application.h"
#include "wizard/steps/ProjectStep.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

class TestProjectStep : public QObject
{
    Q_OBJECT

    QTemporaryDir Work;
    std::unique_ptr<TStepHost> Host;
    TProjectStep *Step = nullptr;

    template <class T = QWidget> T *Control(const char *name) const
    {
        return Find<T>(&Host->Window, name);
    }
    QLineEdit *Name() const { return Control<QLineEdit>("ProjectName"); }
    QLineEdit *Folder() const { return Control<QLineEdit>("ProjectFolder"); }
    bool RedLabelsShown() const
    {
        const bool shown = !Control("BadSymbols1")->isHidden();
        for (const char *name : {"BadSymbols1a", "BadSymbols2"})
            if (!Control(name)->isHidden() != shown)
                qFatal("the red labels disagree");
        return shown;
    }
    bool NameValid() const
    {
        TStepFacts facts;
        Step->AddFacts(facts);
        return facts.ProjectNameValid;
    }

    // Runs `answer` on the next modal window once it is up, while the
    // returned watch is kept.
    [[nodiscard]] static std::unique_ptr<QTimer> OnNextDialog(std::function<void(QWidget *)> answer)
    {
        return OnNextModal<QWidget>(std::move(answer));
    }

  private slots:
    void initTestCase()
    {
        QVERIFY(Work.isValid());
        TApplication::SetErrorSink([](const QString &message) { QFAIL(qPrintable(message)); });
    }
    void init()
    {
        Host = std::make_unique<TStepHost>();
        Step = new TProjectStep(Host->Context);
        Host->Window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Host->Window));
        Step->SetCurrent(true);
        Step->Enter();
    }
    void cleanup() { Host.reset(); }

    void startState()
    {
        QCOMPARE(Name()->text(), QStringLiteral("Project1"));
        QCOMPARE(Folder()->text(),
                 QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) +
                     QStringLiteral("/Vantor Web Audio"));
        QVERIFY(!RedLabelsShown());
        QVERIFY(NameValid());
        QCOMPARE(Control<QLabel>("BadSymbols1a")->text(), QStringLiteral("\\ / : ? * | \" < >"));
        QCOMPARE(Control<QLabel>("BadSymbols2")->text(),
                 QStringLiteral("2. Project Name cannot be blank"));
        QCOMPARE(WithoutAccessKey(Control<QPushButton>("Button1")->text()),
                 QStringLiteral("Browse..."));
        QCOMPARE(WithoutAccessKey(Control<QPushButton>("CreateSubfolder")->text()),
                 QStringLiteral("Create Subfolder..."));
    }

    // Every caption of the step shows its whole text.
    void nothingIsCutOff()
    {
        Name()->clear(); // the red labels shown too
        const QWidget *panel = Control("Step_4Panel");
        for (QWidget *control : panel->findChildren<QWidget *>()) {
            if (!qobject_cast<QLabel *>(control) && !qobject_cast<QAbstractButton *>(control))
                continue;
            if (control->objectName() == QLatin1String("SWFFileName") ||
                control->objectName() == QLatin1String("HTMLFileName") ||
                control->objectName() == QLatin1String("PackageAddress"))
                continue; // the paths are as long as the folder and address typed
            // A button's text needs its width and a little room at each
            // side; the others their whole size hint.
            const auto *button = qobject_cast<QPushButton *>(control);
            const int needed = button ? button->fontMetrics().horizontalAdvance(button->text()) + 8
                                      : control->sizeHint().width();
            QVERIFY2(control->width() >= needed, qPrintable(control->objectName()));
            QVERIFY2(control->geometry().right() < panel->width(),
                     qPrintable(QStringLiteral("%1 at %2 wide %3")
                                    .arg(control->objectName())
                                    .arg(control->x())
                                    .arg(control->width())));
        }
        if (const QString folder = qEnvironmentVariable("VWA_SCREENSHOT_DIR"); !folder.isEmpty()) {
            QDir().mkpath(folder);
            Control("Step_4Panel")->grab().save(folder + QStringLiteral("/project-step.png"));
        }
    }

    // The red labels and the leaving rule follow the name while the step is
    // shown.
    void nameCheck_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        QTest::newRow("default") << "Project1" << true;
        QTest::newRow("colon") << "my:project" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank inside") << "My Project" << true;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("slash") << "a/b" << false;
        QTest::newRow("quote") << "say \"hi\"" << false;
        QTest::newRow("apostrophe") << "Bob's" << true;
    }
    void nameCheck()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        QSignalSpy navigation(Step, &TWizardStep::NavigationChanged);
        Name()->setText(name);
        QCOMPARE(RedLabelsShown(), !valid);
        QCOMPARE(NameValid(), valid);
        if (name != QLatin1String("Project1"))
            QVERIFY(navigation.count() >= 1);
        // Putting the name right hides the labels again.
        Name()->setText(QStringLiteral("Project1"));
        QVERIFY(!RedLabelsShown());
    }

    // A change while another step is shown updates the paths only.
    void changeWhileAnotherStepIsShown()
    {
        Step->SetCurrent(false);
        QSignalSpy navigation(Step, &TWizardStep::NavigationChanged);
        Name()->setText(QStringLiteral("my:project"));
        QVERIFY(!RedLabelsShown());
        QCOMPARE(navigation.count(), 0);
        QVERIFY(Control<QLabel>("SWFFileName")->text().contains(QStringLiteral("my:project")));
        // Entering the step checks the name.
        Step->Enter();
        QVERIFY(RedLabelsShown());
    }

    void fileLocations_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("no trailing separator") << "/srv/Sites";
        QTest::newRow("trailing separator") << "/srv/Sites/";
        QTest::newRow("backslashes") << "\\srv\\Sites";
    }
    void fileLocations()
    {
        QFETCH(QString, folder);
        Folder()->setText(folder);
        Name()->setText(QStringLiteral("Promo"));
        QCOMPARE(Control<QLabel>("SWFFileName")->text(), QStringLiteral("/srv/Sites/Promo"));
        QCOMPARE(Control<QLabel>("HTMLFileName")->text(),
                 QStringLiteral("/srv/Sites/VantorWebAudio-Promo.html"));
    }

    // The web address: an http:// or https:// one is taken (http:// with a
    // warning) and tells where the package will be; any other holds Next
    // and says why. What the owner types is remembered for the next run; an
    // address a reopened package brings is shown but not remembered.
    void webAddress_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("packageAddress");
        QTest::newRow("none") << "" << true << ""
                              << "";
        QTest::newRow("https") << "https://www.myshop.com/audio" << true << ""
                               << "https://www.myshop.com/audio/Promo/";
        QTest::newRow("http") << "http://www.myshop.com/" << true << "mixed content"
                              << "http://www.myshop.com/Promo/";
        QTest::newRow("no scheme") << "www.myshop.com/audio/" << false << "starts with https://"
                                   << "";
        QTest::newRow("ftp") << "ftp://www.myshop.com/" << false << "starts with https://"
                             << "";
    }
    void webAddress()
    {
        QFETCH(QString, typed);
        QFETCH(bool, valid);
        QFETCH(QString, said);
        QFETCH(QString, packageAddress);
        Name()->setText(QStringLiteral("Promo"));
        auto *address = Control<QLineEdit>("WebAddress");
        QSignalSpy navigation(Step, &TWizardStep::NavigationChanged);
        address->selectAll();
        QTest::keyClick(address, Qt::Key_Backspace);
        QTest::keyClicks(address, typed);
        TStepFacts facts;
        Step->AddFacts(facts);
        QCOMPARE(facts.WebAddressValid, valid);
        QVERIFY(typed.isEmpty() || navigation.count() >= 1);
        const QString shown = Control<QLabel>("WebAddressProblem")->text();
        QVERIFY2(said.isEmpty() ? shown.isEmpty() : shown.contains(said), qPrintable(shown));
        const QString where = Control<QLabel>("PackageAddress")->text();
        QVERIFY2(packageAddress.isEmpty() ? where.isEmpty() : where.endsWith(packageAddress),
                 qPrintable(where));
        TPlayerSettings settings;
        Step->AddSettings(settings);
        QCOMPARE(settings.WebAddress, valid ? NormalizedWebAddress(typed) : QString());

        // The next run starts with the last address that could be taken.
        const QString remembered = valid ? NormalizedWebAddress(typed)
                                         : NormalizedWebAddress(typed.left(typed.size() - 1));
        init();
        QCOMPARE(Control<QLineEdit>("WebAddress")->text(), remembered);
    }
    void reopenedPackagesAddressIsNotRemembered()
    {
        auto *address = Control<QLineEdit>("WebAddress");
        address->selectAll();
        QTest::keyClick(address, Qt::Key_Backspace);
        QTest::keyClicks(address, QStringLiteral("https://mine.example/"));
        TSavedPackage saved;
        saved.ProjectFolder = Work.path();
        saved.Settings.ProjectName = QStringLiteral("Old");
        saved.Settings.WebAddress = QStringLiteral("https://old.example/audio/");
        Step->ShowSaved(saved);
        QCOMPARE(address->text(), QStringLiteral("https://old.example/audio/"));
        init();
        QCOMPARE(Control<QLineEdit>("WebAddress")->text(), QStringLiteral("https://mine.example/"));
    }

    // Browse starts at the folder typed when it exists, else at the
    // desktop; a chosen folder replaces the text, a cancel keeps it.
    void browseStartsWhereItShould()
    {
        const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        QDir().mkpath(desktop);
        const QString existing = Work.filePath(QStringLiteral("existing"));
        QDir().mkpath(existing + QStringLiteral("/chosen"));
        for (const auto &[typed, start] :
             {std::pair{Work.filePath(QStringLiteral("missing")), desktop},
              std::pair{existing, existing}}) {
            Folder()->setText(typed);
            QString title, shownAt;
            const auto watch = OnNextDialog([&](QWidget *modal) {
                auto *dialog = qobject_cast<QFileDialog *>(modal);
                QVERIFY(dialog);
                title = dialog->windowTitle();
                shownAt = dialog->directory().absolutePath();
                dialog->reject();
            });
            QTest::mouseClick(Control<QPushButton>("Button1"), Qt::LeftButton);
            QCOMPARE(title, QStringLiteral("Select a folder where all files will be saved to:"));
            QCOMPARE(shownAt, QDir(start).absolutePath());
            QCOMPARE(Folder()->text(), typed);
        }
        const auto watch = OnNextDialog([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            dialog->setDirectory(existing + QStringLiteral("/chosen"));
            static_cast<QDialog *>(dialog)->accept();
        });
        QTest::mouseClick(Control<QPushButton>("Button1"), Qt::LeftButton);
        QCOMPARE(Folder()->text(), existing + QStringLiteral("/chosen"));
    }

    // Create Subfolder makes the folder at once; a barred name, "." or a
    // folder that cannot be made is told and changes nothing.
    void createSubfolder_data()
    {
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("folderAfter"); // relative to the start folder; empty: unchanged
        QTest::addColumn<QString>("error");
        QTest::newRow("Audio") << "Audio"
                               << "/Audio"
                               << "";
        QTest::newRow("nested in the text") << "A/B"
                                            << ""
                                            << "Symbols \\/:?*|\"<> cannot be used in folder name";
        QTest::newRow("empty") << ""
                               << "/"
                               << "";
        QTest::newRow("dot dot") << ".."
                                 << ""
                                 << "\"..\" cannot be used as a folder name";
        QTest::newRow("too long") << QString(300, QLatin1Char('a')) << ""
                                  << "File name too long";
    }
    void createSubfolder()
    {
        QFETCH(QString, entered);
        QFETCH(QString, folderAfter);
        QFETCH(QString, error);
        const QString start = Work.filePath(QStringLiteral("Sites"));
        QDir(start).removeRecursively();
        QDir().mkpath(start);
        Folder()->setText(start);

        QString prompt, title, boxTitle, boxText;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        const auto inputWatch = OnNextDialog([&](QWidget *modal) {
            auto *input = qobject_cast<QInputDialog *>(modal);
            QVERIFY(input);
            title = input->windowTitle();
            prompt = input->labelText();
            QCOMPARE(input->textValue(), QStringLiteral("Subfolder"));
            input->setTextValue(entered);
            input->accept();
        });
        // The error box, when there is one, follows the input dialog.
        const auto boxWatch = OnNextModal<QMessageBox>([&](QMessageBox *box) {
            boxTitle = box->windowTitle();
            boxText = box->text();
            icon = box->icon();
            box->accept();
        });
        QTest::mouseClick(Control<QPushButton>("CreateSubfolder"), Qt::LeftButton);
        QCOMPARE(title, QStringLiteral("Create subfolder in selected folder"));
        QCOMPARE(prompt, QStringLiteral("Enter fodler name:"));
        if (error.isEmpty()) {
            QCOMPARE(Folder()->text(), start + folderAfter);
            QVERIFY(QFileInfo(Folder()->text()).isDir());
        } else {
            QCOMPARE(Folder()->text(), start);
            QCOMPARE(boxTitle, QStringLiteral("Error craeting subfloder"));
            QVERIFY2(boxText.contains(error), qPrintable(boxText));
            QCOMPARE(icon, QMessageBox::Critical);
            QCOMPARE(QDir(start).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
        }
    }

    // In the window: a bad name holds Back and Next on step 6, and the saved
    // package carries the options of step 4 and the name of step 6.
    void inTheWindow()
    {
        Host.reset();
        const QString voice = Work.filePath(QStringLiteral("voice.wav"));
        QVERIFY(WriteToneWav(voice, 48000, 1, 1.0));
        TMainForm form;
        Find<TSoundRecorder>(&form, "Recorder")->LoadFile(voice);
        form.show();
        auto *next = Find<QPushButton>(&form, "NextButton");
        auto *back = Find<QPushButton>(&form, "BackButton");
        while (form.CurrentStep() < 4)
            QTest::mouseClick(next, Qt::LeftButton);
        QTest::mouseClick(Find<QCheckBox>(&form, "AutoPlay"), Qt::LeftButton);
        QTest::mouseClick(Find<QCheckBox>(&form, "UseJumpURL"), Qt::LeftButton);
        TLocalWebServer thanks;
        const QString address = thanks.Address(QStringLiteral("/thanks.html?a=1&b=2"));
        Find<QLineEdit>(&form, "JumpURLEdit")->setText(address);
        while (form.CurrentStep() < 6)
            QTest::mouseClick(next, Qt::LeftButton);

        auto *name = Find<QLineEdit>(&form, "ProjectName");
        name->setText(QStringLiteral("my:project"));
        QVERIFY(!next->isEnabled());
        QVERIFY(!back->isEnabled());
        name->setText(QStringLiteral("Shop Welcome"));
        QVERIFY(next->isEnabled());
        QVERIFY(back->isEnabled());

        const QString sites = Work.filePath(QStringLiteral("Saved"));
        Find<QLineEdit>(&form, "ProjectFolder")->setText(sites);
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(form.CurrentStep(), 7);
        const QStringList setup =
            SplitCrLf(ReadFile(sites + QStringLiteral("/Shop Welcome/setup.xml")));
        QCOMPARE(setup.value(3), QStringLiteral("<3.Autoplay param=\"1\"/>"));
        QCOMPARE(setup.value(15),
                 QStringLiteral("<15.URL param=\"%1\"/>")
                     .arg(QString(address).replace(QLatin1Char('&'), QStringLiteral("&amp;"))));
        QVERIFY(QFileInfo::exists(sites + QStringLiteral("/VantorWebAudio-Shop Welcome.html")));

        // In a browser of today the saved player plays by itself and then
        // sends the visitor on to the address as typed. (The test's server
        // answers while the visit runs.)
        QProcess visit;
        visit.start(QStringLiteral("node"),
                    {QStringLiteral(VWA_SOURCE_DIR "/tests/browser/visit-package.mjs"), sites,
                     QStringLiteral("VantorWebAudio-Shop Welcome.html"), QStringLiteral("--jump")});
        QTRY_VERIFY_WITH_TIMEOUT(visit.state() == QProcess::NotRunning, 120000);
        const QJsonObject result =
            QJsonDocument::fromJson(visit.readAllStandardOutput().trimmed()).object();
        QVERIFY2(result.value(QStringLiteral("heard")).toBool(),
                 visit.readAllStandardError().constData());
        QCOMPARE(result.value(QStringLiteral("jumped")).toString(), address);
        QVERIFY2(thanks.WasRequested(QStringLiteral("/thanks.html?a=1&b=2")),
                 qPrintable(thanks.Requested.join(' ')));
    }
};

int main(int argc, char **argv)
{
    // The desktop and the previews of a home and a temporary folder of the
    // test's own.
    QTemporaryDir runtime, home;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    qputenv("HOME", QFile::encodeName(home.path()));
    // The program's settings (the remembered web address) there too.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/.config")));
    // The web views of the steps need this before the application starts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    TApplication app(argc, argv);
    TestProjectStep test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_project_step.moc"
