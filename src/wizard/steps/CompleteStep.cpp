/*
 * Builds the wizard's last page and rewrites its texts whenever the saved package, the script tag
 * or the chosen form of code changes. Enter saves the package first and then keeps the settings in
 * Saved, so the texts, the frame code and the dialogs describe what was written. The script tag
 * comes separately, through a callback that the constructor puts into Context.Services. The
 * constructor, Enter, the callback and the radio buttons all end in ShowCode, which fills the
 * labels and the code box and then has LayOut stack them.
 */
#include "wizard/steps/CompleteStep.h"

#include "package/EmbedCode.h"
#include "package/PackageFile.h"
#include "package/PackageWriter.h"
#include "wizard/steps/FormControls.h"
#include "wizard/steps/ProjectStep.h"
#include "wizard/steps/PublishDialog.h"
#include "wizard/steps/SiteHelpDialog.h"
#include "wizard/steps/StepPanel.h"

#include <QButtonGroup>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QUrl>

namespace
{

// The width of the panel's text lines, from the left margin to the right.
constexpr int kLineWidth = 537;
constexpr int kMargin = 16;

// The width is fixed because a wrapping label needs one to have a height. Text, height and
// vertical place come later, from ShowCode and LayOut.
QLabel *MakeTextLabel(QWidget *panel, const char *name)
{
    QLabel *label = MakeLabel(panel, name, QString(), QPoint(kMargin, 0));
    label->setWordWrap(true);
    label->setFixedWidth(kLineWidth);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

TCompleteStep::TCompleteStep(TWizardContext &context, const TProjectStep &project)
    : TWizardStep(context, 7), Project(project)
{
    QWidget *panel = CompleteReportPanel = AddPanel("CompleteReportPanel", kStepArea);
    OpenProjectFolder = MakeButton(panel, "OpenProjectFolder",
                                   tr("&Open Folder Containing Your Vantor Web Audio Player"),
                                   QRect(16, 32, 321, 25));
    StartNew =
        MakeButton(panel, "StartNew", tr("&Start Over And Create A New Vantor Web Audio Player"),
                   QRect(16, 64, 321, 25));
    ExitApp = MakeButton(panel, "ExitApp", tr("&Exit And Close The Vantor Web Audio Application"),
                         QRect(16, 96, 321, 25));
    // The step's next move for most owners: beside the three, as tall as they.
    Publish = MakeButton(panel, "Publish", tr("&Put it on my website..."), QRect(345, 32, 216, 89));
    Label1 =
        MakeLabel(panel, "Label1", tr("&Vantor Web Audio HTML Player Code:"), QPoint(168, 128));
    // Centred over the panel, whatever its language makes its width.
    Label1->move((panel->width() - Label1->width()) / 2, 128);
    // Which code: the script, or the frame.
    ScriptCode = new QRadioButton(tr("Sc&ript: your own pages, WordPress"), panel);
    ScriptCode->setObjectName(QStringLiteral("ScriptCode"));
    FrameCode = new QRadioButton(tr("&Frame: site builders"), panel);
    FrameCode->setObjectName(QStringLiteral("FrameCode"));
    auto *codes = new QButtonGroup(this);
    codes->addButton(ScriptCode);
    codes->addButton(FrameCode);
    // Checked before toggled is connected, since ShowCode uses labels and a code box that are
    // created further down.
    ScriptCode->setChecked(true);
    ScriptCode->adjustSize();
    FrameCode->adjustSize();
    // The pair is centred as one row. With buttons 200 and 140 wide the row is 364, so in a panel
    // 600 wide the first button starts at 118.
    const int row = ScriptCode->width() + 24 + FrameCode->width();
    ScriptCode->move((panel->width() - row) / 2, 146);
    FrameCode->move(ScriptCode->geometry().right() + 24, 146);
    TabStopAtChosen({ScriptCode, FrameCode});

    Label22 = MakeTextLabel(panel, "Label22");
    Label17 = MakeTextLabel(panel, "Label17");
    EncodedName = MakeTextLabel(panel, "EncodedName");
    Label6 = MakeLabel(panel, "Label6",
                       tr("( This player code has been saved into an example .HTML file )"),
                       QPoint(kMargin, 0));
    // The steps for each kind of site, as the manual gives them: a button
    // that looks like a link.
    SiteHelp = MakeButton(panel, "SiteHelp",
                          tr("Step b&y step: your own web space, WordPress, a site builder"),
                          QRect(kMargin, 0, 0, 0));
    SiteHelp->setFlat(true);
    SiteHelp->setCursor(Qt::PointingHandCursor);
    QFont underlined = SiteHelp->font();
    underlined.setUnderline(true);
    SiteHelp->setFont(underlined);
    QPalette link = SiteHelp->palette();
    link.setColor(QPalette::ButtonText, link.color(QPalette::Link));
    SiteHelp->setPalette(link);
    // The padding shifts the text 2 pixels to the right; LayOut moves the button 2 pixels left of
    // the margin to line it up with the labels again.
    SiteHelp->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0 2px; "
                                           "text-align: left; }"));
    // The x position stays as given here; LayOut changes just the y.
    CopyTextButton = MakeButton(panel, "CopyTextButton", tr("Copy &HTML"), QRect(484, 0, 75, 23));
    Memo1 = new QPlainTextEdit(panel);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // Tab goes on to the next control, as in a dialog.
    Memo1->setTabChangesFocus(true);
    // The label's access key puts the focus into the code box. The label is made before the box,
    // so the two are joined here.
    Label1->setBuddy(Memo1);
    QFont courier(QStringLiteral("Courier New"));
    courier.setPixelSize(13);
    Memo1->setFont(courier);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    SetTabOrder({OpenProjectFolder, StartNew, ExitApp, Publish, ScriptCode, FrameCode, SiteHelp,
                 CopyTextButton, Memo1});

    connect(OpenProjectFolder, &QPushButton::clicked, this, &TCompleteStep::OpenProjectFolderClick);
    connect(StartNew, &QPushButton::clicked, this, &TCompleteStep::StartNewClick);
    connect(ExitApp, &QPushButton::clicked, this, &TCompleteStep::ExitAppClick);
    connect(CopyTextButton, &QPushButton::clicked, this, &TCompleteStep::CopyTextButtonClick);
    // One connection covers both buttons: they exclude each other, so choosing the frame unchecks
    // ScriptCode and fires toggled as well.
    connect(ScriptCode, &QRadioButton::toggled, this, &TCompleteStep::ShowCode);
    connect(SiteHelp, &QPushButton::clicked, this, &TCompleteStep::SiteHelpClick);
    connect(Publish, &QPushButton::clicked, this, &TCompleteStep::PublishClick);

    // The callback holds a bare pointer to this step, so the step must live as long as the
    // callback can be called.
    Context.Services.ShowScriptTag = [this](const QString &tag) { ShowScriptTag(tag); };
    ShowCode();
}

// The settings are read once, so the files written and the texts shown come from the same values.
// If saving throws, Saved keeps the package of the last successful save.
void TCompleteStep::Enter()
{
    const TPlayerSettings settings = Context.PlayerSettings();
    Context.PackageWriter().SaveProjectFiles(settings, Project.ProjectFolderText());
    Saved = settings;
    ShowCode();
}

// The tag is kept even while the frame code is shown, so switching back to the script finds the
// newest one.
void TCompleteStep::ShowScriptTag(const QString &tag)
{
    ScriptTag = tag;
    ShowCode();
}

// The form chosen and whether a web address is known give four cases for the first label. Without
// an address, the text names the folder the page must lie in and points to step 6; with one, it
// tells where the code goes.
void TCompleteStep::ShowCode()
{
    const bool frame = FrameCode->isChecked();
    const QString name = Saved.ProjectName, address = Saved.WebAddress;
    // Native separators are for reading only: on Windows C:/Web/Players shows as C:\Web\Players.
    // The handlers that open or publish the folder take the path as the project step gives it.
    const QString folder = QDir::toNativeSeparators(Project.ProjectFolderText());
    if (frame && address.isEmpty())
        Label22->setText(tr("Paste this code into a page that lies in the folder that holds the "
                            "folder \"%1\". For a site builder, give the web address of that "
                            "folder on step 6 first.")
                             .arg(name));
    else if (frame)
        Label22->setText(tr("Paste this code into the HTML or embed block of your site builder, "
                            "or into a page where you may not add scripts: it shows the player "
                            "in a frame from your web space."));
    else if (address.isEmpty())
        Label22->setText(tr("Paste this code into a page that lies in the folder that holds the "
                            "folder \"%1\". For pages in other folders, WordPress or a site "
                            "builder, give the web address of that folder on step 6.")
                             .arg(name));
    else
        Label22->setText(
            tr("Paste this code where the player should be: into a page of your "
               "own, or in WordPress into a \"Custom HTML\" block (WordPress keeps it only "
               "from administrators and editors)."));
    // Passing both strings to one arg() call fills the places in a single pass, so a "%2" inside
    // the project's name is left alone.
    Label17->setText(
        address.isEmpty()
            ? tr("Upload the folder \"%1\" from %2 to your web space, into the folder that holds "
                 "your page.")
                  .arg(name, UnbrokenText(folder))
            : tr("Upload the folder \"%1\" from %2 into the folder at %3 on your web space.")
                  .arg(name, UnbrokenText(folder), UnbrokenText(address)));
    // The name as the code carries it: letters beyond plain ones, and the
    // signs an address uses, percent-encoded.
    const bool encoded = PageAddress(name) != name;
    EncodedName->setText(
        encoded ? tr("Letters such as \"ä\" and signs such as \"&\" in the folder's name stand as "
                     "\"%C3%A4\" and \"%26\" in the code: that is how web addresses carry them, "
                     "and browsers read them back as they are.")
                : QString());
    // This has to be settled before LayOut runs, which gives no room to a hidden label.
    EncodedName->setVisible(encoded);
    const QString code = frame ? EmbedTag(TEmbedKind::Frame, Saved, address) : ScriptTag;
    // The user may have scrolled the long line to copy a part of it.
    const int scrolled = Memo1->horizontalScrollBar()->value();
    // Without code the box stays wholly empty; otherwise the code ends with a line break, which
    // the copy button copies too.
    Memo1->setPlainText(code.isEmpty() ? QString() : code + QLatin1Char('\n'));
    // The scroll bar limits the value to its range, so a shorter code ends up at its own right
    // end.
    Memo1->horizontalScrollBar()->setValue(scrolled);
    LayOut();
}

// Stacks everything below the radio buttons from y = 168. With two labels of 32 pixels and the
// third hidden, they stand at 168 and 204 and Label6 at 240; if that is 13 high, the button row
// starts at 257, and with a 23 pixel button the code box at 286.
void TCompleteStep::LayOut()
{
    int y = 168;
    for (QLabel *label : {Label22, Label17, EncodedName}) {
        // Asks whether the label itself was hidden. A test for visibility would skip all the
        // labels while the panel is not yet on screen.
        if (label->isHidden())
            continue;
        // The height the text takes as the label draws it (the label's own
        // height for a width now and then gives a line more).
        label->ensurePolished();
        // The width decides where lines break; the 10000 merely leaves room for the wrapped text
        // to grow downwards.
        label->setFixedHeight(
            label->fontMetrics()
                .boundingRect(QRect(0, 0, kLineWidth, 10000), Qt::TextWordWrap, label->text())
                .height());
        label->move(kMargin, y);
        y += label->height() + 4;
    }
    Label6->move(kMargin, y);
    y += Label6->height() + 4;
    SiteHelp->adjustSize();
    // Centred on the copy button's height: a link 17 high beside a button 23 high sits 3 pixels
    // lower.
    SiteHelp->move(kMargin - 2, y + (CopyTextButton->height() - SiteHelp->height()) / 2);
    CopyTextButton->move(CopyTextButton->x(), y);
    y += CopyTextButton->height() + 6;
    const int bottom = CompleteReportPanel->height() - 8;
    // The box takes what is left down to 8 pixels above the panel's bottom, but at least 48: with
    // bottom at 400 and y at 370 it is 48 high, not 30.
    Memo1->setGeometry(8, y, 553, std::max(48, bottom - y));
}

void TCompleteStep::OpenProjectFolderClick()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(Project.ProjectFolderText()));
}

void TCompleteStep::StartNewClick()
{
    emit StartOverRequested();
}

void TCompleteStep::ExitAppClick()
{
    emit ExitRequested();
}

// Copying works on the selection, so the whole text is selected first; it stays selected
// afterwards.
void TCompleteStep::CopyTextButtonClick()
{
    Memo1->selectAll();
    Memo1->copy();
}

// The dialog gets the saved values, so its steps match the code on the page. It runs modally and
// is gone when the handler returns.
void TCompleteStep::SiteHelpClick()
{
    TSiteHelpDialog help(Context.Window, Saved.ProjectName, Saved.WebAddress);
    help.exec();
}

void TCompleteStep::PublishClick()
{
    // The package as saved; a new site starts from the web address it was
    // made for.
    TPublishDialog dialog(JoinPath(Project.ProjectFolderText(), Saved.ProjectName),
                          Saved.WebAddress, Context.Window);
    dialog.exec();
}
