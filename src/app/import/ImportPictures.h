#pragma once

#include "app/import/ImportImageRules.h"

#include <QString>
#include <QStringList>

#include <stop_token>

// Downloads the pictures a published page names and stores them in the page folder of its document.
namespace ImportPictures {

// For each image rule, "<folder address>/<name>.<type>" and then "<name>@2x.<type>"; the last one that is a
// picture wider and taller than 1 pixel is sized to the rule's width and height in points (its pixels kept)
// and written as "<name>o.<type>", JPEG for a "JPG" type, else PNG. The background picture
// "background.PNG" is written at its own size. Downloads that fail, are not pictures or pass the import's
// limits write nothing. All of it ends when the import's time for pictures is spent or a stop is requested.
// Answers the addresses of the pictures the page names that were not stored, in the page's order.
QStringList fetch(const QString& imageFolderAddress, const ImportImageRules::PagePictures& pictures,
                  const QString& pageFolder, std::stop_token stop);

} // namespace ImportPictures
