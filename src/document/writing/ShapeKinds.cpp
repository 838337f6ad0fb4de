/*
 * Turns the page's lines and gallery grids into stored rules, appended as text to the pieces of
 * the assembly, and for responsive designs also into code records appended to its lists. A running
 * number names each rule; lines are numbered in list order, galleries from the end of their list.
 * An object that fails the cast to its expected class still gets its rule, but no body, record or
 * pictures. Nothing is cleared first, so a second call on the same assembly would add everything
 * again.
 */
#include "codegen/CodeTemplate.h"
#include "codegen/LineElementCode.h"
#include "codegen/RuleWriter.h"
#include "codegen/widgets/PhotoGalleryCode.h"
#include "document/core/SectionOverlap.h"
#include "document/format/PageFileFormat.h"
#include "document/writing/PageAssembly.h"
#include "document/writing/PageKinds.h"
#include "model/SKTGalleryGrid.h"
#include "model/SKTLine.h"
#include "profile/DataCentre.h"

namespace Property = PageFile::Property;

namespace PageKinds {

void writeLines(PageAssembly& page)
{
    // The body, the record and the rule of a line must carry the same number, so it goes up only
    // where the rule is written, the last use in each round. It goes up for lines that fail the
    // cast too, which leaves a gap in the bodies' numbers but none in the rules'.
    int number = 0;
    for (const std::shared_ptr<SKTGraphic>& graphic : page.lists.lineArray) {
        SKTGraphic& line = *graphic;
        const QPointF begin = line.beginPoint();
        const QPointF end = line.endPoint();
        const QString templateName = page.settleTemplateNameOrMain(line);
        const QString position = PageAssembly::positionOf(line.scrollFlag());
        // The rule keeps the line for the page reader; the body draws it.
        const int layer = page.layerOf(line);
        // Drawing code needs a real SKTLine; any other graphic in the list skips this block and
        // leaves only its rule.
        if (auto* drawn = qobject_cast<SKTLine*>(graphic.get())) {
            page.pieces.lineBody += LineElementCode::absoluteBody(*drawn, number, layer, position);
            // Outside responsive output an empty record stands in, and the rectangle test below
            // keeps records without an area out of the list.
            CodeWidgetHelper record = page.responsiveOutput()
                                          ? LineElementCode::generateLineCode(*drawn, number, layer)
                                          : CodeWidgetHelper();
            if (!record.rect().isEmpty()) {
                // The record must know its graphic before it is appended, because the list stores
                // a copy.
                record.setGraphic(&line);
                page.lists.sourceCodeArray.append(record);
            }
        }
        // The end points are cut to whole numbers towards zero, so 10.7 is stored as 10. They are
        // kept as two separate points rather than as a box, which preserves the direction of the
        // line and so which end each arrow flag belongs to.
        page.pieces.lineCss += QLatin1Char('\n') +
                               RuleWriter(PageFile::Rule::line + QString::number(number++))
                                   .text(Property::position, position)
                                   .integer(Property::lineOriginX, int(begin.x()))
                                   .integer(Property::lineOriginY, int(begin.y()))
                                   .integer(Property::lineEndX, int(end.x()))
                                   .integer(Property::lineEndY, int(end.y()))
                                   .integer(Property::zIndex, layer)
                                   .integer(Property::fixed, line.moveLock())
                                   .real(Property::lineAlpha, line.opacity())
                                   .freeText(Property::borderStyle, line.borderStyle())
                                   .pixels(Property::borderWidth, line.borderWidth())
                                   .color(Property::borderColor, PageAssembly::settleBorderColor(line))
                                   .integer(Property::groupNumber, line.groupNumber())
                                   .integer(Property::shadowFlag, line.shadowFlag())
                                   .freeText(Property::templateName, templateName)
                                   .integer(Property::manualLayerIndex, line.manualLayerIndex())
                                   .integer(Property::drawBeginArrow, line.drawBeginArrow() ? 1 : 0)
                                   .integer(Property::drawEndArrow, line.drawEndArrow() ? 1 : 0)
                                   .closed() +
                               QLatin1Char('\n');
    }
}

void writeGalleryGrids(PageAssembly& page)
{
    const GraphicList& galleries = page.lists.galleryArray;
    int number = 0;
    // Walks the list backwards while the number counts up: of three galleries the last gets 0, the
    // middle one 1 and the first 2. The number goes into both the selector and the galleryNumber
    // property, so the two agree.
    for (auto it = galleries.crbegin(); it != galleries.crend(); ++it, ++number) {
        SKTGraphic& gallery = **it;
        auto* grid = qobject_cast<SKTGalleryGrid*>(&gallery);
        const QRectF b = gallery.bounds();
        const QString templateName = page.settleTemplateNameOrMain(gallery);
        // The pictures are written where the gallery places them, drawn or not.
        if (grid)
            grid->layOutPictures();
        // Position and size are cut to whole pixels. Rows, columns and padding exist only on an
        // SKTGalleryGrid, so for any other graphic they are written as 0 and the rule keeps its
        // full set of properties.
        page.pieces.galleryCss += QLatin1Char('\n') +
                                  RuleWriter(PageFile::Rule::galleryGrid + QString::number(number))
                                      .text(Property::position, QStringLiteral("absolute"))
                                      .pixels(Property::left, int(b.x()))
                                      .pixels(Property::top, int(b.y()))
                                      .integer(Property::zIndex, page.layerOf(gallery))
                                      .pixels(Property::width, int(b.width()))
                                      .pixels(Property::height, int(b.height()))
                                      .integer(Property::fixed, gallery.moveLock())
                                      .integer(Property::numOfRows, grid ? grid->numOfRows() : 0)
                                      .integer(Property::numOfColumns, grid ? grid->numOfColumns() : 0)
                                      .integer(Property::groupNumber, gallery.groupNumber())
                                      .integer(Property::padding, grid ? grid->padding() : 0)
                                      .integer(Property::shadowFlag, gallery.shadowFlag())
                                      .integer(Property::backdrop, gallery.backdropLightingFlag())
                                      .freeText(Property::templateName, templateName)
                                      .integer(Property::manualLayerIndex, gallery.manualLayerIndex())
                                      .integer(Property::galleryNumber, number)
                                      .integer(Property::sectionNumber, gallery.sectionNumber())
                                      .integer(Property::sectionRowSpot, gallery.sectionRowSpot())
                                      .integer(Property::sectionColumnSpot, gallery.sectionColumnSpot())
                                      .closed() +
                                  QStringLiteral("\n\n");
        // The rule is already written at this point; what follows needs the grid's own pictures.
        // The number still goes up, since continue runs the loop's step.
        if (!grid)
            continue;
        // The responsive page shows the gallery as a grid of thumbnails; over a section it is a row of
        // that section's own.
        if (DataCentre::profile().responsiveDesign) {
            // A reference, not a copy: the append below must reach the assembly's own list,
            // whichever of the two is chosen.
            QList<CodeWidgetHelper>& records = isGraphicInASection(page.document, &gallery)
                                                   ? page.lists.sectionRecordArray
                                                   : page.lists.sourceCodeArray;
            // Made after layOutPictures() above, so the grid's pictures have been placed by the
            // time its code is generated.
            CodeWidgetHelper record = PhotoGalleryCode::grabPhotoGalleryCode(*grid, page.codeContext());
            record.setGraphic(&gallery);
            records.append(record);
        }
        // The pictures are written with the page's images; the gallery shows them on the published page.
        const TransformViewList pictures = grid->imageArray();
        // Tags start again at 0 in each gallery and give a picture's place within its own grid:
        // five pictures get 0 to 4. They are not unique across the page. This runs for every
        // design, responsive or not, as the images have to be written either way.
        for (qsizetype i = 0; i < pictures.size(); ++i) {
            pictures.at(i)->setTag(int(i));
            page.lists.imageViewArray.append(PageImage(pictures.at(i)));
        }
    }
}

} // namespace PageKinds
