#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

// The small borderless window that shows how far an encoding has come. It
// exists for the whole run and is shown only while the voice is encoded.
class TProgressWindow : public QWidget
{
    Q_OBJECT
  public:
    explicit TProgressWindow(QWidget *parent = nullptr);

    QWidget *Panel1 = nullptr; // fills the window
    QLabel *Panel2 = nullptr;  // the "Audio conversion" header
    QProgressBar *Gauge1 = nullptr;

  private:
    void CreatePanels();
};
