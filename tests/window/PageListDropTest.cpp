/*
 * Sends drag, drop and mouse events straight to the widgets of the page list and checks tiles,
 * order file, project folder and alerts. Data from PageListDrop::tileDragData() moves a page at
 * once, while the address of a page document first raises a question, whose answer must be queued
 * before the drop. Drops go either to the clip view, in whose coordinates the tiles lie, or to the
 * scroll area's viewport, so points have to be mapped for the widget that receives them. Changes
 * made to the folder from outside reach the list later and are waited for.
 */
#include "WebsiteTestSupport.h"

#include "support/WaitUntil.h"
#include "window/pages/PageListDrop.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollArea>
#include <QUrl>

// Drops on the page list: tiles moved within it, page documents copied into the project.

namespace {

// The starting order of the tile tests, and the expected one wherever a drop must change nothing.
const QStringList kFourPages = {"a.velkpage", "b.velkpage", "c.velkpage", "d.velkpage"};

class PageListDropTest : public WebsiteTest {
protected:
    // The order file is written before the window opens, so tiles 0 to 3 are a to d.
    SKTWindowController& openFourPages()
    {
        for (const char* name : {"a", "b", "c", "d"})
            page(QString::fromLatin1(name), QString::fromLatin1(name).toUpper());
        ProjectFolder::writeOrderIndex(site, kFourPages);
        return openWebsite();
    }

    // Answers in clip view coordinates; a caller that aims at another widget must map the point.
    static QPointF centreOfTile(SKTWindowController& window, const QString& name)
    {
        for (const ListingIconView* cell : window.pageListingIconViews()) {
            if (cell->velkButton()->documentName() == name)
                return QRectF(cell->geometry()).center();
        }
        // An ASSERT cannot be used in a function that returns a value, so an unknown name is
        // recorded as a failure and the origin is returned.
        ADD_FAILURE() << name.toStdString();
        return {};
    }

    // Sends a drag-enter and, when it was accepted, the drop to the widget; answers whether the drag was
    // offered the copy.
    static bool drop(QWidget& target, const QPointF& point, const QMimeData& data)
    {
        QDragEnterEvent enter(point.toPoint(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&target, &enter);
        // A widget that refuses the drag gets no drop, just as in a real drag, so a refused file
        // never reaches the drop handler.
        if (!enter.isAccepted() || enter.dropAction() != Qt::CopyAction)
            return false;
        QDropEvent dropped(point, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&target, &dropped);
        // True means that the drop was taken, not that it changed anything: a drop beside the
        // tiles or a cancelled copy also gives true.
        return dropped.isAccepted();
    }

    // The caller owns the data. Passed as a dereferenced temporary, it lives until the whole
    // drop() call has ended.
    static std::unique_ptr<QMimeData> fileData(const QString& path)
    {
        auto data = std::make_unique<QMimeData>();
        data->setUrls({QUrl::fromLocalFile(path)});
        return data;
    }
};

TEST_F(PageListDropTest, ATileDroppedOnAnotherMovesItsPageThere)
{
    SKTWindowController& window = openFourPages();
    const struct {
        const char* dragged;
        const char* target;
        QStringList order;
    } cases[] = {
        {"a.velkpage", "c.velkpage", {"b.velkpage", "c.velkpage", "a.velkpage", "d.velkpage"}},
        {"d.velkpage", "b.velkpage", {"a.velkpage", "d.velkpage", "b.velkpage", "c.velkpage"}},
        {"b.velkpage", "b.velkpage", kFourPages},
    };
    for (const auto& c : cases) {
        // Undoes the previous case: the order file is reset and the open window reads it again,
        // with no second window needed.
        ProjectFolder::writeOrderIndex(site, kFourPages);
        window.refreshWebsite();
        ASSERT_EQ(tileNames(window), kFourPages);
        // tileDragData() returns a plain pointer; outside a real drag nothing else deletes it, so
        // the test takes it over.
        const std::unique_ptr<QMimeData> data(PageListDrop::tileDragData(QString::fromLatin1(c.dragged)));
        EXPECT_TRUE(
            drop(*window.pageListingClipView(), centreOfTile(window, QString::fromLatin1(c.target)), *data));
        EXPECT_EQ(tileNames(window), c.order) << c.dragged << " on " << c.target;
        EXPECT_EQ(orderFile(site), ProjectFolder::orderIndexText(c.order));
    }
    // Moving tiles within the list asks the user nothing.
    EXPECT_TRUE(alerts.records().isEmpty());
}

TEST_F(PageListDropTest, ATileIsDraggedOnlyInProductsThatAllowIt)
{
    SKTWindowController& window = openFourPages();
    // Plays a press, a move and a release on the tile, then answers the path carried by the drag
    // that came of it, or an empty string if none was started.
    const auto dragTile = [&](int position) {
        ListingIconView* cell = window.pageListingIconViews().at(position);
        VelkNSButton* tile = cell->velkButton();
        const auto send = [tile](QEvent::Type type, const QPoint& at, Qt::MouseButton button) {
            QMouseEvent event(type, at, tile->mapToGlobal(at), button, Qt::LeftButton, {});
            QCoreApplication::sendEvent(tile, &event);
        };
        send(QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
        // From (5, 5) to (60, 60) is far more than the few pixels that Qt still counts as a click.
        // A move event names no button of its own; the left one is passed as held down.
        send(QEvent::MouseMove, QPoint(60, 60), Qt::NoButton);
        send(QEvent::MouseButtonRelease, QPoint(60, 60), Qt::LeftButton);
        // The drag is looked for among the children of the tile's cell.
        const QDrag* drag = cell->findChild<QDrag*>();
        return drag ? PageListDrop::droppedPath(*drag->mimeData()) : QString();
    };
    DataCentre::mutableProfile().dragInspector = true;
    EXPECT_EQ(dragTile(1), QStringLiteral("DragAndDrop/b.velkpage"));
    DataCentre::mutableProfile().dragInspector = false;
    // Uses another tile than before, since the first cell might still hold its drag and
    // findChild() would then find that one.
    EXPECT_EQ(dragTile(2), QString());
    // The drags were never dropped anywhere, so the order must be as it was.
    EXPECT_EQ(tileNames(window), kFourPages);
}

TEST_F(PageListDropTest, TheScrollAreaTakesDropsAndADropOnNoTileChangesNothing)
{
    SKTWindowController& window = openFourPages();
    // The viewport is the widget under the pointer where the list has no tiles, so it has to take
    // drops as well.
    QWidget& viewport = *window.pageListingView()->viewport();
    const std::unique_ptr<QMimeData> data(PageListDrop::tileDragData(QStringLiteral("a.velkpage")));
    // Over the tile of "c", sent to the scroll area.
    const QPointF overC = viewport.mapFromGlobal(
        window.pageListingClipView()->mapToGlobal(centreOfTile(window, QStringLiteral("c.velkpage"))));
    // The centre of c was mapped through global coordinates, because the viewport and the clip
    // view it shows can have different origins.
    EXPECT_TRUE(drop(viewport, overC, *data));
    EXPECT_EQ(tileNames(window), QStringList({"b.velkpage", "c.velkpage", "a.velkpage", "d.velkpage"}));

    const QString before = orderFile(site);
    // Room below the last tile, whatever the window's first size.
    window.resize(window.width(), window.height() + 400);
    // Lets the resize take effect before the tile's geometry is read.
    QCoreApplication::processEvents();
    const QRect lastTile = window.pageListingIconViews().last()->geometry();
    const QPointF below = viewport.mapFromGlobal(
        window.pageListingClipView()->mapToGlobal(QPointF(5, lastTile.bottom() + 20)));
    // Guards the setup: the point has to lie within the visible viewport to stand for a drop a
    // user could make.
    ASSERT_LT(below.y(), viewport.height());
    EXPECT_TRUE(drop(viewport, below, *data));
    EXPECT_EQ(tileNames(window), QStringList({"b.velkpage", "c.velkpage", "a.velkpage", "d.velkpage"}));
    EXPECT_EQ(orderFile(site), before);
}

TEST_F(PageListDropTest, OnlyPageDocumentsAreOfferedTheCopy)
{
    // The product's own extension is set to one the dropped form does not have, and the form must
    // be offered the copy all the same.
    DataCentre::mutableProfile().documentExtension = QStringLiteral("kyv");
    page(QStringLiteral("index"), QStringLiteral("Home"));
    SKTWindowController& window = openWebsite();
    const QString outside = pathInHome(QStringLiteral("outside"));
    const QString picture = QDir(outside).filePath(QStringLiteral("p.png"));
    QDir().mkpath(outside);
    QImage(4, 4, QImage::Format_RGB32).save(picture);
    const QString form = makePageDocument(outside, QStringLiteral("shop"), QStringLiteral("Shop"), {},
                                          QStringLiteral("quarnel"));
    const QPointF point(20, 20);

    // The picture is turned away at drag-enter, so no question is raised.
    EXPECT_FALSE(drop(*window.pageListingClipView(), point, *fileData(picture)));
    EXPECT_TRUE(alerts.records().isEmpty());

    const QStringList before = QDir(site).entryList(QDir::Files);
    alerts.answer(QStringLiteral("Cancel"));
    // Cancelling happens after the drop has been accepted, hence true although nothing is copied.
    EXPECT_TRUE(drop(*window.pageListingClipView(), point, *fileData(form)));
    ASSERT_EQ(alerts.messages(), QStringList{"Copying New Page"});
    EXPECT_EQ(alerts.records()[0].informative,
              QStringLiteral("Are you sure you wish to copy over document \"shop.quarnel\"?\n\nThis file is "
                             "currently located at\n") +
                  form);
    EXPECT_EQ(alerts.records()[0].buttons, QStringList({"Proceed", "Cancel"}));
    EXPECT_EQ(QDir(site).entryList(QDir::Files), before);

    alerts.answer(QStringLiteral("Proceed"));
    // Sent to the viewport this time, so both widgets are shown to take files.
    EXPECT_TRUE(drop(*window.pageListingView()->viewport(), point, *fileData(form)));
    EXPECT_TRUE(QFileInfo::exists(QDir(site).filePath(QStringLiteral("shop.quarnel"))));
    EXPECT_TRUE(tileNames(window).contains(QStringLiteral("shop.quarnel")));
}

// A page document dropped below the last tile and copied in stands where the drop places it: page number 0,
// after the base template or the first page; a page another program adds afterwards follows the listed ones.
TEST_F(PageListDropTest, ADroppedPageStandsAfterTheFirstTileAndKeepsThatPlaceWhenTheFolderChanges)
{
    // The listed names include z, which is added last. The order right after the drop is the same
    // list without its final entry: for a, b, c that is a, dropped, b, c.
    const struct {
        QStringList pages;
        QStringList listed;
    } cases[] = {
        {{"basetemplate", "a", "b", "c"},
         {"basetemplate.velkpage", "dropped.velkpage", "a.velkpage", "b.velkpage", "c.velkpage", "z.velkpage"}},
        {{"a", "b", "c"}, {"a.velkpage", "dropped.velkpage", "b.velkpage", "c.velkpage", "z.velkpage"}},
    };
    const QString outside =
        makePageDocument(pathInHome(QStringLiteral("outside")), QStringLiteral("dropped"), QStringLiteral("Dropped"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pages.join(u' ').toStdString());
        // The position in the array gives each case its own folder, "Site 0" and "Site 1", so
        // pages of the first do not appear in the second. It must be set before page() writes
        // there.
        site = pathInHome(QStringLiteral("Site %1").arg(&c - cases));
        QStringList names;
        for (const QString& name : c.pages) {
            page(name, name.toUpper());
            names << name + QStringLiteral(".velkpage");
        }
        ProjectFolder::writeOrderIndex(site, names);
        SKTWindowController& window = openWebsite();
        ASSERT_EQ(tileNames(window), names);

        // Below the last tile, whatever the window's first size.
        window.resize(window.width(), window.height() + 400);
        QCoreApplication::processEvents();
        QWidget& viewport = *window.pageListingView()->viewport();
        const QRect lastTile = window.pageListingIconViews().last()->geometry();
        const QPointF below = viewport.mapFromGlobal(
            window.pageListingClipView()->mapToGlobal(QPointF(5, lastTile.bottom() + 20)));
        ASSERT_LT(below.y(), viewport.height());
        alerts.answer(QStringLiteral("Proceed"));
        EXPECT_TRUE(drop(viewport, below, *fileData(outside)));
        EXPECT_EQ(alerts.messages(), QStringList{"Copying New Page"});
        // Cleared in each round, so that the next one again counts a single alert and the check
        // after the loop sees only unexpected ones.
        alerts.clear();
        QStringList dropped = c.listed;
        dropped.removeLast();
        EXPECT_EQ(tileNames(window).join(u' '), dropped.join(u' '));
        EXPECT_EQ(orderFile(site), ProjectFolder::orderIndexText(dropped));

        // Another program adds a page: the list follows the folder, the dropped page where it stands.
        page(QStringLiteral("z"), QStringLiteral("Z"));
        // The window notices the new file in its own time, so the test waits up to 10 seconds.
        ASSERT_TRUE(waitUntil([&] { return tileNames(window).contains(QStringLiteral("z.velkpage")); }, 10000));
        EXPECT_EQ(tileNames(window).join(u' '), c.listed.join(u' '));
        // The order file still lacks z: following the folder changes the list shown but does not
        // write the order.
        EXPECT_EQ(orderFile(site), ProjectFolder::orderIndexText(dropped));
    }
    EXPECT_TRUE(alerts.records().isEmpty()) << alerts.messages().join(u'|').toStdString();
}

TEST_F(PageListDropTest, ADroppedPageWhoseNameIsTakenOverwritesNothing)
{
    const QString kept = page(QStringLiteral("index"), QStringLiteral("Home"));
    SKTWindowController& window = openWebsite();
    // Saves before the bytes are read, so that a save of the open page is already contained in
    // them and a later difference points to the drop.
    window.saveOpenPage();
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    // The same file name with another title, so that overwriting would change the stored bytes.
    const QString other = makePageDocument(pathInHome(QStringLiteral("elsewhere")), QStringLiteral("index"),
                                           QStringLiteral("Other"));

    // Answers the copy question only; the conflict that follows is just reported.
    alerts.answer(QStringLiteral("Proceed"));
    EXPECT_TRUE(drop(*window.pageListingClipView(), QPointF(20, 20), *fileData(other)));
    EXPECT_EQ(alerts.messages(), QStringList({"Copying New Page", "File Name Conflict"}));
    // Opened afresh, so that the reading starts at the beginning of whatever now lies under that
    // name.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
}

} // namespace
