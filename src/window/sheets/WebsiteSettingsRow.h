#pragma once

#include "window/pagelist/TilePictures.h"

#include <QImage>
#include <QString>

class VelkNSButton;

// One row of the website settings table: what its page is when the sheet opens, and what the row's
// controls hold. Rows are the sheet's own, so moving, deleting or duplicating them touches neither the
// page list nor the disk until the sheet is saved.
struct WebsiteSettingsRow {
    // ---- The page as the page list showed it
    QString pageName;          // page document file name, with extension
    QString pageLocalFileName; // the page's source in the project's working folder
    QString pagePublishFileName;
    QString pageTitle;
    QString pageWidth;
    QString fileTime;
    // The page's picture when the page list holds it already; else where it is read from once in sight.
    QImage image;
    TilePictures::PictureSource picture;
    bool useBaseTemplateFlag = false;
    bool inheritMetadataFlag = false;
    bool inheritCustomHeaderCodeFlag = false;
    // Listed a second time by the duplicate button: saving makes a new page of it.
    bool duplicate = false;

    // ---- The row's controls
    bool selected = false;
    bool inheritBaseTemplate = false;
    bool inheritMetadata = false;
    bool inheritCustomHeaderCode = false;
    QString title;
    QString fileName; // without extension
    QString publishExt;

    // The row of the tile; a picture the tile has not read yet is not read now.
    static WebsiteSettingsRow fromTile(const VelkNSButton& tile);
    // The page document name the row's file name field asks for: the field with the page's extension.
    QString requestedPageName() const;
    // The extension of the published file name.
    QString storedPublishExt() const;
};
