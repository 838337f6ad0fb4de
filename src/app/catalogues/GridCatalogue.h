#pragma once

#include "profile/VelkFileHelper.h"

#include <QList>
#include <QString>

class JobProgress;

// The photo and video grids: numbered pages of thumbnails or players with optional captions, a heading box,
// pagination between the pages and, for photos, a dialog that enlarges a photo with next and previous links.
namespace GridCatalogue {

enum class Kind { Photo, Video };

// The settings window's choices as they stood when the job started.
struct Choices {
    Kind kind = Kind::Photo;
    QString title;
    int perPageSegment = 2; // segment i gives (i + 1) x 10 items per page
    bool fileName = false;
    bool timestamp = false;
    bool pathButton = false; // videos only
    bool linkCopies = false; // link each record's copy in the catalogue folder, not the found file
    bool dark = false;
    bool centredHeading = false;
};

struct Page {
    QString fileName;
    QString text;
};

int itemsPerPage(int perPageSegment);
// The pages named "<pageNoun><n>.html", n from 1; reports progress as the kind does. None when stopped
// through `progress`.
QList<Page> pages(const VelkFileHelperList& records, const Choices& choices, const QString& pageNoun,
                  JobProgress* progress = nullptr);

} // namespace GridCatalogue
