#include "views/race/race_images_qt.h"

#include <QPixmap>
#include <QString>

namespace hoofline {

GridImages raceGridImages(const PictureFiles& silks)
{
    // WIRING PENDING: the image lists (sex icons, course records, finishing positions) come
    // with the newspaper branch's resources; until then only the silks bitmaps are shown.
    GridImages images;
    for (const auto& [id, file] : silks) {
        QPixmap picture(QString::fromStdString(file));
        if (!picture.isNull())
            images.insert(id, picture);
    }
    return images;
}

} // namespace hoofline
