/*
 * Fills the product's strings and decodes the built-in pictures into structures that the caller
 * owns; painting later reads the same structures and decodes nothing. Loading stops with EVwaError
 * at the first picture that gives no image, while painting skips null images, so a window can
 * still be drawn after a failed load. The logo box paints through a pointer to its picture and
 * turns a mouse release into Clicked.
 */
#include "wizard/Branding.h"

#include "common/ProductInfo.h"
#include "common/VwaError.h"
#include "package/WebAddresses.h"
#include "wizard/PictureBlock.h"
#include "wizard/PictureDecoders.h"

#include <QCoreApplication>
#include <QDate>
#include <QPainter>
#include <QResource>

namespace
{

// Room for the three JPEG pictures (1.5 MB of 32-bit pixels).
constexpr std::size_t kPictureBlockSize = std::size_t(2) << 20;

[[noreturn]] void PictureMissing(const char *resource)
{
    throw EVwaError(
        QCoreApplication::translate("Branding", "The built-in picture \"%1\" is missing")
            .arg(QLatin1String(resource)));
}

// A JPEG picture resource, decoded now rather than at its first paint, into
// the block while it has room.
QImage LoadJpegPicture(const char *resource, TPictureBlock &block)
{
    const QResource file(QStringLiteral(":/") + QLatin1String(resource));
    const QImage picture = DecodeJpeg(file.uncompressedData(), &block);
    if (picture.isNull())
        PictureMissing(resource);
    return picture;
}

// The PNG picture resource, with its alpha premultiplied for painting.
QImage LoadPngPicture(const char *resource)
{
    const QResource file(QStringLiteral(":/") + QLatin1String(resource));
    const QImage picture = DecodePng(file.uncompressedData());
    if (picture.isNull())
        PictureMissing(resource);
    return picture;
}

} // namespace

void LoadBranding(TProgramBranding &branding, TBrandingPictures &pictures)
{
    const QString title = QString::fromLatin1(kProductTitle);
    // The strings are complete before the first picture can throw, so a caller that catches the
    // error still has a title to show.
    branding = {title,
                QStringLiteral("Button"),
                QStringLiteral("ButtonURL"),
                QStringLiteral("Link"),
                QStringLiteral("LinkURL"),
                QStringLiteral("%1 \u00A9 %2").arg(title).arg(QDate::currentDate().year()),
                QString::fromLatin1(kProductWebSite),
                QCoreApplication::translate("Branding", "All rights reserved. Not for resale.")};
    // At four bytes a pixel the pictures need 1,056,000 + 281,600 + 192,000 = 1,529,600 bytes of
    // the block's 2,097,152.
    TPictureBlock block(kPictureBlockSize);
    pictures.BackgroundPicture = LoadJpegPicture("BG", block);
    pictures.LeftPicture = LoadJpegPicture("BG_LEFT", block);
    pictures.BottomPicture = LoadJpegPicture("BG_BOTTOM", block);
    pictures.LogoPicture = LoadPngPicture("URL_LOGO");
}

void PaintWindowPictures(QPainter &painter, const TBrandingPictures &pictures)
{
    // The left strip: a black outline, the picture inside it covering the
    // outline's bottom edge.
    const QRect strip(0, 0, 162, 426);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen draws one pixel beyond the rectangle's width and height; the adjustment
    // keeps the outline within x 0 to 161 and y 0 to 425.
    painter.drawRect(strip.adjusted(0, 0, -1, -1));
    // The clip must end with the left picture, or it would cut away the background, which starts
    // at x 162.
    painter.save();
    painter.setClipRect(strip);
    if (!pictures.LeftPicture.isNull())
        painter.drawImage(1, 1, pictures.LeftPicture);
    painter.restore();
    if (!pictures.BackgroundPicture.isNull())
        painter.drawImage(162, 0, pictures.BackgroundPicture);
    // Painted last, as it covers the background's rows from 426 down.
    if (!pictures.BottomPicture.isNull())
        painter.drawImage(0, 426, pictures.BottomPicture);
}

// The image is neither copied nor owned: the pointer must not be null and the image must outlive
// the box.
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
