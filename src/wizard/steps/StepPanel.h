#pragma once

#include <QColor>
#include <QFont>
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

// The font of the tab's caption, and where the tab's sloped edge meets the
// body: the caption's width + 35.
QFont TabFont();
int TabRightEdge(const TStepPanel *panel);

// Styles the controls placed directly on a step panel once they all exist:
// labels show the body through their background; check boxes, radio
// buttons and plain panels take `panelColor`; other controls keep theirs.
void StyleStepPanel(TStepPanel *panel, const QColor &panelColor);
