#pragma once

// "Put it on my website...": the dialog of step 7 that puts the saved
// package on the owner's web space. The owner picks a site kept from an
// earlier run or adds one (protocol, server, port, user, password, the
// folder on the server and its web address), tests the connection, and
// publishes; progress shows with Cancel, questions about a server new to
// this computer, a self-signed certificate or plain FTP are asked in plain
// words, and the look at the live player ends with its tag and the page
// to open. The work runs beside the window, which stays responsive.

#include "publish/LiveCheck.h"
#include "publish/PublishSite.h"
#include "publish/Publisher.h"

#include <QDialog>
#include <atomic>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QThread;
class ERemoteError;

class TPublishDialog : public QDialog
{
    Q_OBJECT
  public:
    // `packageFolder`: the saved package; `webAddress`: the address the
    // package was made for, offered for a new site (may be empty).
    TPublishDialog(const QString &packageFolder, const QString &webAddress,
                   QWidget *parent = nullptr);
    ~TPublishDialog() override;

    // The site as the fields show it.
    TPublishSite SiteShown() const;
    // Whether work (a test or a publish) is running.
    bool Busy() const { return Worker != nullptr; }

    // For tests: answers the questions the dialog would ask (a server new
    // to this computer, a certificate, plain FTP, a password) instead of a
    // window.
    std::function<bool(const QString &question)> AnswerQuestion;
    std::function<QString(const QString &prompt)> AnswerPassword;

  signals:
    // A test or publish has ended (its report is shown).
    void WorkFinished(bool succeeded);

  protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

  private:
    void FillSites(const QString &select);
    void SiteListChange(int index);
    void ProtocolChange(int index);
    void RemoveSiteClick();
    void TestConnectionClick();
    void PublishClick();
    void CancelClick();
    void CopyTagClick();
    void OpenPageClick();

    // Checks the fields and asks about plain FTP; false when the work
    // should not start.
    bool ReadyToWork(TPublishSite &site);
    void Run(const TPublishSite &site, bool publish);
    void ShowProgress(const TPublishProgress &progress);
    void Finish(bool succeeded, const TPublishSite &site, const QString &password,
                const QStringList &lines, const QString &tag);
    bool Ask(const QString &question);
    QString AskPassword(const QString &prompt);
    void SetWorking(bool working);

    QString PackageFolder;
    QString PackageWebAddress;
    QComboBox *SiteList;
    QLineEdit *SiteName;
    QComboBox *Protocol;
    QLineEdit *Host;
    QSpinBox *Port;
    QLineEdit *User;
    QLineEdit *Password;
    QLabel *PasswordNote;
    QLineEdit *Folder;
    QLineEdit *WebAddress;
    QPushButton *RemoveSite;
    QPushButton *TestConnection;
    QPushButton *PublishButton;
    QPushButton *CancelButton;
    QPushButton *CloseButton;
    QProgressBar *Progress;
    QLabel *Status;
    QPlainTextEdit *Report;
    QLineEdit *Tag;
    QPushButton *CopyTag;
    QPushButton *OpenPage;
    QString PageAddress;

    QThread *Worker = nullptr;
    std::atomic<bool> CancelRequested{false};
    bool KeyringAnswered = true;
};
