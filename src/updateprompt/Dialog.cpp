#include "updateprompt/Dialog.h"

#include "updateprompt/BrowserWindow.h"
#include "updateprompt/CheckerSettings.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace
{

// Places a window's client area in the middle of its screen.
void CentreOnScreen(QWidget *window)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect area(QPoint(), window->size());
        area.moveCenter(screen->availableGeometry().center());
        window->setGeometry(area);
    }
}

QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text, const QRect &bounds)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    // Auto-sized: at least the laid-out room, wider if the font needs it.
    label->setGeometry(bounds.x(), bounds.y(), qMax(bounds.width(), label->sizeHint().width()),
                       bounds.height());
    return label;
}

QPushButton *MakeButton(QWidget *parent, const char *name, const QString &text, const QRect &bounds)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(bounds);
    return button;
}

} // namespace

QStringList TStartDialogForm::MessageLines()
{
    return tr("The Vantor Web Audio setup utility was unable to determine\n"
              "whether or not this is the most recent version of the software\n"
              "available.\n"
              " \n"
              "In order to ensure that you are installing the most recent version\n"
              "of the software, we highly recommend you register and download\n"
              "the most recent version before continuing installation.\n"
              " \n"
              "If you would like to register, and download the most recent version\n"
              "of the software, please click the “Download Latest Version” button \n"
              "below.\n"
              " \n"
              "If you would like to continue installation without obtaining the most \n"
              "recent version of the software, click the “Continue Without Update” \n"
              "button below.")
        .split(QLatin1Char('\n'));
}

TStartDialogForm::TStartDialogForm(TBrowserForm *browserForm) : BrowserForm(browserForm)
{
    setFixedSize(578, 338);
    // The window's own font, as the buttons and labels were laid out for.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    setFont(font);

    LeftSideImage = new QLabel(this);
    LeftSideImage->setObjectName(QStringLiteral("LeftSideImage"));
    LeftSideImage->setPixmap(QPixmap(QStringLiteral(":/LEFT_SIDE_IMAGE")));
    LeftSideImage->setGeometry(0, 0, 130, 340);
    LeftSideImage->resize(LeftSideImage->pixmap().size());

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(152, 8, 417, 273);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    QFont memoFont(QStringLiteral("Arial"));
    memoFont.setPixelSize(13);
    Memo1->setFont(memoFont);
    QPalette memoPalette = Memo1->palette();
    memoPalette.setColor(QPalette::Base, memoPalette.color(QPalette::Button));
    Memo1->setPalette(memoPalette);
    Memo1->viewport()->setCursor(Qt::ArrowCursor);
    Memo1->document()->setDocumentMargin(0);
    Memo1->setPlainText(MessageLines().join(QLatin1Char('\n')));
    Memo1->installEventFilter(this);

    Button1 = MakeButton(this, "Button1", tr("Download Latest Version"), QRect(176, 288, 161, 25));
    Button1->setDefault(true);
    Button2 = MakeButton(this, "Button2", tr("Continue Without Update"), QRect(360, 288, 161, 25));
    Label4 = MakeLabel(this, "Label4", tr("( recommended action )"), QRect(200, 316, 111, 13));
    Label5 = MakeLabel(this, "Label5", tr("( not recommended )"), QRect(392, 316, 97, 13));

    connect(Button1, &QPushButton::clicked, this, &TStartDialogForm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TStartDialogForm::Button2Click);

    FormCreate();
    CentreOnScreen(this);
    show();
}

void TStartDialogForm::FormCreate()
{
    setWindowTitle(BrowserForm->windowTitle());
}

void TStartDialogForm::Button1Click()
{
    ExitCode = 1;
    hide();
    BrowserForm->Navigate(QUrl(RegisterPageAddress));
    CentreOnScreen(BrowserForm);
    BrowserForm->show();
}

void TStartDialogForm::Button2Click()
{
    ExitCode = 0;
    close();
}

// Runs whenever the dialog closes: through Continue, its close button or the
// window menu. Closing the browser window ends the program.
void TStartDialogForm::FormClose()
{
    BrowserForm->close();
}

void TStartDialogForm::closeEvent(QCloseEvent *event)
{
    // Not QDialog's own handling, which would reject the dialog (the Continue
    // button's work): closing leaves the exit code as it is.
    event->accept();
    FormClose();
}

// Esc is the Continue button's key.
void TStartDialogForm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Button2->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TStartDialogForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Memo1 && event->type() == QEvent::FocusIn)
        Memo1Enter(static_cast<QFocusEvent *>(event)->reason());
    return QDialog::eventFilter(watched, event);
}

// The message never keeps the keyboard focus or shows a caret: entered by
// Tab (or Shift+Tab) the focus moves on to the next (previous) control;
// entered otherwise the dialog is left without a focused control, and Enter
// still chooses the default button.
void TStartDialogForm::Memo1Enter(Qt::FocusReason reason)
{
    if (reason == Qt::TabFocusReason)
        focusNextChild();
    else if (reason == Qt::BacktabFocusReason)
        focusPreviousChild();
    else
        Memo1->clearFocus();
}
