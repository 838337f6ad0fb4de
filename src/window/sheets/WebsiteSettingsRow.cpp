/*
 * Turns a page tile into a settings row and derives file names and extensions from it. fromTile()
 * copies the tile's values first, then fills the controls' fields from those copies, so that order
 * matters.
 */
#include "window/sheets/WebsiteSettingsRow.h"

#include "window/pages/VelkNSButton.h"

#include <QFileInfo>

WebsiteSettingsRow WebsiteSettingsRow::fromTile(const VelkNSButton& tile)
{
    WebsiteSettingsRow row;
    row.pageName = tile.pageName();
    row.pageLocalFileName = tile.pageLocalFileName();
    row.pagePublishFileName = tile.pagePublishFileName();
    row.pageTitle = tile.pageTitle();
    row.pageWidth = tile.pageWidth();
    row.fileTime = tile.fileTime();
    row.image = tile.image();
    if (row.image.isNull())
        row.picture = TilePictures::pictureSourceOf(tile);
    // Only the value 1 counts as on.
    row.useBaseTemplateFlag = tile.useBaseTemplateFlag() == 1;
    row.inheritMetadataFlag = tile.inheritMetadataFlag() == 1;
    row.inheritCustomHeaderCodeFlag = tile.inheritCustomHeaderCodeFlag() == 1;
    row.inheritBaseTemplate = row.useBaseTemplateFlag;
    row.inheritMetadata = row.inheritMetadataFlag;
    row.inheritCustomHeaderCode = row.inheritCustomHeaderCodeFlag;
    row.title = row.pageTitle;
    // Only the last extension is cut: "a.b.html" gives "a.b", which requestedPageName() turns back
    // into "a.b.html".
    row.fileName = QFileInfo(row.pageName).completeBaseName();
    row.publishExt = row.storedPublishExt();
    return row;
}

QString WebsiteSettingsRow::requestedPageName() const
{
    return fileName + u'.' + QFileInfo(pageName).suffix();
}

QString WebsiteSettingsRow::storedPublishExt() const
{
    // Without the dot, and empty when the name has none.
    return QFileInfo(pagePublishFileName).suffix();
}
