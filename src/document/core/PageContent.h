#pragma once

#include "document/core/PageSettings.h"

#include <set>

class DocumentWindow;
struct PageCanvasState;

// Positions in the graphics list, ascending.
using IndexSet = std::set<int>;
// The first `count` positions: 0 to count - 1.
IndexSet firstIndexes(qsizetype count);

// What a part of the page document sees of the page beside its own state: the settings, the graphics in
// z-order (changed only through the document's list operations), the canvas the page is designed on, the
// window it shows in and its file. The document implements it, so a part never reaches the whole document.
class PageContent {
public:
    virtual PageSettings& settings() = 0;
    virtual const PageSettings& settings() const = 0;
    virtual const GraphicList& graphics() const = 0;
    // The document's list operations, which record undo and tell the document's windows (see SKTDocument).
    virtual void insertGraphics(const GraphicList& graphics, const IndexSet& indexes) = 0;
    virtual void removeGraphicsAtIndexes(const IndexSet& indexes) = 0;
    void insertGraphic(const std::shared_ptr<SKTGraphic>& graphic, int index);
    void removeGraphicAtIndex(int index);
    void addInGraphics(const std::shared_ptr<SKTGraphic>& graphic);
    virtual PageCanvasState& canvasState() = 0;
    virtual const PageCanvasState& canvasState() const = 0;
    // The window of the document; null while it has none.
    virtual DocumentWindow* windowController() const = 0;
    // The file of the page document; null while it was never saved.
    virtual QString fileLocation() const = 0;
    virtual void setFileLocation(const QString& path) = 0;
    // true marks the page edited; false marks the current state as saved.
    virtual void setDocumentEdited(bool edited) = 0;
    // Whether the page was edited since it was read or saved.
    virtual bool isDocumentEdited() const = 0;
    // The name the window gives the next new image; null without a window.
    virtual QString grabNextImageName() const = 0;

    // The graphics of one class (or a class derived from it) in list order.
    GraphicList graphicsWithClass(const QString& className) const;
    // The page's name for files: the document file's name without extension, else the template name,
    // else "untitled".
    QString createFileName() const;
    // The folder the page's files are saved into: tempSavePathLocal joined with pageName.
    QString pageFolderPath() const;
    // The page's preparation for showing or saving it: a page without a name takes the document file's
    // base name, and its folder is made in the working folder (the working folder too, when it was removed
    // while the page was open). Answers the folder's path, null without a working folder.
    QString preparePageFolder();

protected:
    ~PageContent() = default;
};
