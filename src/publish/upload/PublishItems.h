#pragma once

#include "platform/transfer/UploadItem.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class SKTDocument;
class SKTGraphic;
class TransformView;

// The files a publishing job sends, in the order they go: from a page document or a website's folders in,
// UploadItem records out. Nothing here writes or sends anything; a page's pictures learn that they are
// published at double resolution.
namespace PublishItems {

// One picture of the page as publishing reads it.
struct PublishedImage {
    QString imageName;
    QString imageType;
    QString templateName;
    bool selectable = true;
    int imageEnlargeFlag = 0;
    bool forceNonRetina = false;
    // Where the picture lives: a graphic of the page, or the record of a slide, a gallery or a table picture.
    std::shared_ptr<SKTGraphic> graphic;
    std::shared_ptr<TransformView> record;
};

// The page's pictures in collection order: its images, the slides of every slideshow and the pictures of
// every gallery (each taking its container's selectability), and with `tableImages` the pictures of every
// table, then every table's background (always single-resolution).
QList<PublishedImage> pageImages(const SKTDocument& document, bool tableImages);
// The files of one picture: the plain file of a single-resolution picture, the full-size "o" file of an
// enlargeable one, else the "@2x" file; into "/<page>" from the page folder, or into "/basetemplate" from
// the website's base template folder for a picture the page does not own. A picture that is not
// enlargeable is marked as one that has its double-resolution copy (`retinaFlag`), so the page written
// next says so.
QList<UploadItem> imageItems(const SKTDocument& document, const PublishedImage& image);
// The background picture, when the page has one of its own (it does not inherit the base template's, or is
// the base template); none otherwise.
QList<UploadItem> backgroundItems(const SKTDocument& document);
// The page file: the local copy under "<page>.<publish extension>" into the remote path itself.
UploadItem pageFileItem(const SKTDocument& document, const QString& localCopy);
// Everything a page publish sends: with images the pictures and the background, then the page file.
QList<UploadItem> singlePageItems(const SKTDocument& document, bool withImages, bool tableImages,
                                  const QString& localCopy);

// Chosen files into the folder named after the page.
QList<UploadItem> chosenFileItems(const QStringList& files, const QString& pageName);

// One page of a website: its published file name, and the local copy that is sent.
struct SitePage {
    QString publishFileName;
    QString localCopy;
    // The page's folder of pictures and files (the page source without its extension).
    QString pageFolder;
};
// The folder named after the page that a job makes on the server before it sends a file: the page's own
// where the job sends the page or files into its folder; none where it sends nothing of that page (a
// website's publish after another program renamed the page shown), so that no folder stays behind empty
// under a name the website no longer holds.
QString pageFolderToMake(const QList<UploadItem>& items, const QString& pageName);
// The local path of the first item whose file is missing or empty; empty when every file is there.
QString firstMissingFile(const QList<UploadItem>& items);

// The items that carry one page to the server, one after another in the job: its page file and the files of
// its folder. The page is whole on the server once all of them are.
struct PageSpan {
    QString publishFileName;
    qsizetype first = 0;
    qsizetype count = 0;
};
// Each page file, with images followed by the files of its folder that are uploaded (not recursive); then
// the website's "favicon.ico" when the folder holds one. `spans`, when given, receives each page's items.
QList<UploadItem> websiteItems(const QList<SitePage>& pages, bool withImages, const QString& websiteFolder,
                               QList<PageSpan>* spans = nullptr);

} // namespace PublishItems
