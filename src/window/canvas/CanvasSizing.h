#pragma once

#include <QObject>

#include <memory>

class LabelHelper;
class QSizeF;
class QWidget;
class SegmentedControl;
class SKTDocument;
class SKTGraphicView;
class SKTZoomingScrollView;

// The size of the window's canvas: the toolbar's presets, the mail widths, the page's own fixed size, a print
// page's sheet and its turn, and the rulers' units. It changes the page's canvas state, the canvas's size and
// the rulers, nothing else.
class CanvasSizing : public QObject {
public:
    // `document` is the window's document, none while the window has none. The size controls are made as
    // hidden children of `window`, where a toolbar takes them by their names.
    CanvasSizing(SKTDocument* const& document, SKTGraphicView& canvas, SKTZoomingScrollView& scrollView,
                 QWidget& window);

    SegmentedControl* canvasSizeToolbarItem() const { return m_canvasSizeToolbarItem; }
    SegmentedControl* paperSizeSegmentedControl() const { return m_paperSizeSegmentedControl; }
    SegmentedControl* numOfCardsPerSheetSegmentedControl() const
    {
        return m_numOfCardsPerSheetSegmentedControl;
    }

    // The canvas shows the size; the page keeps its own.
    void showCanvasSize(const QSizeF& size);

    // ---- Canvas presets and size
    void setCanvasSize();
    void setMobileCanvasSize();
    void setFullCanvasSize();
    void setWideCanvasSize();
    // Segment 0 standard, 1 extra wide, 2 flex; any other changes nothing.
    void setMailCanvasSize(const SegmentedControl& sender);
    void setStandardMailCanvasSize();
    void setExtraWideMailCanvasSize();
    void setFlexMailCanvasSize();
    void adjustCanvasSizeType();
    void setConfirmedCanvasSize(int width, int height);
    // The page's own fixed size when it has a whole one, else the canvas of its product and sheet.
    void resetCanvasSize();

    // ---- Print canvases
    void adjustPageSize();
    // The open page and its canvas take the sheet's label; a null sheet changes nothing.
    void applyPrintSheet(const std::shared_ptr<const LabelHelper>& sheet);
    void rotateCanvas90Right();
    void rotateCanvas0();

    // ---- Rulers: the choice is also the next window's.
    void updateRulers_points();
    void updateRulers_centimeters();
    void updateRulers_inches();

private:
    void setMailCanvas(int width, const QString& type);
    void turnPrintCanvas(int rotation);
    void applyRulerUnits(const QString& units);

    SKTDocument* const& m_document;
    SKTGraphicView& m_graphicView;
    SKTZoomingScrollView& m_zoomingScrollView;
    SegmentedControl* m_canvasSizeToolbarItem = nullptr;
    SegmentedControl* m_paperSizeSegmentedControl = nullptr;
    SegmentedControl* m_numOfCardsPerSheetSegmentedControl = nullptr;
};
