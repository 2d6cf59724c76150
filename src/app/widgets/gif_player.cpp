#include "app/widgets/gif_player.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

namespace lexorama::app {

GifPlayer::GifPlayer(const QByteArray &gif)
{
    QBuffer buffer;
    buffer.setData(gif);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    size_ = reader.size();
    // The reader gives each frame already drawn over what the frames before it left.
    for (QImage image = reader.read(); !image.isNull(); image = reader.read())
        frames_.append(image);
}

QImage GifPlayer::frame() const
{
    return frames_.isEmpty() ? QImage() : frames_.at(current_);
}

void GifPlayer::advance()
{
    if (!frames_.isEmpty())
        current_ = (current_ + 1) % frameCount();
}

} // namespace lexorama::app
