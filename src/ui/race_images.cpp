#include "ui/race_images.h"

#include <QString>

// The resources live in this static library; naming their initialiser keeps them linked.
static void initRacePictures() { Q_INIT_RESOURCE(race_pictures); }

namespace hoofline {

namespace {

constexpr double kPictureScale = 3;
// Silks bitmaps are shown this tall (they are larger): with the lines below them they fit a
// newspaper row.
constexpr double kSilksPixels = 36;

void addList(GridImages& images, const char* name, int count, int (*id)(int))
{
    for (int i = 1; i <= count; ++i) {
        QPixmap picture(QStringLiteral(":/race/%1_%2.png").arg(QLatin1String(name)).arg(i));
        if (picture.isNull())
            continue;
        picture.setDevicePixelRatio(kPictureScale);
        images.insert(id(i), picture);
    }
}

} // namespace

GridImages raceImages()
{
    initRacePictures();
    GridImages images;
    addList(images, "sex", kSexPictures, sexPicture);
    addList(images, "course", kCoursePictures, coursePicture);
    addList(images, "position", kPositionPictures, positionPicture);
    return images;
}

GridImages raceImages(const PictureFiles& files)
{
    GridImages images = raceImages();
    for (const auto& [id, file] : files) {
        QPixmap picture(QString::fromStdString(file));
        if (picture.isNull())
            continue;
        if (picture.height() > kSilksPixels)
            picture.setDevicePixelRatio(picture.height() / kSilksPixels);
        images.insert(id, picture);
    }
    return images;
}

} // namespace hoofline
