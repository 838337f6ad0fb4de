#pragma once

#include <QString>

// The fixed text of the grid pages, per kind.
namespace GridCatalogueTemplates {

struct KindTemplates {
    QString itemStart;  // %1: the player block (videos) or the source (photos)
    QString styleRules; // the rules before the heading box and page colour rules
    QString styleTail;  // the rules after them
    QString headScript;
    QString dialog;
    QString closingScript;
    QString progressText;
};

const KindTemplates& photo();
const KindTemplates& video();

// %1: the video's source, %2: its type (`videoType`).
QString videoPlayer();
// The media type of a video file by its extension ("video/webm" of "a.webm"); MP4 for any other.
QString videoType(const QString& fileName);
// %1: the heading box colour, %2: page background, %3: text colour.
QString colourRules();

} // namespace GridCatalogueTemplates
