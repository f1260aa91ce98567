/*
 * Loads a picture of a document from disk, limits its size and encodes it as PNG in memory.
 */
#include "account/identity/Documents.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

namespace ostrel::account {

namespace {

constexpr int LongestSide = 512;

} // namespace

QImage Documents::LoadPicture(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile() || !QStringList{"", "png", "jpg", "jpeg"}.contains(file.suffix(), Qt::CaseInsensitive))
        return {};

    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    // A picture that could not be read has no width or height and so leaves here, still null. One
    // of 2048 by 1024 goes on and becomes 512 by 256.
    if (std::max(picture.width(), picture.height()) <= LongestSide)
        return picture;
    return picture.scaled(LongestSide, LongestSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QByteArray Documents::ToPng(const QImage& picture)
{
    QBuffer buffer;
    picture.save(&buffer, "PNG");
    return buffer.data();
}

} // namespace ostrel::account
