#include "wizard/Branding.h"

#include "common/ProductInfo.h"
#include "common/VwaError.h"
#include "package/WebAddresses.h"

#include <QDate>
#include <QImageReader>
#include <QPainter>

namespace
{

// A picture resource, decoded now rather than at its first paint. Only the
// named format's reader is asked: a resource name has no extension, and
// guessing would load every image plugin there is before the first paint.
QImage LoadPicture(const char *resource, const char *format)
{
    QImageReader reader(QStringLiteral(":/") + QLatin1String(resource), format);
    reader.setAutoDetectImageFormat(false);
    const QImage picture = reader.read();
    if (picture.isNull())
        throw EVwaError(
            QStringLiteral("The built-in picture \"%1\" is missing").arg(QLatin1String(resource)));
    return picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                             : QImage::Format_RGB32);
}

} // namespace

void LoadBranding(TProgramBranding &branding, TBrandingPictures &pictures)
{
    const QString title = QString::fromLatin1(kProductTitle);
    branding = {title,
                QStringLiteral("Button"),
                QStringLiteral("ButtonURL"),
                QStringLiteral("Link"),
                QStringLiteral("LinkURL"),
                QStringLiteral("%1 \u00A9 %2").arg(title).arg(QDate::currentDate().year()),
                QString::fromLatin1(kProductWebSite),
                QStringLiteral("All rights reserved. Not for resale.")};
    pictures.BackgroundPicture = LoadPicture("BG", "JPEG");
    pictures.LeftPicture = LoadPicture("BG_LEFT", "JPEG");
    pictures.BottomPicture = LoadPicture("BG_BOTTOM", "JPEG");
    pictures.LogoPicture = LoadPicture("URL_LOGO", "PNG");
}

void PaintWindowPictures(QPainter &painter, const TBrandingPictures &pictures)
{
    // The left strip: a black outline, the picture inside it covering the
    // outline's bottom edge.
    const QRect strip(0, 0, 162, 426);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(strip.adjusted(0, 0, -1, -1));
    painter.save();
    painter.setClipRect(strip);
    if (!pictures.LeftPicture.isNull())
        painter.drawImage(1, 1, pictures.LeftPicture);
    painter.restore();
    if (!pictures.BackgroundPicture.isNull())
        painter.drawImage(162, 0, pictures.BackgroundPicture);
    if (!pictures.BottomPicture.isNull())
        painter.drawImage(0, 426, pictures.BottomPicture);
}

TLogoPaintBox::TLogoPaintBox(QWidget *parent, const QImage *logo) : QWidget(parent), Logo(logo)
{
    setObjectName(QStringLiteral("LogoPaintBox"));
    setGeometry(8, 460, 150, 15);
    setCursor(Qt::PointingHandCursor);
}

void TLogoPaintBox::paintEvent(QPaintEvent *)
{
    if (Logo->isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, *Logo);
}

void TLogoPaintBox::mouseReleaseEvent(QMouseEvent *)
{
    emit Clicked();
}
