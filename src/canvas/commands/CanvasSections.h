#pragma once

#include <QList>
#include <QPointF>
#include <QRect>
#include <QRectF>

#include <memory>

class CanvasContext;
class ElementRecord;
class SKTGraphic;
class myTextView;
using GraphicList = QList<std::shared_ptr<SKTGraphic>>;

// The section rules of responsive pages, over the canvas's page as it stands (see SectionLayout for each
// rule). The lookups of a cell record the section they find as the working state's selectedTable.
class CanvasSections {
public:
    explicit CanvasSections(CanvasContext& canvas);

    std::shared_ptr<SKTGraphic> grabOverLappingSection(const QRectF& rect) const;
    QRect grabOverLappingSectionCell(const QPointF& point);
    std::shared_ptr<myTextView> grabOverLappingSectionCellView(const QPointF& point);
    QRectF grabSectionRect(const QPointF& point, const QRectF& rect);
    std::shared_ptr<SKTGraphic> grabMySection(int sectionNumber) const;
    std::shared_ptr<SKTGraphic> grabBottomMostObjectInSection(int sectionNumber) const;
    std::shared_ptr<SKTGraphic> grabTopMostObjectInSection(int sectionNumber) const;
    int findNextSectionNumber() const;
    bool doesSelectedTableContainBackgroundPattern() const;
    // Members in page order (sections themselves never count as members). The members of a section
    // container, each marked as moving with its section unless it is selected; none for any other graphic.
    GraphicList findObjectsInSection(const SKTGraphic& section) const;
    // The graphics in the section cell of a cell record; none for a record of another kind.
    GraphicList findObjectsInSectionCell(const ElementRecord* record) const;
    bool isThereGraphicAtRect_includingSection(const QRectF& rect) const;
    bool isThereGraphicAtRect(const QRectF& rect) const;
    bool isThereGraphicAtPoint(const QPointF& point) const;
    bool isThereGraphicAtNewLocation(const SKTGraphic& graphic, const QRectF& rect) const;
    std::shared_ptr<SKTGraphic> applySection(const std::shared_ptr<SKTGraphic>& graphic,
                                             const QPointF& point) const;
    void isObjectStillInSameSectionGrid(SKTGraphic& graphic, const QPointF& point) const;
    void reAlignSectionObjects(SKTGraphic& section) const;
    void shiftObjectsInSection(const QPointF& point, const QRectF& rect);
    void identifyAndPushSectionsDownward(const QRectF& rect) const;
    void identifyAndPushSectionsDownwardByDifference(const QRectF& rect) const;
    void identifyAndPushSectionsDownwardByOnePixel(const QRectF& rect) const;
    void pushSectionObjectsDown(int sectionNumber, int amount) const;

private:
    CanvasContext& m_canvas;
};
