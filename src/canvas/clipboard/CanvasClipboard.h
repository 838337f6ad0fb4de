#pragma once

#include <QList>
#include <QPointF>

#include <memory>
#include <optional>
#include <utility>

class CanvasContext;
class CanvasDeletion;
class QMimeData;
class QString;
class SKTGraphic;
class SKTTable;
using GraphicList = QList<std::shared_ptr<SKTGraphic>>;

// Copy, cut and paste. Copy puts the selection on the clipboard (refusing slideshows with an alert) and
// keeps the tables and sections it holds for the whole program; paste re-creates those as deep copies while
// the clipboard still holds that copy, cascades repeated pastes of the same contents by the paste delta,
// places pasted objects into the section grid under the last touch point where the product pastes in place,
// and takes one image file or a picture from other programs. Each paste and cut is one undo step; a paste
// selects what it inserted.
class CanvasClipboard {
public:
    // Cutting deletes what was copied as the delete command does.
    CanvasClipboard(CanvasContext& canvas, CanvasDeletion& deletion);

    void copy();
    void cut();
    void paste();
    // Whether paste has something to insert: graphics or tables this program copied, one file, or a picture.
    // The pasteboard's contents are read once per change of it: the menus ask for every item they check (all
    // of them before a shortcut), and on an X display each reading is a round trip to the server, so that an
    // Undo pressed on the keyboard took a third of a second.
    bool canPaste() const;
    // A table first in the selection is duplicated alone; anything else is copied and pasted.
    void duplicate();

    // The image in a file of an image type at the point, limited to the product's width; false when the
    // file is no readable image.
    bool makeNewImageFromContentsOfFile(const QString& path, const QPointF& point);
    // The picture the data holds, framed at the point and limited to the product's width; false for none.
    bool makeNewImageFromPasteboard(const QMimeData& pasteboard, const QPointF& point);

    // The tables and sections of the last copy, for the whole program.
    static QList<std::shared_ptr<SKTTable>> copiedTablesArray();
    static void entireArrayTablesCheck(const GraphicList& graphics);
    static GraphicList removeTablesFromArray(const GraphicList& graphics);
    // How far the re-created copy of the copied section of that number moved; 0 for none.
    static int checkForInterimSectionTranslateY(int sectionNumber);

    // The clipboard change count this canvas last wrote or first pasted, and how often it pasted it since.
    qint64 pasteboardChangeCount() const { return m_pasteboardChangeCount; }
    qint64 pasteCascadeNumber() const { return m_pasteCascadeNumber; }
    // How far the selection has been dragged since the paste cascade last started over; pasting reads and
    // resets it.
    QPointF pasteCascadeDelta() const { return m_pasteCascadeDelta; }
    void setPasteCascadeDelta(const QPointF& delta) { m_pasteCascadeDelta = delta; }

private:
    bool copySelection();
    // Inserts the graphics read from the clipboard (and copies of the copied tables) in front, cascaded or
    // placed in the section grid, and selects them.
    void pasteGraphics(GraphicList pasted, bool sectionsRecreated);

    CanvasContext& m_canvas;
    CanvasDeletion& m_deletion;
    qint64 m_pasteboardChangeCount = -1;
    qint64 m_pasteCascadeNumber = 0;
    QPointF m_pasteCascadeDelta{10, 10};
    // The pasteboard's change count canPaste last read, and its answer.
    mutable std::optional<std::pair<qint64, bool>> m_canPasteAt;
};
