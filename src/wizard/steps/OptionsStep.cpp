/*
 * Builds the step's controls and keeps the address, its check box, the red line and the check
 * button in agreement. A change to the box goes through UseJumpURLClick and a change to the
 * address through ShowJumpURLState; both end in JumpProblem, which also answers AddFacts and
 * CheckPageClick, so they share one verdict on the address. CheckPageClick either navigates the
 * lazily made browser or writes an explanation into it with ShowMessage, and a failed load comes
 * back later through the handler set in CheckJumpURLBrowser. Text that came from the user or the
 * engine must be escaped before it reaches ShowMessage, which takes HTML.
 */
#include "wizard/steps/OptionsStep.h"

#include "package/EmbedCode.h"
#include "package/JumpAddress.h"
#include "package/PackageReader.h"
#include "wizard/steps/FormControls.h"
#include "wizard/steps/PreviewBrowser.h"
#include "wizard/steps/StepPanel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>
#include <utility>

namespace
{

QString Escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// A caption as it shows, without the marks of its access key.
QString WithoutAccessKeys(QString caption)
{
    // Removes an ampersand only when no other follows it, so "Click To &Verify" becomes "Click To
    // Verify" and the doubled "&&" that stands for a real ampersand becomes a single one.
    return caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// The engine's reason in plain words, its own code kept in brackets.
QString PlainReason(const QString &error)
{
    // The words are only marked for translation here; the lookup below must use the same
    // "TOptionsStep" context or the translation is not found.
    const std::pair<const char *, const char *> known[] = {
        {"NAME_NOT_RESOLVED",
         QT_TRANSLATE_NOOP("TOptionsStep", "there is no web site of that name")},
        {"CONNECTION_REFUSED",
         QT_TRANSLATE_NOOP("TOptionsStep", "the web site refused the connection")},
        {"CONNECTION_TIMED_OUT", QT_TRANSLATE_NOOP("TOptionsStep", "the web site did not answer")},
        {"TIMED_OUT", QT_TRANSLATE_NOOP("TOptionsStep", "the web site did not answer")},
        {"INTERNET_DISCONNECTED",
         QT_TRANSLATE_NOOP("TOptionsStep", "this computer is not connected to the Internet")},
        {"ADDRESS_UNREACHABLE",
         QT_TRANSLATE_NOOP("TOptionsStep", "the web site cannot be reached from here")},
        {"CERT_",
         QT_TRANSLATE_NOOP("TOptionsStep", "the web site's security certificate is not valid")},
    };
    // The first code contained in the error wins. A partial code such as "CERT_" covers a whole
    // family of errors, and "TIMED_OUT" also catches timeouts that are not connection timeouts.
    for (const auto &[code, words] : known)
        if (error.contains(QLatin1String(code)))
            return QStringLiteral("%1 (%2)").arg(QCoreApplication::translate("TOptionsStep", words),
                                                 error);
    // An unknown error is returned unchanged, so the reason is still shown.
    return error;
}

} // namespace

TOptionsStep::TOptionsStep(TWizardContext &context) : TWizardStep(context, 4)
{
    QWidget *panel = AutoPlayJumpURLPanel = AddPanel("AutoPlayJumpURLPanel", kStepArea);
    AutoPlay = MakeCheckBox(
        panel, "AutoPlay", tr("Check &this box to start the vantor web audio player automatically"),
        QRect(16, 36, 417, 17));
    UseJumpURL =
        MakeCheckBox(panel, "UseJumpURL",
                     tr("Check this box to &send your prospect to a URL at the end of audio"),
                     QRect(16, 64, 409, 17));
    JumpURLEdit = new QLineEdit(QStringLiteral("http://"), panel);
    // Matches the unticked box; the toggled signal comes only with a change, so the starting state
    // has to be set by hand.
    JumpURLEdit->setObjectName(QStringLiteral("JumpURLEdit"));
    JumpURLEdit->setGeometry(16, 88, 537, 21);
    JumpURLEdit->setEnabled(false);
    JumpURLEdit->setAccessibleName(tr("Web address to send visitors to"));
    CheckPage = MakeButton(panel, "CheckPage", tr("Click To &Verify The Auto-Send URL"),
                           QRect(16, 120, 217, 25));
    // There is an address to check only while the box asks for one.
    CheckPage->setEnabled(false);
    JumpURLWarning = new QLabel(panel);
    JumpURLWarning->setObjectName(QStringLiteral("JumpURLWarning"));
    JumpURLWarning->setGeometry(240, 116, 313, 40);
    JumpURLWarning->setWordWrap(true);
    JumpURLWarning->setFont(BoldFontOf(panel));
    QPalette red = JumpURLWarning->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    JumpURLWarning->setPalette(red);
    JumpURLWarning->hide();
    // The transcript box takes the top of the space the browser had.
    TranscriptLabel = MakeLabel(panel, "TranscriptLabel",
                                tr("&What your message says (for visitors who cannot hear it):"),
                                QPoint(16, 156));
    TranscriptEdit = new QPlainTextEdit(panel);
    TranscriptEdit->setObjectName(QStringLiteral("TranscriptEdit"));
    TranscriptEdit->setGeometry(16, 172, 537, 50);
    TranscriptEdit->setTabChangesFocus(true);
    TranscriptEdit->setAccessibleName(
        tr("What your message says (for visitors who cannot hear it)"));
    // The buddy makes the label's access key move the focus to the box.
    TranscriptLabel->setBuddy(TranscriptEdit);
    TranscriptNote = MakeLabel(panel, "TranscriptNote",
                               tr("A transcript lets visitors who cannot hear read your message. "
                                  "Type it above, or press Next again to go on without one."),
                               QPoint(16, 224));
    TranscriptNote->setWordWrap(true);
    TranscriptNote->setGeometry(16, 224, 537, 26);
    TranscriptNote->setStyleSheet(QStringLiteral("color: #1d4f91"));
    TranscriptNote->hide();
    // Any change of the text takes the reminder away, including the text that ShowSaved puts in.
    connect(TranscriptEdit, &QPlainTextEdit::textChanged, TranscriptNote, &QWidget::hide);
    Panel1 = new QFrame(panel);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(16, 252, 537, 133);
    Panel1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // Until an address is checked the box says what it is for.
    BrowserHint = new QLabel(tr("The page at the address above opens here when you click "
                                "\"%1\".")
                                 .arg(WithoutAccessKeys(CheckPage->text())),
                             Panel1);
    BrowserHint->setObjectName(QStringLiteral("BrowserHint"));
    BrowserHint->setGeometry(Panel1->rect().adjusted(12, 12, -12, -12));
    BrowserHint->setAlignment(Qt::AlignCenter);
    BrowserHint->setWordWrap(true);
    BrowserHint->setTextFormat(Qt::PlainText);
    QPalette grey = BrowserHint->palette();
    grey.setColor(QPalette::WindowText, QColor(110, 110, 110));
    BrowserHint->setPalette(grey);

    // CheckPage was made before the transcript box and the browser comes later, so the order of
    // the keyboard is stated here instead of left to the order of making.
    SetTabOrder({AutoPlay, UseJumpURL, JumpURLEdit, CheckPage, TranscriptEdit});

    // The box's state changed by program counts as a click too.
    connect(UseJumpURL, &QCheckBox::toggled, this, &TOptionsStep::UseJumpURLClick);
    connect(CheckPage, &QPushButton::clicked, this, &TOptionsStep::CheckPageClick);
    connect(JumpURLEdit, &QLineEdit::textChanged, this, &TOptionsStep::ShowJumpURLState);
}

void TOptionsStep::AddFacts(TStepFacts &facts) const
{
    // True also while the box is unticked, since JumpProblem then reports nothing whatever the
    // address holds.
    facts.JumpURLAllowed = JumpProblem().isEmpty();
}

QString TOptionsStep::JumpProblem() const
{
    // JumpURLProblem is used only as a yes or no; the words shown to the user are put together
    // below from the address's scheme.
    if (!UseJumpURL->isChecked() || JumpURLProblem(JumpURLEdit->text()).isEmpty())
        return {};
    return tr("\"%1:\" addresses cannot be used. Visitors can only be sent to web pages: "
              "http://, https:// or an address relative to the page.")
        .arg(JumpURLScheme(JumpURLEdit->text()));
}

void TOptionsStep::ShowJumpURLState()
{
    const QString problem = JumpProblem();
    JumpURLWarning->setText(problem);
    JumpURLWarning->setVisible(!problem.isEmpty());
    // Sent on every call, even when the verdict is the same as before.
    emit NavigationChanged();
}

void TOptionsStep::AddSettings(TPlayerSettings &settings) const
{
    settings.AutoPlay = AutoPlay->isChecked();
    settings.UseJumpURL = UseJumpURL->isChecked();
    settings.JumpURL = JumpURLEdit->text();
    // Stored in the same normalized form that RemindsBeforeNext tests, so both agree on what
    // counts as an empty transcript.
    settings.Transcript = NormalizedTranscript(TranscriptEdit->toPlainText());
}

bool TOptionsStep::RemindsBeforeNext()
{
    if (Reminded || !NormalizedTranscript(TranscriptEdit->toPlainText()).isEmpty())
        return false;
    // Set before the step is held, so a second press of Next with the box still empty returns
    // false and goes on. A saved package shown later does not reset it.
    Reminded = true;
    TranscriptNote->show();
    TranscriptEdit->setFocus();
    return true;
}

void TOptionsStep::ShowSaved(const TSavedPackage &package)
{
    AutoPlay->setChecked(package.Settings.AutoPlay);
    JumpURLEdit->setText(package.Settings.JumpURL);
    UseJumpURL->setChecked(package.Settings.UseJumpURL);
    // Called directly because toggled is not emitted when the saved value equals the box's present
    // state; the enabled controls and the red line are brought up to date either way.
    UseJumpURLClick();
    TranscriptEdit->setPlainText(package.Settings.Transcript);
}

void TOptionsStep::UseJumpURLClick()
{
    // The edit keeps its text while disabled.
    JumpURLEdit->setEnabled(UseJumpURL->isChecked());
    CheckPage->setEnabled(UseJumpURL->isChecked());
    ShowJumpURLState();
}

TPreviewBrowser *TOptionsStep::CheckJumpURLBrowser()
{
    if (!Browser) {
        // If this throws, Browser stays null and the hint stays visible, so the next call tries
        // again.
        Browser = CreatePreviewBrowser(Panel1);
        Browser->setObjectName(QStringLiteral("CheckJumpURLBrowser"));
        // Leaves 2 pixels on each side for the frame of Panel1: 2 + 533 + 2 = 537 wide and 2 + 129
        // + 2 = 133 high.
        Browser->setGeometry(2, 2, 533, 129);
        // Runs after Navigate has returned, so it takes the address from Requested. Both values go
        // into one arg call, which keeps a percent code in the address, such as %1F, from being
        // read as a place marker.
        Browser->SetLoadFinishedHandler([this](bool ok) {
            if (!ok)
                ShowMessage(
                    tr("The page did not open"),
                    tr("%1 could not be opened: %2.")
                        .arg(Escaped(Requested), Escaped(PlainReason(Browser->LoadError()))));
        });
        // A child added to a parent that is already visible stays hidden until it is shown.
        Browser->show();
        BrowserHint->hide();
    }
    return Browser;
}

void TOptionsStep::CheckPageClick()
{
    // Made before the address is judged, because the refusals below are shown in it too.
    TPreviewBrowser *browser = CheckJumpURLBrowser();
    // The button is disabled while the box is unticked, so this serves direct calls of the
    // handler.
    if (!UseJumpURL->isChecked()) {
        browser->Navigate(QUrl(QStringLiteral("about:blank")));
        return;
    }
    // Only web pages are opened here; the player also sends the visitor to
    // addresses relative to its page.
    const QString typed = JumpURLEdit->text();
    if (const QString problem = JumpProblem(); !problem.isEmpty()) {
        ShowMessage(tr("Not a web page"), Escaped(problem));
        return;
    }
    const QUrl url(typed, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty()) {
        ShowMessage(tr("Not a web address"),
                    tr("\"%1\" is not a web address starting with http:// or https://, so it is "
                       "not opened here. The player will still send visitors to it as typed, "
                       "relative to its page.")
                        .arg(Escaped(typed)));
        return;
    }
    // Must be set before Navigate, since the load handler names this address if the page fails.
    Requested = typed;
    browser->Navigate(url);
}

// The title is escaped here, but the text goes in as HTML, so callers escape whatever they put
// into it. Calling this makes the browser if there is none yet, which also hides the hint.
void TOptionsStep::ShowMessage(const QString &title, const QString &text)
{
    CheckJumpURLBrowser()->ShowHtml(
        QStringLiteral("<!doctype html><html><head><meta charset='utf-8'><title>%1</title></head>"
                       "<body style='font: 13px Arial, sans-serif; margin: 16px; color: #333'>"
                       "<h3 style='margin: 0 0 8px'>%1</h3><p>%2</p></body></html>")
            .arg(Escaped(title), text));
}
