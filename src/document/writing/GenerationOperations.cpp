/*
 * Answers questions about a page for its code and its folder. Text, snippets and images go to
 * their code generators together with a context built from the page's present content and
 * settings. The remaining methods walk the page's graphics and image records: they number gallery
 * pictures, tell whether pop-ups are needed, tell which image files are still used, and copy
 * missing script libraries beside the page. Pictures inside galleries and slideshows are reached
 * through one shared helper, so both containers are treated alike.
 */
#include "document/writing/PageGeneration.h"

#include "codegen/GenerationPreparation.h"
#include "codegen/ImageElementCode.h"
#include "codegen/SnippetCode.h"
#include "codegen/TextElementCode.h"
#include "document/core/GraphicClasses.h"
#include "document/writing/PageAssembly.h"
#include "document/writing/PageLibraries.h"
#include "model/SKTGalleryGrid.h"
#include "model/SKTSlideshow.h"
#include "model/SKTText.h"
#include "profile/ProductSelection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Compared as whole names without an extension, so the "@2x" and "o" forms have to be listed
// separately.
const QStringList kBackgroundFiles = {QStringLiteral("background"), QStringLiteral("background@2x"),
                                      QStringLiteral("backgroundo")};

// A graphic that is neither a gallery nor a slideshow gives an empty list, so callers can loop
// over the result without checking the class first.
TransformViewList picturesOf(const std::shared_ptr<SKTGraphic>& graphic)
{
    if (const auto* gallery = qobject_cast<const SKTGalleryGrid*>(graphic.get()))
        return gallery->imageArray();
    if (const auto* slideshow = qobject_cast<const SKTSlideshow*>(graphic.get()))
        return slideshow->imageArray();
    return {};
}

} // namespace

// Built anew for each call, so an element generated after the page was renamed gets the new name.
PageCodeContext PageGeneration::pageCodeContext() const
{
    PageCodeContext context;
    context.graphics = m_content.graphics();
    context.mainTemplateName = m_settings.mainTemplateName();
    context.pageName = m_settings.pageName();
    return context;
}

QString PageGeneration::verifyLink(const QString& link)
{
    return GenerationPreparation::verifyLink(link);
}

int PageGeneration::calculateNumOfLines(const QString& text)
{
    return TextElementCode::calculateNumOfLines(text);
}

CodeWidgetHelper PageGeneration::generateTextViewCodeStatic(SKTText& text, int elementNumber,
                                                            bool responsiveOutput)
{
    return TextElementCode::generateTextViewCodeStatic(text, elementNumber, responsiveOutput,
                                                       pageCodeContext());
}

CodeWidgetHelper PageGeneration::generateSnippetCode(SKTText& snippet)
{
    return SnippetCode::generateSnippetCode(snippet, pageCodeContext());
}

CodeWidgetHelper PageGeneration::generateImageCode(SKTGraphic& image, bool responsiveOutput)
{
    return ImageElementCode::generateImageCode(image, responsiveOutput, pageCodeContext());
}

void PageGeneration::populateGalleryImageDimensions()
{
    // Numbers run against the list order: with three galleries the first gets 2, the second 1 and
    // the last 0. Adding or removing a gallery therefore shifts the numbers, and this has to run
    // again.
    const GraphicList all = m_content.graphicsWithClass(GraphicClasses::gallery);
    for (qsizetype i = 0; i < all.size(); ++i) {
        const SKTGraphic& gallery = *all.at(i);
        for (const std::shared_ptr<TransformView>& picture : picturesOf(all.at(i))) {
            picture->setGalleryNumber(int(all.size() - 1 - i));
            picture->setShadowFlag(RecordFlag(gallery.shadowFlag()));
            picture->setBackdropLightingFlag(gallery.backdropLightingFlag());
        }
    }
}

bool PageGeneration::needImagePopupScript() const
{
    // One image with the flag at 1 settles the answer, so the slideshows and galleries are
    // searched only when no single image has it.
    for (const std::shared_ptr<SKTGraphic>& image : m_content.graphicsWithClass(GraphicClasses::image)) {
        if (image->imageEnlargeFlag() == 1)
            return true;
    }
    GraphicList containers = m_content.graphicsWithClass(GraphicClasses::slideshow);
    containers += m_content.graphicsWithClass(GraphicClasses::gallery);
    for (const std::shared_ptr<SKTGraphic>& container : containers) {
        for (const std::shared_ptr<TransformView>& picture : picturesOf(container)) {
            if (picture->imageEnlargeFlag() == 1)
                return true;
        }
    }
    return false;
}

bool PageGeneration::isImageInUse(const QString& fileName, const QString& extension,
                                  const PageImageList& images) const
{
    // A record named image12 accounts for the files image12, image12@2x and image12o, provided
    // that the type matches and the record belongs to this page.
    for (const PageImage& image : images) {
        const QString name = image.imageName();
        if (image.imageType() == extension && image.templateName() == m_settings.pageName() &&
            (name == fileName || name + QStringLiteral("@2x") == fileName || name + u'o' == fileName))
            return true;
        if (image.hasMask() && name + QStringLiteral("_mask") == fileName)
            return true;
    }
    // Background files count only while a background is switched on, and only for the base
    // template itself or a page that does not use it.
    return kBackgroundFiles.contains(fileName) && m_settings.backgroundImageFlag() > 0 &&
           (m_settings.pageName() == DataCentre::kBaseTemplateName || m_settings.useBaseTemplateFlag() == 0);
}

void PageGeneration::transferJquery()
{
    // An empty path would make QDir mean the current directory, and the libraries would land
    // there.
    if (m_settings.tempSavePathLocal().isEmpty())
        return;
    const QDir workFolder(m_settings.tempSavePathLocal());
    for (const QString& name : PageLibraries::localNames()) {
        const QString target = workFolder.filePath(name);
        // QFile::copy does not overwrite, so without this check each library already present would
        // be reported as a failure.
        if (QFileInfo::exists(target))
            continue;
        const QString source = PageLibraries::sourceOf(name);
        // A library that is not found or cannot be copied is only logged; the loop goes on with
        // the others.
        if (source.isNull() || !QFile::copy(source, target))
            qWarning("%s could not be put beside the page", qPrintable(name));
    }
}
