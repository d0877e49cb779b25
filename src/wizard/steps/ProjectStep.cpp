/*
 * Collects the project name, the save folder and the optional web address, and shows at once where
 * the package will lie on disk and on the web. Every edit runs through a box's change handler,
 * which rewrites the path lines; name and address edits also emit NavigationChanged, since the
 * facts given by AddFacts may have changed. Validity is worked out afresh from the boxes each time
 * and never stored, so the labels, the facts and the settings cannot drift apart. Only an address
 * typed by the owner goes into the program's settings, from where the constructor reads it on the
 * next run.
 */
#include "wizard/steps/ProjectStep.h"

#include "common/ProductInfo.h"
#include "package/PackageFile.h"
#include "package/PackageReader.h"
#include "package/ProjectName.h"
#include "package/WebAddress.h"
#include "wizard/steps/FormControls.h"
#include "wizard/steps/StepPanel.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <filesystem>
#include <system_error>

namespace
{

QString DesktopFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

// Works on a copy of the label's own palette, so the other color roles stay as they were.
void SetTextColor(QLabel *label, const QColor &color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

QLabel *MakeRedLabel(QWidget *panel, const char *name, const QString &text, QPoint pos,
                     bool fixedPitch = false)
{
    QFont font = BoldFontOf(panel);
    if (fixedPitch) {
        font.setFamily(QStringLiteral("Courier New"));
        // The hint lets Qt choose another typewriter font where Courier New is not installed, so
        // the symbols keep their even spacing.
        font.setStyleHint(QFont::TypeWriter);
    }
    QLabel *label = MakeLabel(panel, name, text, pos, font);
    SetTextColor(label, Qt::red);
    return label;
}

QSettings ProgramSettings()
{
    // The same name serves as organization and as application. A QSettings cannot be copied;
    // returning it straight from its construction is what makes this by-value return possible.
    return QSettings(QString::fromLatin1(kProgramName), QString::fromLatin1(kProgramName));
}

// The width of the panel's text lines: from the left margin to the right.
constexpr int kLineWidth = 537;

// The barred characters with blanks between them.
QString SpacedBadSymbols()
{
    // A barred set of "ab|" would come out as "a b |", with no blank at either end.
    QStringList symbols;
    for (QChar symbol : QLatin1String(kBadSymbols))
        symbols << symbol;
    return symbols.join(QLatin1Char(' '));
}

} // namespace

TProjectStep::TProjectStep(TWizardContext &context) : TWizardStep(context, 6)
{
    QWidget *panel = Step_4Panel = AddPanel("Step_4Panel", kStepArea);
    const QFont bold = BoldFontOf(panel);
    Label4 =
        MakeLabel(panel, "Label4", tr("Select A &Name For The Audio Player ( use no spaces ) :"),
                  QPoint(16, 40), bold);
    ProjectName = new QLineEdit(QStringLiteral("Project1"), panel);
    ProjectName->setObjectName(QStringLiteral("ProjectName"));
    ProjectName->setGeometry(16, 56, 153, 22);
    BadSymbols1 =
        MakeRedLabel(panel, "BadSymbols1", tr("1. These symbols cannot be used in project name:"),
                     QPoint(176, 52));
    BadSymbols1a = MakeRedLabel(panel, "BadSymbols1a", SpacedBadSymbols(), QPoint(464, 52), true);
    // In a fixed-pitch font the list is wider than the room left of the
    // panel's edge: it moves left as far as the sentence before it allows.
    const int fits = panel->width() - 8 - BadSymbols1a->width();
    // With a panel 600 wide and a list 150 wide, fits is 600 - 8 - 150 = 442, left of 464, so the
    // list moves to 442. If the sentence ended at 440, the list would go to 446 instead and keep
    // its gap of 6.
    if (fits < BadSymbols1a->x())
        BadSymbols1a->move(std::max(fits, BadSymbols1->geometry().right() + 6), 52);
    BadSymbols2 =
        MakeRedLabel(panel, "BadSymbols2", tr("2. Project Name cannot be blank"), QPoint(176, 72));
    Label5 = MakeLabel(panel, "Label5",
                       tr("Select An Existing/New &Folder To Save The Audio Player Files:"),
                       QPoint(16, 96), bold);
    ProjectFolder = new QLineEdit(panel);
    ProjectFolder->setObjectName(QStringLiteral("ProjectFolder"));
    ProjectFolder->setGeometry(16, 112, 401, 22);
    // The captions above the boxes name them for screen readers.
    Label4->setBuddy(ProjectName);
    Label5->setBuddy(ProjectFolder);
    Button1 = MakeButton(panel, "Button1", tr("B&rowse..."), QRect(424, 111, 75, 23));
    CreateSubfolder =
        MakeButton(panel, "CreateSubfolder", tr("Cr&eate Subfolder..."), QRect(16, 138, 121, 25));
    // Where the package will be on the web: optional.
    WebAddressLabel =
        MakeLabel(panel, "WebAddressLabel", tr("&Web address of the folder you upload to:"),
                  QPoint(16, 178), bold);
    WebAddress = new QLineEdit(panel);
    WebAddress->setObjectName(QStringLiteral("WebAddress"));
    WebAddress->setGeometry(16, 194, 401, 22);
    WebAddress->setPlaceholderText(QStringLiteral("https://www.myshop.com/audio/"));
    WebAddressLabel->setBuddy(WebAddress);
    WebAddressHint =
        MakeLabel(panel, "WebAddressHint",
                  tr("Optional. With it, the code you paste works on every page of your site."),
                  QPoint(16, 219), panel->font());
    WebAddressProblem =
        MakeLabel(panel, "WebAddressProblem", QString(), QPoint(16, 235), BoldFontOf(panel));
    // The width is fixed and the text wraps, so adjustSize in WebAddressChange lets a long message
    // grow downward only.
    WebAddressProblem->setWordWrap(true);
    WebAddressProblem->setFixedWidth(kLineWidth);
    // The folder to upload, where it will be on the web, and the example
    // page beside it.
    Label2 = MakeLabel(panel, "Label2", tr("Folder To Upload To Your Web Space:"), QPoint(16, 272),
                       bold);
    // Holds the path of the package folder, not of a single file; UpdateFileNameLabels fills it,
    // along with the address and example page lines below.
    SWFFileName = MakeLabel(panel, "SWFFileName", QString(), QPoint(16, 288), panel->font());
    PackageAddress = MakeLabel(panel, "PackageAddress", QString(), QPoint(16, 304), panel->font());
    Label3 = MakeLabel(panel, "Label3", tr("Location Of Vantor Web Audio Example HTML:"),
                       QPoint(16, 328), bold);
    HTMLFileName = MakeLabel(panel, "HTMLFileName", QString(), QPoint(16, 344), panel->font());
    // Selectable, so the owner can copy a path or address out of the line.
    for (QLabel *path : {SWFFileName, PackageAddress, HTMLFileName})
        path->setTextInteractionFlags(Qt::TextSelectableByMouse);

    SetTabOrder({ProjectName, ProjectFolder, Button1, CreateSubfolder, WebAddress});

    // Connected only after all labels exist, because the handlers write to them: a setText on a
    // box made earlier would otherwise reach a label pointer not yet set.
    connect(ProjectName, &QLineEdit::textChanged, this, &TProjectStep::ProjectNameChange);
    connect(ProjectFolder, &QLineEdit::textChanged, this, &TProjectStep::ProjectFolderChange);
    connect(Button1, &QPushButton::clicked, this, &TProjectStep::Button1Click);
    connect(CreateSubfolder, &QPushButton::clicked, this, &TProjectStep::CreateSubfolderClick);
    connect(WebAddress, &QLineEdit::textChanged, this, &TProjectStep::WebAddressChange);
    // textEdited comes only from the user's typing, textChanged from setText too. That difference
    // keeps the setText calls here and in ShowSaved from writing to the settings.
    connect(WebAddress, &QLineEdit::textEdited, this, &TProjectStep::WebAddressEdited);
    WebAddress->setText(ProgramSettings().value(QLatin1String(kWebAddressKey)).toString());
    // When no address is stored, the setText above changes nothing and emits no signal, so the
    // handler is called by hand to put the note and the address line in their first state.
    WebAddressChange();

    ProjectFolder->setText(
        QDir::toNativeSeparators(DesktopFolder() + QStringLiteral("/Vantor Web Audio")));
    UpdateFileNameLabels();
}

void TProjectStep::Enter()
{
    // Entering the step checks the name as a change of it does.
    ShowNameState();
    UpdateFileNameLabels();
}

void TProjectStep::AddFacts(TStepFacts &facts) const
{
    facts.ProjectNameValid = IsValidProjectName(ProjectName->text());
    // The leading :: is needed: inside the class the plain name means the label of that name, not
    // the function. An empty answer means the address can be taken.
    facts.WebAddressValid = ::WebAddressProblem(WebAddress->text()).isEmpty();
}

void TProjectStep::AddSettings(TPlayerSettings &settings) const
{
    // The name goes out exactly as typed, the address in its normalized form; whether they are
    // valid is told separately by AddFacts.
    settings.ProjectName = ProjectName->text();
    settings.WebAddress = NormalizedWebAddress(WebAddress->text());
}

QString TProjectStep::ProjectFolderText() const
{
    return ProjectFolder->text();
}

// Each setText runs the change handler of its box when the text differs, so the path lines and the
// address note follow without further calls. The red labels follow at once only if this step is
// shown, otherwise at the next Enter.
void TProjectStep::ShowSaved(const TSavedPackage &package)
{
    // Saved again in its own place unless the owner names another.
    ProjectName->setText(package.Settings.ProjectName);
    ProjectFolder->setText(
        QDir::toNativeSeparators(QFileInfo(package.ProjectFolder).absoluteFilePath()));
    // The address it was saved for; none when it was saved for none.
    WebAddress->setText(package.Settings.WebAddress);
}

void TProjectStep::WebAddressChange()
{
    const QString problem = ::WebAddressProblem(WebAddress->text());
    const QString warning = WebAddressWarning(WebAddress->text());
    // A problem goes before a warning: the warning is shown, in brown, only when there is no
    // problem. With neither, the label is empty.
    WebAddressProblem->setText(problem.isEmpty() ? warning : problem);
    SetTextColor(WebAddressProblem, problem.isEmpty() ? QColor(0xA0, 0x52, 0x00) : Qt::red);
    WebAddressProblem->adjustSize();
    UpdateFileNameLabels();
    emit NavigationChanged();
}

void TProjectStep::WebAddressEdited()
{
    // The owner's address is kept for the next run once it can be taken
    // (an emptied box too); one a reopened package brings is not.
    const QString typed = WebAddress->text();
    // This runs at every keystroke, so a half-typed address with a problem leaves the last good
    // one in the settings.
    if (!::WebAddressProblem(typed).isEmpty())
        return;
    QSettings settings = ProgramSettings();
    // Blanks alone count as an emptied box: the key is removed rather than stored with an empty
    // value.
    if (typed.trimmed().isEmpty())
        settings.remove(QLatin1String(kWebAddressKey));
    else
        settings.setValue(QLatin1String(kWebAddressKey), NormalizedWebAddress(typed));
}

void TProjectStep::ProjectNameChange()
{
    // The labels and buttons follow the name only while the step is shown;
    // the paths always.
    if (IsCurrent())
        ShowNameState();
    UpdateFileNameLabels();
}

void TProjectStep::ShowNameState()
{
    const bool valid = IsValidProjectName(ProjectName->text());
    // The three labels show and hide together, whichever of the rules the name breaks.
    for (QLabel *label : {BadSymbols1, BadSymbols1a, BadSymbols2})
        label->setVisible(!valid);
    emit NavigationChanged();
}

void TProjectStep::ProjectFolderChange()
{
    UpdateFileNameLabels();
}

void TProjectStep::UpdateFileNameLabels()
{
    const QString folder = ProjectFolder->text(), name = ProjectName->text();
    // The labels are placed by hand with no layout, so each needs adjustSize after its text
    // changes or a longer path would be cut off.
    SWFFileName->setText(QDir::toNativeSeparators(JoinPath(folder, name)));
    SWFFileName->adjustSize();
    const QString address = PackageWebAddress(NormalizedWebAddress(WebAddress->text()), name);
    // The address line stays blank until there is both an address and a valid name, while the
    // folder and example page lines follow even an invalid name.
    PackageAddress->setText(address.isEmpty() || !IsValidProjectName(name)
                                ? QString()
                                : tr("Its address on the web: %1").arg(address));
    PackageAddress->adjustSize();
    HTMLFileName->setText(QDir::toNativeSeparators(SamplePageLocation(folder, name)));
    HTMLFileName->adjustSize();
}

void TProjectStep::Button1Click()
{
    const QString typed = ProjectFolder->text();
    // The dialog opens in the typed folder if it exists, otherwise on the desktop, as the default
    // folder may not have been made yet.
    const QString start = QFileInfo(typed).isDir() ? typed : DesktopFolder();
    const QString chosen = QFileDialog::getExistingDirectory(
        Context.Window, tr("Select a folder where all files will be saved to:"), start);
    // A cancelled dialog returns an empty string, which leaves the typed folder as it is.
    if (!chosen.isEmpty())
        ProjectFolder->setText(QDir::toNativeSeparators(chosen));
}

// Makes the folder on disk at once and then selects it. As the box then holds the new path, a
// second use goes one level deeper: "audio" becomes "audio/Subfolder", then
// "audio/Subfolder/Subfolder".
void TProjectStep::CreateSubfolderClick()
{
    bool ok = false;
    const QString name =
        QInputDialog::getText(Context.Window, tr("Create subfolder in selected folder"),
                              tr("Enter fodler name:"), QLineEdit::Normal, tr("Subfolder"), &ok);
    if (!ok)
        return;
    QString problem;
    // "." and ".." hold no barred character but name the folder itself and its parent, so they are
    // refused by a test of their own.
    if (HasBadSymbols(name, QLatin1String(kBadSymbols)))
        problem = tr("Symbols \\/:?*|\"<> cannot be used in folder name");
    else if (name == QLatin1String(".") || name == QLatin1String(".."))
        problem = tr("\"%1\" cannot be used as a folder name").arg(name);
    if (!problem.isEmpty()) {
        QMessageBox::critical(Context.Window, tr("Error craeting subfloder"), problem);
        return;
    }
    const QString folder = JoinPath(ProjectFolder->text(), name);
    // A folder that cannot be made is told now, with the reason, rather
    // than found out when saving.
    std::error_code error;
    // Missing parent folders are made too, and a folder that already exists is no error, so an
    // existing name is simply selected. The error_code form reports failure without throwing.
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), error);
    if (error) {
        QMessageBox::critical(Context.Window, tr("Error craeting subfloder"),
                              tr("The folder \"%1\" cannot be created: %2.")
                                  .arg(QDir::toNativeSeparators(folder),
                                       QString::fromLocal8Bit(error.message().c_str())));
        return;
    }
    // Reached only once the folder is there; after a refusal or an error the box keeps its old
    // text.
    ProjectFolder->setText(QDir::toNativeSeparators(folder));
}
