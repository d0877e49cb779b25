#pragma once

#include <QUrl>
#include <QWidget>

class QLabel;
class QStackedLayout;
class TRegisterPageView;

// The browser window: shows the register-and-download page. It is the
// program's main window: hidden while the question is asked, and closing it
// ends the program.
class TBrowserForm : public QWidget
{
    Q_OBJECT
  public:
    explicit TBrowserForm(QWidget *parent = nullptr);
    ~TBrowserForm() override;

    // Shows the page at `url` in WebBrowser1, made at its first use. When the
    // page cannot be shown, the window's area says why.
    void Navigate(const QUrl &url);

    // The web view filling the client area; null until the first Navigate,
    // and when the browser module cannot be used.
    TRegisterPageView *WebBrowser1 = nullptr;
    // What the window shows instead of the page when it cannot be shown.
    QLabel *LoadProblem = nullptr;

  signals:
    void Closed();

  protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void FormCreate();
    void ShowLoadProblem(const QUrl &url, const QString &reason);
    // The stand-in for the mouse-activation message: true when the event is
    // to be eaten.
    bool WMMouseActivate(QObject *receiver, QEvent *event);
    void UpdateContextMenu();

    QStackedLayout *Stack = nullptr;
    QUrl Requested;
    bool EatingRightButton = false;
};
