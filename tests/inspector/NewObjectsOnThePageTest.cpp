#include "ProductWindowTestSupport.h"

#include "canvas/drop/DragCodePasteboard.h"
#include "inspector/library/ObjectCatalogue.h"

#include <QDropEvent>
#include <QMimeData>

#include <functional>

// What the toolbar and the object library add lies on the page, however small the page, and the next object
// of a kind is not put exactly over the one before.

namespace {

// Smaller than many of the objects the products add.
const QSizeF kSmallPage(400, 300);
// Near the page's bottom right corner: whatever is dropped here runs past both edges.
const QPointF kDropPoint(380, 280);

QRect inWholePoints(const QRectF& r)
{
    return QRect(int(r.x()), int(r.y()), int(r.width()), int(r.height()));
}

class NewObjectsOnThePageTest : public ProductWindowTest {
protected:
    void SetUp() override
    {
        ProductWindowTest::SetUp();
        canvas().setCanvasSize(kSmallPage);
        picture = pathInHome(QStringLiteral("wide.png"));
        QImage wide(900, 500, QImage::Format_RGB32);
        wide.fill(Qt::darkCyan);
        ASSERT_TRUE(wide.save(picture));
    }

    // Runs the command three times; each time, everything it added (sections aside, which the section rules
    // place) lies on the page, and none of it lies exactly where an object that was there before lies.
    void addThreeTimes(const QString& what, const std::function<void()>& command)
    {
        for (int time = 1; time <= 3; ++time) {
            const GraphicList before = document().graphics();
            command();
            for (const std::shared_ptr<SKTGraphic>& graphic : document().graphics()) {
                if (before.contains(graphic) || graphic->isSectionContainer())
                    continue;
                const QRectF b = graphic->bounds();
                EXPECT_TRUE(b.left() >= 0 && b.top() >= 0 && b.right() <= kSmallPage.width() &&
                            b.bottom() <= kSmallPage.height())
                    << what.toStdString() << " #" << time << " " << graphic->className().toStdString()
                    << " at (" << b.x() << ", " << b.y() << ") " << b.width() << " x " << b.height();
                for (const std::shared_ptr<SKTGraphic>& older : before) {
                    EXPECT_FALSE(!older->isSectionContainer() &&
                                 inWholePoints(older->bounds()) == inWholePoints(b))
                        << what.toStdString() << " #" << time << " lies exactly over an older "
                        << older->className().toStdString() << " at (" << b.x() << ", " << b.y() << ")";
                }
            }
        }
    }

    // The library item dropped on the canvas, as the platform delivers the drag the library starts.
    void dropLibraryItem(const QString& code)
    {
        const std::unique_ptr<QMimeData> data(newDragCodeMimeData(code));
        const QPoint pixel = canvas().canvasTransform().map(kDropPoint).toPoint();
        QDragEnterEvent enter(pixel, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(&canvas(), &enter);
        QDropEvent drop(QPointF(pixel), Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(&canvas(), &drop);
    }

    QString picture;
};

} // namespace

TEST_P(NewObjectsOnThePageTest, ToolbarObjectsLieOnASmallPageEachWhereItIsSeen)
{
    addThreeTimes(QStringLiteral("Text Box"), [this] { addFirstPreset("addNewTextboxToolbarItem"); });
    addThreeTimes(QStringLiteral("Shape"), [this] { addFirstPreset("addNewShapeToolbarItem"); });
    addThreeTimes(QStringLiteral("Image"), [this] {
        panels.choose({picture});
        clickToolbarItem("addNewImageToolbarItem");
    });
    EXPECT_EQ(document().graphics().size(), 9);
}

// The library of a product that lays its page out freely; on a responsive page the section rules place
// what is dropped into a section's cell.
TEST_P(NewObjectsOnThePageTest, LibraryObjectsLieOnASmallPageEachWhereItIsSeen)
{
    const ProductProfile& profile = DataCentre::profile();
    if (!profile.dragInspector || profile.responsiveDesign)
        GTEST_SKIP() << "no library of free objects";
    for (const ObjectCatalogueItem& item : objectCatalogueItems()) {
        if (!isShownInLibrary(item, profile.objectCatalogName, QStringLiteral("php")))
            continue;
        // Each item on an empty page: the three of a kind are what may lie over one another.
        IndexSet all;
        for (int i = 0; i < document().graphics().size(); ++i)
            all.insert(i);
        document().removeGraphicsAtIndexes(all);
        addThreeTimes(item.objectTitle + u' ' + item.dragAndDropCodeName,
                      [this, &item] { dropLibraryItem(item.dragAndDropCodeName); });
    }
}

INSTANTIATE_TEST_SUITE_P(Products, NewObjectsOnThePageTest, ::testing::ValuesIn(productsThatChangePages()),
                         productTestName);
