#pragma once

#include <QImage>
#include <QString>

class QPainter;

// The product's strings and the window's pictures, filled at start-up.
struct TProgramBranding {
    QString Title;
    QString ButtonText; // not used by the wizard
    QString ButtonURL;
    QString LinkText;
    QString LinkURL;
    QString NoticeLine;   // the first hidden label below the steps
    QString WebAddress;   // the hidden label Link; opened by the logo
    QString RightsNotice; // the third hidden label below the steps
};

// The window's pictures, each decoded when loaded; a picture that did not
// load stays null and is not painted.
struct TBrandingPictures {
    QImage BackgroundPicture; // "BG", 600 x 440, right of the left strip
    QImage LeftPicture;       // "BG_LEFT", 160 x 440, the left strip
    QImage BottomPicture;     // "BG_BOTTOM", 800 x 60, along the bottom
    QImage LogoPicture;       // "URL_LOGO", 150 x 15 with alpha, the logo
};

// Fills the strings, then loads the pictures in that order; throws at the
// first picture that cannot be loaded, the ones before it kept.
void LoadBranding(TProgramBranding &branding, TBrandingPictures &pictures);

// The window's own painting, in this order: the left strip's outline, the
// left picture cut to the strip, the background, the bottom. (The logo is
// painted by its own box.)
void PaintWindowPictures(QPainter &painter, const TBrandingPictures &pictures);

#include <QWidget>

// The logo at the window's bottom left: the logo picture blended over the
// window by its alpha, a hand cursor, and a click that opens the product's
// web site.
class TLogoPaintBox : public QWidget
{
    Q_OBJECT
  public:
    TLogoPaintBox(QWidget *parent, const QImage *logo);

  signals:
    void Clicked();

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

  private:
    const QImage *Logo;
};
