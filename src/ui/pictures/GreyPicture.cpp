#include "ui/pictures/GreyPicture.h"

#include <span>

namespace ostrel {

QImage GreyPicture::Render()
{
    QImage image = Picture::Render();
    if (!grey || image.isNull())
        return image;
    // The pixels are premultiplied, so a weighted sum of them stays within the alpha.
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
        const int luma = (qRed(pixel) * 299 + qGreen(pixel) * 587 + qBlue(pixel) * 114) / 1000;
        pixel = qRgba(luma, luma, luma, qAlpha(pixel));
    }
    return image;
}

} // namespace ostrel
