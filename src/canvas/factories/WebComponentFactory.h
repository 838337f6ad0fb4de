#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

class CanvasContext;

// The web components of the object library (tables whose grid type names the widget, in front of every
// other graphic), the snippet boxes of raw HTML and new empty slideshows.
class WebComponentFactory {
public:
    explicit WebComponentFactory(CanvasContext& canvas);

    // The bars and the drop-down menu are numbered like sections and start at x 0 at the point's height;
    // the carousel too. The panels and the hover caption lie at the page's origin, or on a responsive page
    // fill the width of the section cell under the point and join it.
    void addNavbar(const QPointF& point);
    void addNavbar_centered(const QPointF& point);
    void addNavbar_Fixed(const QPointF& point);
    void addNavbar_Fixed_Centered(const QPointF& point);
    void addDropdownmenu(const QPointF& point);
    void addTextCarousel(const QPointF& point);
    void addCollapsibleTextPanel(const QPointF& point);
    void addCollapsibleImagePanel(const QPointF& point);
    void addPhoto_Hover_Caption(const QPointF& point);

    // A box of raw HTML in the rectangle, in front of the others and in no section cell; the menu's
    // snippets at the insertion point.
    void addSnippet_drag(const QString& html, const QRectF& rect);
    void addNewHTMLSnippet();
    void addYouTubeHTMLSnippet();
    void addPaypalSnippet();
    // An empty slideshow at the point, or at the insertion point.
    void addSlideshow_drag(const QPointF& point);
    void addSlideshow();

private:
    CanvasContext& m_canvas;
};
