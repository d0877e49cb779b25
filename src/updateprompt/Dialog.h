#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TBrowserForm;

// The question: download the latest version, or continue without updating.
// It shows itself as soon as it is made.
class TStartDialogForm : public QDialog
{
    Q_OBJECT
  public:
    explicit TStartDialogForm(TBrowserForm *browserForm);

    // The fifteen lines of Memo1, in order.
    static QStringList MessageLines();

    QLabel *LeftSideImage = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;

  protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void FormCreate();
    void FormClose();
    void Button1Click();
    void Button2Click();
    void Memo1Enter(Qt::FocusReason reason);

    TBrowserForm *BrowserForm;
};
