#pragma once

#include <QDialog>

class QTextBrowser;

// The steps that put a saved player on a site, for each kind of site: the
// owner's own web space (FTP or the host's file manager), WordPress, and a
// site builder that takes an HTML or embed block. Step 7 opens it; the
// manual (man VantorWebAudio, and the README) gives the same steps. The
// package's folder name and web address stand in the steps where the owner
// needs them.
class TSiteHelpDialog : public QDialog
{
    Q_OBJECT
  public:
    TSiteHelpDialog(QWidget *parent, const QString &projectName, const QString &webAddress);

    // The steps as the dialog shows them (rich text).
    static QString StepsText(const QString &projectName, const QString &webAddress);

  private:
    QTextBrowser *Steps;
};
