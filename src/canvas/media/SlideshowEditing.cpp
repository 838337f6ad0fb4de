/*
 * Runs the slide commands on the page's selected slideshow and records them as undo steps. The
 * functions that tell whether a menu applies also store the selected slideshow in the working
 * state, and the commands read it from there. A command changes the slideshow inside
 * recordSlideEdit, which compares the state before and after and registers both for undo and redo.
 * Linking takes two calls: one opens a popover, the other is triggered by its save button.
 */
#include "canvas/media/SlideshowEditing.h"

#include "canvas/factories/ImageFactory.h"
#include "canvas/media/HyperLinkWindowController.h"
#include "canvas/media/SlideShow.h"
#include "canvas/popovers/VelkNSTextField.h"
#include "canvas/view/CanvasContext.h"
#include "canvas/view/CanvasWorkingState.h"
#include "document/core/DocumentUndoManager.h"
#include "document/facade/SKTDocument.h"
#include "document/files/PageFolderFiles.h"
#include "model/NoNumber.h"
#include "model/SKTSlideshow.h"
#include "model/records/TransformView.h"
#include "platform/FilePanel.h"
#include "platform/Popover.h"
#include "platform/UserDefaults.h"
#include "profile/DataCentre.h"
#include "profile/services/ImageDrawing.h"
#include "profile/services/ImageGeometry.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <algorithm>

// The context menu's commands on the slide a selected slideshow shows: delete, replace, link, and
// automatic scrolling; and the slide factory they share with the slide pictures of the page.

namespace {

// The same key as in SlideShow.cpp, so one preference limits the stored width of slides made in
// either place.
const QString kMaxImageSizeKey = QStringLiteral("SorrelMaxImageSize");
const QStringList kSlideFileTypes{"jpg", "JPG", "png", "PNG", "jpeg", "JPEG"};

// The pointer is borrowed from the working state and is null when nothing, or something other than
// a slideshow, is stored there.
SKTSlideshow* slideshowOf(const CanvasWorkingState& state)
{
    return dynamic_cast<SKTSlideshow*>(state.selectedSlideshow.get());
}

// What the slide commands change: the list of slides, the slide on show, each slide's link and automatic
// scrolling. The list holds the same slide records before and after; a replaced slide is a new record.
struct SlidesState {
    TransformViewList slides;
    // Kept apart from the slides because both states share the same records: once a new link is
    // written to a record, the old one survives only here.
    QStringList links;
    int currentIndex = 0;
    int automatic = 0;

    // Slides compare by record, not by content, so a replaced slide counts as a change while an
    // edited link is noticed through the links list.
    bool operator==(const SlidesState&) const = default;
};

SlidesState slidesStateOf(const SKTSlideshow& slideshow)
{
    SlidesState state{
        slideshow.imageArray(), {}, slideshow.currentImageIndex(), slideshow.slideShowAutomaticFlag()};
    // An empty slide still adds an entry, so that links and slides have the same length and
    // restoreSlides can use one index for both.
    for (const std::shared_ptr<TransformView>& slide : state.slides)
        state.links << (slide ? slide->link() : QString());
    return state;
}

void restoreSlides(SKTSlideshow& slideshow, const SlidesState& state)
{
    // Links go back onto the shared records before the list is set, so the slideshow receives
    // slides that already carry them.
    for (qsizetype i = 0; i < state.slides.size(); ++i) {
        if (state.slides.at(i))
            state.slides.at(i)->setLink(state.links.at(i));
    }
    slideshow.setImageArray(state.slides);
    slideshow.setCurrentImageIndex(state.currentIndex);
    slideshow.setSlideShowAutomaticFlag(state.automatic);
    // The slideshow redraws its slides.
    slideshow.setBounds(slideshow.bounds());
}

// Runs a slide command on the selected slideshow as one undo step named with the key of the strings table
// "UndoStrings"; a command that changed nothing records none.
template <class Edit>
void recordSlideEdit(CanvasContext& canvas, const std::shared_ptr<SKTGraphic>& selected, const char* undoKey,
                     Edit edit)
{
    // Shared ownership matters here: the undo steps hold this pointer and may run long after the
    // selection has changed.
    const auto slideshow = std::dynamic_pointer_cast<SKTSlideshow>(selected);
    if (!slideshow)
        return;
    DocumentUndoManager& undoManager = canvas.mutableGraphics().undoManager();
    // Opened after the early return, so each beginning has its end. Undo entries made while the
    // edit runs fall into the same group.
    undoManager.beginUndoGrouping();
    const SlidesState before = slidesStateOf(*slideshow);
    edit(*slideshow);
    const SlidesState after = slidesStateOf(*slideshow);
    if (after != before) {
        // The captured states own their slide records, so a deleted or replaced slide lives on as
        // long as the step that can bring it back.
        undoManager.registerUndo([slideshow, before] { restoreSlides(*slideshow, before); },
                                 [slideshow, after] { restoreSlides(*slideshow, after); });
        canvas.nameUndoStep(undoKey);
    }
    undoManager.endUndoGrouping();
}

// The slide the slideshow shows; null when its index lies off its slides.
std::shared_ptr<TransformView> currentSlide(const SKTSlideshow& slideshow)
{
    // value() returns a null pointer for an index outside the list, which includes every index of
    // an empty slideshow.
    return slideshow.imageArray().value(slideshow.currentImageIndex());
}

// The stored size of a picture: no wider than the user's limit, at its own proportion. Without a limit it
// keeps its size.
QSizeF limitedSize(const QImage& picture)
{
    const float width = float(picture.width());
    const float height = float(picture.height());
    const long long limit = UserDefaults::standard().integerForKey(kMaxImageSizeKey);
    // A width equal to the limit counts as within it and is not scaled.
    if (limit < 1 || double(picture.width()) <= double(limit))
        return QSizeF(width, height);
    // With a limit of 1000, a picture of 4000 × 3000 gets the ratio 4 and the size 1000 × 750.
    const float ratio = width / float(limit);
    return QSizeF(float(limit), height / ratio);
}

// The slideshow redraws its slides; the page, written from them, has changed.
void slidesChanged(CanvasContext& canvas, SKTSlideshow& slideshow)
{
    slideshow.setBounds(slideshow.bounds());
    canvas.mutableGraphics().setDocumentEdited(true);
}

} // namespace

SlideshowEditing::SlideshowEditing(CanvasContext& canvas)
    : m_canvas(canvas)
{}

// More than a query: when exactly one slideshow is selected it becomes the target of the slide
// commands. On false the stored target stays as it was.
bool SlideshowEditing::slideshowEditorShown()
{
    const GraphicList selection = m_canvas.selectedGraphics();
    if (selection.size() != 1 || !std::dynamic_pointer_cast<SKTSlideshow>(selection.first()))
        return false;
    m_canvas.workingState().selectedSlideshow = selection.first();
    return true;
}

bool SlideshowEditing::slideShowOptionsShown()
{
    return slideshowEditorShown();
}

// Stricter than slideshowEditorShown, as these commands need a slide to work on: a slideshow
// without slides gives false and is not stored as the target.
bool SlideshowEditing::slideShowImageEditingOptionsShown()
{
    const GraphicList selection = m_canvas.selectedGraphics();
    const auto* slideshow =
        selection.size() == 1 ? dynamic_cast<SKTSlideshow*>(selection.first().get()) : nullptr;
    if (!slideshow || slideshow->imageArray().isEmpty())
        return false;
    m_canvas.workingState().selectedSlideshow = selection.first();
    return true;
}

// Two sizes are worked out: the frame fits the canvas width, while the preference's limit sets the
// size of the written file. The record itself keeps the unscaled picture. The slide belongs to no
// slideshow until the caller inserts it.
std::shared_ptr<TransformView> SlideshowEditing::createNewSlideshowImage(const QImage& picture,
                                                                         const QString& type)
{
    const QSizeF limited = limitedSize(picture);
    const QSizeF fitted =
        DataCentre::returnNewSizeWithWidth(QSizeF(picture.size()), int(m_canvas.canvasSize().width()));
    auto slide = TransformView::initWithFrame(QRectF(QPointF(), fitted));
    slide->setImage(picture);
    slide->setImageName(ImageFactory(m_canvas).getNextImageName());
    // The original size recorded is that of the limited picture, matching the file written below,
    // and is cut to whole pixels.
    slide->setOriginalWidth(int(limited.width()));
    slide->setOriginalHeight(int(limited.height()));
    slide->setGalleryNumber(kNoNumber);
    slide->setImageType(type);
    setNewSlideDefaults(*slide);

    const QString folder = ImageFactory(m_canvas).pageFolder();
    const QString path =
        PageFolderFiles::fileInside(folder, slide->imageName() + QStringLiteral("o.") + type);
    // The slide is usable without its file, so an empty path ends the work early with a log entry
    // and not with a failure.
    if (path.isEmpty()) {
        qWarning("The page has no folder yet: the original of slide %s is kept when the page is saved",
                 qPrintable(slide->imageName()));
        return slide;
    }
    // The folder may not exist on disk yet, and writing the file would not create it.
    QDir().mkpath(folder);
    QFile::remove(path);
    ImageFactory::writePicture(path, DataCentre::imageWithImage(picture, limited, 1), type);
    return slide;
}

void SlideshowEditing::deleteSlide()
{
    recordSlideEdit(m_canvas, m_canvas.workingState().selectedSlideshow, "Delete Slide",
                    [this](SKTSlideshow& slideshow) {
                        // Returning unchanged is enough to cancel: recordSlideEdit then finds
                        // equal states and registers no step.
                        if (!currentSlide(slideshow))
                            return;
                        TransformViewList slides = slideshow.imageArray();
                        // Of three slides with index 2 on show, two remain and the index drops to
                        // 1. With index 0 it stays 0 and the following slide shows. Once the list
                        // is empty the index is 0, where currentSlide gives null.
                        slides.removeAt(slideshow.currentImageIndex());
                        slideshow.setImageArray(slides);
                        // The slideshow draws the slide at its index: after the last slide went, the one
                        // before it shows.
                        slideshow.setCurrentImageIndex(
                            std::min(slideshow.currentImageIndex(), std::max(0, int(slides.size()) - 1)));
                        slidesChanged(m_canvas, slideshow);
                    });
}

// Everything that can stop the command, from a missing slide to a cancelled panel or an unreadable
// file, is settled before the undo group opens.
void SlideshowEditing::replaceSlide()
{
    SKTSlideshow* slideshow = slideshowOf(m_canvas.workingState());
    if (!slideshow || !currentSlide(*slideshow))
        return;
    FilePanelRequest request;
    request.prompt = QCoreApplication::translate("SKTGraphicView", "Add New");
    request.allowedFileTypes = kSlideFileTypes;
    const QStringList chosen = FilePanel::runOpen(request, m_canvas.canvasWidget().window());
    if (chosen.isEmpty())
        return;
    const QString& path = chosen.first();
    const int index = slideshow->currentImageIndex();
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        qWarning("The picture %s could not be read: the slide stays as it was", qPrintable(path));
        return;
    }
    const QString extension = QFileInfo(path).suffix();
    const QString type = extension == QLatin1String("png") || extension == QLatin1String("PNG")
                             ? QStringLiteral("PNG")
                             : QStringLiteral("JPG");
    // The record and its file are made outside the undo step, which only exchanges records in the
    // list. Undo therefore puts the earlier record back and leaves the new file alone.
    const std::shared_ptr<TransformView> slide = createNewSlideshowImage(picture, type);
    // The new record takes the number of the place it fills.
    slide->setSlideNumber(index);
    recordSlideEdit(m_canvas, m_canvas.workingState().selectedSlideshow, "Replace Slide",
                    [&](SKTSlideshow& shown) {
                        TransformViewList slides = shown.imageArray();
                        slides.replace(index, slide);
                        shown.setImageArray(slides);
                        slidesChanged(m_canvas, shown);
                    });
}

// Opens the link editor with the present link and returns; nothing is changed until the save
// button calls saveSlideLink.
void SlideshowEditing::linkSlide()
{
    SKTSlideshow* slideshow = slideshowOf(m_canvas.workingState());
    const std::shared_ptr<TransformView> slide = slideshow ? currentSlide(*slideshow) : nullptr;
    if (!slide)
        return;
    // The canvas's one popover holds the link of the slide.
    auto* editor = new HyperLinkWindowController;
    editor->linkTextbox()->setText(slide->link().isNull() ? QStringLiteral("") : slide->link());
    connect(editor->saveLinkButton(), &QPushButton::clicked, this, &SlideshowEditing::saveSlideLink);
    m_canvas.showInVelkPopOver(editor, slideshow->bounds());
}

// Slideshow, slide and editor are looked up anew, since the command kept none of them from the
// time the popover opened. If one is missing, no link is stored, but an open popover is still
// closed.
void SlideshowEditing::saveSlideLink()
{
    SKTSlideshow* slideshow = slideshowOf(m_canvas.workingState());
    const std::shared_ptr<TransformView> slide = slideshow ? currentSlide(*slideshow) : nullptr;
    Popover* popover = m_canvas.velkPopOver();
    const auto* editor = popover ? qobject_cast<HyperLinkWindowController*>(popover->content()) : nullptr;
    if (slide && editor) {
        // The link is written to the shared record inside the edit, after the earlier link has
        // been noted; written before it, both states would hold the new link and no step would be
        // recorded.
        recordSlideEdit(m_canvas, m_canvas.workingState().selectedSlideshow, "Hyperlink Slide",
                        [&](SKTSlideshow& shown) {
                            slide->setLink(editor->linkTextbox()->text());
                            slidesChanged(m_canvas, shown);
                        });
    }
    if (Popover* shown = m_canvas.velkPopOver())
        shown->close();
}

void SlideshowEditing::automateSlideShow()
{
    recordSlideEdit(m_canvas, m_canvas.workingState().selectedSlideshow, "Set Auto Scrolling",
                    [](SKTSlideshow& slideshow) {
                        // A flag of 0 becomes 1 and any other value becomes 0, so the state
                        // differs after every call and a step is recorded.
                        slideshow.setSlideShowAutomaticFlag(slideshow.slideShowAutomaticFlag() == 0 ? 1 : 0);
                    });
}
