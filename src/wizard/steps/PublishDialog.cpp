/*
 * Uploads a finished package to the owner's server, or only tests the connection, from a form
 * filled from the stored sites. A button press reads the form into a site record, checks it, and
 * hands copies to a worker thread, so the window stays alive during the transfer. The worker never
 * touches a widget: progress and the result are queued to the window's thread, and questions are
 * asked there while the worker waits. Worker is non-null exactly while a job counts as running,
 * and CancelRequested is the one signal to stop it. A site and its password are stored only after
 * a job has succeeded.
 */
#include "wizard/steps/PublishDialog.h"

#include "package/EmbedCode.h"
#include "package/SetupXml.h"
#include "publish/PublishSession.h"
#include "publish/RemoteFolder.h"
#include "publish/SecretStore.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QThread>
#include <QUrl>
#include <QVBoxLayout>

namespace
{

// In the order of the entries the constructor adds to the Protocol list: an index in that list is
// used directly as an index here, so a change to one needs the same change to the other.
const TPublishProtocol kProtocols[] = {TPublishProtocol::Sftp, TPublishProtocol::Ftps,
                                       TPublishProtocol::Ftp, TPublishProtocol::WebDav};

QLabel *BuddyLabel(const QString &text, QWidget *buddy)
{
    QLabel *label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

} // namespace

// The folder's path is cleaned because its last part is later taken with fileName(): "/work/Shop/"
// would give an empty name, the cleaned "/work/Shop" gives "Shop". That name becomes part of the
// tag and of the sample page's address.
TPublishDialog::TPublishDialog(const QString &packageFolder, const QString &webAddress,
                               QWidget *parent)
    : QDialog(parent), PackageFolder(QDir::cleanPath(packageFolder)), PackageWebAddress(webAddress)
{
    setObjectName(QStringLiteral("PublishDialog"));
    setWindowTitle(tr("Put it on my website"));

    SiteList = new QComboBox;
    SiteList->setObjectName(QStringLiteral("SiteList"));
    RemoveSite = new QPushButton(tr("R&emove site"));
    RemoveSite->setObjectName(QStringLiteral("RemoveSite"));
    SiteName = new QLineEdit;
    SiteName->setObjectName(QStringLiteral("SiteName"));
    Protocol = new QComboBox;
    Protocol->setObjectName(QStringLiteral("Protocol"));
    // These entries must keep the order of kProtocols.
    Protocol->addItem(tr("SFTP (SSH), the safest"));
    Protocol->addItem(tr("FTPS (FTP with TLS)"));
    Protocol->addItem(tr("FTP (unprotected)"));
    Protocol->addItem(tr("WebDAV over https"));
    Host = new QLineEdit;
    Host->setObjectName(QStringLiteral("Host"));
    Host->setPlaceholderText(tr("for example ftp.myshop.com"));
    Port = new QSpinBox;
    Port->setObjectName(QStringLiteral("Port"));
    // Zero is the lowest value, and a spin box shows its special text there, so the owner reads
    // "usual" where the record holds port 0.
    Port->setRange(0, 65535);
    Port->setSpecialValueText(tr("usual"));
    User = new QLineEdit;
    User->setObjectName(QStringLiteral("User"));
    Password = new QLineEdit;
    Password->setObjectName(QStringLiteral("Password"));
    Password->setEchoMode(QLineEdit::Password);
    PasswordNote = new QLabel;
    PasswordNote->setObjectName(QStringLiteral("PasswordNote"));
    PasswordNote->setWordWrap(true);
    Folder = new QLineEdit;
    Folder->setObjectName(QStringLiteral("Folder"));
    Folder->setPlaceholderText(tr("for example /var/www/html/audio"));
    WebAddress = new QLineEdit;
    WebAddress->setObjectName(QStringLiteral("WebAddress"));
    WebAddress->setPlaceholderText(tr("for example https://www.myshop.com/audio/"));

    QHBoxLayout *siteRow = new QHBoxLayout;
    siteRow->addWidget(SiteList, 1);
    siteRow->addWidget(RemoveSite);
    QFormLayout *form = new QFormLayout;
    form->addRow(BuddyLabel(tr("S&ite:"), SiteList), siteRow);
    form->addRow(BuddyLabel(tr("&Name:"), SiteName), SiteName);
    form->addRow(BuddyLabel(tr("&Protocol:"), Protocol), Protocol);
    QHBoxLayout *serverRow = new QHBoxLayout;
    serverRow->addWidget(Host, 1);
    QLabel *portLabel = BuddyLabel(tr("P&ort:"), Port);
    serverRow->addWidget(portLabel);
    serverRow->addWidget(Port);
    form->addRow(BuddyLabel(tr("Ser&ver:"), Host), serverRow);
    form->addRow(BuddyLabel(tr("&User name:"), User), User);
    form->addRow(BuddyLabel(tr("Pass&word:"), Password), Password);
    form->addRow(QString(), PasswordNote);
    form->addRow(BuddyLabel(tr("&Folder on the server:"), Folder), Folder);
    form->addRow(BuddyLabel(tr("We&b address of that folder:"), WebAddress), WebAddress);

    TestConnection = new QPushButton(tr("&Test connection"));
    TestConnection->setObjectName(QStringLiteral("TestConnection"));
    PublishButton = new QPushButton(tr("Publis&h"));
    PublishButton->setObjectName(QStringLiteral("PublishButton"));
    // Enter in one of the fields presses this button.
    PublishButton->setDefault(true);
    CancelButton = new QPushButton(tr("&Cancel"));
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    // Enabled by SetWorking only while a job runs.
    CancelButton->setEnabled(false);
    CloseButton = new QPushButton(tr("C&lose"));
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    QHBoxLayout *buttons = new QHBoxLayout;
    buttons->addWidget(TestConnection);
    buttons->addStretch(1);
    buttons->addWidget(PublishButton);
    buttons->addWidget(CancelButton);
    buttons->addWidget(CloseButton);

    Progress = new QProgressBar;
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->setRange(0, 100);
    Progress->setValue(0);
    Progress->setTextVisible(false);
    Status = new QLabel;
    Status->setObjectName(QStringLiteral("Status"));
    Status->setWordWrap(true);
    Report = new QPlainTextEdit;
    Report->setObjectName(QStringLiteral("Report"));
    Report->setReadOnly(true);
    // Tab moves on to the next control instead of being caught by the text box, so the keyboard
    // can get past the report.
    Report->setTabChangesFocus(true);
    Report->setMinimumHeight(110);
    QLabel *reportLabel = BuddyLabel(tr("What happened:"), Report);
    Tag = new QLineEdit;
    Tag->setObjectName(QStringLiteral("Tag"));
    Tag->setReadOnly(true);
    QLabel *tagLabel = BuddyLabel(tr("T&ag for your page:"), Tag);
    CopyTag = new QPushButton(tr("Cop&y tag"));
    CopyTag->setObjectName(QStringLiteral("CopyTag"));
    OpenPage = new QPushButton(tr("Open the &sample page"));
    OpenPage->setObjectName(QStringLiteral("OpenPage"));
    // These two wait for a publish that yields a tag; Run turns them off again at the start of
    // each job.
    CopyTag->setEnabled(false);
    OpenPage->setEnabled(false);
    QHBoxLayout *tagRow = new QHBoxLayout;
    tagRow->addWidget(Tag, 1);
    tagRow->addWidget(CopyTag);
    tagRow->addWidget(OpenPage);

    QVBoxLayout *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(Progress);
    layout->addWidget(Status);
    layout->addWidget(reportLabel);
    layout->addWidget(Report, 1);
    layout->addWidget(tagLabel);
    layout->addLayout(tagRow);
    resize(620, 560);

    connect(SiteList, &QComboBox::currentIndexChanged, this, &TPublishDialog::SiteListChange);
    connect(Protocol, &QComboBox::currentIndexChanged, this, &TPublishDialog::ProtocolChange);
    connect(RemoveSite, &QPushButton::clicked, this, &TPublishDialog::RemoveSiteClick);
    connect(TestConnection, &QPushButton::clicked, this, &TPublishDialog::TestConnectionClick);
    connect(PublishButton, &QPushButton::clicked, this, &TPublishDialog::PublishClick);
    connect(CancelButton, &QPushButton::clicked, this, &TPublishDialog::CancelClick);
    connect(CloseButton, &QPushButton::clicked, this, &TPublishDialog::reject);
    connect(CopyTag, &QPushButton::clicked, this, &TPublishDialog::CopyTagClick);
    connect(OpenPage, &QPushButton::clicked, this, &TPublishDialog::OpenPageClick);

    // Comes last, since it fills the fields made above through SiteListChange.
    FillSites(QString());
}

TPublishDialog::~TPublishDialog()
{
    if (Worker) {
        CancelRequested = true;
        Worker->wait();
    }
}

// Rebuilds the list from the store and picks an entry: the site named, regardless of case; with no
// name given, the first stored site; otherwise the "new site" entry, which is always last.
void TPublishDialog::FillSites(const QString &select)
{
    // Clearing and adding move the current index and would load half-built entries into the form.
    // The signals are held back, and SiteListChange is called once by hand at the end.
    const QSignalBlocker blocked(SiteList);
    SiteList->clear();
    int chosen = -1;
    for (const TPublishSite &site : TSiteStore().Sites()) {
        if (site.Name.compare(select, Qt::CaseInsensitive) == 0)
            chosen = SiteList->count();
        SiteList->addItem(site.Name);
    }
    SiteList->addItem(tr("A new site..."));
    // With two stored sites the count is 3: an empty name picks 0, a name not found picks 2. With
    // no stored site the count is 1, and both cases pick 0, the new entry.
    if (chosen < 0)
        chosen = select.isEmpty() && SiteList->count() > 1 ? 0 : SiteList->count() - 1;
    SiteList->setCurrentIndex(chosen);
    SiteListChange(chosen);
}

// Loads the chosen entry into the form, replacing whatever was typed there. For a new site the
// form starts from the record's defaults, a suggested name and the package's own web address.
void TPublishDialog::SiteListChange(int index)
{
    TPublishSite site;
    // The new entry is known by its place at the end and not by its text, so a stored site may
    // bear the same words.
    const bool isNew = index == SiteList->count() - 1;
    if (isNew) {
        site.Name = tr("My website");
        site.WebAddress = PackageWebAddress;
    } else {
        TSiteStore().Find(SiteList->itemText(index), site);
    }
    RemoveSite->setEnabled(!isNew);
    SiteName->setText(site.Name);
    for (int i = 0; i < 4; ++i)
        if (kProtocols[i] == site.Protocol)
            Protocol->setCurrentIndex(i);
    Host->setText(site.Host);
    Port->setValue(site.Port);
    User->setText(site.User);
    Folder->setText(site.RemoteFolder);
    WebAddress->setText(site.WebAddress);
    // Cleared first, so that the password of the site shown before does not stay in the box for a
    // new one.
    Password->clear();
    // A new site has nothing to read from the keyring, so it is taken to answer; for a stored site
    // the read sets the flag to what really happened, and the note below follows it.
    KeyringAnswered = true;
    if (!isNew)
        Password->setText(SecretStore::Read(site.SecretKey(), &KeyringAnswered));
    PasswordNote->setText(
        KeyringAnswered
            ? tr("The password is kept in your desktop's keyring, never in a file.")
            : tr("No keyring answers on this desktop: the password is kept only while the "
                 "program runs, and asked for again next time."));
    // Setting the list to the index it already has emits no signal, so the placeholder is brought
    // up to date by hand.
    ProtocolChange(Protocol->currentIndex());
}

void TPublishDialog::ProtocolChange(int index)
{
    // The index is -1 when a list has no current entry, which must not reach the array.
    if (index >= 0 && kProtocols[index] == TPublishProtocol::Sftp)
        Password->setPlaceholderText(tr("empty: your SSH key is used"));
    else
        Password->setPlaceholderText(QString());
}

TPublishSite TPublishDialog::SiteShown() const
{
    TPublishSite site;
    // Starts from the stored record of the same name, if there is one, so that values with no
    // field on the form, such as an accepted certificate, are carried over. The form's fields then
    // overwrite the rest.
    TSiteStore().Find(SiteName->text().trimmed(), site);
    const TPublishSite kept = site;
    site.Name = SiteName->text().trimmed();
    site.Protocol = kProtocols[qMax(0, Protocol->currentIndex())];
    site.Host = Host->text().trimmed();
    site.Port = Port->value();
    site.User = User->text().trimmed();
    site.RemoteFolder = Folder->text().trimmed();
    site.WebAddress = WebAddress->text().trimmed();
    // What the owner accepted stays with the server it was accepted for.
    if (kept.Host != site.Host || kept.Protocol != site.Protocol ||
        kept.EffectivePort() != site.EffectivePort()) {
        site.AcceptedCertificate.clear();
        site.PlainFtpAccepted = false;
    }
    return site;
}

void TPublishDialog::RemoveSiteClick()
{
    const QString name = SiteList->currentText();
    TPublishSite site;
    // The secret goes first: its key is made from the record, which can no longer be looked up
    // after Remove.
    if (TSiteStore().Find(name, site))
        SecretStore::Forget(site.SecretKey());
    TSiteStore().Remove(name);
    FillSites(QString());
}

// A set AnswerQuestion replies in place of the message box, so the same path runs without a person
// at the screen.
bool TPublishDialog::Ask(const QString &question)
{
    if (AnswerQuestion)
        return AnswerQuestion(question);
    QMessageBox box(QMessageBox::Warning, windowTitle(), question, QMessageBox::NoButton, this);
    QPushButton *yes = box.addButton(tr("&Go on"), QMessageBox::AcceptRole);
    QPushButton *no = box.addButton(tr("&Stop"), QMessageBox::RejectRole);
    // Stop is both the default and the Escape answer, so a stray key press never accepts a risk.
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

QString TPublishDialog::AskPassword(const QString &prompt)
{
    if (AnswerPassword)
        return AnswerPassword(prompt);
    bool ok = false;
    const QString password =
        QInputDialog::getText(this, windowTitle(), prompt, QLineEdit::Password, QString(), &ok);
    // Cancelling and entering nothing both give an empty string, which the worker's callback takes
    // as a refusal to go on.
    return ok ? password : QString();
}

// Fills site from the form and returns true only if work may start. On a problem the reason is put
// in the report; a refused plain FTP question ends it silently.
bool TPublishDialog::ReadyToWork(TPublishSite &site)
{
    site = SiteShown();
    if (const QString problem = SiteProblem(site); !problem.isEmpty()) {
        Report->setPlainText(tr("Something is missing: %1.").arg(problem));
        return false;
    }
    if (site.Protocol == TPublishProtocol::Ftp && !site.PlainFtpAccepted) {
        if (!Ask(tr("Plain FTP sends your password and your files unprotected: anyone on the "
                    "way (a public Wi-Fi, say) can read them. Use SFTP or FTPS if your host "
                    "offers them.\n\nUse plain FTP for this site all the same?")))
            return false;
        // Set in this record only. It reaches the store through Finish after a success, so after a
        // failed attempt the question comes again.
        site.PlainFtpAccepted = true;
    }
    return true;
}

void TPublishDialog::TestConnectionClick()
{
    TPublishSite site;
    if (ReadyToWork(site))
        Run(site, false);
}

void TPublishDialog::PublishClick()
{
    TPublishSite site;
    if (ReadyToWork(site))
        Run(site, true);
}

void TPublishDialog::CancelClick()
{
    // Only raises the flag and returns. The work ends when the session or the publisher next looks
    // at it, and the form stays locked until Finish runs.
    CancelRequested = true;
    Status->setText(tr("Stopping..."));
}

void TPublishDialog::SetWorking(bool working)
{
    for (QWidget *control : std::initializer_list<QWidget *>{
             SiteList, RemoveSite, SiteName, Protocol, Host, Port, User, Password, Folder,
             WebAddress, TestConnection, PublishButton, CloseButton})
        control->setEnabled(!working);
    // The loop has enabled RemoveSite along with the rest, but the new entry has nothing to
    // remove.
    if (!working)
        RemoveSite->setEnabled(SiteList->currentIndex() != SiteList->count() - 1);
    CancelButton->setEnabled(working);
    // The button just pressed is now disabled, so the focus goes to the one control that is of use
    // during the work.
    if (working)
        CancelButton->setFocus();
}

void TPublishDialog::Run(const TPublishSite &site, bool publish)
{
    // Must be reset before the thread starts, or a cancel left from the job before would stop this
    // one at once.
    CancelRequested = false;
    Report->clear();
    Tag->clear();
    CopyTag->setEnabled(false);
    OpenPage->setEnabled(false);
    Progress->setValue(0);
    Status->setText(tr("Connecting to %1...").arg(site.Host));
    SetWorking(true);
    // Widgets may be read only on the window's thread, so what the worker needs is copied into
    // locals here and captured by value.
    const QString password = Password->text();
    const QString packageFolder = PackageFolder;

    // The body below runs on the worker thread. The window stays reachable through this, but its
    // widgets are used only inside calls sent with invokeMethod.
    Worker = QThread::create([this, site, password, publish, packageFolder] {
        TPublishSession session(site);
        session.Password = password;
        // The flag is read afresh at each call, so a click on Cancel is seen in the middle of the
        // work.
        session.Cancelled = [this] { return CancelRequested.load(); };
        // The questions are asked on the window's thread, this one waits.
        session.AcceptIdentity = [this](const ERemoteError &error) {
            QString question = error.Message();
            // The detail is added for an untrusted certificate only; other questions show just the
            // error's message.
            if (!error.Detail.isEmpty() && error.Kind() == ERemoteError::CertificateUntrusted)
                question += QStringLiteral("\n\n") + error.Detail;
            question += QStringLiteral("\n\n") + tr("Accept it and go on?");
            bool yes = false;
            // The lambda may write to the local by reference because the blocking call does not
            // return until it has run. Such a call must come from the worker: made on the window's
            // own thread it would wait for itself forever.
            QMetaObject::invokeMethod(
                this, [&] { yes = Ask(question); }, Qt::BlockingQueuedConnection);
            return yes;
        };
        // Fills answer and returns false when it is empty, which tells the session that no
        // password was given. After a refusal the prompt says so, so the owner knows why it comes
        // again.
        session.AskPassword = [this, site](QString &answer, bool refused) {
            const QString prompt =
                refused ? tr("The server did not take the password. Password for %1 on %2:")
                              .arg(site.User, site.Host)
                        : tr("Password for %1 on %2:").arg(site.User, site.Host);
            QMetaObject::invokeMethod(
                this, [&] { answer = AskPassword(prompt); }, Qt::BlockingQueuedConnection);
            return !answer.isEmpty();
        };
        QStringList lines;
        QString tag;
        bool succeeded = false;
        try {
            TPublishReport report;
            session.Run([&](TRemoteFolder &remote) {
                if (!publish) {
                    // A test ends here, before the package is given its web address and before a
                    // publisher is made.
                    remote.Check(true);
                    return;
                }
                // The package names its files at the site's web address.
                GivePackageWebAddress(packageFolder, site.WebAddress);
                // Made after the package has received the site's address, so the files it works
                // from already carry it.
                TPublisher publisher(remote, packageFolder);
                publisher.Cancelled = session.Cancelled;
                // Queued and not blocking, so the transfer never waits for the window to repaint.
                // The progress is captured by value because the call outlives this function.
                publisher.OnProgress = [this](const TPublishProgress &progress) {
                    QMetaObject::invokeMethod(
                        this, [this, progress] { ShowProgress(progress); }, Qt::QueuedConnection);
                };
                report = publisher.Publish();
            });
            // Set as soon as the session has run through. The look at the live player comes later
            // and only adds lines to the report: a problem found there does not undo the success.
            succeeded = true;
            if (!publish) {
                lines << tr("The connection works: %1 took the user name and password, and "
                            "the folder \"%2\" is there and may be written.")
                             .arg(site.Host, site.RemoteFolder);
            } else {
                // The size is rounded up to whole KB: 1 byte counts as 1 KB, 2048 as 2 and 2049 as
                // 3. An empty list of sent files gets a sentence of its own.
                lines << (report.Sent.isEmpty()
                              ? tr("The server already had this player: nothing needed sending.")
                              : tr("Sent %1 file(s) (%2 KB); the player went in place whole.")
                                    .arg(report.Sent.size())
                                    .arg((report.BytesSent + 1023) / 1024));
                QMetaObject::invokeMethod(
                    this, [this] { Status->setText(tr("Looking at the live player...")); },
                    Qt::QueuedConnection);
                // The address is taken from the session's site, the record the publish really
                // used, not from the captured copy.
                const QString address = PackageAddressOn(session.Site, packageFolder);
                const TLiveReport live = CheckLivePlayer(packageFolder, address, session.Site);
                for (const TLiveFinding &finding : live.Findings) {
                    const QString mark = finding.Level == TLiveFinding::Fine ? tr("Good: ")
                                         : finding.Level == TLiveFinding::Warning
                                             ? tr("Worth a look: ")
                                             : tr("Problem: ");
                    lines << mark + finding.Text;
                }
                // Built only after a successful publish; a test or a failure leaves the tag empty,
                // and Finish takes that as a sign to keep the tag buttons off.
                tag = ScriptTag(QFileInfo(packageFolder).fileName() + QLatin1Char('/') +
                                    QLatin1String(kMovieFileName),
                                NormalizedWebAddress(site.WebAddress));
            }
        } catch (const ERemoteError &error) {
            // A cancel is told as an outcome of its own, without the error's message. The added
            // line below is for failed publishes only, as a test has no published player to speak
            // of.
            lines << (error.Kind() == ERemoteError::Cancelled
                          ? tr("Cancelled. The player published before (if any) is as it was.")
                          : error.Message());
            if (publish && error.Kind() != ERemoteError::Cancelled)
                lines << tr("The player published before (if any) is as it was.");
        } catch (const EVwaError &error) {
            lines << error.Message();
        }
        // The session stands outside the try block, so its site and password can be read after a
        // failure too, with whatever the session changed in them during the run.
        const TPublishSite used = session.Site;
        const QString usedPassword = session.Password;
        // Queued after the progress calls to the same thread, so it runs after the last of them
        // and no late progress text overwrites the final status.
        QMetaObject::invokeMethod(
            this, [=, this] { Finish(succeeded, used, usedPassword, lines, tag); },
            Qt::QueuedConnection);
    });
    // The thread object belongs to the window's thread, so its deletion is queued there behind
    // Finish, which has by then set Worker to null.
    connect(Worker, &QThread::finished, Worker, &QObject::deleteLater);
    Worker->start();
}

void TPublishDialog::ShowProgress(const TPublishProgress &progress)
{
    // The stages before Sending change only the text, so the bar stays at the 0 set by Run.
    switch (progress.Stage) {
    case TPublishProgress::Connecting:
        Status->setText(tr("Connecting..."));
        break;
    case TPublishProgress::Waiting:
        Status->setText(tr("Waiting for another publish of this player to end..."));
        break;
    case TPublishProgress::Comparing:
        Status->setText(tr("Comparing with the files on the server..."));
        break;
    // FilesDone counts finished files, so the one under way is the next: 2 done of 5 reads "file 3
    // of 5". Sent bytes are rounded down and the total up: 1536 of 2049 bytes reads "1 of 3 KB",
    // with the bar at 74.
    case TPublishProgress::Sending: {
        QString text = tr("Sending file %1 of %2: %3 of %4 KB")
                           .arg(progress.FilesDone + 1)
                           .arg(progress.FilesToSend)
                           .arg(progress.BytesSent / 1024)
                           .arg((progress.BytesToSend + 1023) / 1024);
        // A negative value means there is no estimate, and the text then leaves it out.
        if (progress.SecondsLeft >= 0)
            text += tr(", about %1 s left").arg(progress.SecondsLeft);
        Status->setText(text);
        // The test also keeps a send of empty files from dividing by zero.
        if (progress.BytesToSend > 0)
            Progress->setValue(int(progress.BytesSent * 100 / progress.BytesToSend));
        break;
    }
    case TPublishProgress::Placing:
        Progress->setValue(100);
        Status->setText(tr("Putting the files in place..."));
        break;
    case TPublishProgress::Finished:
        Progress->setValue(100);
        break;
    }
}

void TPublishDialog::Finish(bool succeeded, const TPublishSite &site, const QString &password,
                            const QStringList &lines, const QString &tag)
{
    // Cleared first: from here on closing the dialog or pressing Escape no longer counts as a
    // cancel.
    Worker = nullptr;
    SetWorking(false);
    Report->setPlainText(lines.join(QStringLiteral("\n\n")));
    Status->setText(succeeded ? tr("Done.") : tr("Not done."));
    if (succeeded) {
        // What worked is kept: the site, and its password in the keyring.
        TSiteStore().Save(site);
        // An empty password, as when an SSH key is used, is not written, so it cannot replace one
        // already in the keyring.
        if (!password.isEmpty())
            SecretStore::Write(site.SecretKey(), password);
        // Shows the stored site as the current entry, which also turns a site just entered as new
        // into a listed one.
        FillSites(site.Name);
    }
    // Empty after a test or a failure; the field and its buttons then stay as Run left them,
    // cleared and disabled.
    if (!tag.isEmpty()) {
        Tag->setText(tag);
        // A long tag would otherwise be shown from its end.
        Tag->setCursorPosition(0);
        CopyTag->setEnabled(true);
        const QString name = QFileInfo(PackageFolder).fileName();
        // The file name is percent-encoded for the address: a package folder "My Player" gives
        // "VantorWebAudio-My%20Player.html". The test below uses the plain name, as it looks on
        // the local disk.
        PageAddress = NormalizedWebAddress(site.WebAddress) +
                      QString::fromLatin1(QUrl::toPercentEncoding(
                          QStringLiteral("VantorWebAudio-") + name + QStringLiteral(".html")));
        // Offered only if the sample page lies beside the package folder on this computer; it does
        // not ask the server.
        OpenPage->setEnabled(QFileInfo::exists(
            QFileInfo(PackageFolder)
                .dir()
                .filePath(QStringLiteral("VantorWebAudio-") + name + QStringLiteral(".html"))));
    }
    emit WorkFinished(succeeded);
}

void TPublishDialog::CopyTagClick()
{
    QApplication::clipboard()->setText(Tag->text());
}

void TPublishDialog::OpenPageClick()
{
    QDesktopServices::openUrl(QUrl(PageAddress));
}

// Closing the window during the work asks the worker to stop and keeps the dialog open, since
// Finish still has to report here. A second attempt after that closes it.
void TPublishDialog::closeEvent(QCloseEvent *event)
{
    if (Worker) {
        CancelClick();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Reached from the Close button and from Escape. SetWorking disables the button during a job, so
// it is Escape that can arrive with a worker running.
void TPublishDialog::reject()
{
    // Escape during the work cancels it; the dialog stays to say how it ended.
    if (Worker) {
        CancelClick();
        return;
    }
    QDialog::reject();
}
