/*
 * Drives the slideshow editor in two settings. The first group builds a SlideShow on a TestHost,
 * which hands out image names and records the slide lists and the automatic flag it is told of, so
 * the editor is checked without a canvas. The last test opens the editor from the canvas menu and
 * follows a slide into the page's SKTSlideshow, then through undo and redo. The answer of an open
 * panel is set with panels.choose or panels.cancel before the command that opens it. Slide numbers
 * count from 0, while the caption counts from 1.
 */
#include "../view/CanvasTestSupport.h"

#include "canvas/media/HyperLinkWindowController.h"
#include "canvas/media/SlideShow.h"
#include "canvas/media/SlideShowWindow.h"
#include "canvas/popovers/VelkNSTextField.h"
#include "model/SKTSlideshow.h"
#include "platform/Format.h"
#include "platform/UserDefaults.h"
#include "profile/DataCentre.h"
#include "support/LogCapture.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>

namespace {

// The window a slideshow editor stands in: names images "image0", "image1", ... and keeps what it is told.
class TestHost : public SlideShowHost {
public:
    // Each call uses up a number whatever list it is given, so a second call gives a different
    // name. The counter is mutable because this method is const.
    QString getNextImageName(const TransformViewList&) const override
    {
        return QStringLiteral("image%1").arg(names++);
    }
    QString getCurrentDocPath() const override { return docPath; }
    int slideShowAutomaticFlag() const override { return automatic; }
    void setSlideShowAutomaticFlag(int flag) override { automatic = flag; }
    // Keeps the latest list and counts the calls, so a test can tell one message for several
    // slides from one message a slide.
    void slidesChanged(const TransformViewList& slides, int) override
    {
        changed = slides;
        ++changes;
    }

    mutable int names = 0;
    QString docPath;
    int automatic = 0;
    TransformViewList changed;
    int changes = 0;
};

QImage picture(int width, int height, const QColor& color = Qt::darkCyan)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

class SlideShowTest : public VelkTest {
protected:
    void SetUp() override
    {
        VelkTest::SetUp();
        UserDefaults::standard().setInteger(2000, QStringLiteral("SorrelMaxImageSize"));
        // Kept originals are looked for in this folder, so it is set before the editor is made.
        host.docPath = pathInHome(QStringLiteral("page"));
        // The 400 x 300 given here is the cell that the expected frames and scroll positions are
        // worked out from.
        slideShow = std::make_unique<SlideShow>(QSizeF(400, 300), host);
    }
    void TearDown() override
    {
        // The editor goes while the host and the profile it was used with are still there.
        slideShow.reset();
        DataCentre::resetProfile();
        VelkTest::TearDown();
    }

    // Picture files in the test's home, chosen in the next open panel.
    QStringList pictureFiles(const QStringList& names)
    {
        QStringList paths;
        for (const QString& name : names) {
            paths << pathInHome(name);
            // QImage picks the format from the extension, so the same 600 x 300 picture is written
            // as PNG or JPEG according to the name.
            picture(600, 300).save(paths.last());
        }
        return paths;
    }
    void addSlides(int count)
    {
        QStringList names;
        for (int i = 0; i < count; ++i)
            names << QStringLiteral("slide%1.png").arg(i);
        // The files are written and queued before addNewSlide asks the panel; the slides come from
        // one panel, not from one each.
        panels.choose(pictureFiles(names));
        slideShow->addNewSlide();
    }
    QString caption() const { return slideShow->textView()->text(); }

    TestHost host;
    std::unique_ptr<SlideShow> slideShow;
};

} // namespace

TEST_F(SlideShowTest, TheCaptionCountsTheSlideOnShow)
{
    EXPECT_EQ(caption(), QStringLiteral("Right click to edit slideshow (0/0)"));
    addSlides(1);
    EXPECT_EQ(caption(), QStringLiteral("Right click to edit slideshow (1/1)"));
    EXPECT_TRUE(slideShow->nextButton()->isHidden());
    EXPECT_TRUE(slideShow->previousButton()->isHidden());
}

TEST_F(SlideShowTest, AddingSlidesThroughThePanelNamesAndFitsThemAndTellsTheWindow)
{
    LogCapture log;
    panels.choose(pictureFiles({QStringLiteral("a.png"), QStringLiteral("b.jpg")}));
    slideShow->addNewSlide();
    EXPECT_EQ(panels.lastAllowedTypes(), (QStringList{"jpg", "JPG", "png", "PNG", "jpeg", "JPEG"}));
    const TransformViewList slides = slideShow->imageArray();
    ASSERT_EQ(slides.size(), 2);
    EXPECT_EQ(slides[0]->imageName(), QStringLiteral("image0"));
    EXPECT_EQ(slides[0]->imageType(), QStringLiteral("PNG"));
    EXPECT_EQ(slides[1]->imageType(), QStringLiteral("JPG"));
    EXPECT_EQ(slides[1]->slideNumber(), 1);
    // 600 x 300 fitted to the width 400, each centred in its own cell of the strip.
    EXPECT_EQ(slides[1]->frame(), QRectF(400, 50, 400, 200));
    EXPECT_EQ(log.linesContaining(QStringLiteral("it's slidenumber=0, do not slide")).size(), 2);
    // Two files chosen in one panel are reported to the host once, with both slides in the list.
    EXPECT_EQ(host.changes, 1);
    EXPECT_EQ(host.changed, slides);
    EXPECT_TRUE(QFile::exists(QDir(host.docPath).filePath(QStringLiteral("image1o.JPG"))));
}

TEST_F(SlideShowTest, AWidePictureIsKeptAtTheMaximumWidth)
{
    const auto slide = slideShow->createNewSlideshowImage(picture(3000, 1500), QStringLiteral("JPG"));
    // The kept file is named by the image name, an "o" and the type. It is the scaled copy, 3000 /
    // 2000 = 1.5 times smaller, while the slide still holds the full picture.
    const QImage kept(QDir(host.docPath).filePath(slide->imageName() + QStringLiteral("o.JPG")));
    EXPECT_EQ(kept.size(), QSize(2000, 1000)) << "2000 wide, the height divided by 1.5";
    EXPECT_EQ(slide->frame().size(), QSizeF(400, 200));
    EXPECT_EQ(slide->image().width(), 3000) << "the slide keeps the picture itself";
}

TEST_F(SlideShowTest, SlidesAreFoundAndOrderedByTheirNumbers)
{
    addSlides(3);
    const TransformViewList added = slideShow->imageArray();
    ASSERT_EQ(added.size(), 3);
    EXPECT_EQ(slideShow->grabSlide(1), added.at(1));
    EXPECT_EQ(slideShow->grabSlide(7), nullptr);

    slideShow->sortImageArrayBySlideshowNumber();
    // The order runs from the highest number down: slides 0, 1, 2 become 2, 1, 0. Pointers are
    // compared, so the slides are moved and not rebuilt.
    EXPECT_EQ(slideShow->imageArray(), TransformViewList({added.at(2), added.at(1), added.at(0)}));
}

TEST_F(SlideShowTest, StepsStayOnTheSlides)
{
    addSlides(3);
    EXPECT_EQ(slideShow->slideNumber(), 0);
    EXPECT_FALSE(slideShow->nextButton()->isHidden());
    EXPECT_TRUE(slideShow->previousButton()->isHidden());
    slideShow->nextButton()->click();
    EXPECT_EQ(slideShow->slideNumber(), 1);
    // The strip is scrolled by whole cells: slide 1 times 400.
    EXPECT_EQ(slideShow->horizontalScrollBar()->value(), 400);
    EXPECT_FALSE(slideShow->previousButton()->isHidden());
    slideShow->showNext();
    slideShow->showNext();
    EXPECT_EQ(slideShow->slideNumber(), 2) << "showNext at the last slide keeps it";
    EXPECT_TRUE(slideShow->nextButton()->isHidden());
    EXPECT_EQ(caption(), QStringLiteral("Right click to edit slideshow (3/3)"));
    // Three steps back from slide 2 are one more than there are, so the last has to stop at 0.
    slideShow->showPrevious();
    slideShow->showPrevious();
    slideShow->showPrevious();
    EXPECT_EQ(slideShow->slideNumber(), 0);
}

TEST_F(SlideShowTest, APageDroppedOnTheSlideLinkFieldIsSavedAsItsPublishedName)
{
    // The dropped file ends in the document extension set here. Its folder is left out and the
    // extension becomes html, so site/4.yux gives 4.html.
    DataCentre::mutableProfile().documentExtension = QStringLiteral("yux");
    addSlides(1);
    slideShow->imageArray()[0]->setLink(QStringLiteral("old.html"));
    slideShow->slideshowMenu()->findChild<QAction*>(QStringLiteral("linkCurrentSlide"))->trigger();
    HyperLinkWindowController* dialog = slideShow->hyperLinkWindowController();
    ASSERT_TRUE(dialog);
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("linkTextbox"));
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), QStringLiteral("old.html"));

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(pathInHome(QStringLiteral("site/4.yux")))});
    // Both events just point at the mime data, so it has to outlive them. The enter comes first,
    // as in a real drag, where a refused enter means no drop.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(field, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(field, &drop);
    EXPECT_EQ(field->text(), QStringLiteral("4.html"));
    dialog->findChild<QPushButton*>(QStringLiteral("saveLinkButton"))->click();
    EXPECT_EQ(slideShow->imageArray()[0]->link(), QStringLiteral("4.html"));
}

TEST_F(SlideShowTest, TheMenuDeletesReplacesLinksAndAutomates)
{
    addSlides(2);
    QMenu* menu = slideShow->slideshowMenu();
    EXPECT_EQ(menu->title(), QStringLiteral("Menu"));
    const auto item = [&](const char* name) { return menu->findChild<QAction*>(QLatin1String(name)); };
    EXPECT_EQ(item("addNewSlide")->text(), QStringLiteral("Add Image"));

    // Moves to the second slide, so the replace, the link and the first delete below act on index
    // 1 and not on the slide shown at first.
    slideShow->showNext();
    panels.choose(pictureFiles({QStringLiteral("new.jpg")}));
    item("replaceCurrentSlide")->trigger();
    EXPECT_EQ(slideShow->imageArray()[1]->imageType(), QStringLiteral("JPG"));
    EXPECT_EQ(slideShow->imageArray()[1]->slideNumber(), 1);

    item("linkCurrentSlide")->trigger();
    HyperLinkWindowController* link = slideShow->hyperLinkWindowController();
    ASSERT_TRUE(link);
    EXPECT_EQ(link->windowTitle(), QStringLiteral("Apply Hyper Link"));
    link->linkTextbox()->setText(QStringLiteral("https://example.org/"));
    link->saveLinkButton()->click();
    EXPECT_EQ(slideShow->imageArray()[1]->link(), QStringLiteral("https://example.org/"));
    EXPECT_FALSE(link->isVisible());

    item("switchSlideshowAsAutomatic")->trigger();
    EXPECT_EQ(host.automatic, 1);
    item("switchSlideshowAsAutomatic")->trigger();
    EXPECT_EQ(host.automatic, 0);

    // Deleting the last of two slides moves the editor back from 1 to 0; deleting the one that is
    // left keeps 0 and empties the list.
    item("deleteCurrentSlide")->trigger();
    EXPECT_EQ(slideShow->imageArray().size(), 1);
    EXPECT_EQ(slideShow->slideNumber(), 0);
    item("deleteCurrentSlide")->trigger();
    EXPECT_TRUE(slideShow->imageArray().isEmpty());
    EXPECT_EQ(slideShow->slideNumber(), 0);
    EXPECT_EQ(caption(), QStringLiteral("Right click to edit slideshow (0/0)"));
    EXPECT_TRUE(host.changed.isEmpty());
}

TEST_F(SlideShowTest, ACancelledPanelOrAnUnreadableFileAddsNothing)
{
    panels.cancel();
    slideShow->addNewSlide();
    const QString broken = pathInHome(QStringLiteral("broken.png"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The name says PNG but the content cannot be decoded, so the file has an allowed extension
    // and fails on loading.
    file.write("not a picture");
    file.close();
    panels.choose({broken});
    slideShow->addNewSlide();
    EXPECT_TRUE(slideShow->imageArray().isEmpty());
    EXPECT_EQ(host.changes, 0);
}

// ---- The editor as the user reaches it: from the canvas's context menu on a selected slideshow.

class SlideShowWindowTest : public CanvasTest {};

TEST_F(SlideShowWindowTest, TheCanvasMenuOpensTheEditorWhoseSlidesGoIntoThePage)
{
    auto slideshow = std::make_shared<SKTSlideshow>();
    slideshow->initWithProperties({{QStringLiteral("bounds"), Format::rect(QRectF(10, 10, 300, 200))}});
    slideshow->setSelectable(true);
    document.insertGraphics({slideshow}, {0});
    // Cleared so that the flag checked after adding a slide comes from that edit and not from the
    // insertion above.
    document.setDocumentEdited(false);

    // Opening the menu works out which items show, so it is opened once before the slideshow is
    // selected and once after.
    view->menuForEvent(QPointF(1, 1));
    EXPECT_FALSE(view->menu()->findChild<QAction*>(QStringLiteral("editSlideshow"))->isVisible());
    selection.setSelectedGraphics({slideshow});
    view->menuForEvent(QPointF(50, 50));
    QAction* edit = view->menu()->findChild<QAction*>(QStringLiteral("editSlideshow"));
    ASSERT_TRUE(edit->isVisible());
    edit->trigger();
    SlideShowWindow* window = view->slideShowWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->slideShow()->size(), QSize(300, 200));

    const QString file = pathInHome(QStringLiteral("photo.png"));
    picture(600, 400).save(file);
    panels.choose({file});
    // Empties the undo stack of what came before, so the count of 2 below is the added slide and
    // the automatic flag.
    document.undoManager().removeAllActions();
    window->slideShow()->slideshowMenu()->findChild<QAction*>(QStringLiteral("addNewSlide"))->trigger();
    ASSERT_EQ(slideshow->imageArray().size(), 1);
    EXPECT_EQ(slideshow->imageArray().first()->imageName(), QStringLiteral("image0"));
    EXPECT_TRUE(document.isDocumentEdited());

    window->slideShow()->slideshowMenu()->findChild<QAction*>(QStringLiteral("switchSlideshowAsAutomatic"))->trigger();
    EXPECT_EQ(slideshow->slideShowAutomaticFlag(), 1);

    // Each change is one step named after the menu item; what undo gives back shows in the editor.
    ASSERT_EQ(document.undoManager().stack()->count(), 2);
    EXPECT_EQ(document.undoManager().undoActionName(), QStringLiteral("Edit Slideshow"));
    // Undo runs from the newest step back: first the flag returns to 0, then the slide goes.
    view->undo();
    EXPECT_EQ(slideshow->slideShowAutomaticFlag(), 0);
    view->undo();
    EXPECT_TRUE(slideshow->imageArray().isEmpty());
    EXPECT_TRUE(window->slideShow()->imageArray().isEmpty());
    // One redo brings back the older step, the slide, and leaves the flag step undone.
    view->redo();
    ASSERT_EQ(slideshow->imageArray().size(), 1);
    // The editor shows the slide again, on a copy of its own: it changes slides in place.
    ASSERT_EQ(window->slideShow()->imageArray().size(), 1);
    EXPECT_EQ(window->slideShow()->imageArray().first()->imageName(), QStringLiteral("image0"));
    EXPECT_NE(window->slideShow()->imageArray().first(), slideshow->imageArray().first());
}
