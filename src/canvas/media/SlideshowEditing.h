#pragma once

#include <QObject>
#include <QString>

#include <memory>

class CanvasContext;
class QImage;
class TransformView;

// The context menu's commands on the slide a selected slideshow shows (delete, replace, link, automatic
// scrolling), each one undo step, and the slide factory they share with the slide pictures of the page.
class SlideshowEditing : public QObject {
public:
    explicit SlideshowEditing(CanvasContext& canvas);

    // Whether the selection is one slideshow; it becomes selectedSlideshow.
    bool slideshowEditorShown();

    bool slideShowOptionsShown();
    // Whether the selection is one slideshow with a slide; it becomes selectedSlideshow.
    bool slideShowImageEditingOptionsShown();
    // A slide of the picture ("JPG" or "PNG") named by the page and fitted to the canvas's width; its kept
    // original, no wider than "SorrelMaxImageSize", is written into the page folder. Inserted nowhere.
    std::shared_ptr<TransformView> createNewSlideshowImage(const QImage& picture, const QString& type);
    // On the current slide of selectedSlideshow.
    void deleteSlide();
    void replaceSlide();
    // The slide's link in the canvas's popover, saved by its button.
    void linkSlide();
    void saveSlideLink();
    void automateSlideShow();

private:
    CanvasContext& m_canvas;
};
