/*
 * Builds the text that follows a stored page. trailer() gathers the page's settings, its canvas
 * state and one user default into a fixed sequence of marker slots, two of which can grow to
 * several lines. withKeyedBlocks() then appends the profile fields to whatever text it is given.
 * Neither function changes the page or its settings; both return new text.
 */
#include "document/writing/PageTrailer.h"

#include "codegen/CodeText.h"
#include "document/core/PageCanvasState.h"
#include "document/core/PageContent.h"
#include "document/core/PrintSheetCanvas.h"
#include "document/format/PageFileFormat.h"
#include "platform/Format.h"
#include "platform/UserDefaults.h"
#include "profile/DataCentre.h"
#include "profile/LabelTemplateHelper.h"

#include <QStringList>

namespace {

const QString kBackgroundQualityKey = QStringLiteral("backgroundQualityPercentage");

// An unset flag gives an empty string instead of dropping the entry, which keeps the slot's place
// in the joined list.
QString flagMarker(bool set, PageFile::Text marker)
{
    return set ? QString(marker) : QString();
}

// The background quality marker and, where the page has a print sheet, three label lines after it
// in the same slot.
QString backgroundQualitySlot(const PageContent& content)
{
    namespace Trailer = PageFile::Trailer;
    float quality = UserDefaults::standard().floatForKey(kBackgroundQualityKey);
    // A quality of 0 counts as not set and is written as full quality, 1.0.
    if (quality == 0)
        quality = 1.0f;
    const QString marker = Trailer::backgroundImage.written(Format::twoDecimals(quality));
    // A sheet is written where one is selected, and kept where a product without sheets read one.
    const bool keptSheet =
        !DataCentre::profile().printSheetDesign && content.settings().labelTemplateHelper();
    if (content.canvasState().selectedPrintSheet.isEmpty() && !keptSheet)
        return marker;
    const std::shared_ptr<LabelTemplateHelper> label = content.settings().labelTemplateHelper();
    // Calls the given getter on the label, or yields empty text when a sheet is selected but the
    // page has no label helper. The three label markers are then still written, without values.
    const auto field = [&](QString (LabelTemplateHelper::*get)() const) {
        return label ? (label.get()->*get)() : QString();
    };
    // The slot ends in its own line break, and the join in trailer() adds another, so an empty
    // line follows the label description.
    return marker + QLatin1Char('\n') + Trailer::labelBrand.written(field(&LabelTemplateHelper::brand)) +
           QLatin1Char('\n') +
           Trailer::labelTemplateNumber.written(field(&LabelTemplateHelper::templateNumber)) +
           QLatin1Char('\n') +
           Trailer::labelTemplateDescription.written(field(&LabelTemplateHelper::templateDescription)) +
           QLatin1Char('\n');
}

// The marker is written as "1" or "0" in either case; width and height follow for "1" alone. A
// fixed canvas of 800 by 600 takes three lines, a free one a single line.
QString fixedCanvasSlot(const PageContent& content)
{
    const PageSettings& document = content.settings();
    namespace Trailer = PageFile::Trailer;
    // A print page's canvas is its sheet's label: the sheet description is what the page keeps.
    const bool fixed =
        document.docSpecificFixedCanvasFlag() == 1 && !PrintSheetCanvas::sheetDecidesCanvas(content);
    QString slot = Trailer::fixedCanvas.written(fixed ? QStringLiteral("1") : QStringLiteral("0"));
    if (fixed)
        slot += QLatin1Char('\n') +
                Trailer::pageSpecificWidth.written(QString::number(document.docSpecificPageWidth())) +
                QLatin1Char('\n') +
                Trailer::pageSpecificHeight.written(QString::number(document.docSpecificPageHeight()));
    return slot;
}

} // namespace

namespace PageTrailer {

// Joins the slots in the order listed, so moving an entry changes the file's layout. As two slots
// vary in length, a slot's number is not its line number.
QString trailer(const PageContent& content)
{
    const PageSettings& document = content.settings();
    namespace Trailer = PageFile::Trailer;
    const PageCanvasState& canvas = content.canvasState();
    // A page without a publish extension of its own is written with its file extension.
    const QString publishExt =
        document.publishExt().isEmpty() ? document.pageFileExtension() : document.publishExt();
    const QStringList lines = {
        flagMarker(canvas.canvasRotation != 0, Trailer::rotateCanvas90),
        flagMarker(document.useBaseTemplateFlag() == 1, Trailer::useBaseTemplate),
        flagMarker(document.inheritCustomHeaderCodeFlag() == 1, Trailer::inheritCustomHeader),
        flagMarker(document.inheritMetadataFlag() == 1, Trailer::inheritMetadata),
        Trailer::publishExt.written(publishExt),
        backgroundQualitySlot(content),
        Trailer::pageTitle.written(CodeText::escapedLine(document.pageOfficialName())),
        fixedCanvasSlot(content),
        flagMarker(document.duplicateBasetemplateFlag(), Trailer::baseTemplateDuplicated),
        Trailer::canvasSizeType.written(canvas.mailCanvasType),
    };
    return lines.join(QLatin1Char('\n'));
}

// Walks the product's key list instead of the dictionary, so the order of the blocks depends on
// the product and not on how the values are stored.
QString withKeyedBlocks(const QString& page, const PageSettings& document)
{
    const ProfileDictionary& values = document.profileDictionary();
    const QStringList& keys = DataCentre::profile().profileFieldKeys;
    QString text = page;
    // The smaller of the two sizes keeps keys.at(i) in range: 7 values against 5 keys write 5
    // blocks, and an empty dictionary returns the page unchanged.
    const qsizetype count = std::min(values.size(), keys.size());
    for (qsizetype i = 0; i < count; ++i) {
        const QString& key = keys.at(i);
        const auto found = values.constFind(key);
        // A key the dictionary lacks still gets its block, built from an empty value. Two line
        // breaks set each block off from the text before it.
        text += QStringLiteral("\n\n") +
                DataCentre::generateFullString(found == values.constEnd() ? QString() : *found, key);
    }
    return text;
}

} // namespace PageTrailer
