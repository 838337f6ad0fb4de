/*
 * Passes the slide commands and the two queries about their options to the object in
 * m_slideshowEditing. Linking a slide is split into linkSlide and saveSlideLink, each forwarded on
 * its own, so neither calls the other here.
 */
#include "canvas/view/SKTGraphicView.h"

#include "canvas/media/SlideshowEditing.h"
#include "model/records/TransformView.h"

// ---- The slide commands of the context menu

SlideshowEditing& SKTGraphicView::slideshowEditing()
{
    return *m_slideshowEditing;
}

bool SKTGraphicView::slideShowOptionsShown()
{
    return m_slideshowEditing->slideShowOptionsShown();
}

bool SKTGraphicView::slideShowImageEditingOptionsShown()
{
    return m_slideshowEditing->slideShowImageEditingOptionsShown();
}

// Returns the new slide to the caller as a shared pointer; this method itself neither stores it
// nor adds it to a slideshow.
std::shared_ptr<TransformView> SKTGraphicView::createNewSlideshowImage(const QImage& picture,
                                                                       const QString& type)
{
    return m_slideshowEditing->createNewSlideshowImage(picture, type);
}

void SKTGraphicView::deleteSlide()
{
    m_slideshowEditing->deleteSlide();
}

void SKTGraphicView::replaceSlide()
{
    m_slideshowEditing->replaceSlide();
}

void SKTGraphicView::linkSlide()
{
    m_slideshowEditing->linkSlide();
}

void SKTGraphicView::saveSlideLink()
{
    m_slideshowEditing->saveSlideLink();
}

void SKTGraphicView::automateSlideShow()
{
    m_slideshowEditing->automateSlideShow();
}
