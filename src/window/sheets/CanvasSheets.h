#pragma once

#include "window/sheets/AdjustCanvasSizeWindowController.h"
#include "window/sheets/PageNumberWindowController.h"

#include <QObject>
#include <QPointer>

class CanvasSizing;
class QDialog;
class QWidget;
class SKTDocument;

// The window-modal sheets of the page's canvas size and of its title. Each opening makes a new sheet, kept
// until the next opening; a save changes the page and what its canvas shows.
class CanvasSheets : public QObject {
public:
    // `document` is the window's document, none while the window has none; the sheets open over `window`.
    CanvasSheets(SKTDocument* const& document, CanvasSizing& sizing, QWidget& window);

    void showAdjustCanvasSheet();
    void saveAdjustCanvasWindowControllerSheet();
    void cancelAdjustCanvasWindowControllerSheet();
    AdjustCanvasSizeWindowController* adjustCanvasSizeWindowController() const { return m_adjustCanvasSheet; }
    void showAdjustPageNumberSheet();
    void saveAdjustPageNumberWindowControllerSheet();
    void cancelAdjustPageNumberWindowControllerSheet();
    PageNumberWindowController* pageNumberWindowController() const { return m_pageNumberSheet; }

private:
    static void closeSheet(QDialog* sheet);

    SKTDocument* const& m_document;
    CanvasSizing& m_canvasSizing;
    QWidget& m_window;
    QPointer<AdjustCanvasSizeWindowController> m_adjustCanvasSheet;
    QPointer<PageNumberWindowController> m_pageNumberSheet;
};
