/*
 * Holds the run state that the page generator and its element passes share, and the small rules
 * they apply for layers, template names, links and colours. A run builds one object and sorts the
 * page's graphics into its lists; the passes then fill its text pieces. The layer rule depends on
 * those lists, so it gives a shape's or cell's box the right place only once its mapping is
 * entered. Most rules only read, but the "settle" ones may write the value they settle on back
 * into the graphic.
 */
#include "document/writing/PageAssembly.h"

#include "codegen/CodeText.h"
#include "codegen/ElementCodeParts.h"
#include "codegen/GenerationPreparation.h"
#include "document/core/PageContent.h"
#include "profile/DataCentre.h"
#include "profile/ProductSelection.h"
#include "profile/services/HexColor.h"

namespace {

const QString kBlack = QStringLiteral("000000");

// The template name of the page's own objects: a page made on the canvas has no main template, and its
// objects are read back as of the page file itself.
QString mainTemplateNameOr(const PageSettings& document, const QString& pageName)
{
    return document.mainTemplateName().isEmpty() ? pageName : document.mainTemplateName();
}

} // namespace

// The graphics list is taken once here, so layer numbers are counted against the same list for the
// whole run. The generation, page and settings are held by reference and must outlive this object.
PageAssembly::PageAssembly(PageGeneration& run, PageContent& doc, const QString& name, bool publishPage)
    : generation(run)
    , document(doc)
    , settings(doc.settings())
    , pageName(name)
    , publish(publishPage)
    , m_graphics(doc.graphics())
{}

bool PageAssembly::responsiveOutput() const
{
    return publish && DataCentre::profile().responsiveDesign;
}

bool PageAssembly::formPage() const
{
    return settings.isFormPage();
}

int PageAssembly::layerOf(const SKTGraphic& graphic) const
{
    if (graphic.manualLayerIndex() != 0)
        return graphic.manualLayerIndex();
    // A box written for a shape or table cell is not in the graphics list itself, so it is looked
    // up by the object it stands for; other graphics map to themselves.
    const SKTGraphic* placed = lists.objectOfBox.value(&graphic, &graphic);
    qsizetype index = -1;
    for (qsizetype i = 0; i < m_graphics.size(); ++i) {
        if (m_graphics.at(i).get() == placed) {
            index = i;
            break;
        }
    }
    // With five graphics, index 0 gives 5 and index 4 gives 1. An object not found keeps index -1
    // and gives 6, above them all.
    return int(m_graphics.size() - index);
}

int PageAssembly::layerOfRecord(int manualLayerIndex) const
{
    // The same number layerOf gives an object outside the list.
    return manualLayerIndex != 0 ? manualLayerIndex : int(m_graphics.size()) + 1;
}

QString PageAssembly::positionOf(int scrollFlag)
{
    return scrollFlag == 1 ? QStringLiteral("fixed") : QStringLiteral("absolute");
}

QString PageAssembly::settleTemplateNameOrMain(SKTGraphic& graphic) const
{
    return ElementCodeParts::settleTemplateNameOrMain(graphic, mainTemplateNameOr(settings, pageName));
}

QString PageAssembly::imageFolderOf(const QString& templateName) const
{
    return templateName == DataCentre::kBaseTemplateName ? DataCentre::kBaseTemplateName : pageName;
}

PageCodeContext PageAssembly::codeContext() const
{
    PageCodeContext context;
    context.graphics = m_graphics;
    context.mainTemplateName = mainTemplateNameOr(settings, pageName);
    context.pageName = pageName;
    context.textViewArray = lists.textViewArray;
    // The callback captures the settings pointer rather than this object, so it depends only on
    // the settings staying alive.
    PageSettings* owner = &settings;
    context.storeSubmitButtonValue = [owner](const QString& caption) {
        owner->setFormSubmitButtonValue(caption);
    };
    return context;
}

QString PageAssembly::writtenLink(const QString& link)
{
    return CodeText::safeLinkTarget(GenerationPreparation::verifyLink(link));
}

bool PageAssembly::isLink(const QString& link)
{
    return !link.isEmpty() && link != QLatin1String("(null)") && link != QLatin1String("http://");
}

QString PageAssembly::solidColor(const QString& colorString)
{
    return colorString == DataCentre::kClearColorString ? kBlack : CodeText::safeColor(colorString, kBlack);
}

namespace {

// The colour's string, or none when the colour is invalid or fully transparent.
QString stringOfColor(const QColor& color)
{
    return color.isValid() && color.alpha() > 0 ? DataCentre::asHexString(color) : QString();
}

// The stored string, else the colour's; "CLEAR0" and missing ones are stored back as "000000".
QString settleSolidColor(const QString& stored, const QColor& color, void (SKTGraphic::*set)(QString),
                         SKTGraphic& graphic)
{
    // Only this case changes the graphic; an unusable stored string is replaced in the output
    // alone.
    if (stored == DataCentre::kClearColorString) {
        (graphic.*set)(kBlack);
        return kBlack;
    }
    if (!stored.isEmpty())
        return CodeText::safeColor(stored, kBlack);
    const QString own = stringOfColor(color);
    return own.isEmpty() ? kBlack : own;
}

} // namespace

QString PageAssembly::backgroundColorOf(const SKTGraphic& graphic)
{
    // A stored string wins even when the fill is switched off; the fill colour counts only without
    // one.
    if (!graphic.backgroundHexColorString().isEmpty())
        return CodeText::safeColor(graphic.backgroundHexColorString(), DataCentre::kClearColorString);
    const QString own = graphic.isDrawingFill() ? stringOfColor(graphic.fillColor()) : QString();
    return own.isEmpty() ? DataCentre::kClearColorString : own;
}

QString PageAssembly::settleTextColor(SKTGraphic& graphic)
{
    return settleSolidColor(graphic.textHexColorString(), graphic.fontColor(),
                            &SKTGraphic::setTextHexColorString, graphic);
}

QString PageAssembly::settleBorderColor(SKTGraphic& graphic)
{
    // A transparent border is written "transparent" and read back as such: saving never changes it.
    if (graphic.borderHexColorString() == DataCentre::kClearColorString)
        return DataCentre::kClearColorString;
    // The clear string has already returned above, so the setter passed here is not called for
    // borders.
    return settleSolidColor(graphic.borderHexColorString(), graphic.borderColor(),
                            &SKTGraphic::setBorderHexColorString, graphic);
}
