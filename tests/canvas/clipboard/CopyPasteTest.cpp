/*
 * Drives the canvas view through its clipboard commands and simulated drops, then checks what
 * lands in the document: bounds, selection, undo names, form tags and image files. A typical test
 * selects graphics, copies, pastes and looks at the front graphic, since pasted ones go to the
 * head of the list. The clipboard belongs to the whole application, so TearDown empties it before
 * the next test. Pasting depends on what happened before, such as earlier pastes, a drag or the
 * last touch point, so the order of calls within a test matters.
 */
#include "../input/CanvasInputTestSupport.h"

#include "canvas/clipboard/GraphicsPasteboard.h"
#include "canvas/drop/DropDispatch.h"
#include "model/SKTImage.h"
#include "model/SKTSlideshow.h"
#include "model/SKTTable.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

// Copy, cut, paste and duplicate on the canvas through the real clipboard, and drops of files, colours and
// pictures from other programs.

namespace {

class CopyPasteTest : public CanvasInputTest {
protected:
    void SetUp() override
    {
        CanvasInputTest::SetUp();
        // The image paste test relies on this limit: its picture, 1200 wide, has to come in 600
        // wide.
        DataCentre::mutableProfile().maxImportedImageWidth = 600;
        document.setPagePath(pathInHome(QStringLiteral("site/home.html")));
        // Originals of pasted images are kept in a folder named after the page, "site/home" for
        // "site/home.html", and the test of kept originals looks for them there.
        ASSERT_TRUE(QDir(homePath()).mkpath(QStringLiteral("site/home")));
    }
    void TearDown() override
    {
        // Contents left here would still be on the clipboard when the next test pastes.
        clipboard().clear();
        CanvasInputTest::TearDown();
    }

    static QClipboard& clipboard() { return *QGuiApplication::clipboard(); }
    // Index 0 is the front of the canvas. The document must hold at least one graphic, since
    // first() may not be called on an empty list.
    std::shared_ptr<SKTGraphic> front() const { return document.graphics().first(); }
    QString undoName() { return document.undoManager().undoActionName(); }

    // A picture file of the size in the test's home; answers its path.
    QString pictureFile(const QString& name, int width, int height) const
    {
        const QString path = pathInHome(QStringLiteral("pictures/") + name);
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        // QImage takes the file format from the suffix, so a name ending in ".jpg" gives a JPEG
        // and one in ".png" a PNG.
        EXPECT_TRUE(picture.save(path));
        return path;
    }
    static void putFilesOnClipboard(const QStringList& paths)
    {
        auto* data = new QMimeData;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls << QUrl::fromLocalFile(path);
        data->setUrls(urls);
        // The clipboard takes ownership of the data, so it is neither deleted here nor given a
        // parent.
        clipboard().setMimeData(data);
    }

    // Delivers a drop of the data at the canvas point, as the platform does; answers whether it was taken.
    bool dropData(QMimeData& data, const QPointF& at)
    {
        // The tests speak in canvas coordinates while drag events carry widget pixels, so the
        // point goes through the view's transform first.
        const QPoint pixel = view->canvasTransform().map(at).toPoint();
        QDragEnterEvent enter(pixel, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(view.get(), &enter);
        // A target that refuses the drag enter gets no drop, so the refusal is already the answer.
        if (!enter.isAccepted())
            return false;
        QDropEvent event(QPointF(pixel), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(view.get(), &event);
        return event.isAccepted();
    }
};

TEST_F(CopyPasteTest, RepeatedPastesCascadeAndSelectOnlyWhatTheyInserted)
{
    addText(QStringLiteral("other"), QRectF(300, 200, 50, 20));
    const auto box = addText(QStringLiteral("copied"), QRectF(20, 30, 100, 40));
    selection.setSelectedGraphics({box});
    view->copy();
    // The step adds up from the copied box at (20, 30): the pastes land at (30, 40), (40, 50) and
    // (50, 60). The original has to stay where it is, which is checked after the loop.
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        forgetUndo();
        view->paste();
        ASSERT_NE(front(), box);
        EXPECT_EQ(front()->textString(), QStringLiteral("copied"));
        EXPECT_EQ(front()->bounds(), QRectF(20 + 10 * k, 30 + 10 * k, 100, 40));
        EXPECT_EQ(selected(), IndexSet({0}));
        EXPECT_EQ(undoName(), QStringLiteral("Paste"));
    }
    EXPECT_EQ(box->bounds(), QRectF(20, 30, 100, 40));
    undoStack().undo();
    // Two texts and three pastes make five graphics, and undoing the last paste leaves four.
    EXPECT_EQ(document.graphics().size(), 4) << "each paste is one undo step";
}

TEST_F(CopyPasteTest, TheClipboardKeysCopyCutAndPaste)
{
    const auto box = addText(QStringLiteral("keyed"), QRectF(20, 30, 100, 40));
    selection.setSelectedGraphics({box});
    QTest::keyClick(view.get(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(view.get(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(document.graphics().size(), 2);
    EXPECT_EQ(front()->bounds(), QRectF(30, 40, 100, 40));
    // The paste left its copy selected, so the cut removes that copy and the original remains
    // alone.
    QTest::keyClick(view.get(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(document.graphics(), GraphicList({box}));
}

TEST_F(CopyPasteTest, WithoutOverlapPastesAreNotCascaded)
{
    DataCentre::mutableProfile().preventOverlap = true;
    const auto box = addText(QStringLiteral("copied"), QRectF(20, 30, 100, 40));
    selection.setSelectedGraphics({box});
    view->copy();
    view->paste();
    view->paste();
    EXPECT_EQ(document.graphics().size(), 3);
    // Copies go in front, so indexes 0 and 1 are the two pastes, both exactly on top of the
    // original at index 2.
    EXPECT_EQ(document.graphics().at(0)->bounds(), box->bounds());
    EXPECT_EQ(document.graphics().at(1)->bounds(), box->bounds());
}

TEST_F(CopyPasteTest, AnotherWindowStartsItsOwnCascadeAndADragMoveWidensTheStep)
{
    const auto box = addText(QStringLiteral("copied"), QRectF(20, 30, 100, 40));
    selection.setSelectedGraphics({box});
    view->copy();

    SKTDocument otherDocument;
    GraphicSelection otherSelection{otherDocument};
    SKTGraphicView other;
    other.bindGraphics(&otherDocument);
    other.bindSelectionIndexes(&otherSelection);
    // In a window that did not make the copy, the first paste lands at the copied place itself and
    // the step of 10 starts with the second. The copying window is already one step away at its
    // first paste, as seen below with (30, 40).
    other.paste();
    EXPECT_EQ(otherDocument.graphics().first()->bounds(), QRectF(20, 30, 100, 40));
    other.paste();
    EXPECT_EQ(otherDocument.graphics().first()->bounds(), QRectF(30, 40, 100, 40));

    // A pasted copy dragged 5 down: the next paste follows at the step it was dragged.
    view->paste();
    ASSERT_EQ(front()->bounds(), QRectF(30, 40, 100, 40));
    // The drag moves the copy 20 down, from (30, 40) to (30, 60). The next step is the usual (10,
    // 10) plus that (0, 20), so the following paste lands at (30 + 10, 60 + 30) = (40, 90).
    drag(QPointF(50, 60), QPointF(50, 80));
    ASSERT_EQ(front()->bounds(), QRectF(30, 60, 100, 40));
    view->paste();
    EXPECT_EQ(front()->bounds(), QRectF(40, 90, 100, 40));
}

TEST_F(CopyPasteTest, SlideshowsAreNotCopiedAndACutOfThemDeletesNothing)
{
    auto slideshow = std::make_shared<SKTSlideshow>();
    slideshow->initWithProperties({{QStringLiteral("bounds"), Format::rect(QRectF(10, 10, 300, 200))}});
    slideshow->setSelectable(true);
    document.insertGraphics({slideshow}, {0});
    const auto box = addText(QStringLiteral("box"), QRectF(20, 250, 100, 40));
    // Known contents on the clipboard show afterwards that neither the refused copy nor the
    // refused cut wrote to it.
    clipboard().setText(QStringLiteral("earlier"));

    selection.setSelectedGraphics({slideshow});
    view->copy();
    // With another object in the selection the whole cut is refused, not just the slideshow's
    // part, and the alert gives different advice.
    selection.setSelectedGraphics({slideshow, box});
    view->cut();

    // Record 0 comes from copying the slideshow alone, record 1 from cutting it together with the
    // box.
    ASSERT_EQ(alerts.records().size(), 2);
    EXPECT_EQ(alerts.records().at(0).message, QStringLiteral("Slideshows do not support copy"));
    EXPECT_EQ(alerts.records().at(0).informative, QStringLiteral("Sorry slideshows can not be copied."));
    EXPECT_EQ(alerts.records().at(0).buttons, QStringList({"OK"}));
    EXPECT_EQ(
        alerts.records().at(1).informative,
        QStringLiteral("Sorry slideshows can not be copied, please de-select slideshows and try copying "
                       "the other objects again"));
    EXPECT_EQ(clipboard().text(), QStringLiteral("earlier"));
    EXPECT_FALSE(clipboard().mimeData()->hasFormat(QString(GraphicsPasteboard::kGraphicsMimeType)));
    EXPECT_EQ(document.graphics().size(), 2) << "the refused cut deleted nothing";
}

TEST_F(CopyPasteTest, ACutIsOneUndoStepAndPastesBack)
{
    const auto box = addText(QStringLiteral("moving"), QRectF(20, 30, 100, 40));
    selection.setSelectedGraphics({box});
    forgetUndo();
    view->cut();
    EXPECT_TRUE(document.graphics().isEmpty());
    EXPECT_EQ(undoName(), QStringLiteral("Cut"));
    // The cut left the document empty, so the graphic found after this paste can only have come
    // from the clipboard.
    view->paste();
    ASSERT_EQ(document.graphics().size(), 1);
    EXPECT_EQ(front()->textString(), QStringLiteral("moving"));
}

TEST_F(CopyPasteTest, OneImageFileOnTheClipboardIsPastedLimitedToTheProductWidth)
{
    const QString wide = pictureFile(QStringLiteral("wide.png"), 1200, 900);
    putFilesOnClipboard({wide});
    forgetUndo();
    view->paste();
    ASSERT_EQ(document.graphics().size(), 1);
    const auto image = std::dynamic_pointer_cast<SKTImage>(front());
    ASSERT_TRUE(image);
    // The 1200 by 900 picture is halved to the width limit of 600 and keeps its proportions, which
    // gives a height of 450. With no touch point set in this test it lands at (50, 50).
    EXPECT_EQ(image->bounds(), QRectF(50, 50, 600, 450));
    EXPECT_EQ(image->imageType(), QStringLiteral("PNG"));
    EXPECT_EQ(undoName(), QStringLiteral("Paste"));

    putFilesOnClipboard({wide, pictureFile(QStringLiteral("b.jpg"), 10, 10)});
    view->paste();
    // The clipboard now names one file, but its suffix is not that of a picture. The count below
    // covers this paste and the one before it.
    putFilesOnClipboard({pathInHome(QStringLiteral("notes.txt"))});
    view->paste();
    EXPECT_EQ(document.graphics().size(), 1) << "two files, or a file that is no picture, paste nothing";
}

TEST_F(CopyPasteTest, APictureFromAnotherProgramBecomesAnImage)
{
    QImage picture(300, 200, QImage::Format_ARGB32);
    picture.fill(Qt::magenta);
    clipboard().setImage(picture);
    view->paste();
    ASSERT_EQ(document.graphics().size(), 1);
    const auto image = std::dynamic_pointer_cast<SKTImage>(front());
    ASSERT_TRUE(image);
    // At 300 wide the picture is under the limit of 600, so it keeps its size.
    EXPECT_EQ(image->bounds(), QRectF(50, 50, 300, 200));
    EXPECT_EQ(image->imageType(), QStringLiteral("PNG"));

    // Plain text alone makes no graphic, so the count stays at one.
    clipboard().setText(QStringLiteral("just words"));
    view->paste();
    EXPECT_EQ(document.graphics().size(), 1);
}

TEST_F(CopyPasteTest, OtherProgramsGetThePlainTextAndRenderings)
{
    const auto first = addText(QStringLiteral("Hello there"), QRectF(20, 30, 100, 40));
    const auto second = addText(QStringLiteral("second box"), QRectF(20, 90, 100, 40));
    selection.setSelectedGraphics({first});
    view->copy();
    QLineEdit field;
    field.paste();
    EXPECT_EQ(field.text(), QStringLiteral("Hello there"));

    selection.setSelectedGraphics({first, second});
    view->copy();
    // The texts of several boxes are joined with a line break into one plain text.
    EXPECT_EQ(clipboard().text(), QStringLiteral("Hello there\nsecond box"));
    const QMimeData* data = clipboard().mimeData();
    EXPECT_TRUE(data->hasFormat(QString(GraphicsPasteboard::kTextBoxMimeType)));
    // PDF data starts with the signature "%PDF", so this shows that a real rendering was stored
    // and not just the format's name.
    EXPECT_TRUE(data->data(QString(GraphicsPasteboard::kPdfMimeType)).startsWith("%PDF"));
}

TEST_F(CopyPasteTest, PastedImagesTakeNewNamesWithCopiesOfTheirKeptOriginals)
{
    putFilesOnClipboard({pictureFile(QStringLiteral("photo.png"), 40, 30)});
    view->paste();
    const auto original = std::dynamic_pointer_cast<SKTImage>(front());
    ASSERT_TRUE(original);
    // The number is set so that its loss can be seen: the pasted image must come back with
    // kNoNumber, not with 3.
    original->setSlideShowNumber(3);
    const QString folder = pathInHome(QStringLiteral("site/home"));
    // The kept original is named after the image, with "o" and the type added. It has to exist
    // before the copy, or the comparison at the end would have no source.
    const QString kept = QDir(folder).filePath(original->imageName() + QStringLiteral("o.PNG"));
    ASSERT_TRUE(QFileInfo::exists(kept));

    selection.setSelectedGraphics({original});
    view->copy();
    view->paste();
    const auto pasted = std::dynamic_pointer_cast<SKTImage>(front());
    ASSERT_TRUE(pasted);
    ASSERT_NE(pasted, original);
    // A shared name would make both images use the same kept file, so a change to one would reach
    // the other.
    EXPECT_NE(pasted->imageName(), original->imageName());
    EXPECT_EQ(pasted->slideShowNumber(), kNoNumber);
    EXPECT_EQ(pasted->bounds(), original->bounds().translated(10, 10));
    QFile copy(QDir(folder).filePath(pasted->imageName() + QStringLiteral("o.PNG")));
    QFile source(kept);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly) && source.open(QIODevice::ReadOnly));
    // The contents are compared byte for byte, so a picture that was encoded anew would fail here.
    EXPECT_EQ(copy.readAll(), source.readAll());
}

TEST_F(CopyPasteTest, DuplicateCopiesAndPastesAnythingButATableAndTheMenuOffersIt)
{
    const auto box = addText(QStringLiteral("twin"), QRectF(20, 30, 100, 40));
    selection.setSelectedGraphics({box});
    // The menu is built for a point inside the box, and its items are found by object name rather
    // than by the text they show.
    QAction* item = view->menuForEvent(QPointF(50, 50))->findChild<QAction*>(QStringLiteral("duplicate"));
    ASSERT_TRUE(item && item->isVisible());
    // trigger() runs the command before it returns, so the copy can be checked at once.
    item->trigger();
    ASSERT_EQ(document.graphics().size(), 2);
    EXPECT_EQ(front()->textString(), QStringLiteral("twin"));
    EXPECT_EQ(front()->bounds(), QRectF(30, 40, 100, 40));
    EXPECT_EQ(view->selectedGraphics(), GraphicList({front()}));
}

// Pasted fields take form tags no field of the page uses, the pieces of one field (a label and its input, a
// choice group's label, buttons and option labels) sharing theirs; a field cut and pasted back keeps its tag.
TEST_F(CopyPasteTest, PastedFormFieldsTakeTagsOfTheirOwnAndAFieldPastedBackKeepsItsTag)
{
    view->addTextField_drag(QPointF(20, 20));
    view->addMultipleChoice_drag(QPointF(60, 150));
    // This list is taken before the paste and stays as it is when the document gains the copies,
    // so it still holds just the original pieces.
    const GraphicList fields = document.graphics();
    // Sorting makes the comparison independent of the order in which the pieces lie in the
    // document. Repeated tags are kept, so the number of pieces under each tag counts too.
    const auto sortedTags = [](const GraphicList& graphics) {
        QList<int> tags;
        for (const std::shared_ptr<SKTGraphic>& graphic : graphics)
            tags << graphic->formTag();
        std::sort(tags.begin(), tags.end());
        return tags;
    };
    selection.setSelectedGraphics(fields);
    view->copy();
    view->paste();
    const GraphicList pasted = view->selectedGraphics();
    ASSERT_EQ(pasted.size(), fields.size());

    // Each copy lies one cascade step from the piece it was copied from.
    QMap<int, QSet<int>> newTagsByOwn;
    for (const std::shared_ptr<SKTGraphic>& copy : pasted) {
        // The place alone might not tell pieces apart, so the option tag and the form type have to
        // match as well. The form tag is left out, since it is the value expected to change.
        const auto own = std::find_if(fields.cbegin(), fields.cend(), [&](const auto& field) {
            return field->bounds().translated(10, 10) == copy->bounds() &&
                   field->formOptionTag() == copy->formOptionTag() && field->formType() == copy->formType();
        });
        ASSERT_NE(own, fields.cend()) << copy->textString().toStdString();
        // Maps the tag of a copied field to the set of tags found on its copies; a field whose
        // pieces were torn apart would show more than one.
        newTagsByOwn[(*own)->formTag()].insert(copy->formTag());
    }
    // The two keys are the text field and the choice group.
    ASSERT_EQ(newTagsByOwn.size(), 2);
    QSet<int> newTags;
    for (const QSet<int>& tags : std::as_const(newTagsByOwn)) {
        EXPECT_EQ(tags.size(), 1);
        newTags.unite(tags);
    }
    // Were both fields given the same new tag, the united set would hold one value instead of two.
    EXPECT_EQ(newTags.size(), 2);
    // The keys are the tags of the fields still on the page, and none of the new ones may repeat
    // them.
    EXPECT_FALSE(newTags.intersects(QSet<int>(newTagsByOwn.keyBegin(), newTagsByOwn.keyEnd())));

    const QList<int> pastedTags = sortedTags(pasted);
    // The pasted fields are still selected, so the cut takes them off the page and their tags are
    // free again. The paste can therefore give the same tags back, unlike the paste above, where
    // the originals still used theirs.
    view->cut();
    view->paste();
    EXPECT_EQ(sortedTags(view->selectedGraphics()), pastedTags);
}

// A responsive page that pastes in place: copied sections come back one below the other from the last
// touch point, for as long as the clipboard holds the copy they came with.
class SectionPasteTest : public CopyPasteTest {
protected:
    void SetUp() override
    {
        // The base class goes first, and the values for a responsive page are then laid over the
        // profile it prepared.
        CopyPasteTest::SetUp();
        ProductProfile& profile = DataCentre::mutableProfile();
        profile.responsiveDesign = true;
        profile.pasteInPlace = true;
        profile.sectionWidth = 1170;
        profile.sectionHeight = 300;
    }
    GraphicList sections() const
    {
        // The order of the document is kept, so sections added last, which lie in front, come
        // first in the answer.
        GraphicList found;
        for (const std::shared_ptr<SKTGraphic>& graphic : document.graphics()) {
            if (graphic->gridType() == QLatin1String("section"))
                found << graphic;
        }
        return found;
    }
};

TEST_F(SectionPasteTest, SectionsAreRecreatedBelowTheTouchPointWhileTheClipboardHoldsTheCopy)
{
    view->addSection({QStringLiteral("12")}, 1, QPointF(0, 400));
    view->addSection({QStringLiteral("12")}, 1, QPointF(0, 0));
    const GraphicList originals = sections();
    ASSERT_EQ(originals.size(), 2);
    selection.setSelectedGraphics(originals);
    view->copy();

    // The fraction shows that the touch point is cut down to whole units: the first section is
    // expected at 1000, not at 1000.7.
    view->setLastTouchPoint(QPointF(0, 1000.7));
    view->paste();
    GraphicList now = sections();
    ASSERT_EQ(now.size(), 4);
    QList<double> tops;
    // The pasted sections lie in front of the originals, so they are the first two of the four.
    // Which of them is the upper one is left open, hence the sorting.
    for (qsizetype i = 0; i < 2; ++i)
        tops << now.at(i)->bounds().y();
    std::sort(tops.begin(), tops.end());
    const double height = originals.first()->bounds().height();
    // The second section starts 50 below the bottom of the first; with a height of 300, for
    // example, the tops would be 1000 and 1350.
    EXPECT_EQ(tops, QList<double>({1000, 1000 + height + 50}));
    view->paste();
    EXPECT_EQ(sections().size(), 6) << "a second paste re-creates them again";

    // The sections are re-created from what the copy left behind, so replacing the clipboard
    // contents has to put an end to that as well.
    clipboard().setText(QStringLiteral("something else"));
    view->paste();
    EXPECT_EQ(sections().size(), 6) << "once the clipboard holds other contents the sections stay";
}

// The Paste item of the canvas menu, opened by a context click into the second column of a section, puts
// the copied box at the left edge of that column at the height of the click; without pasting in place the
// copy comes back where it was copied.
TEST_F(SectionPasteTest, ThePasteItemPutsTheCopyIntoTheCellUnderTheContextClick)
{
    // As in the products that paste in place, pasted objects are not cascaded.
    DataCentre::mutableProfile().preventOverlap = true;
    view->setCanvasSize(QSizeF(1200, 800));
    view->addSection({QStringLiteral("6"), QStringLiteral("6")}, 2, QPointF(0, 0));
    // value() answers a null pointer for an empty list where first() would not be allowed, so a
    // missing section fails the assertion below instead of crashing.
    const auto section = std::dynamic_pointer_cast<SKTTable>(sections().value(0));
    ASSERT_TRUE(section);
    const auto box = addText(QStringLiteral("copied"), QRectF(90, 50, 100, 30));
    view->applySection(box, box->bounds().topLeft());
    // Aligning may move the box, so its bounds are read only after this.
    view->reAlignSectionObjects(*section);
    const QRectF copied = box->bounds();
    const QRect second = section->grabSelectedCellRect(0, 1);
    // The box has to end before the second column starts, or a copy that stayed in place could
    // pass for one that was moved there.
    ASSERT_GE(second.x(), copied.right());
    selection.setSelectedGraphics({box});

    // A context click at the canvas point, then the item of the canvas menu it opened.
    const auto chooseFromMenuAt = [&](const QPointF& at, const char* action) {
        // The event needs the position twice, within the widget and on the screen.
        QContextMenuEvent click(QContextMenuEvent::Mouse, pixel(at), view->mapToGlobal(pixel(at)));
        QCoreApplication::sendEvent(view.get(), &click);
        QAction* item = view->menu()->findChild<QAction*>(QLatin1String(action));
        // In the lambda a failed ASSERT ends just this call; the test goes on to the checks after
        // it.
        ASSERT_TRUE(item && item->isVisible() && item->isEnabled()) << action;
        item->trigger();
        // The menu is closed so that the next context click opens it anew.
        view->menu()->close();
    };
    chooseFromMenuAt(copied.center(), "copy");
    // The click lies 200 inside the column, but the copy is expected at the column's left edge;
    // only the height, 170, is taken from the click.
    const QPointF touch(second.x() + 200, 170);
    chooseFromMenuAt(touch, "paste");
    // The three are the section, the copied box and the pasted one.
    ASSERT_EQ(document.graphics().size(), 3);
    const std::shared_ptr<SKTGraphic> pasted = front();
    EXPECT_EQ(pasted->textString(), QStringLiteral("copied"));
    EXPECT_EQ(pasted->bounds(), QRectF(second.x(), touch.y(), copied.width(), copied.height()));
    EXPECT_EQ(pasted->sectionNumber(), box->sectionNumber());
    // Columns count from 0, so 1 is the second.
    EXPECT_EQ(pasted->sectionColumnSpot(), 1);
    EXPECT_EQ(box->bounds(), copied);
    EXPECT_EQ(view->selectedGraphics(), GraphicList({pasted}));

    // Without pasting in place the copy stays where it was copied, in the first column.
    DataCentre::mutableProfile().pasteInPlace = false;
    // The same click as before is used, so the different place can only come from the changed
    // profile value.
    chooseFromMenuAt(touch, "paste");
    ASSERT_EQ(document.graphics().size(), 4);
    EXPECT_EQ(front()->bounds(), copied);
    EXPECT_EQ(front()->sectionColumnSpot(), 0);
}

// ---- Drops

TEST_F(CopyPasteTest, ImageFilesDroppedTogetherLandSideBySide)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(pictureFile(QStringLiteral("a.png"), 20, 20)),
                  QUrl::fromLocalFile(pictureFile(QStringLiteral("b.jpg"), 20, 20)),
                  QUrl::fromLocalFile(pictureFile(QStringLiteral("c.png"), 20, 20))});
    ASSERT_TRUE(dropData(data, QPointF(40, 60)));
    ASSERT_EQ(document.graphics().size(), 3);
    // Each goes in front of the one before.
    EXPECT_EQ(document.graphics().at(2)->bounds().topLeft(), QPointF(40, 60));
    // Each file lands 50 to the right of the one before, at x 40, 90 and 140, though the pictures
    // are just 20 wide. The last file is in front at index 0.
    EXPECT_EQ(document.graphics().at(1)->bounds().topLeft(), QPointF(90, 60));
    EXPECT_EQ(document.graphics().at(0)->bounds().topLeft(), QPointF(140, 60));
    EXPECT_EQ(document.graphics().at(1)->imageType(), QStringLiteral("JPG"));
}

TEST_F(CopyPasteTest, AColourDroppedOnAGraphicFillsItOpaque)
{
    const auto box = addText(QStringLiteral("box"), QRectF(20, 30, 100, 40));
    QMimeData colour;
    // The colour is mostly transparent with an alpha of 60, while the expected fill has the same
    // red, green and blue at full alpha.
    colour.setColorData(QColor(200, 10, 10, 60));
    EXPECT_FALSE(dropData(colour, QPointF(300, 250))) << "no graphic there";
    ASSERT_TRUE(dropData(colour, QPointF(50, 50)));
    EXPECT_EQ(box->fillColor(), QColor(200, 10, 10));
}

TEST_F(CopyPasteTest, PicturesAndPromisesDroppedFromOtherProgramsAddObjects)
{
    QMimeData picture;
    // The pixels are left unset, since only the size matters here: the picture keeps its 30 by 20
    // with the top left corner at the drop point.
    picture.setImageData(QImage(30, 20, QImage::Format_RGB32));
    ASSERT_TRUE(dropData(picture, QPointF(70, 80)));
    ASSERT_EQ(document.graphics().size(), 1);
    EXPECT_EQ(front()->bounds(), QRectF(70, 80, 30, 20));

    QMimeData promises;
    promises.setData(QString(DropDispatch::kFilePromiseMimeType), "first\n");
    EXPECT_FALSE(dropData(promises, QPointF(70, 80))) << "only products with the inspector panel take them";
    DataCentre::mutableProfile().dragInspector = true;
    ASSERT_TRUE(dropData(promises, QPointF(70, 80)));
    // One promised name may add several objects, so their number is measured, less the picture
    // dropped before, and not written down.
    const qsizetype oneBadge = document.graphics().size() - 1;
    EXPECT_GT(oneBadge, 0);
    promises.setData(QString(DropDispatch::kFilePromiseMimeType), "first\nsecond\n");
    ASSERT_TRUE(dropData(promises, QPointF(70, 80)));
    // The picture counts 1, the first drop added one badge and the second, with two names, two
    // more. If a badge were two objects, that would make 1 + 3 * 2 = 7.
    EXPECT_EQ(document.graphics().size(), 1 + 3 * oneBadge);
}

// Contents of another program that count how often they are read: on an X display each reading asks the
// server, and the menus check every item before a shortcut such as Undo acts.
class CountedContents : public QMimeData {
public:
    // The counter belongs to the test, because the clipboard owns this object and decides when it
    // goes. It must outlive the object.
    explicit CountedContents(int& readings)
        : m_readings(readings)
    {}
    bool hasFormat(const QString& type) const override
    {
        // Raising the counter is allowed in a const method because the member is a reference. The
        // base class may ask formats() in turn, so one question can count more than once.
        ++m_readings;
        return QMimeData::hasFormat(type);
    }
    QStringList formats() const override
    {
        ++m_readings;
        return QMimeData::formats();
    }

private:
    int& m_readings;
};

TEST_F(CopyPasteTest, TheMenuItemsReadTheClipboardOnceForEachChangeOfIt)
{
    const auto box = addText(QStringLiteral("box"), QRectF(20, 30, 100, 40));
    selection.setSelectedGraphics({box});
    int readings = 0;
    // From setMimeData on the clipboard owns this object, so the test looks at the counter and no
    // longer at the pointer.
    auto* picture = new CountedContents(readings);
    picture->setImageData(QImage(20, 10, QImage::Format_RGB32));
    clipboard().setMimeData(picture);
    QAction paste;
    paste.setObjectName(QStringLiteral("paste"));
    QList<QAction*> items;
    for (const char* name :
         {"copy", "cut", "delete", "selectAll", "deselectAll", "bringToFront", "sendToBack"}) {
        // The items are children of the paste action, which lives on the stack and deletes them
        // when the test ends.
        items << new QAction(&paste);
        items.last()->setObjectName(QLatin1String(name));
    }
    EXPECT_TRUE(view->validateMenuItem(&paste)) << "a picture is pasted";
    // How many readings the first check takes is left open; it just has to be more than none, and
    // it is the mark for the checks after it.
    const int firstCheck = readings;
    EXPECT_GT(firstCheck, 0);
    // Twenty rounds of the seven items and Paste make the 160 checks, and none of them may read
    // the contents again.
    for (int check = 0; check < 20; ++check) {
        for (QAction* item : std::as_const(items))
            view->validateMenuItem(item);
        EXPECT_TRUE(view->validateMenuItem(&paste));
    }
    EXPECT_EQ(readings, firstCheck)
        << "the contents are read once, not for each of the 160 items checked after";

    // New contents are read afresh: a text alone is nothing to paste on the canvas.
    auto* text = new QMimeData;
    text->setText(QStringLiteral("words"));
    clipboard().setMimeData(text);
    // The answer turns from yes to no, so a remembered result must be dropped when the clipboard
    // changes. The picture file then turns it back to yes.
    EXPECT_FALSE(view->validateMenuItem(&paste));
    putFilesOnClipboard({pictureFile(QStringLiteral("one.png"), 20, 10)});
    EXPECT_TRUE(view->validateMenuItem(&paste));
}

} // namespace
