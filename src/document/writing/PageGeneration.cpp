#include "document/writing/PageGeneration.h"

#include "codegen/CodeTemplate.h"
#include "codegen/CodeText.h"
#include "document/core/DocumentTitle.h"
#include "document/core/DocumentWindow.h"
#include "document/core/GraphicClasses.h"
#include "document/core/PageCanvasState.h"
#include "document/core/PageGeometry.h"
#include "document/format/PageEntities.h"
#include "document/format/PageFileFormat.h"
#include "document/writing/FormMailCode.h"
#include "document/writing/FormPageFields.h"
#include "document/writing/PageAssembly.h"
#include "document/writing/PageHead.h"
#include "document/writing/PageKinds.h"
#include "document/writing/PageLibraries.h"
#include "document/writing/PageTrailer.h"
#include "document/writing/ResponsivePage.h"
#include "model/SKTGalleryGrid.h"
#include "model/SKTSlideshow.h"
#include "platform/Format.h"
#include "profile/DataCentre.h"
#include "profile/ProductSelection.h"
#include "profile/services/HexColor.h"
#include "profile/services/WebFonts.h"

#include <QStringBuilder>

using CodeTemplate::format;

namespace {

const QString kWhite = QStringLiteral("FFFFFF");
const QString kTextType = QStringLiteral("Text");
const QString kSnippetType = QStringLiteral("HTMLSnippet");

// The kinds in the order they are written; the numbers of each kind follow this order. Tables hand their
// cells on to the snippet and text box passes that follow them.
using KindPass = void (*)(PageAssembly&);
constexpr KindPass kKindPasses[] = {
    PageKinds::writeSlideshows, PageKinds::writeGalleryGrids, PageKinds::writeTables,
    PageKinds::writeSnippets,   PageKinds::writeLines,        PageKinds::writeImages,
    PageKinds::writeTextBoxes,
};

void sortIntoLists(PageAssembly& page)
{
    PageContent& document = page.document;
    PageWorkLists& lists = page.lists;
    // Shapes stand among the text boxes at their place in the list.
    for (const std::shared_ptr<SKTGraphic>& graphic : document.graphics()) {
        if (!graphic)
            continue;
        if (GraphicClasses::isKindOfClass(*graphic, GraphicClasses::text)) {
            if (graphic->textType() == kTextType)
                lists.textViewArray.append(graphic);
            else if (graphic->textType() == kSnippetType)
                lists.htmlSnippetArray.append(graphic);
        } else if (GraphicClasses::isKindOfClass(*graphic, GraphicClasses::rectangle) ||
                   GraphicClasses::isKindOfClass(*graphic, GraphicClasses::circle)) {
            const std::shared_ptr<SKTGraphic> box = PageKinds::textBoxOfShape(*graphic);
            lists.objectOfBox.insert(box.get(), graphic.get());
            lists.textViewArray.append(box);
        }
    }
    for (const std::shared_ptr<SKTGraphic>& image : document.graphicsWithClass(GraphicClasses::image))
        lists.imageViewArray.append(PageImage(image));
    lists.slideshowArray = document.graphicsWithClass(GraphicClasses::slideshow);
    lists.galleryArray = document.graphicsWithClass(GraphicClasses::gallery);
    lists.tableArray = document.graphicsWithClass(GraphicClasses::table);
    lists.lineArray = document.graphicsWithClass(GraphicClasses::line);
}

// The page colour as a colour string. A page whose background picture cannot be had loses its background
// picture flag and shows its colour.
QString pageColorOf(PageContent& content)
{
    PageSettings& document = content.settings();
    QString color;
    if (DocumentWindow* window = content.windowController()) {
        const QBrush brush = window->getDocumentColor();
        if (document.backgroundImageFlag() > 0 && brush.textureImage().isNull())
            document.setBackgroundImageFlag(0);
        if (document.backgroundImageFlag() == 0)
            color = brush.color().alpha() == 0 ? DataCentre::kClearColorString
                                               : DataCentre::asHexString(brush.color());
    } else {
        if (document.backgroundImageFlag() > 0 && document.backgroundImage().isNull())
            document.setBackgroundImageFlag(0);
        color = document.pageColorHexString().isEmpty() ? DataCentre::asHexString(document.pageColor())
                                                        : document.pageColorHexString();
    }
    if (color == DataCentre::kClearColorString && !DataCentre::profile().transparentBackgroundAllowed)
        color = kWhite;
    return CodeText::safeColor(color, kWhite);
}

QString backgroundRule(const PageSettings& document, const QString& pageName, const QString& pageColor)
{
    if (document.backgroundImageFlag() == 0)
        return format("body{background-color:%@;}", {CodeText::cssColor(pageColor, kWhite)});
    const QString folder = document.useBaseTemplateFlag() != 0 ? DataCentre::kBaseTemplateName : pageName;
    const QString file = document.backgroundImageType() == QLatin1String("JPG")
                             ? QStringLiteral("background.JPG")
                             : QStringLiteral("background.PNG");
    const QString source = CodeText::safeUrlPath(folder + QLatin1Char('/') + file);
    if (document.centreFlag() != 0)
        return PageFile::Style::backgroundImageRule + source +
               QLatin1String("');\ntext-align:center;\nbackground-attachment:scroll !important;}\n");
    return PageFile::Style::backgroundImageRule + source +
           QLatin1String("');\nbackground-attachment:scroll !important;}\n");
}

// The pop-up of an enlargeable picture is written for jQuery Mobile, which the page does not load: left to
// itself its whole picture, caption and close link would stand in the page. Until a script makes it a
// pop-up ("ui-popup"), it stays hidden and opens over the page when its thumbnail's link names it; its
// close link ("#") closes it again. The thumbnail fills its box, as on the canvas, without Bootstrap.
const char* const kPopUpRules =
    "a[data-rel=popup] > img{width:100%;height:100%;}\n"
    ".photopopup:not(.ui-popup){display:none;}\n"
    ".photopopup:not(.ui-popup):target{display:block;position:fixed;left:0;top:0;right:0;bottom:0;"
    "z-index:2147483647;overflow:auto;text-align:center;padding:30px 15px;"
    "background-color:rgba(0,0,0,0.7);}\n"
    ".photopopup:not(.ui-popup):target img{max-width:100%;}\n"
    ".photopopup:not(.ui-popup):target .galleryImageCaption{color:#ffffff;}\n";

// The sixteen pieces of the style block; `retina` is left out of the inline block.
QStringList stylePieces(const PageAssembly& page, const QString& centring, const QString& background,
                        bool retina)
{
    const PagePieces& p = page.pieces;
    const QString galleryCaptions =
        page.generation.needImagePopupScript()
            ? QStringLiteral(
                  ".galleryImageCaption{font-size:12px; text-decoration: none; color: #4f4c4c;"
                  "font-weight:normal;} .galleryImageCaption a:link{font-size:12px; text-decoration: "
                  "none; color: #4f4c4c;font-weight:normal;}\n.galleryImageCaption span "
                  "{display:block;word-wrap:break-word;}\n") +
                  QLatin1String(kPopUpRules)
            : QString();
    return {centring,
            background,
            QString(PageFile::Style::tabRule) + QLatin1Char('\n'),
            p.textCss,
            p.slideshowCss,
            p.slideshowButtonCss,
            p.imageCss,
            QString(PageFile::Style::tableCellRule) + QLatin1Char('\n'),
            galleryCaptions,
            p.snippetCss,
            retina ? p.retinaCss : QString(),
            p.galleryCss,
            p.tableCss,
            p.lineCss,
            QString(),
            QString()};
}

// Record products name their pages after the profile.
void applyProfileTitle(PageSettings& document)
{
    const QString record = DocumentTitle::recordName(document);
    if (!record.isNull())
        document.setPageOfficialName(record);
}

} // namespace

PageGeneration::PageGeneration(PageContent& content)
    : m_content(content)
    , m_settings(content.settings())
{}

PageGeneration::~PageGeneration() = default;

QString PageGeneration::generateSourceCode(const QString& pageName, int publishFlag)
{
    const ProductProfile& profile = DataCentre::profile();
    // Only the low byte of the flag counts, as callers have always passed it.
    PageAssembly page(*this, m_content, pageName, quint8(publishFlag) != 0);

    populateGalleryImageDimensions();
    populateTableNumbers();
    DataCentre::prepCustomFont();
    if (!m_settings.webPageWidthManualFlag())
        m_settings.setWebPageWidth(PageGeometry::pageWidth(m_content.graphics()));
    const QString centring = m_settings.centreFlag() != 0
                                 ? PageFile::Style::centringRule +
                                       Format::integer(m_settings.webPageWidth()) +
                                       QLatin1String("px;margin-left:auto;margin-right:auto;}\n")
                                 : QString();
    sortIntoLists(page);
    // The slides' files are cropped to their own slideshow, found by the number the slideshow pass gives
    // them: the last slideshow of the list is number 0.
    m_settings.setSlideshowArray(
        GraphicList(page.lists.slideshowArray.crbegin(), page.lists.slideshowArray.crend()));
    if (profile.pagesWithoutBaseTemplate)
        m_settings.setUseBaseTemplateFlag(0);
    const QString pageColor = pageColorOf(m_content);

    for (const KindPass pass : kKindPasses)
        pass(page);

    const QString background = backgroundRule(m_settings, pageName, pageColor);
    if (profile.separateStyleSheet)
        m_settings.setFullCSSString(PageHead::styleSheet(stylePieces(page, centring, background, true)));
    QString formCode;
    if (page.formPage()) {
        const FormPageFields::MailText mail = FormPageFields::mailText(page);
        formCode = FormMailCode::formCode(m_settings, page.lists.textViewArray, pageName,
                                          {page.form.reads, mail.singleQuoted});
    }
    // Before the head, so the page's title element names the profile the page holds, as its title marker
    // does.
    applyProfileTitle(m_settings);
    const QString head = PageHead::head(page, stylePieces(page, centring, background, false),
                                        m_settings.backgroundImageFlag() > 0, formCode);

    const bool html5 = profile.responsiveDesign && !profile.inlineStyleCode;
    const QString doctype =
        QString(html5 ? PageFile::Frame::html5Doctype : PageFile::Frame::html4Doctype) + QLatin1Char('\n');
    const QString body = PageFile::Frame::bodyOpenStart + pageColor + PageFile::Frame::bodyOpenEnd;

    // Form pages wrap the fields, images and slideshows in their form; the published responsive page is
    // rebuilt from the section rows.
    using namespace PageFile::Frame;
    const PagePieces& p = page.pieces;
    // Joined in one step (QStringBuilder): the head of a large page runs to megabytes, and each "+" of a
    // chain would copy all of it again.
    QString source;
    if (page.formPage())
        source = doctype % htmlOpen % head % u'\n' % body % u'\n' % contentOpen %
                 FormMailCode::formOpening(pageName) % QLatin1String("\n\n") % p.textBody % u'\n' %
                 p.imageBody % u'\n' % p.slideshowBody % u'\n' %
                 FormMailCode::formClosing(page.lists.textViewArray) % u'\n' % p.snippetBody % u'\n' %
                 p.lineBody % documentClose % u'\n' % PageTrailer::trailer(m_content);
    else
        source = doctype % htmlOpen % head % u'\n' % body % u'\n' % contentOpen % u'\n' % p.textBody % u'\n' %
                 p.imageBody % u'\n' % p.snippetBody % u'\n' % p.slideshowBody % p.lineBody % documentClose %
                 u'\n' % PageTrailer::trailer(m_content);
    if (page.responsiveOutput())
        source = ResponsivePage::page(page, pageColor);
    source = PageTrailer::withKeyedBlocks(source, m_settings);
    m_generatedLists = std::make_shared<PageWorkLists>(std::move(page.lists));
    return PageEntities::withEntities(source);
}

const PageWorkLists& PageGeneration::generatedLists() const
{
    static const PageWorkLists none;
    return m_generatedLists ? *m_generatedLists : none;
}
