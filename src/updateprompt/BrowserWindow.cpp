/*
 * Shows the register page in a web view made at the first Navigate, and a text label when the view
 * cannot be made or a load fails. Both sit in one stacked layout; Navigate, the LoadFinished
 * callback and ShowLoadProblem switch between them. An application-wide event filter, in place
 * from constructor to destructor, eats right clicks on the inactive window, while changeEvent
 * keeps the page's context menu in step with activation.
 */
#include "updateprompt/BrowserWindow.h"

#include "updateprompt/CheckerSettings.h"
#include "updateprompt/RegisterPageView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStackedLayout>
#include <QWindow>

TBrowserForm::TBrowserForm(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint)
{
    setFixedSize(783, 556);
    Stack = new QStackedLayout(this);
    Stack->setContentsMargins(0, 0, 0, 0);
    LoadProblem = new QLabel(this);
    LoadProblem->setObjectName(QStringLiteral("LoadProblem"));
    LoadProblem->setAlignment(Qt::AlignCenter);
    LoadProblem->setWordWrap(true);
    LoadProblem->setMargin(48);
    LoadProblem->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    LoadProblem->setFont(font);
    // The first widget of a stacked layout becomes current, so the empty label fills the window
    // until Navigate runs.
    Stack->addWidget(LoadProblem);
    // Installed on the application because mouse events go to the native window and to child
    // widgets, which a filter on this form would miss.
    qApp->installEventFilter(this);
    FormCreate();
}

TBrowserForm::~TBrowserForm()
{
    qApp->removeEventFilter(this);
}

void TBrowserForm::FormCreate()
{
    setWindowTitle(tr(kCheckerTitle));
    QApplication::setApplicationDisplayName(windowTitle());
}

void TBrowserForm::Navigate(const QUrl &url)
{
    Requested = url;
    // After a failed creation the pointer is still null, so the next Navigate tries again.
    if (!WebBrowser1) {
        QString problem;
        WebBrowser1 = CreateRegisterPageView(this, &problem);
        if (!WebBrowser1) {
            ShowLoadProblem(url, problem);
            return;
        }
        WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
        // Set once but serving later loads too, hence Requested rather than a captured url.
        WebBrowser1->LoadFinished = [this](bool ok, const QString &reason) {
            if (ok)
                Stack->setCurrentWidget(WebBrowser1);
            else
                ShowLoadProblem(Requested, reason);
        };
        Stack->addWidget(WebBrowser1);
        // changeEvent does nothing before the view exists, so a new view gets its menu state here.
        UpdateContextMenu();
    }
    // Switching before the load lets a failure reported during Navigate still end on the label.
    Stack->setCurrentWidget(WebBrowser1);
    WebBrowser1->Navigate(url);
}

void TBrowserForm::ShowLoadProblem(const QUrl &url, const QString &reason)
{
    // One arg call fills all four markers in a single pass, so a "%2F" in the address is not
    // mistaken for marker %2.
    LoadProblem->setText(QStringLiteral("<p style='font-size:17px'><b>%1</b></p>"
                                        "<p>%2</p><p><b>%3</b></p><p>%4</p>")
                             .arg(tr("The register page could not be shown.").toHtmlEscaped(),
                                  reason.toHtmlEscaped(), url.toDisplayString().toHtmlEscaped(),
                                  tr("Check the connection to the Internet, or open the address "
                                     "above in your web browser later.")
                                      .toHtmlEscaped()));
    Stack->setCurrentWidget(LoadProblem);
}

void TBrowserForm::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit Closed();
}

// While the window is not active its page offers no context menu, so a right
// click cannot open one even if a press were to reach the page.
void TBrowserForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange)
        UpdateContextMenu();
    QWidget::changeEvent(event);
}

void TBrowserForm::UpdateContextMenu()
{
    if (WebBrowser1)
        WebBrowser1->SetContextMenuEnabled(isActiveWindow());
}

bool TBrowserForm::eventFilter(QObject *watched, QEvent *event)
{
    try {
        if (WMMouseActivate(watched, event))
            return true;
    } catch (...) {
        // Whatever goes wrong here, the mouse event goes its normal way.
    }
    return QWidget::eventFilter(watched, event);
}

// A right-button press over the window while it is not active neither
// activates it nor reaches the page (nor its release): the page's context
// menu cannot be opened from an inactive window. Other buttons go their
// normal way.
bool TBrowserForm::WMMouseActivate(QObject *receiver, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseButtonRelease)
        return false;
    // The native window is no QWidget, so the cast below would miss it.
    bool ours = receiver == windowHandle();
    if (!ours) {
        auto *widget = qobject_cast<QWidget *>(receiver);
        ours = widget && widget->window() == this;
    }
    if (!ours)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::RightButton)
        return false;
    // Only the release after an eaten press is eaten, even if the window became active in between;
    // clearing the flag lets the next release through.
    if (type == QEvent::MouseButtonRelease) {
        const bool eat = EatingRightButton;
        EatingRightButton = false;
        return eat;
    }
    if (isActiveWindow())
        return false;
    EatingRightButton = true;
    return true;
}
