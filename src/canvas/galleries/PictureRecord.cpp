/*
 * Turns one picture file into a record that stands alone: the path is checked and the image read
 * before the record is made, and putting it into a gallery, table or slideshow is left to the
 * caller.
 */
#include "canvas/galleries/PictureRecord.h"

#include "canvas/media/PictureFile.h"
#include "canvas/view/CanvasContext.h"
#include "document/facade/SKTDocument.h"
#include "model/NoNumber.h"
#include "model/records/TransformView.h"
#include "platform/UserDefaults.h"
#include "profile/DataCentre.h"

#include <QDateTime>
#include <QUrl>
#include <QWidget>

std::shared_ptr<TransformView> newPictureRecord(CanvasContext& canvas, const QString& path)
{
    const QUrl url = QUrl::fromLocalFile(path);
    if (path.isEmpty() || !url.isValid())
        return nullptr;
    const QImage image = PictureFile::readOrRefuse(url.toLocalFile(), canvas.canvasWidget().window());
    if (image.isNull())
        return nullptr;
    auto record = std::make_shared<TransformView>();
    record->setImage(image);
    record->setImageLastModDate(QDateTime::currentDateTime());
    // The record isn't on the page yet, so a caller with several files adds each one before asking
    // for the next.
    record->setImageName(canvas.mutableGraphics().getNextImageName({}));
    record->setGroupNumber(kNoNumber);
    record->setImageType(PictureFile::typeOfPath(path));
    record->setOriginalWidth(image.width());
    record->setOriginalHeight(image.height());
    ProductProfile& settings = DataCentre::mutableProfile();
    // Read anew on each call, which also refreshes the shared profile.
    settings.retinaFlagSetting =
        int(UserDefaults::standard().integerForKey(QStringLiteral("SorrelRetinaFlag")));
    // Any setting but 0 counts as 1, so 2 gives 1.
    record->setRetinaFlag(settings.retinaFlagSetting != 0 ? 1 : 0);
    return record;
}
