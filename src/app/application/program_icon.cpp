/*
 * Gathers the built-in PNG icons of eight sizes into one icon; a size whose resource is absent or
 * does not decode is skipped, so the icon can end up empty.
 */
#include "app/application/program_icon.h"

#include "common/resources.h"

#include <QPixmap>

namespace lexorama::app {

QIcon programIcon()
{
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const std::string name = "icon/lexorama-" + std::to_string(size) + ".png";
        QPixmap pixmap;
        if (const auto bytes = resources::find(name))
            if (pixmap.loadFromData(reinterpret_cast<const uchar *>(bytes->data()), static_cast<uint>(bytes->size()), "PNG"))
                icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace lexorama::app
