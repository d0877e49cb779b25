// VantorChecker's two windows, in process and offscreen: their layout and
// texts, the keys, the memo's focus rule, the right press on the inactive
// browser window, and the register page served by a local web server.

#include "support/LocalWebServer.h"
#include "updateprompt/BrowserWindow.h"
#include "updateprompt/CheckerSettings.h"
#include "updateprompt/Dialog.h"
#include "updateprompt/RegisterPageView.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QWindow>
#include <memory>
#include <unistd.h>

namespace
{

constexpr int kPageTimeoutMs = 60000;

// Counts the mouse presses and context-menu events a widget receives.
class TEventSpy : public QObject
{
  public:
    explicit TEventSpy(QWidget *target) { target->installEventFilter(this); }
    int Presses = 0;
    int ContextMenus = 0;

  protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            ++Presses;
        if (event->type() == QEvent::ContextMenu)
            ++ContextMenus;
        return false;
    }
};

// The program's two windows, as its start makes them.
struct TChecker {
    TChecker()
        : Browser(std::make_unique<TBrowserForm>()),
          Dialog(std::make_unique<TStartDialogForm>(Browser.get()))
    {
        QObject::connect(Browser.get(), &TBrowserForm::Closed, [this] { ++BrowserClosed; });
    }
    ~TChecker()
    {
        Dialog.reset();
        Browser.reset();
    }
    std::unique_ptr<TBrowserForm> Browser;
    std::unique_ptr<TStartDialogForm> Dialog;
    int BrowserClosed = 0;
};

// Records the outcome of every page load of the browser window.
struct TLoadRecorder {
    explicit TLoadRecorder(TRegisterPageView *view)
    {
        auto inner = view->LoadFinished;
        view->LoadFinished = [this, inner](bool ok, const QString &reason) {
            Results << ok;
            inner(ok, reason);
        };
    }
    QList<bool> Results;
};

QWidget *CurrentPane(TBrowserForm &browser)
{
    return static_cast<QStackedLayout *>(browser.layout())->currentWidget();
}

} // namespace

class TestCheckerWindows : public QObject
{
    Q_OBJECT

  private slots:
    // Each test asks for a register page of its own, so that a request a
    // browser of an earlier test sends late (its favicon, or the page of a
    // window closed at once) is never taken for this test's.
    void init()
    {
        RegisterPath = QStringLiteral("/register?visit=%1").arg(++Visits);
        RegisterPageAddress = Server.Address(RegisterPath);
    }

    void registerPageIsOnTheProductSite()
    {
        const QUrl address(QStringLiteral(VWA_REGISTER_PAGE_ADDRESS));
        QCOMPARE(address.path(), QStringLiteral("/register"));
        QCOMPARE(address.adjusted(QUrl::RemovePath), QUrl(QStringLiteral(VWA_PRODUCT_HOST)));
    }

    void windowsAtStart()
    {
        TChecker checker;
        TStartDialogForm &dialog = *checker.Dialog;
        TBrowserForm &browser = *checker.Browser;
        QVERIFY(dialog.isVisible());
        QVERIFY(!browser.isVisible());
        QCOMPARE(browser.windowTitle(), QStringLiteral("Vantor Web Audio Update"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Vantor Web Audio Update"));
        QCOMPARE(QGuiApplication::applicationDisplayName(),
                 QStringLiteral("Vantor Web Audio Update"));

        // Client areas of fixed size; the dialog centred on the screen.
        QCOMPARE(dialog.size(), QSize(578, 338));
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QCOMPARE(browser.size(), QSize(783, 556));
        QCOMPARE(browser.minimumSize(), browser.maximumSize());
        const QPoint screenCentre = dialog.screen()->availableGeometry().center();
        QVERIFY((dialog.geometry().center() - screenCentre).manhattanLength() <= 2);

        // The browser window: system menu and minimise, no maximise.
        const Qt::WindowFlags flags = browser.windowFlags();
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // Nothing of the web engine until the download is chosen.
        QVERIFY(!browser.WebBrowser1);
    }

    void dialogControls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<QString>("text");
        QTest::newRow("LeftSideImage") << "LeftSideImage" << QRect(0, 0, 130, 340) << QString();
        QTest::newRow("Memo1") << "Memo1" << QRect(152, 8, 417, 273) << QString();
        QTest::newRow("Button1") << "Button1" << QRect(176, 288, 161, 25)
                                 << "Download Latest Version";
        QTest::newRow("Button2") << "Button2" << QRect(360, 288, 161, 25)
                                 << "Continue Without Update";
        QTest::newRow("Label4") << "Label4" << QRect(200, 316, 111, 13) << "( recommended action )";
        QTest::newRow("Label5") << "Label5" << QRect(392, 316, 97, 13) << "( not recommended )";
    }

    void dialogControls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, bounds);
        QFETCH(QString, text);
        TChecker checker;
        auto *control = checker.Dialog->findChild<QWidget *>(name);
        QVERIFY(control);
        if (auto *label = qobject_cast<QLabel *>(control); label && !text.isEmpty()) {
            QCOMPARE(label->text(), text);
            // Auto-sized labels: at the laid-out place, the whole text shown.
            QCOMPARE(label->pos(), bounds.topLeft());
            QVERIFY(label->width() >= bounds.width());
            QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->text()));
            QVERIFY(label->geometry().right() < checker.Dialog->width());
            return;
        }
        QCOMPARE(control->geometry(), bounds);
        if (auto *button = qobject_cast<QPushButton *>(control)) {
            QCOMPARE(button->text(), text);
            QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(text));
        }
        if (auto *image = qobject_cast<QLabel *>(control))
            QCOMPARE(image->pixmap().size(), QSize(130, 340));
    }

    // The message byte for byte: typographic quotes, the single blanks, the
    // trailing blanks; each line shown whole on one line of the memo.
    void memoText()
    {
        TChecker checker;
        QPlainTextEdit *memo = checker.Dialog->Memo1;
        const QByteArray expected =
            "The Vantor Web Audio setup utility was unable to determine\n"
            "whether or not this is the most recent version of the software\n"
            "available.\n"
            " \n"
            "In order to ensure that you are installing the most recent version\n"
            "of the software, we highly recommend you register and download\n"
            "the most recent version before continuing installation.\n"
            " \n"
            "If you would like to register, and download the most recent version\n"
            "of the software, please click the \xE2\x80\x9C"
            "Download Latest Version\xE2\x80\x9D button \n"
            "below.\n"
            " \n"
            "If you would like to continue installation without obtaining the most \n"
            "recent version of the software, click the \xE2\x80\x9C"
            "Continue Without Update\xE2\x80\x9D \n"
            "button below.";
        QCOMPARE(memo->toPlainText().toUtf8(), expected);
        QCOMPARE(memo->blockCount(), 15);
        for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next())
            QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));

        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->frameShape(), QFrame::NoFrame);
        QCOMPARE(memo->font().family(), QStringLiteral("Arial"));
        QCOMPARE(memo->font().pixelSize(), 13);
        QCOMPARE(memo->viewport()->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(memo->palette().color(QPalette::Base), memo->palette().color(QPalette::Button));
    }

    // Enter chooses the download (Download is the default button), Esc
    // continues (the Continue button), a focused button takes Enter itself,
    // and closing the question leaves the exit code as it was.
    void keysAndButtons_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("browsing");
        QTest::newRow("Enter") << "Return" << 1 << true;
        QTest::newRow("keypad Enter") << "Enter" << 1 << true;
        QTest::newRow("Esc") << "Escape" << 0 << false;
        QTest::newRow("click Download") << "Button1" << 1 << true;
        QTest::newRow("click Continue") << "Button2" << 0 << false;
        QTest::newRow("Enter on a focused Continue") << "Button2 focused, Return" << 0 << false;
        QTest::newRow("close the dialog") << "close" << 7 << false;
    }

    void keysAndButtons()
    {
        QFETCH(QString, action);
        QFETCH(int, exitCode);
        QFETCH(bool, browsing);
        ExitCode = 7; // whatever the buttons set, they set
        TChecker checker;
        TStartDialogForm &dialog = *checker.Dialog;
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QWindow *window = dialog.windowHandle();
        if (action == "Return")
            QTest::keyClick(window, Qt::Key_Return);
        else if (action == "Enter")
            QTest::keyClick(window, Qt::Key_Enter, Qt::KeypadModifier);
        else if (action == "Escape")
            QTest::keyClick(window, Qt::Key_Escape);
        else if (action == "Button1")
            QTest::mouseClick(dialog.Button1, Qt::LeftButton);
        else if (action == "Button2")
            QTest::mouseClick(dialog.Button2, Qt::LeftButton);
        else if (action == "Button2 focused, Return") {
            dialog.Button2->setFocus(Qt::TabFocusReason);
            QTest::keyClick(window, Qt::Key_Return);
        } else if (action == "close")
            dialog.close();

        QCOMPARE(ExitCode, exitCode);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(checker.Browser->isVisible(), browsing);
        if (browsing) {
            // The program goes on until the browser window closes.
            QCOMPARE(checker.BrowserClosed, 0);
            QTRY_VERIFY_WITH_TIMEOUT(Server.WasRequested(RegisterPath), kPageTimeoutMs);
            checker.Browser->close();
            QCOMPARE(ExitCode, 1);
        }
        QCOMPARE(checker.BrowserClosed, 1);
        ExitCode = 0;
    }

    // The read-only message never keeps the keyboard focus: Tab and Shift+Tab
    // pass over it, and any other way in leaves no control focused.
    void memoNeverKeepsFocus_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("focusAfter");
        QTest::newRow("Tab from Continue wraps past the memo") << "Button2"
                                                               << "Tab"
                                                               << "Button1";
        QTest::newRow("Shift+Tab from Download passes the memo") << "Button1"
                                                                 << "Backtab"
                                                                 << "Button2";
        QTest::newRow("Tab with nothing focused") << ""
                                                  << "Tab"
                                                  << "Button1";
        QTest::newRow("click on the memo") << "Button1"
                                           << "click"
                                           << "";
        QTest::newRow("focus given to the memo") << "Button1"
                                                 << "setFocus"
                                                 << "";
    }

    void memoNeverKeepsFocus()
    {
        QFETCH(QString, from);
        QFETCH(QString, action);
        QFETCH(QString, focusAfter);
        TChecker checker;
        TStartDialogForm &dialog = *checker.Dialog;
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Whatever Qt focuses when the window becomes active, it is not the memo.
        QVERIFY(!dialog.Memo1->hasFocus());
        if (from.isEmpty())
            dialog.setFocus();
        else
            dialog.findChild<QWidget *>(from)->setFocus(Qt::OtherFocusReason);

        if (action == "Tab")
            QTest::keyClick(dialog.windowHandle(), Qt::Key_Tab);
        else if (action == "Backtab")
            QTest::keyClick(dialog.windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
        else if (action == "click")
            QTest::mouseClick(dialog.Memo1->viewport(), Qt::LeftButton, {}, QPoint(100, 40));
        else
            dialog.Memo1->setFocus(Qt::OtherFocusReason);

        QVERIFY(!dialog.Memo1->hasFocus());
        QWidget *focused = QApplication::focusWidget();
        QCOMPARE(focused ? focused->objectName() : QString(), focusAfter);
        // Enter still chooses the default button when nothing is focused.
        if (focusAfter.isEmpty()) {
            QTest::keyClick(dialog.windowHandle(), Qt::Key_Return);
            QCOMPARE(ExitCode, 1);
            checker.Browser->close();
            ExitCode = 0;
        }
    }

    void browserShowsTheRegisterPage()
    {
        TChecker checker;
        QTest::mouseClick(checker.Dialog->Button1, Qt::LeftButton);
        TBrowserForm &browser = *checker.Browser;
        QVERIFY(browser.WebBrowser1);
        TLoadRecorder loads(browser.WebBrowser1);
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        QTRY_COMPARE_WITH_TIMEOUT(loads.Results, QList<bool>{true}, kPageTimeoutMs);
        QVERIFY2(Server.WasRequested(RegisterPath), qPrintable(Server.Requested.join(' ')));
        QCOMPARE(CurrentPane(browser), browser.WebBrowser1);
        // The view fills the client area; the window is centred on the screen.
        QCOMPARE(browser.WebBrowser1->geometry(), browser.rect());
        const QPoint screenCentre = browser.screen()->availableGeometry().center();
        QVERIFY((browser.geometry().center() - screenCentre).manhattanLength() <= 2);
        QVERIFY(!browser.LoadProblem->isVisible());
        browser.close();
    }

    // No network: the window says in its area which page could not be shown
    // and why; the exit code stays 1.
    void unreachablePageIsExplained()
    {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const quint16 port = closed.serverPort();
        closed.close();
        RegisterPageAddress = QStringLiteral("http://127.0.0.1:%1/register").arg(port);

        TChecker checker;
        QTest::mouseClick(checker.Dialog->Button1, Qt::LeftButton);
        TBrowserForm &browser = *checker.Browser;
        QVERIFY(browser.WebBrowser1);
        TLoadRecorder loads(browser.WebBrowser1);
        QTRY_COMPARE_WITH_TIMEOUT(loads.Results, QList<bool>{false}, kPageTimeoutMs);
        QCOMPARE(CurrentPane(browser), browser.LoadProblem);
        QVERIFY(browser.LoadProblem->isVisible());
        const QString text = browser.LoadProblem->text();
        QVERIFY2(text.contains(RegisterPageAddress), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("ERR_CONNECTION_REFUSED")), qPrintable(text));
        browser.close();
        QCOMPARE(checker.BrowserClosed, 1);
        QCOMPARE(ExitCode, 1);
        ExitCode = 0;
    }

    // A right press on the browser window while another window is active is
    // eaten: it neither activates the window nor reaches the page, so no
    // context menu can open. A left press goes its normal way, and so does a
    // right press once the window is active.
    void rightPressOnInactiveBrowser_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("browserActive");
        QTest::addColumn<bool>("delivered");
        QTest::newRow("right, inactive") << Qt::RightButton << false << false;
        QTest::newRow("left, inactive") << Qt::LeftButton << false << true;
        QTest::newRow("right, active") << Qt::RightButton << true << true;
    }

    void rightPressOnInactiveBrowser()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, browserActive);
        QFETCH(bool, delivered);
        TChecker checker;
        QTest::mouseClick(checker.Dialog->Button1, Qt::LeftButton);
        TBrowserForm &browser = *checker.Browser;
        TLoadRecorder loads(browser.WebBrowser1);
        QTRY_COMPARE_WITH_TIMEOUT(loads.Results, QList<bool>{true}, kPageTimeoutMs);

        QWidget other;
        other.setWindowTitle(QStringLiteral("another program"));
        other.resize(200, 100);
        other.show();
        QWidget *active = browserActive ? static_cast<QWidget *>(&browser) : &other;
        active->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(active));
        QCOMPARE(browser.isActiveWindow(), browserActive);

        const QPoint where(390, 280);
        QWidget *target = browser.childAt(where);
        QVERIFY(target);
        TEventSpy spy(target);
        QTest::mousePress(browser.windowHandle(), button, {}, where);
        QTest::mouseRelease(browser.windowHandle(), button, {}, where);
        QCOMPARE(spy.Presses > 0, delivered);
        if (!delivered) {
            QCOMPARE(spy.ContextMenus, 0);
            QVERIFY(!browser.isActiveWindow());
            QVERIFY(other.isActiveWindow());
        }
        // The page offers its context menu only while the window is active.
        auto *view =
            browser.WebBrowser1->findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(view);
        QCOMPARE(view->contextMenuPolicy(),
                 browser.isActiveWindow() ? Qt::DefaultContextMenu : Qt::NoContextMenu);
        browser.close();
    }

    // As root the page is shown only with the web engine's sandbox switched
    // off on purpose; otherwise the window says why it shows nothing.
    void rootWithoutSandboxIsExplained()
    {
        if (geteuid() != 0)
            QSKIP("only the root user is refused the browser");
        const QByteArray saved = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
        TChecker checker;
        QTest::mouseClick(checker.Dialog->Button1, Qt::LeftButton);
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", saved);
        TBrowserForm &browser = *checker.Browser;
        QVERIFY(!browser.WebBrowser1);
        QVERIFY(browser.isVisible());
        QCOMPARE(CurrentPane(browser), browser.LoadProblem);
        QVERIFY(browser.LoadProblem->text().contains(RegisterPageAddress));
        QVERIFY(browser.LoadProblem->text().contains(QStringLiteral("root")));
        QVERIFY(!Server.WasRequested(RegisterPath));
        browser.close();
        QCOMPARE(ExitCode, 1);
        ExitCode = 0;
    }

  private:
    TLocalWebServer Server;
    QString RegisterPath;
    int Visits = 0;
};

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestCheckerWindows test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_checker_windows.moc"
