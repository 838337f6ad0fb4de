#include "model/SKTTable.h"

#include "model/GraphicPropertyDictionary.h"
#include "model/drawing/BezierPath.h"
#include "model/drawing/BorderStroke.h"
#include "model/drawing/DrawingView.h"
#include "model/drawing/PictureDrawing.h"
#include "model/geometry/Rects.h"
#include "model/text/SharedTextLayout.h"
#include "model/text/TextEditorFactory.h"
#include "model/text/TextFrame.h"
#include "model/text/TextStorage.h"
#include "profile/DataCentre.h"
#include "profile/services/HexColor.h"

#include <QPainter>
#include <QPen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace {

const QString kPlainGridType = QStringLiteral("table");
const QString kSection = QStringLiteral("section");
const QString kSectionTemplate = QStringLiteral("sectionTemplate");
const QString kNullColor = QStringLiteral("(null)");

const QColor kLightGray = QColor::fromRgbF(2.0f / 3, 2.0f / 3, 2.0f / 3);
const QColor kDarkGray = QColor::fromRgbF(1.0f / 3, 1.0f / 3, 1.0f / 3);

// The mark of a selected cell: 20 x 16 points in the cell's top-right corner.
constexpr QSizeF kCheckSize(20, 16);

QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return color;
}

// A cell's background fills only with a colour string: an absent, empty, clear or "(null)" one is none.
std::optional<QColor> cellFill(const myTextView& cell)
{
    const QString background = cell.backgroundHexColorString();
    if (background.isEmpty() || background == DataCentre::kClearColorString || background == kNullColor)
        return std::nullopt;
    return withAlpha(DataCentre::colorWithHexString(background), cell.alphaValue());
}

// The cell's `textAlignment` word as a paragraph alignment; no word or an unknown one is left, as the
// generated page writes it.
Qt::Alignment alignmentOfWord(const QString& word)
{
    if (word == u"right")
        return Qt::AlignRight;
    if (word == u"center")
        return Qt::AlignHCenter;
    if (word == u"justify")
        return Qt::AlignJustify;
    return Qt::AlignLeft;
}

TextStyle cellTextStyle(const myTextView& cell)
{
    TextStyle style;
    style.font = QFont(cell.familyName());
    if (cell.fontSize() > 0)
        style.font.setPixelSize(cell.fontSize());
    style.alignment = alignmentOfWord(cell.textAlignment());
    style.color = withAlpha(DataCentre::colorWithHexString(cell.textColorString()), cell.alphaValue());
    style.lineHeight = double(float(cell.fontSize()) * cell.lineSpacing());
    return style;
}

// Whether the whole text already has the style: restyling a text on every redraw would fill its undo.
bool hasStyle(const QTextDocument& text, const TextStyle& style)
{
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat paragraph = block.blockFormat();
        if ((paragraph.alignment() & Qt::AlignHorizontal_Mask) != style.alignment)
            return false;
        const bool fixed = paragraph.lineHeightType() == QTextBlockFormat::FixedHeight;
        if (fixed != (style.lineHeight > 0) || (fixed && paragraph.lineHeight() != style.lineHeight))
            return false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat characters = it.fragment().charFormat();
            const QFont font = characters.font();
            if (font.family() != style.font.family() || font.pixelSize() != style.font.pixelSize() ||
                characters.foreground().color() != style.color)
                return false;
        }
    }
    return true;
}

// The text and its view take the cell's style when the table is laid out, not when drawn: the page writes
// the cell as styled, drawn or not.
void styleCellText(myTextView& cell)
{
    const TextStyle style = cellTextStyle(cell);
    if (cell.textStorage() && !hasStyle(*cell.textStorage(), style))
        TextStorage::applyStyle(*cell.textStorage(), style);
    if (cell.textView() && cell.textStorage() && !cell.textStorage()->isEmpty())
        cell.textView()->setFont(style.font);
}

const QImage& checkIcon()
{
    static const QImage icon = [] {
        QImage image(kCheckSize.toSize() * 2, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(2, 2);
        painter.setBrush(QColor(0x2E, 0x9E, 0x44));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRectF(2, 0, 16, 16));
        QPen tick(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(tick);
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(QPolygonF({QPointF(6, 8.5), QPointF(9, 11.5), QPointF(14, 5)}));
        painter.end();
        image.setDevicePixelRatio(2);
        return image;
    }();
    return icon;
}

QPainterPath rectanglePath(const QRectF& rect)
{
    QPainterPath path;
    path.addRect(rect);
    return path;
}

// Integer division truncating toward zero, a negative result counting as 0.
int centringOffset(int free)
{
    return std::max(0, free / 2);
}

} // namespace

QRectF SKTTable::drawingBounds()
{
    return Rects::unite(SKTGraphic::drawingBounds(), bounds().adjusted(-1, -1, 1, 1));
}

BezierPath SKTTable::bezierPathForDrawing(DrawingView* view)
{
    if (!view)
        return {};
    const ProductProfile& profile = DataCentre::profile();
    const bool section = gridType() == kSection;
    if (section && !GraphicProperties::isClearColor(fillColor()))
        view->fillPath(rectanglePath(noMarginRect()), withAlpha(fillColor(), opacity()));

    const int b = countedBorderWidth();
    // A section's columns without a border are outlined on the canvas only: the page shows no border there.
    const BorderStroke::Style* style =
        section && b == 0 && !view->showsEditorMarks() ? nullptr : BorderStroke::styleNamed(borderStyle());
    const int gap = padding() + b;
    const double radius = cornerRadius();
    int x = int(contentRect().x() + padding() + b);
    for (int column = 0; column < numOfColumns(); ++column) {
        int y = int(contentRect().y() + padding() + b);
        int lastWidth = 0;
        for (int row = 0; row < numOfRows(); ++row) {
            const std::shared_ptr<myTextView> cell = grabSelectedTableCellHelper(row, column);
            const int w = cell ? cell->width() : 0;
            const int h = cell ? cell->height() : 0;
            lastWidth = w;
            if (cell) {
                if (cell->shadowFlag())
                    view->setShadow({kDarkGray, 3, QPointF()});
                QPainterPath outer;
                outer.addRoundedRect(QRectF(x, y, w, h), cell->cornerRadius(), radius);
                QPainterPath border;
                border.addRoundedRect(QRectF(x + b / 2, y + b / 2, w - b, h - b), radius, radius);
                if (const std::optional<QColor> fill = cellFill(*cell))
                    view->fillPath(outer, *fill);
                const QColor line = withAlpha(DataCentre::colorWithHexString(cell->borderHexColorString()),
                                              cell->alphaValue());
                // A border of no width is drawn one point wide; the width stays as stored, since it also
                // places every cell.
                if (style)
                    view->strokePath(border, BorderStroke::pen(line, std::max(1, b), *style));
                else if (borderStyle() == u"none" && profile.dashedTableOutline && view->showsEditorMarks())
                    view->strokePath(border,
                                     BorderStroke::pen(kLightGray, 1,
                                                       *BorderStroke::styleNamed(QStringLiteral("dotted"))));
                if (cell->shadowFlag())
                    view->setShadow(Shadow::none());
            }
            y += h + gap;
        }
        x += lastWidth + gap;
    }

    if (profile.responsiveDesign && section && view->showsEditorMarks()) {
        QPen outline(kLightGray, std::max(1, borderWidth()));
        outline.setDashPattern({2.0 / outline.widthF(), 3.0 / outline.widthF()});
        outline.setDashOffset(1.0 / outline.widthF());
        view->strokePath(rectanglePath(bounds()), outline);
    }
    return {};
}

void SKTTable::layOutCell(myTextView& cell, int x, int y) const
{
    if (DataCentre::profile().responsiveDesign) {
        cell.setTextType(QStringLiteral("HTMLSnippet"));
        cell.setSnippetFormatFlag(1);
    } else {
        cell.setTextType(QStringLiteral("Text"));
    }
    cell.setOriginX(x);
    cell.setOriginY(y);
    cell.setSelectable(selectable());
    cell.setResponsiveResizeFlag(responsiveResizeFlag());
    cell.setResponsiveAlignment(responsiveAlignment());
    cell.setManualLayerIndex(manualLayerIndex());
    cell.setSectionNumber(sectionNumber());
    cell.setSectionRowSpot(sectionRowSpot());
    cell.setSectionColumnSpot(sectionColumnSpot());
    cell.setPartOfTableFlag(1);
    cell.setBorderWidth(countedBorderWidth());
    cell.setBorderStyle(borderStyle());
    if (cell.textView())
        cell.textView()->setBorderLine(borderStyle());
    cell.setCornerRadius(float(cornerRadius()));
    cell.setTableCellCornerRadius(float(cornerRadius()));
    cell.setVerticalAlignment(verticalAlignment());
}

QRectF SKTTable::cellTextFrame(const myTextView& cell) const
{
    const int b = countedBorderWidth();
    const QRectF content(cell.originX() + b, cell.originY() + b, cell.width() - 2 * b, cell.height() - 2 * b);
    return TextFrame::inside(content, cornerRadius());
}

SharedTextLayout& SKTTable::attachCellText(myTextView& cell) const
{
    SharedTextLayout& layout = sharedLayoutManager();
    layout.setContainerSize(cellTextFrame(cell).size());
    layout.attach(*cell.textStorage());
    cell.setTextHeight(int(layout.usedRect().height()));
    return layout;
}

void SKTTable::measureCellTexts()
{
    for (const std::shared_ptr<myTextView>& cell : cellHelperArray()) {
        if (cell && cell->textStorage() && !cell->textStorage()->isEmpty())
            attachCellText(*cell).detach();
    }
}

void SKTTable::drawCellText(DrawingView& view, myTextView& cell)
{
    if (cell.textStorage()->isEmpty())
        return;
    SharedTextLayout& layout = attachCellText(cell);
    // Placed as a text box places its lines: inside the border whatever the alignment, where the page
    // puts them.
    if (layout.hasGlyphs())
        layout.draw(view,
                    TextFrame::glyphOrigin(cellTextFrame(cell), verticalAlignment(), cell.textHeight()));
    layout.detach();
}

void SKTTable::shareSettingsWithPictures()
{
    for (const std::shared_ptr<TransformView>& picture : m_imageArray) {
        if (!picture)
            continue;
        TransformView& p = *picture;
        p.setSelectable(selectable());
        p.setManualLayerIndex(manualLayerIndex());
        p.setTemplateName(templateName());
        p.setOpacity(1.0f);
        p.setAlphaValue(1.0);
        p.setSectionNumber(sectionNumber());
        p.setSectionRowSpot(sectionRowSpot());
        p.setSectionColumnSpot(sectionColumnSpot());
    }
}

void SKTTable::layOutCellPictures(const myTextView& cell, int row, int column)
{
    const int w = cell.width();
    const int h = cell.height();
    for (const std::shared_ptr<TransformView>& picture : m_imageArray) {
        if (!picture || picture->rowSpot() != row || picture->columnSpot() != column)
            continue;
        TransformView& p = *picture;
        if (!cell.link().isEmpty())
            p.setLink(cell.link());
        // A picture without a size of its own cannot be fitted.
        if (p.originalWidth() <= 0 || p.originalHeight() <= 0)
            continue;
        const float ratio = float(p.originalWidth()) / float(p.originalHeight());
        const int fittedHeight = int(float(w) / ratio);
        const int fittedWidth = int(ratio * float(h));
        const QSize drawn = fittedHeight <= h ? QSize(w, fittedHeight) : QSize(fittedWidth, h);
        const QRectF placed(cell.originX() + centringOffset(w - drawn.width()),
                            cell.originY() + centringOffset(h - drawn.height()), drawn.width(),
                            drawn.height());
        p.setGalleryDimension(placed);
        p.setFrame(placed);
        p.setBounds(placed);
        // The page stores the picture by its placed size and reads that back as its original size: taking
        // it now keeps the first save the same as every later one, with the same proportions.
        p.setOriginalWidth(drawn.width());
        p.setOriginalHeight(drawn.height());
    }
}

void SKTTable::drawCellPictures(DrawingView& view, int row, int column)
{
    for (const std::shared_ptr<TransformView>& picture : m_imageArray) {
        if (!picture || picture->rowSpot() != row || picture->columnSpot() != column ||
            picture->originalWidth() <= 0 || picture->originalHeight() <= 0)
            continue;
        TransformView& p = *picture;
        const QRectF placed = p.frame();
        QImage image = p.image();
        if (!placed.isEmpty() && Drawing::isDrawable(image)) {
            Drawing::setPictureSize(image, placed.size());
            p.setImage(image);
            // The shadow stays on for the rest of the table, as every picture after this one casts it.
            if (shadowFlag() == 1)
                view.setShadow({Qt::gray, 1, QPointF(1, 0)});
            view.save();
            Drawing::drawPictureUpright(view, placed, image);
            view.restore();
        }
    }
}

void SKTTable::drawBackgroundPicture(DrawingView& view)
{
    TransformView& background = *m_tableBackgroundImage;
    background.setSelectable(selectable());
    const QImage image = background.image();
    if (!Drawing::isDrawable(image))
        return;
    // The picture is not scaled: the box shows the part of it that the box covers.
    const QRectF box = noMarginRect();
    view.save();
    view.painter().setOpacity(std::clamp(opacity(), 0.0, 1.0));
    view.painter().setClipRect(box, Qt::IntersectClip);
    view.drawImage(QRectF(box.topLeft(), image.deviceIndependentSize()), image);
    view.restore();
}

int SKTTable::heightHoldingText(const myTextView& cell) const
{
    const QRectF frame = cellTextFrame(cell);
    const LaidOutText whole(*cell.textStorage(), QSizeF(frame.width(), SharedTextLayout::kUnlimitedExtent));
    return int(std::ceil(cell.height() - frame.height() + whole.usedRect().height()));
}

int SKTTable::growRowsToHoldTexts()
{
    // A plain table's cells hold what the user typed or pasted, and the page lets such a row grow. A section's
    // cells hold objects, and a web component's panels are drawn by the page at a height of their own.
    if (gridType() != kPlainGridType)
        return 0;
    int grown = 0;
    for (int row = 0; row < numOfRows(); ++row) {
        const int height = grabRowHeight(row);
        int needed = height;
        for (const std::shared_ptr<myTextView>& cell : m_cellHelperArray) {
            if (cell && cell->rowSpot() == row && cell->textStorage() && !cell->textStorage()->isEmpty())
                needed = std::max(needed, heightHoldingText(*cell));
        }
        if (needed == height)
            continue;
        // The row's cells share its height, as every row's do.
        for (const std::shared_ptr<myTextView>& cell : m_cellHelperArray) {
            if (cell && cell->rowSpot() == row)
                cell->setHeight(std::max(cell->height(), needed));
        }
        grown += needed - height;
    }
    return grown;
}

void SKTTable::setBoundsUnrecorded(const QRectF& bounds)
{
    m_boundsBeingLaidOut = true;
    didChangeValueForKey(kUndoKeysKey);
    SKTGraphic::setBounds(bounds);
    m_boundsBeingLaidOut = false;
    didChangeValueForKey(kUndoKeysKey);
}

QSet<QString> SKTTable::keysForValuesToObserveForUndo() const
{
    QSet<QString> keys = SKTGraphic::keysForValuesToObserveForUndo();
    if (m_boundsBeingLaidOut)
        keys.remove(QStringLiteral("bounds"));
    return keys;
}

void SKTTable::layOutCells()
{
    // The cells' texts take their style first: it decides the lines they break into.
    for (const std::shared_ptr<myTextView>& cell : m_cellHelperArray) {
        if (cell)
            styleCellText(*cell);
    }
    // The resize rule runs first, so sizes changed in the cells are shared out or snapped to; then a row
    // grows to hold the whole text of its cells, as the page shows it all: a text the cell cannot hold runs
    // over its border and down the page there. The table's bounds are set only when that moved them: every
    // draw lays the table out, and a set of the bounds is heard as a request to draw it again, which would
    // repaint the canvas without end. The growth follows a change of the text or its style, and is no step
    // of the undo of its own, which undoing would only take back for the next draw to redo.
    drawBoxModel();
    const QRectF resized = resizedBounds(bounds());
    if (resized != bounds())
        SKTGraphic::setBounds(resized);
    if (const int grown = growRowsToHoldTexts(); grown > 0)
        setBoundsUnrecorded(bounds().adjusted(0, 0, 0, grown));
    drawBoxModel();
    const int gap = padding() + countedBorderWidth();
    const bool pictures = DataCentre::profile().tableImages;
    if (pictures)
        shareSettingsWithPictures();
    int x = int(contentRect().x() + padding());
    for (int column = 0; column < numOfColumns(); ++column) {
        int y = int(contentRect().y() + padding());
        int lastWidth = 0;
        for (int row = 0; row < numOfRows(); ++row) {
            const std::shared_ptr<myTextView> cell = grabSelectedTableCellHelper(row, column);
            lastWidth = cell ? cell->width() : 0;
            if (cell)
                layOutCell(*cell, x, y);
            if (cell && pictures)
                layOutCellPictures(*cell, row, column);
            y += (cell ? cell->height() : 0) + gap;
        }
        x += lastWidth + gap;
    }
}

void SKTTable::drawContentsInView(DrawingView& view, bool beingCreatedOrEdited)
{
    layOutCells();
    if (m_tableBackgroundImage)
        drawBackgroundPicture(view);
    bezierPathForDrawing(&view);

    const bool pictures = DataCentre::profile().tableImages;
    const std::shared_ptr<QTextDocument> edited = beingCreatedOrEdited ? grabCurrentTextStorage() : nullptr;
    for (int column = 0; column < numOfColumns(); ++column) {
        for (int row = 0; row < numOfRows(); ++row) {
            const std::shared_ptr<myTextView> cell = grabSelectedTableCellHelper(row, column);
            if (!cell)
                continue;
            const int x = cell->originX();
            const int y = cell->originY();
            if (cell->textStorage() && cell->textStorage() != edited)
                drawCellText(view, *cell);
            if (cell->selected())
                Drawing::drawPictureUpright(
                    view, QRectF(QPointF(x + cell->width() - kCheckSize.width(), y), kCheckSize),
                    checkIcon());
            if (pictures)
                drawCellPictures(view, row, column);
        }
    }
}

QWidget* SKTTable::newEditingViewWithSuperviewBounds(const QRectF& superviewBounds)
{
    TextEditorFactory* factory = TextEditorFactory::current();
    const std::shared_ptr<QTextDocument> storage = grabCurrentTextStorage();
    if (!factory || !storage || !selectable() || gridType() == kSection || gridType() == kSectionTemplate)
        return nullptr;
    const std::shared_ptr<myTextView> cell = grabCurrentTableCellHelper();
    if (!cell)
        return nullptr;
    // The editor lays the text out in the frame it is drawn in, where it is drawn, so that neither its lines
    // nor their place move when the editing starts or ends.
    const QRectF frame = cellTextFrame(*cell);
    const QPointF origin = TextFrame::glyphOrigin(frame, verticalAlignment(), cell->textHeight());
    TextEditorGeometry geometry;
    geometry.frame = QRectF(QPointF(frame.x(), std::max(frame.y(), origin.y())), frame.size());
    geometry.containerWidth = frame.width();
    geometry.minSize = QSizeF(frame.width(), 0);
    geometry.maxSize = QSizeF(frame.width(), superviewBounds.height() - frame.y());
    setSelectedTextStorage(storage);
    return factory->newEditor(*storage, geometry);
}

void SKTTable::finalizeEditingView(QWidget* editingView)
{
    if (TextEditorFactory* factory = TextEditorFactory::current(); factory && editingView)
        factory->finalizeEditor(editingView);
}
