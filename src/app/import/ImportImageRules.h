#pragma once

#include <QList>
#include <QString>

// The pictures a published page names in its style block: one style rule per image object, and the
// page's background picture.
namespace ImportImageRules {

struct ImageRule {
    QString name; // letters, digits, "_" and "-" only
    QString type; // "JPG" or "PNG" in any case
    int width = 0;
    int height = 0;
};

struct PagePictures {
    QList<ImageRule> images;
    bool background = false;
};

// Reads the lines before the first "</style></head>" (the whole text without one). A line beginning with
// ".image", after leading blanks and tabs, is an image rule; it is used only when it names the picture,
// its type and its size in pixels within the import limits, and at most the import's number of rules are
// used. A line holding the background rule asks for the background picture.
PagePictures read(const QString& pageText);

} // namespace ImportImageRules
