#pragma once

#include "PageAssemblyTestSupport.h"

#include "model/SKTGalleryGrid.h"
#include "model/SKTSlideshow.h"

// A page holding an object of every kind, each somewhere of its own: styled text, a picture with shadow,
// reflection, rotation and link, a line with arrows, a snippet, a table with a picture, a gallery, a
// slideshow of two linked slides and a section across the page's foot.
namespace EveryKindPage {

using namespace PageObjects;

// Outside every group and section, as the factories make them.
inline void placeAlone(SKTGraphic& graphic)
{
    graphic.setGroupNumber(-99);
    graphic.setSectionNumber(-99);
    graphic.setSectionRowSpot(-99);
    graphic.setSectionColumnSpot(-99);
}

inline std::shared_ptr<SKTTable> tableWithPicture()
{
    myTextViewList cells;
    for (int i = 0; i < 4; ++i)
        cells << textCell(i / 2, i % 2, i == 3 ? QString() : QStringLiteral("Cell %1").arg(i));
    auto table = std::make_shared<SKTTable>();
    table->initWithProperties(
        {{QStringLiteral("bounds"), QStringLiteral("{{40, 420}, {190, 95}}")},
         {QStringLiteral("numOfColumns"), QStringLiteral("2")},
         {QStringLiteral("numOfRows"), QStringLiteral("2")},
         {QStringLiteral("padding"), QStringLiteral("4")},
         {QStringLiteral("cellArray"), QVariant::fromValue(cells)},
         {QStringLiteral("imageArray"), QVariant::fromValue(TransformViewList{cellPicture(1, 1)})}});
    placeAlone(*table);
    return table;
}

inline std::shared_ptr<SKTGalleryGrid> gallery()
{
    auto grid = std::make_shared<SKTGalleryGrid>();
    grid->setBounds(QRectF(300, 420, 200, 100));
    grid->setNumOfRows(1);
    grid->setNumOfColumns(2);
    placeAlone(*grid);
    TransformViewList pictures;
    for (int i = 0; i < 2; ++i) {
        auto picture = pictureRecord(QStringLiteral("image%1").arg(4 + i), i == 0 ? Qt::blue : Qt::yellow);
        picture->setRowSpot(0);
        picture->setColumnSpot(i);
        pictures.append(picture);
    }
    grid->setImageArray(pictures);
    return grid;
}

inline std::shared_ptr<SKTSlideshow> slideshow()
{
    auto show = std::make_shared<SKTSlideshow>();
    show->setBounds(QRectF(540, 420, 160, 120));
    placeAlone(*show);
    TransformViewList slides;
    for (int i = 0; i < 2; ++i) {
        auto slide = pictureRecord(QStringLiteral("image%1").arg(6 + i), i == 0 ? Qt::red : Qt::green);
        slide->setLink(QStringLiteral("page%1.html").arg(i + 2));
        slide->setLinkOption(QStringLiteral("_blank"));
        slide->setAltText(QStringLiteral("Slide %1").arg(i + 1));
        slides.append(slide);
    }
    show->setImageArray(slides);
    // In the section's second column.
    show->setSectionNumber(0);
    show->setSectionRowSpot(0);
    show->setSectionColumnSpot(1);
    return show;
}

inline void addEveryKind(SKTDocument& document)
{
    GraphicList graphics;
    auto styled = textBox(QStringLiteral("Styled text\nsecond line"), QRectF(40, 30, 240, 60));
    styled->setHoverColorString(QStringLiteral("AA0000"));
    styled->setShadowFlag(1);
    styled->setShadowRadius(3);
    graphics << styled;

    auto picture = image(QStringLiteral("image1"), QRectF(320, 30, 120, 90));
    picture->setShadowFlag(1);
    picture->setShadowRadius(4);
    picture->setReflection(0.3);
    picture->setRotationAngle(10);
    picture->setLink(QStringLiteral("http://example.com/"));
    picture->setAltText(QStringLiteral("A picture"));
    graphics << picture;

    auto arrow = line(QPointF(40, 160), QPointF(400, 160));
    arrow->setDrawBeginArrow(true);
    arrow->setDrawEndArrow(true);
    arrow->setBorderWidth(2);
    graphics << arrow;

    graphics << textBox(QStringLiteral("<b id=snip>Snippet</b>"), QRectF(40, 200, 200, 40),
                        QStringLiteral("HTMLSnippet"));
    graphics << tableWithPicture() << gallery() << slideshow();
    graphics << section(QRectF(0, 600, 900, 200),
                        {sectionColumn(QRectF(0, 600, 450, 200), 12, 6, 6, 6, QStringLiteral("EEEEEE")),
                         sectionColumn(QRectF(450, 600, 450, 200), 12, 6, 6, 6, QString())});
    IndexSet indexes;
    for (int i = 0; i < graphics.size(); ++i)
        indexes.insert(i);
    document.insertGraphics(graphics, indexes);
}

} // namespace EveryKindPage
