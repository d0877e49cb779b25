#pragma once

#include <QColor>
#include <QWidget>

// The tag that the step switch reads on the window's direct children: a
// step panel carries its step number, every other control 0.
int TagOf(const QWidget *control);
void SetTag(QWidget *control, int tag);

// A step panel: a light grey body with a tab that carries the step's caption.
class TStepPanel : public QWidget
{
    Q_OBJECT
  public:
    TStepPanel(QWidget *parent, const QString &name, int stepTag);

    QString Caption() const { return CaptionText; }
    void SetCaption(const QString &caption);

    // Colour of the body and of the inner controls.
    void SetBodyColor(const QColor &color);

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    QString CaptionText;
    QColor BodyColor{245, 245, 245};
};
