#pragma once

#include "document/core/SitePage.h"
#include "platform/RecordedPicture.h"

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

class SKTGraphic;

// What the page document asks of its window (the window controller implements it). The document never
// sees the window's classes, so the arrow from the window to the document stays the only one.
class DocumentWindow {
public:
    virtual ~DocumentWindow() = default;

    // Ends editing in the page-settings and form-settings sheets of the document and orders them out.
    virtual void hideAllDocPanels() = 0;
    virtual void deSelectAllObjects() = 0;
    // The canvas's page colour: a texture brush when the page has a background picture.
    virtual QBrush getDocumentColor() const = 0;
    // The canvas drawn into a picture of the rectangle, in canvas points.
    virtual QImage renderCanvas(const QRectF& rect) = 0;
    // The canvas rectangle drawn straight into a picture of `pixels`, for pictures smaller than the page;
    // a window that cannot draw at another scale draws the rectangle at its own size and scales that.
    virtual QImage renderCanvasAtSize(const QRectF& rect, const QSize& pixels)
    {
        return renderCanvas(rect).scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // The same drawing recorded now and drawn into its pixels later, on any thread; a window that cannot
    // record draws it now.
    virtual RecordedPicture recordCanvasAtSize(const QRectF& rect, const QSize& pixels)
    {
        return RecordedPicture::drawnAlready(renderCanvasAtSize(rect, pixels));
    }
    // The picture of the page-list tile of the page file (the first tile when no tile has that name);
    // null when the list is empty.
    virtual QImage findCurrentlySelectedVelkButtonImage(const QString& pageFileName) = 0;
    // The place of the page file's tile in the page list, from 0 (the first tile's when no tile has that
    // name); 0 when the list is empty.
    virtual int currentlySelectedVelkButtonIndex(const QString& pageFileName) const
    {
        Q_UNUSED(pageFileName);
        return 0;
    }
    virtual QString grabNextImageName() const = 0;
    virtual QPointF grabLastTouchPoint() const = 0;
    // Whether the window's menus let the user open the form settings (Settings > Form Settings...); a
    // window without the application's menus leaves the menu as it stands.
    virtual bool menusOfferFormSettings() const { return true; }
    // Whether the window's selection holds the graphic; a window without a selection holds none.
    virtual bool isGraphicSelected(const SKTGraphic& graphic) const
    {
        Q_UNUSED(graphic);
        return false;
    }

    // What reading a page asks of the window; a window without the control concerned does nothing.
    // The working folder of the website shown in the window; none for a single page.
    virtual QString openWebsiteFolderTempPath() const { return {}; }
    // The name of the page file of the website's page document in that folder; empty when the window
    // lists no such page, which then goes by the document's own name.
    virtual QString websitePageFileName(const QString& documentFileName) const
    {
        Q_UNUSED(documentFileName);
        return {};
    }
    virtual void setConfirmedCanvasSize(int width, int height)
    {
        Q_UNUSED(width);
        Q_UNUSED(height);
    }
    virtual void adjustCanvasSizeType() {}
    virtual void setCurrentTemplateSelectionValue() {}
    virtual void refreshPageBackgroundColor() {}
    // The canvas takes the page colour (a texture brush for a background picture) with its hex string,
    // empty for a picture.
    virtual void updateDocumentColor(const QBrush& color, const QString& hexString)
    {
        Q_UNUSED(color);
        Q_UNUSED(hexString);
    }

    // The hex string of the canvas's page colour ("CLEAR0" for a clear page); empty for a picture.
    virtual QString getDocumentColorHexString() const { return {}; }
    // The canvas draws a clear page see-through instead of over its checkerboard, and is redrawn.
    virtual void setClearFlag(bool flag) { Q_UNUSED(flag); }
    virtual bool clearFlag() const { return false; }

    // The colours of the graphic last clicked or recoloured, by colour target (ColorTarget), for the
    // inspector's colour buttons, and the refreshes they ask of the inspector.
    virtual void setSelectedColor(int target, const QColor& color)
    {
        Q_UNUSED(target);
        Q_UNUSED(color);
    }
    virtual void refreshColorButtons() {}
    virtual void refreshInspectorPanel() {}
    // Lines the option buttons of the page's choices up with their labels again.
    virtual void reAlignFormOptions() {}

    // What the page settings ask of the window. Whether the website holds a base template page.
    virtual bool baseTemplateExists() const { return false; }
    // The page list's tile of the page document shows the title.
    virtual void updateCurrentPageTitle(const QString& documentFileName, const QString& title)
    {
        Q_UNUSED(documentFileName);
        Q_UNUSED(title);
    }
    // The page document took another file name (names with extension): the website's page order keeps
    // its place.
    virtual void pageDocumentRenamed(const QString& oldDocumentName, const QString& newDocumentName)
    {
        Q_UNUSED(oldDocumentName);
        Q_UNUSED(newDocumentName);
    }

    // The pages of the website shown in the window, in page order; none for a single page.
    virtual SitePageList sitePages() const { return {}; }
};
