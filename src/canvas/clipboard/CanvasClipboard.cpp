/*
 * Moves graphics between the canvas and the clipboard: copying, cutting, duplicating and pasting,
 * along with pasted image files and pictures from other programs. A copy writes the selection to
 * the clipboard and also keeps the selected tables and sections as live objects in process-wide
 * state, tied to the clipboard by its change count. A paste compares that count first, re-creates
 * the sections, then acts on what the clipboard offers: graphics, one file name or a picture.
 * Graphics go through pasteGraphics(), which relies on the cascade state that a copy or an earlier
 * paste left behind.
 */
#include "canvas/clipboard/CanvasClipboard.h"

#include "canvas/clipboard/GraphicsPasteboard.h"
#include "canvas/commands/CanvasDeletion.h"
#include "canvas/commands/CanvasFormOptions.h"
#include "canvas/commands/CanvasSections.h"
#include "canvas/factories/ImageFactory.h"
#include "canvas/media/CanvasImages.h"
#include "canvas/media/ImportedImageSize.h"
#include "canvas/tables/CanvasTables.h"
#include "canvas/view/CanvasContext.h"
#include "canvas/view/CanvasWorkingState.h"
#include "document/core/DocumentUndoManager.h"
#include "document/core/FormElementRecords.h"
#include "document/core/GraphicClasses.h"
#include "document/facade/SKTDocument.h"
#include "model/GraphicError.h"
#include "model/NoNumber.h"
#include "model/SKTTable.h"
#include "model/records/myTextView.h"
#include "platform/Alert.h"
#include "platform/Pasteboard.h"
#include "profile/DataCentre.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <QWidget>
#include <algorithm>
#include <optional>

namespace {

using TableList = QList<std::shared_ptr<SKTTable>>;

const char* const kCutUndoKey = "Cut";
const char* const kPasteUndoKey = "Paste";
const QString kSlideshowAlertMessage = QStringLiteral("Slideshows do not support copy");
const QString kOneSlideshowText = QStringLiteral("Sorry slideshows can not be copied.");
const QString kSlideshowsAmongOthersText =
    QStringLiteral("Sorry slideshows can not be copied, please de-select slideshows and try copying the "
                   "other objects again");
const QString kSectionGridType = QStringLiteral("section");
const QString kNone = QStringLiteral("none");
const QString kWhite = QStringLiteral("FFFFFF");
const QString kPNG = QStringLiteral("PNG");
const QString kJPG = QStringLiteral("JPG");
// Where a paste puts an image file or a picture from another program, and where the picture's section fit
// is looked up from the part of the page in view.
const QPointF kPastedImagePoint{50, 50};
const QPointF kPictureInsertionOffset{100, 100};
// The gap between sections re-created by one paste.
constexpr int kSectionGap = 50;

// The tables and sections of the last copy, and the clipboard contents that copy made: they are re-created
// only while the clipboard still holds those contents.
TableList& copiedTables()
{
    // The list shares ownership of the tables, so a table that a cut takes off the page stays
    // alive for later pastes until another copy clears the list.
    static TableList tables;
    return tables;
}
// Set together with copiedTables() in copySelection(). When the clipboard changes elsewhere the
// list is not cleared; it is ignored because this count no longer matches.
qint64 s_copiedTablesChangeCount = -1;

// A section is itself a table, told apart by its grid type. Code that collects or removes tables
// therefore handles sections too.
bool isSection(const SKTGraphic& graphic)
{
    return graphic.gridType() == kSectionGridType;
}

// The file types pictures are read from, as written in lower or upper case.
const QStringList& imageFileTypes()
{
    // Built once, on first use. Each format gives two entries, "png" and "PNG" for example, and
    // lookups are case sensitive.
    static const QStringList types = [] {
        QStringList list;
        for (const QByteArray& format : QImageReader::supportedImageFormats())
            list << QString::fromLatin1(format).toLower() << QString::fromLatin1(format).toUpper();
        return list;
    }();
    return types;
}

// Works on its own copy of the list, so the caller's order stays. Descending order compares with >
// instead of reversing an ascending sort, so graphics with equal keys keep their order in both
// directions.
template <typename List> List sortedByKey(List list, int (SKTGraphic::*key)() const, bool ascending)
{
    std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
        return ascending ? ((*a).*key)() < ((*b).*key)() : ((*a).*key)() > ((*b).*key)();
    });
    return list;
}

} // namespace

CanvasClipboard::CanvasClipboard(CanvasContext& canvas, CanvasDeletion& deletion)
    : m_canvas(canvas)
    , m_deletion(deletion)
{}

// ---- Process-wide copy state

TableList CanvasClipboard::copiedTablesArray()
{
    // The caller gets a list of its own, but the tables in it are the same objects as those kept
    // here.
    return copiedTables();
}

// Appends without clearing, so copySelection() must empty the list first or tables of an earlier
// copy would be pasted again.
void CanvasClipboard::entireArrayTablesCheck(const GraphicList& graphics)
{
    for (const std::shared_ptr<SKTGraphic>& graphic : graphics) {
        if (auto table = std::dynamic_pointer_cast<SKTTable>(graphic))
            copiedTables() << table;
    }
}

// Returns a new list in the same order whose entries are still the same objects, so moving the
// graphics of the result moves those of the list passed in.
GraphicList CanvasClipboard::removeTablesFromArray(const GraphicList& graphics)
{
    GraphicList kept;
    std::copy_if(graphics.cbegin(), graphics.cend(), std::back_inserter(kept),
                 [](const auto& graphic) { return !std::dynamic_pointer_cast<SKTTable>(graphic); });
    return kept;
}

int CanvasClipboard::checkForInterimSectionTranslateY(int sectionNumber)
{
    for (const std::shared_ptr<SKTTable>& table : std::as_const(copiedTables())) {
        if (table->sectionNumber() == sectionNumber)
            return table->interimTranslatedY();
    }
    // With no copied table of that section, 0 leaves the position the caller subtracts it from
    // unchanged.
    return 0;
}

// ---- Copy and cut

bool CanvasClipboard::copySelection()
{
    const GraphicList selection = m_canvas.selectedGraphics();
    // A refused copy leaves the clipboard and the copied tables as they were, so pastes go on as before.
    const bool slideshow = std::any_of(selection.cbegin(), selection.cend(), [](const auto& graphic) {
        return GraphicClasses::isKindOfClass(*graphic, GraphicClasses::slideshow);
    });
    if (slideshow) {
        Alert alert(kSlideshowAlertMessage,
                    selection.size() == 1 ? kOneSlideshowText : kSlideshowsAmongOthersText);
        alert.style = Alert::Warning;
        alert.runModal(m_canvas.canvasWidget().window());
        return false;
    }
    // Replaced only after the slideshow check has passed. The tables and the change count taken
    // below must describe the same copy, or a paste would mix two copies.
    copiedTables().clear();
    entireArrayTablesCheck(selection);
    const qint64 changeCount =
        Pasteboard::setContents(GraphicsPasteboard::newMimeDataWithGraphics(selection));
    s_copiedTablesChangeCount = changeCount;
    m_pasteboardChangeCount = changeCount;
    // Starts at 1, not 0, so the first paste after a copy is already shifted by (10, 10) and does
    // not cover the originals.
    m_pasteCascadeNumber = 1;
    m_pasteCascadeDelta = QPointF(10, 10);
    ImageFactory::setCopySourcePagePath(m_canvas.getCurrentDocPath());
    return true;
}

void CanvasClipboard::copy()
{
    copySelection();
}

void CanvasClipboard::cut()
{
    // What could not be copied stays on the page.
    if (!copySelection())
        return;
    DocumentUndoManager& undoManager = m_canvas.mutableGraphics().undoManager();
    // The deletion and its name go into one group, so that a single undo brings the cut graphics
    // back.
    undoManager.beginUndoGrouping();
    m_deletion.delete_();
    m_canvas.nameUndoStep(kCutUndoKey);
    undoManager.endUndoGrouping();
}

void CanvasClipboard::duplicate()
{
    const GraphicList selection = m_canvas.selectedGraphics();
    if (selection.isEmpty())
        return;
    DocumentUndoManager& undoManager = m_canvas.mutableGraphics().undoManager();
    undoManager.beginUndoGrouping();
    // A table at the head of the selection is duplicated directly, without copySelection(). Any
    // other selection goes through copy and paste and so replaces the clipboard's contents; if the
    // copy is refused, nothing is pasted.
    if (const auto table = std::dynamic_pointer_cast<SKTTable>(selection.first()))
        m_canvas.canvasTables().duplicateTable(table, 0);
    else if (copySelection())
        paste();
    // Comes after paste(), which gives the step its own name, "Paste".
    m_canvas.nameUndoStep("Duplicate");
    undoManager.endUndoGrouping();
    m_canvas.layerListingChanged();
}

// ---- Paste

bool CanvasClipboard::canPaste() const
{
    const qint64 changeCount = Pasteboard::changeCount();
    // Checked ahead of the remembered answer, because it depends on the list of copied tables as
    // well as on the clipboard.
    if (changeCount == s_copiedTablesChangeCount && !copiedTables().isEmpty())
        return true;
    // The clipboard's contents are examined once per change count; repeated questions about the
    // same contents get the remembered answer.
    if (m_canPasteAt && m_canPasteAt->first == changeCount)
        return m_canPasteAt->second;
    const bool answer = [] {
        const QMimeData* data = Pasteboard::contents();
        if (!data)
            return false;
        switch (GraphicsPasteboard::contentsOf(*data)) {
        case GraphicsPasteboard::Contents::Graphics:
            return true;
        case GraphicsPasteboard::Contents::FileNames:
            // Exactly one file can be pasted, the same condition paste() sets. Whether its type
            // can be read is left to the paste itself.
            return GraphicsPasteboard::fileNames(*data).size() == 1;
        case GraphicsPasteboard::Contents::Other:
            return GraphicsPasteboard::offersImage(*data);
        }
        return false;
    }();
    m_canPasteAt = {changeCount, answer};
    return answer;
}

void CanvasClipboard::paste()
{
    SKTDocument& document = m_canvas.mutableGraphics();
    DocumentUndoManager& undoManager = document.undoManager();
    undoManager.beginUndoGrouping();
    // The pasted objects move as they go in: their buttons are lined up once, when all are in.
    std::optional<CanvasFormOptions::Realignment> realignment(std::in_place, m_canvas.formOptions());

    // Sections and tables of the last copy, while the clipboard still holds it: sections are re-created one
    // below the other from the last touch point down, tables later with the other graphics.
    TableList sections;
    TableList tables;
    if (Pasteboard::changeCount() == s_copiedTablesChangeCount) {
        for (const std::shared_ptr<SKTTable>& table : std::as_const(copiedTables())) {
            // Refreshes the sort key from the current bounds, since these are live tables that may
            // have moved after the copy. The fraction is dropped.
            table->setOriginY(int(table->bounds().y()));
            (isSection(*table) ? sections : tables) << table;
        }
    }
    sections = sortedByKey(sections, &SKTGraphic::originY, true);
    tables = sortedByKey(tables, &SKTGraphic::originY, true);
    // With the last touch at y 200 and sections 300 and 120 high, the first goes to 200 and the
    // second to 200 + 300 + 50 = 550.
    int sectionY = int(m_canvas.lastTouchPoint().y());
    for (const std::shared_ptr<SKTTable>& section : std::as_const(sections)) {
        m_canvas.canvasTables().duplicateTable(section, sectionY);
        sectionY += int(section->bounds().height()) + kSectionGap;
    }
    // Tells pasteGraphics() to place objects by how far their sections moved instead of stacking
    // them from the touch point.
    const bool sectionsRecreated = !sections.isEmpty();

    const QMimeData* data = Pasteboard::contents();
    const GraphicsPasteboard::Contents contents =
        data ? GraphicsPasteboard::contentsOf(*data) : GraphicsPasteboard::Contents::Other;
    if (contents == GraphicsPasteboard::Contents::FileNames) {
        const QStringList names = GraphicsPasteboard::fileNames(*data);
        if (names.size() == 1 && makeNewImageFromContentsOfFile(names.first(), kPastedImagePoint))
            m_canvas.nameUndoStep(kPasteUndoKey);
    } else if (contents == GraphicsPasteboard::Contents::Other) {
        if (data && makeNewImageFromPasteboard(*data, kPastedImagePoint))
            m_canvas.nameUndoStep(kPasteUndoKey);
    } else {
        GraphicError error;
        const std::optional<GraphicList> read =
            SKTGraphic::graphicsWithPasteboardData(GraphicsPasteboard::graphicsData(*data), &error);
        // No value means the data could not be read and the error says why; an empty list is a
        // successful read.
        if (!read) {
            Alert(error.localizedDescription, error.localizedFailureReason)
                .runModal(m_canvas.canvasWidget().window());
        } else {
            // Tables read from the data are dropped because the live ones stand in for them.
            // Keeping both would paste each table twice, and the sections have been re-created
            // above.
            GraphicList pasted = removeTablesFromArray(*read);
            for (const std::shared_ptr<SKTTable>& table : std::as_const(tables))
                pasted << table;
            pasteGraphics(pasted, sectionsRecreated);
        }
    }
    // Must end before the undo group closes, so that what the lining up changes belongs to the
    // same undo step as the paste.
    realignment.reset();
    undoManager.endUndoGrouping();
    m_canvas.layerListingChanged();
}

void CanvasClipboard::pasteGraphics(GraphicList pasted, bool sectionsRecreated)
{
    SKTDocument& document = m_canvas.mutableGraphics();
    const ProductProfile& profile = DataCentre::profile();
    for (const std::shared_ptr<SKTGraphic>& graphic : std::as_const(pasted))
        graphic->setOriginY(int(graphic->bounds().y()));
    // Sorted from the bottom of the page up, while the loop below runs from the end of the list.
    // Graphics are thus handled from the top down, and the entry at i - 1 is the next one below.
    pasted = sortedByKey(pasted, &SKTGraphic::originY, false);

    // Contents this canvas has not written or pasted before start a new cascade, not offset at first.
    const qint64 changeCount = Pasteboard::changeCount();
    if (changeCount != m_pasteboardChangeCount) {
        m_pasteboardChangeCount = changeCount;
        m_pasteCascadeNumber = 0;
        m_pasteCascadeDelta = QPointF(10, 10);
    }
    // Leaves after the cascade state has been matched to the clipboard, but before first() below,
    // which needs at least one graphic.
    if (pasted.isEmpty())
        return;
    // A pasted field posts under a name of its own, never one a field of this form already posts under.
    document.formElements().giveFreeFormTags(pasted);
    const std::shared_ptr<SKTGraphic> firstColumn =
        sortedByKey(pasted, &SKTGraphic::sectionColumnSpot, true).first();
    // The copied tables themselves stay where they are: their copies take the offset once made.
    QPointF cascade;
    if (profile.preventOverlap) {
        m_pasteCascadeDelta = QPointF(0, 0);
        m_pasteCascadeNumber = 0;
    } else if (m_pasteCascadeNumber > 0) {
        // After a copy on this canvas, successive pastes shift by (10, 10), (20, 20) and so on.
        // Contents from elsewhere start at 0: the first paste is not shifted and the second moves
        // by (10, 10).
        cascade = m_pasteCascadeDelta * double(m_pasteCascadeNumber);
        SKTGraphic::translateGraphics(removeTablesFromArray(pasted), cascade.x(), cascade.y());
    }
    ++m_pasteCascadeNumber;

    // Pasting in place: the objects go into the section grid under the last touch point, their tops keeping
    // their distances and each at the left edge of the column it had relative to the first column.
    const bool inPlace = profile.pasteInPlace;
    // Both stay null when the page is not pasted in place or nothing lies under the touch point,
    // so each use below checks them.
    std::shared_ptr<myTextView> cell;
    std::shared_ptr<SKTTable> section;
    if (inPlace) {
        m_canvas.sections().grabOverLappingSectionCell(m_canvas.lastTouchPoint());
        cell = m_canvas.sections().grabOverLappingSectionCellView(m_canvas.lastTouchPoint());
        section = std::dynamic_pointer_cast<SKTTable>(
            m_canvas.sections().grabOverLappingSection(QRectF(m_canvas.lastTouchPoint(), QSizeF(1, 1))));
    }
    int runningY = int(m_canvas.lastTouchPoint().y());
    int previousY = 0;
    int xOffset = 0;
    // Reads xOffset and previousY by reference, so it must run after the loop has set them for the
    // current graphic. With re-created sections the graphic keeps its x and its top is reduced by
    // its section's interim translation; otherwise it takes the computed column and running
    // height.
    const auto place = [&](SKTGraphic& graphic) {
        if (!inPlace)
            return;
        QRectF frame = graphic.bounds();
        if (sectionsRecreated)
            frame.moveTop(frame.y() - checkForInterimSectionTranslateY(graphic.sectionNumber()));
        else
            frame.moveTo(int(frame.x()) - xOffset, previousY);
        graphic.setBounds(frame);
    };
    const auto sectionAtOrigin = [this](const SKTGraphic& graphic) {
        return m_canvas.sections().grabOverLappingSection(QRectF(graphic.bounds().topLeft(), QSizeF(1, 1)));
    };

    int inserted = 0;
    for (qsizetype i = pasted.size() - 1; i >= 0; --i) {
        const std::shared_ptr<SKTGraphic>& graphic = pasted.at(i);
        if (inPlace) {
            const QRectF bounds = graphic->bounds();
            // Height plus the gap to the next graphic keeps the tops equally far apart. With the
            // touch at 300, a graphic at y 100 and 40 high goes to 300; the next, at y 160, has a
            // gap of 20 and goes to 300 + 40 + 20 = 360. Overlapping graphics give a negative gap
            // and still overlap.
            int nextY = runningY + int(bounds.height());
            if (i > 0)
                nextY += int(pasted.at(i - 1)->bounds().y() - (bounds.y() + bounds.height()));
            // If the touched cell is in column 1 and the leftmost pasted graphic came from column
            // 0, a graphic from column 2 aims at column 3.
            const int column = (cell ? cell->columnSpot() : 0) + graphic->sectionColumnSpot() -
                               firstColumn->sectionColumnSpot();
            const QRect columnCell = section ? section->grabSelectedCellRect(0, column) : QRect();
            // A picture at x 140 aimed at a cell starting at x 60 gets an offset of 80, and
            // place() moves it to 60. Without a section the empty rectangle starts at 0, so the
            // graphic goes to x 0.
            xOffset = int(bounds.x() - columnCell.x());
            previousY = runningY;
            runningY = nextY;
        }
        if (GraphicClasses::isKindOfClass(*graphic, GraphicClasses::image)) {
            graphic->setSlideShowNumber(kNoNumber);
            // Composed before the graphic is renamed, since the old name is needed to find the
            // file to copy. The name "pic3" with type "PNG" gives "pic3o.PNG".
            const QString keptOriginal = graphic->imageName() + QStringLiteral("o.") + graphic->imageType();
            graphic->setImageName(m_canvas.canvasImages().getNextImageName());
            graphic->setTemplateName(QString());
            m_canvas.canvasImages().makeCopyOfOriginalImage(
                graphic->imageName() + QStringLiteral("o.") + graphic->imageType(), keptOriginal);
            document.insertGraphics({graphic}, {0});
            place(*graphic);
            // Follows place(), because the section is applied for the graphic's final top left
            // corner.
            m_canvas.sections().applySection(graphic, graphic->bounds().topLeft());
        } else if (GraphicClasses::isKindOfClass(*graphic, GraphicClasses::text)) {
            document.insertGraphics({graphic}, {0});
            place(*graphic);
            m_canvas.sections().applySection(graphic, graphic->bounds().topLeft());
            if (const std::shared_ptr<SKTGraphic> under = sectionAtOrigin(*graphic))
                m_canvas.sections().reAlignSectionObjects(*under);
        } else if (GraphicClasses::isKindOfClass(*graphic, GraphicClasses::line)) {
            // A line keeps its own position plus any cascade offset, even when pasting in place,
            // and no section is applied to it.
            document.insertGraphics({graphic}, {0});
        } else if (const auto table = std::dynamic_pointer_cast<SKTTable>(graphic)) {
            const std::shared_ptr<SKTTable> copy = m_canvas.canvasTables().duplicateTable(table, 0);
            if (!copy)
                continue;
            // The copy takes the cascade offset here because the copied table was left out of the
            // shift above. The offset is zero when overlap is prevented or the cascade has just
            // started.
            SKTGraphic::translateGraphics({copy}, cascade.x(), cascade.y());
            place(*copy);
            m_canvas.sections().applySection(copy, copy->bounds().topLeft());
            if (const std::shared_ptr<SKTGraphic> under = sectionAtOrigin(*copy))
                m_canvas.sections().reAlignSectionObjects(*under);
        } else {
            // Rectangles, circles and gallery grids are not pasted.
            continue;
        }
        ++inserted;
    }
    IndexSet selection;
    // Selects the front of the list, relying on new graphics going in at index 0. The loop counts
    // what was inserted rather than using the size of the pasted list, which includes skipped
    // graphics.
    for (int index = 0; index < inserted; ++index)
        selection.insert(index);
    m_canvas.changeSelectionIndexes(selection);
    m_canvas.nameUndoStep(kPasteUndoKey);
}

// ---- Images from files and from other programs

bool CanvasClipboard::makeNewImageFromContentsOfFile(const QString& path, const QPointF& point)
{
    const QString extension = QFileInfo(path).suffix();
    if (!imageFileTypes().contains(extension))
        return false;
    m_canvas.workingState().tempImagePath = path;
    QImageReader reader(path);
    // Applies the orientation stored in the file while reading. The size taken from the image
    // afterwards is that of the upright picture: 4000 by 3000 stored sideways becomes 3000 by
    // 4000.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        qWarning("The picture %s could not be read: %s", qPrintable(path), qPrintable(reader.errorString()));
        return false;
    }
    // PNG files keep their type; pictures of every other readable type are added as JPG.
    const QString type = extension == QLatin1String("png") || extension == QLatin1String("PNG") ? kPNG : kJPG;
    const QSizeF pixelSize = image.size();
    m_canvas.canvasImages().addImageIntoArray(image, type, point, true, QString(), pixelSize, kNoNumber,
                                              pixelSize, 0, kNone, kWhite, 0, 0, 0, QString(),
                                              QRectF(point, importedImageSize(pixelSize)));
    return true;
}

bool CanvasClipboard::makeNewImageFromPasteboard(const QMimeData& pasteboard, const QPointF& point)
{
    if (!GraphicsPasteboard::offersImage(pasteboard))
        return false;
    const QImage image = GraphicsPasteboard::image(pasteboard);
    if (image.isNull())
        return false;
    const QPointF visible = m_canvas.visiblePageOrigin() + kPictureInsertionOffset;
    // Drops fractions to give whole coordinates: a visible origin of (0, 350.6) leads to (100,
    // 450).
    const QPointF insertion(int(visible.x()), int(visible.y()));
    // Takes the pixel ratio into account, unlike the file import above: 400 by 200 pixels at a
    // ratio of 2 count as 200 by 100.
    const QSizeF size = image.deviceIndependentSize();
    m_canvas.canvasImages().addImageIntoArray(image, kPNG, insertion, false, QString(), size, kNoNumber, size,
                                              0, kNone, kWhite, 0, 0, 0, QString(),
                                              QRectF(point, importedImageSize(size)));
    return true;
}
