#pragma once

#include "document/core/ImageFileLedger.h"

#include <QImage>
#include <QString>

class PageContent;
class QObject;
struct ImageAsset;

// The page's image files and screenshots in its page folder. Each write answers false when a file could
// not be written (the reason waits in the ledger of written files for the save to report); a picture that
// cannot be encoded writes nothing and is no failure. The ledger also keeps which files hold which
// picture, so an unchanged picture is not written again.
class PageImageAssets {
public:
    // `poster` is the object the page's notifications come from.
    PageImageAssets(PageContent& content, QObject& poster);

    // Whether the page's pictures get their files: always, except on a page without a name in a product
    // that keeps such a page unnamed, as it has no folder to put them in.
    bool writesImageFiles() const;
    bool saveImage(const ImageAsset& image);
    bool createRetinaVersion(const ImageAsset& image);
    bool createNonRetinaVersion(const ImageAsset& image);
    bool checkAndSaveOriginalImage(const ImageAsset& image);
    bool saveMaskImage(const ImageAsset& image);
    void saveBackgroundImage();
    // Whether the page folder holds image files and every one of them is empty.
    bool checkToMakeSureOriginalImagesAreSavedProperly() const;
    void saveScreenshot();
    void saveCustomScreenshot(const QImage& picture);
    // The rendered page; null without a window.
    QImage imageWithSubviews();
    ImageFileLedger& writtenImageFiles() { return m_writtenImageFiles; }
    // Every image of the page (not slides or gallery pictures) gets its unscaled copy in the page folder
    // scaled down to the width limit "SorrelMaxImageSize", in the copy's own file type; the closing alert
    // names the copies that could not be read or written.
    void compressAllOriginals();
    static void showImageMaxSizeHelp();

private:
    void writeScreenshots(const QImage& picture);
    // The file in the page folder; null without a save folder or for a name that is not a plain file name.
    QString pageFilePath(const QString& fileName) const;

    PageContent& m_content;
    QObject& m_poster;
    ImageFileLedger m_writtenImageFiles;
};
