#pragma once

#include <QImage>
#include <QList>
#include <QSize>

class QByteArray;

namespace lexorama::app {

/// An animated GIF decoded into whole frames, with the frame that is due now. Starts at the
/// first frame; after the last one it starts again.
class GifPlayer {
public:
    /// An unreadable GIF gives a player with no frames.
    explicit GifPlayer(const QByteArray &gif);

    /// The picture's own width and height.
    QSize size() const { return size_; }
    int frameCount() const { return static_cast<int>(frames_.size()); }
    int frameNumber() const { return current_; }
    /// The frame that is due; a null image when there are no frames.
    QImage frame() const;
    void advance();

private:
    QList<QImage> frames_;
    QSize size_;
    int current_ = 0;
};

} // namespace lexorama::app
