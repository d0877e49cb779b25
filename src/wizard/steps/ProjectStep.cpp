/*
 * Takes the project's name and folder and shows where the two resulting files will be. Changes of
 * either edit refresh those paths; the name also decides whether the red rules show and what
 * AddFacts reports. The name leaves the step through AddSettings, the folder through
 * ProjectFolderText. The two button handlers only write into the folder edit and leave the rest to
 * its textChanged signal. Creating a subfolder is the one action here that makes something on the
 * disk itself.
 */
#include "wizard/steps/ProjectStep.h"

#include "package/PackageFile.h"
#include "package/PackageReader.h"
#include "package/ProjectName.h"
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
#include <QStandardPaths>
#include <algorithm>
#include <filesystem>
#include <system_error>

namespace
{

// Serves as the base of the default folder and as the browse dialog's start when the typed folder
// does not exist.
QString DesktopFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QLabel *MakeRedLabel(QWidget *panel, const char *name, const QString &text, QPoint pos,
                     bool fixedPitch = false)
{
    QFont font = BoldFontOf(panel);
    if (fixedPitch) {
        font.setFamily(QStringLiteral("Courier New"));
        // The hint lets Qt pick another fixed-pitch font where Courier New is not installed.
        font.setStyleHint(QFont::TypeWriter);
    }
    QLabel *label = MakeLabel(panel, name, text, pos, font);
    // The palette is copied, changed and set back, so the label's other colours stay as they were.
    QPalette red = label->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(red);
    return label;
}

// The barred characters with blanks between them.
QString SpacedBadSymbols()
{
    // Built from kBadSymbols, the list that CreateSubfolderClick also checks against, so the
    // symbols shown follow a change of that list.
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
    // With a panel 569 wide and a list 130 wide, fits is 569 - 8 - 130 = 431, left of 464, so the
    // list moves. If the sentence before it ended at 440, the list would stop at 446 instead,
    // since not covering the sentence matters more than the panel's edge.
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
    Label2 = MakeLabel(panel, "Label2", tr("Location Of Vantor Web Audio Player Flash:"),
                       QPoint(16, 208), bold);
    SWFFileName = MakeLabel(panel, "SWFFileName", QString(), QPoint(16, 224), panel->font());
    Label3 = MakeLabel(panel, "Label3", tr("Location Of Vantor Web Audio Example HTML:"),
                       QPoint(16, 256), bold);
    HTMLFileName = MakeLabel(panel, "HTMLFileName", QString(), QPoint(16, 272), panel->font());
    // Lets the user select a path with the mouse and copy it.
    for (QLabel *path : {SWFFileName, HTMLFileName})
        path->setTextInteractionFlags(Qt::TextSelectableByMouse);

    SetTabOrder({ProjectName, ProjectFolder, Button1, CreateSubfolder});

    connect(ProjectName, &QLineEdit::textChanged, this, &TProjectStep::ProjectNameChange);
    connect(ProjectFolder, &QLineEdit::textChanged, this, &TProjectStep::ProjectFolderChange);
    connect(Button1, &QPushButton::clicked, this, &TProjectStep::Button1Click);
    connect(CreateSubfolder, &QPushButton::clicked, this, &TProjectStep::CreateSubfolderClick);

    // Set after the connections, so this already runs ProjectFolderChange; both path labels must
    // exist by now. The name's starting text was set before them and ran no handler.
    ProjectFolder->setText(
        QDir::toNativeSeparators(DesktopFolder() + QStringLiteral("/Vantor Web Audio")));
    // Fills the path labels whether or not the line above changed the edit's text.
    UpdateFileNameLabels();
}

// ProjectNameChange leaves the red labels alone while another step is shown, so a name set
// meanwhile, as by ShowSaved, is first judged here.
void TProjectStep::Enter()
{
    // Entering the step checks the name as a change of it does.
    ShowNameState();
    UpdateFileNameLabels();
}

// Uses the same test as ShowNameState, so the fact and the red labels cannot disagree.
void TProjectStep::AddFacts(TStepFacts &facts) const
{
    facts.ProjectNameValid = IsValidProjectName(ProjectName->text());
}

void TProjectStep::AddSettings(TPlayerSettings &settings) const
{
    settings.ProjectName = ProjectName->text();
}

// Returns the text as it stands in the edit; nothing here checks that the folder exists.
QString TProjectStep::ProjectFolderText() const
{
    return ProjectFolder->text();
}

void TProjectStep::ShowSaved(const TSavedPackage &package)
{
    // Saved again in its own place unless the owner names another.
    ProjectName->setText(package.Settings.ProjectName);
    // A relative folder is resolved against the current directory now, so a later change of that
    // directory cannot move the target: "out" opened from /work becomes /work/out.
    ProjectFolder->setText(
        QDir::toNativeSeparators(QFileInfo(package.ProjectFolder).absoluteFilePath()));
}

void TProjectStep::ProjectNameChange()
{
    // The labels and buttons follow the name only while the step is shown;
    // the paths always.
    if (IsCurrent())
        ShowNameState();
    UpdateFileNameLabels();
}

// The three labels show and hide together, whichever of the rules the name breaks.
void TProjectStep::ShowNameState()
{
    const bool valid = IsValidProjectName(ProjectName->text());
    for (QLabel *label : {BadSymbols1, BadSymbols1a, BadSymbols2})
        label->setVisible(!valid);
    emit NavigationChanged();
}

// No NavigationChanged here: the folder is not among the facts this step reports.
void TProjectStep::ProjectFolderChange()
{
    UpdateFileNameLabels();
}

// The labels are placed by hand, not by a layout, so each must be resized after its text changes
// or a longer path would be cut off.
void TProjectStep::UpdateFileNameLabels()
{
    const QString folder = ProjectFolder->text(), name = ProjectName->text();
    SWFFileName->setText(QDir::toNativeSeparators(MovieLocation(folder, name)));
    SWFFileName->adjustSize();
    HTMLFileName->setText(QDir::toNativeSeparators(SamplePageLocation(folder, name)));
    HTMLFileName->adjustSize();
}

void TProjectStep::Button1Click()
{
    const QString typed = ProjectFolder->text();
    // The typed folder may not have been made yet, in which case the dialog opens on the desktop.
    const QString start = QFileInfo(typed).isDir() ? typed : DesktopFolder();
    const QString chosen = QFileDialog::getExistingDirectory(
        Context.Window, tr("Select a folder where all files will be saved to:"), start);
    // A cancelled dialog returns an empty string, and the edit then keeps its folder.
    if (!chosen.isEmpty())
        ProjectFolder->setText(QDir::toNativeSeparators(chosen));
}

// The name is checked first, then the folder is made, and only then does the edit change, so a
// cancel or a failure leaves the chosen folder as it was.
void TProjectStep::CreateSubfolderClick()
{
    bool ok = false;
    const QString name =
        QInputDialog::getText(Context.Window, tr("Create subfolder in selected folder"),
                              tr("Enter fodler name:"), QLineEdit::Normal, tr("Subfolder"), &ok);
    if (!ok)
        return;
    QString problem;
    // Barring the slashes keeps the name to a single level. "." and ".." hold no barred symbol but
    // would mean the folder itself or its parent, so they are refused separately.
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
    // Missing parent folders are made too, and a folder that already exists is not an error. The
    // form with an error code reports a failure there instead of throwing. encodeName gives the
    // path in the bytes that the file system expects.
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), error);
    if (error) {
        QMessageBox::critical(Context.Window, tr("Error craeting subfloder"),
                              tr("The folder \"%1\" cannot be created: %2.")
                                  .arg(QDir::toNativeSeparators(folder),
                                       QString::fromLocal8Bit(error.message().c_str())));
        return;
    }
    // The new folder becomes the chosen one, so a second subfolder goes inside the first: "a" and
    // then "b" give a/b.
    ProjectFolder->setText(QDir::toNativeSeparators(folder));
}
