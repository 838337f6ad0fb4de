#include "window/sheets/WebsiteSettingsRow.h"

#include "window/pagelist/TilePictures.h"
#include "window/pages/VelkNSButton.h"

#include <QFileInfo>

WebsiteSettingsRow WebsiteSettingsRow::fromTile(VelkNSButton& tile)
{
    WebsiteSettingsRow row;
    row.pageName = tile.pageName();
    row.pageLocalFileName = tile.pageLocalFileName();
    row.pagePublishFileName = tile.pagePublishFileName();
    row.pageTitle = tile.pageTitle();
    row.pageWidth = tile.pageWidth();
    row.fileTime = tile.fileTime();
    // A tile not shown yet has not read its picture: the row shows it all the same.
    row.image = TilePictures::pictureOf(tile);
    row.useBaseTemplateFlag = tile.useBaseTemplateFlag() == 1;
    row.inheritMetadataFlag = tile.inheritMetadataFlag() == 1;
    row.inheritCustomHeaderCodeFlag = tile.inheritCustomHeaderCodeFlag() == 1;
    row.inheritBaseTemplate = row.useBaseTemplateFlag;
    row.inheritMetadata = row.inheritMetadataFlag;
    row.inheritCustomHeaderCode = row.inheritCustomHeaderCodeFlag;
    row.title = row.pageTitle;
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
    return QFileInfo(pagePublishFileName).suffix();
}
