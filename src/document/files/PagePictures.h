#pragma once

#include "model/PendingImage.h"

#include <QSizeF>

#include <QHash>
#include <QString>
#include <QStringList>

// The picture files one opening of a page decodes, from its page folder. However many rules or lines name
// a file, it is looked for and decoded once and all of them share its pixels. Before a file is decoded its
// size is read from its header and weighed against the limits of one picture and of the page's pictures
// together: a file past either refuses the page (PageReadError naming the file and the limit).
class PagePictures {
public:
    // The page folder is the page file's path without its extension.
    explicit PagePictures(const QString& pagePath);

    const QString& folder() const { return m_folder; }

    // The picture of an image element, decoding on the pool: the first non-empty one of its unscaled
    // originals ("o.PNG", "o.JPG") and its double-size copy ("@2x." type) that decodes, else its plain file.
    // A picture much larger than the box of `shown` points it fills is decoded for the screen at the size
    // shown, and whole only when first asked for. A decoding that found no picture (its file away while a
    // website's working copy was made again) reads the files once more when the picture is asked for.
    PendingImage imageFile(const QString& imageName, const QString& imageType, const QSizeF& shown = {});
    // The picture in one file of the page folder as it is stored (no turn by its orientation tag),
    // decoded on the asking thread; null when the file holds none.
    QImage storedFile(const QString& fileName);

    // The files an image element's picture is looked for in, in order.
    static QStringList imageFileCandidates(const QString& folder, const QString& imageName,
                                           const QString& imageType);
    // The first of the files that decodes (turned by its orientation tag), whole, or at its size for the
    // screen when shown in a box of `shown` points; null when none does. A file past the limit of one
    // picture is passed over, whoever asks.
    static QImage firstDecoded(const QStringList& paths, const QSizeF& shown = {});
    // The pixels of every picture file in the folder, each by its header as weighed when a page opens: at
    // least what opening the page that owns the folder decodes, so a page kept below the limit with this
    // count opens.
    static qint64 storedPixels(const QString& folder);

private:
    // What one look at the files of an image's name found: the files its picture is looked for in, the
    // size the first whose header reads shows (invalid when none does).
    struct ImageFiles {
        QStringList paths;
        QSize whole;
    };
    const ImageFiles& filesOf(const QString& imageName, const QString& imageType);
    void weigh(const QStringList& paths);

    QString m_folder;
    QHash<QString, ImageFiles> m_files;
    QHash<QString, PendingImage> m_decodings;
    qint64 m_pixels = 0;
};
