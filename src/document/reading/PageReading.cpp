#include "document/reading/PageReading.h"

#include "codegen/PhpText.h"
#include "document/core/DocumentWindow.h"
#include "document/core/FormElementRecords.h"
#include "document/core/PageCanvasState.h"
#include "document/core/PageContent.h"
#include "document/core/PrintSheetCanvas.h"
#include "document/core/FormSettingsBlock.h"
#include "document/format/PageFileFormat.h"
#include "document/format/PageMarkers.h"
#include "document/format/PageObjectRules.h"
#include "document/format/PageRecords.h"
#include "document/format/PageText.h"
#include "document/reading/PageLoading.h"
#include "platform/Format.h"
#include "profile/DataCentre.h"
#include "profile/ProductSelection.h"
#include "profile/print/TemplatePaper.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

// The page loader: a stored page's text back into element records and page settings.

namespace {

using namespace PageFile;

// A block of header code: its opening line counts the lines that follow. Answers none when no line opens
// such a block; otherwise the block's lines, which leave the page's lines.
std::optional<QString> takeCountedBlock(QStringList& lines, const CountedBlock& block)
{
    std::optional<int> count;
    for (const QString& line : lines) {
        if (line.startsWith(block.start)) {
            QString value = line.mid(block.start.size());
            value.chop(block.end.size());
            count = Format::intValue(value);
        }
    }
    if (!count)
        return std::nullopt;
    if (*count <= 0)
        return QStringLiteral("");
    const qsizetype opening = lines.lastIndexOf(block.written(*count));
    if (opening < 0)
        return QStringLiteral("");
    // A block that counts more lines than the page has would swallow the page: the page is unreadable.
    if (opening + *count >= lines.size())
        throw PageReadError("The header code block counts more lines than the page has.");
    const qsizetype last = opening + *count;
    const QString code = lines.mid(opening + 1, last - opening).join(u'\n');
    if (opening > 0)
        lines.remove(opening, last - opening + 1);
    return code;
}

// Whether the page takes its canvas-wide settings from its own text rather than from the site's base
// template.
bool takesOwnSettings(const PageSettings& d, const QString& pageName)
{
    const QString baseTemplate =
        QDir(d.openWebsiteFolderTempPath()).filePath(DataCentre::kBaseTemplateName + QStringLiteral(".html"));
    const bool usesBaseTemplate = pageName != DataCentre::kBaseTemplateName &&
                                  !d.openWebsiteFolderTempPath().isEmpty() &&
                                  QFileInfo::exists(baseTemplate) && d.useBaseTemplateFlag() != 0;
    return !usesBaseTemplate;
}

void readCanvasMarkers(PageContent& content, const QString& text)
{
    PageSettings& d = content.settings();
    using DataCentre::grabMiddleString;
    const ProductProfile& profile = DataCentre::profile();
    PageCanvasState& canvas = content.canvasState();
    d.setDocSpecificFixedCanvasFlag(
        grabMiddleString(Trailer::fixedCanvas.start, Trailer::fixedCanvas.end, text) == u"1" ? 1 : 0);
    d.setDocSpecificPageWidth(Format::intValue(
        grabMiddleString(Trailer::pageSpecificWidth.start, Trailer::pageSpecificWidth.end, text)));
    d.setDocSpecificPageHeight(Format::intValue(
        grabMiddleString(Trailer::pageSpecificHeight.start, Trailer::pageSpecificHeight.end, text)));
    DocumentWindow* window = content.windowController();
    if (window) {
        if (d.docSpecificFixedCanvasFlag() == 1)
            window->setConfirmedCanvasSize(d.docSpecificPageWidth(), d.docSpecificPageHeight());
        else
            window->setConfirmedCanvasSize(canvas.canvasWidth, canvas.canvasHeight);
    }
    canvas.mailCanvasType =
        grabMiddleString(Trailer::canvasSizeType.start, Trailer::canvasSizeType.end, text);
    if (profile.mailCanvasPresets) {
        canvas.canvasWidth = canvas.mailCanvasType == u"Standard" ? 700 : 900;
        if (window)
            window->adjustCanvasSizeType();
    }
}

std::shared_ptr<LabelTemplateHelper> labelOfMarkers(const QString& text)
{
    using DataCentre::grabMiddleString;
    auto label = std::make_shared<LabelTemplateHelper>();
    label->setBrand(grabMiddleString(Trailer::labelBrand.start, Trailer::labelBrand.end, text));
    label->setTemplateNumber(
        grabMiddleString(Trailer::labelTemplateNumber.start, Trailer::labelTemplateNumber.end, text));
    label->setTemplateDescription(grabMiddleString(Trailer::labelTemplateDescription.start,
                                                   Trailer::labelTemplateDescription.end, text));
    return label;
}

// A page that names its sheet but no vendor stock (as pages written before their product offered stocks
// do) is on the product's stock of that sheet: its default one, else the first it lists.
std::shared_ptr<LabelTemplateHelper> withStockOfItsSheet(const std::shared_ptr<LabelTemplateHelper>& label,
                                                         const ProductProfile& profile)
{
    if (!label->brand().isEmpty() || !label->templateNumber().isEmpty() ||
        label->templateDescription().isEmpty())
        return label;
    const auto onTheSheet = [&label](const std::shared_ptr<LabelTemplateHelper>& stock) {
        return stock && stock->templateDescription() == label->templateDescription();
    };
    if (onTheSheet(profile.defaultLabelTemplate))
        return std::make_shared<LabelTemplateHelper>(*profile.defaultLabelTemplate);
    for (const std::shared_ptr<LabelTemplateHelper>& stock : profile.printTemplateList) {
        if (onTheSheet(stock))
            return std::make_shared<LabelTemplateHelper>(*stock);
    }
    return label;
}

void readLabelMarkers(PageContent& content, const QString& text)
{
    PageSettings& d = content.settings();
    const ProductProfile& profile = DataCentre::profile();
    if (!profile.printSheetDesign) {
        // A product that designs on no sheet keeps the sheet a print product wrote, untouched, so that the
        // page goes back to that product on its sheet; the sheet decides nothing here.
        d.setLabelTemplateHelper(text.contains(Trailer::labelTemplateDescription.start) ? labelOfMarkers(text)
                                                                                        : nullptr);
        return;
    }
    const std::shared_ptr<LabelTemplateHelper> label = withStockOfItsSheet(labelOfMarkers(text), profile);
    d.setLabelTemplateHelper(label->templateDescription().isEmpty() ? profile.defaultLabelTemplate : label);
    const std::shared_ptr<LabelTemplateHelper> chosen = d.labelTemplateHelper();
    PageCanvasState& canvas = content.canvasState();
    canvas.selectedPrintSheet = chosen ? chosen->templateDescription() : QStringLiteral("");
    if (canvas.selectedPrintSheet.isEmpty())
        return;
    const std::shared_ptr<const LabelHelper> sheet = canvas.grabLabelHelper(canvas.selectedPrintSheet);
    if (sheet && chosen)
        chosen->setPaperSize(DataCentre::paperOfTemplate(*chosen, *sheet));
    // The sheet decides the canvas, whatever page size the page carried.
    PrintSheetCanvas::apply(content, sheet);
    if (DocumentWindow* window = content.windowController()) {
        if (sheet)
            window->setConfirmedCanvasSize(canvas.canvasWidth, canvas.canvasHeight);
        window->setCurrentTemplateSelectionValue();
    }
}

// The text between the end of the first start word and the first end word after it; none without the
// start word.
std::optional<QString> formValue(const QString& text, const ValueMarker& marker)
{
    if (!text.contains(marker.start))
        return std::nullopt;
    return DataCentre::grabMiddleString(marker.start, marker.end, text);
}

// A value the validation script keeps escaped as a script literal.
std::optional<QString> scriptValue(const QString& text, const ValueMarker& marker)
{
    const std::optional<QString> value = formValue(text, marker);
    return value ? std::optional(PhpText::unescapedScriptText(*value)) : std::nullopt;
}

void readFormSettings(PageSettings& d, const QString& stylePart)
{
    if (FormSettingsBlock::read(d, stylePart))
        return;
    // A page written before the settings were kept whole: each value as its marker holds it.
    using DataCentre::grabMiddleString;
    d.setFormRedirectURL(scriptValue(stylePart, Form::redirectUrl).value_or(QStringLiteral("")));
    d.setFormEmailServer(grabMiddleString(Form::smtpServer.start, Form::smtpServer.end, stylePart));
    d.setFormEmailUsername(grabMiddleString(Form::smtpUsername.start, Form::smtpUsername.end, stylePart));
    d.setFormEmailPassword(grabMiddleString(Form::smtpPassword.start, Form::smtpPassword.end, stylePart));
    d.setGrabIPFlag(
        Format::intValue(grabMiddleString(Form::responseIp.start, Form::responseIp.end, stylePart)));
    d.setFormOrderLayoutOption(
        Format::intValue(grabMiddleString(Form::displayOption.start, Form::displayOption.end, stylePart)));
    d.setSiteFeedbackEmail(formValue(stylePart, Form::responseEmail).value_or(QStringLiteral("")));
    d.setSiteCCFeedbackEmail(formValue(stylePart, Form::responseEmailCc).value_or(QStringLiteral("")));
    d.setFormSubmitButtonValue(
        scriptValue(stylePart, Form::submitCaption).value_or(QString(Form::defaultSubmitCaption)));
    // The messages only where the page names both words.
    const struct {
        const ValueMarker& marker;
        void (PageSettings::*set)(QString);
    } messages[] = {
        {Form::responseMessage, &PageSettings::setFormSentResponse},
        {Form::missingMessage, &PageSettings::setFormRequiredResponse},
        {Form::emailVerification, &PageSettings::setFormEmailVerificationMsg},
        {Form::botCheckerMessage, &PageSettings::setFormBotCheckerResponse},
    };
    for (const auto& message : messages) {
        if (stylePart.contains(message.marker.start) && stylePart.contains(message.marker.end))
            (d.*message.set)(PhpText::unescapedScriptText(
                grabMiddleString(message.marker.start, message.marker.end, stylePart)));
    }
}

void settleFormDefaults(PageSettings& d)
{
    const struct {
        QString (PageSettings::*get)() const;
        void (PageSettings::*set)(QString);
        const char* fallback;
    } defaults[] = {
        {&PageSettings::formSentResponse, &PageSettings::setFormSentResponse,
         "Thank you for submitting this form."},
        {&PageSettings::formRequiredResponse, &PageSettings::setFormRequiredResponse,
         "Missing required form fields, please complete and submit again."},
        {&PageSettings::formEmailVerificationMsg, &PageSettings::setFormEmailVerificationMsg,
         "Email address entered is invalid, please check and submit again."},
        {&PageSettings::formBotCheckerResponse, &PageSettings::setFormBotCheckerResponse,
         "Bot checker answer incorrect, please try again."},
        // A submit button without a word is none a visitor would press.
        {&PageSettings::formSubmitButtonValue, &PageSettings::setFormSubmitButtonValue, "Submit"},
        {&PageSettings::formRedirectURL, &PageSettings::setFormRedirectURL, ""},
        {&PageSettings::siteFeedbackEmail, &PageSettings::setSiteFeedbackEmail, ""},
        {&PageSettings::siteCCFeedbackEmail, &PageSettings::setSiteCCFeedbackEmail, ""},
    };
    for (const auto& field : defaults) {
        if ((d.*field.get)().isEmpty())
            (d.*field.set)(QString::fromUtf8(field.fallback));
    }
}

// The records of one kind that belong to the page: an object of the site's base template only when the
// base template itself is read.
template <class Record>
QList<std::shared_ptr<Record>> pageOwnRecords(const QList<std::shared_ptr<Record>>& records,
                                              const QString& pageName, bool duplicatedBaseTemplate)
{
    QList<std::shared_ptr<Record>> kept;
    for (const std::shared_ptr<Record>& record : records) {
        // A page made as a copy of the base template owns every object it holds.
        if (duplicatedBaseTemplate)
            record->setTemplateName(pageName);
        if (record->templateName() != DataCentre::kBaseTemplateName ||
            pageName == DataCentre::kBaseTemplateName)
            kept.append(record);
    }
    return kept;
}

template <class Record>
void appendRecords(ElementRecordList& all, const QList<std::shared_ptr<Record>>& records)
{
    for (const std::shared_ptr<Record>& record : records)
        all.append(record);
}

} // namespace

QStringList PageReading::replacedFontFamilies() const
{
    QStringList families(m_settings.notSupportedFontSet().begin(), m_settings.notSupportedFontSet().end());
    // The default family is the replacement itself: telling that it replaces itself helps nobody.
    families.removeAll(QStringLiteral("Helvetica Neue"));
    families.sort();
    return families;
}

PageReading::PageReading(PageContent& content, PageRecords& pageRecords, FormElementRecords& formElements)
    : m_content(content)
    , m_settings(content.settings())
    , m_pageRecords(pageRecords)
    , m_formElements(formElements)
{}

ElementRecordList PageReading::presentObjects(const QString& source, const QString& pageName,
                                              const QString& folderPath, const QString& templateName,
                                              const QString& pagePath)
{
    Q_UNUSED(folderPath);
    Q_UNUSED(templateName);
    PageLoad load{*this, m_settings, pageName, pagePath};
    load.formPage = m_settings.isFormPage();

    // Reset.
    m_settings.setDocumentChangedCounter(0);
    m_settings.setIgnoreImageSaveErrorFlag(false);
    const DataCentre::PageMarkerFlags markers = DataCentre::grabMarkerFlags(source);
    m_settings.setUsingBootStrapFlag(markers.bootstrapUsed);
    PageRecords& records = m_pageRecords;
    records.clearKindLists();
    load.ownSettings = takesOwnSettings(m_settings, pageName);

    PageLoading::refuseCrowdedPage(load, source);

    // Header code, taken out of the page before its rules are read.
    QStringList lines = PageLoading::pageLines(source);
    m_settings.setCustomHeaderCode(
        takeCountedBlock(lines, Head::customHeaderCode).value_or(QStringLiteral("")));
    if (pageName == DataCentre::kBaseTemplateName)
        m_settings.setBaseTemplateCustomHeaderCode(m_settings.customHeaderCode());
    if (m_settings.baseTemplateCustomHeaderCode() == m_settings.customHeaderCode() &&
        pageName != DataCentre::kBaseTemplateName)
        m_settings.setCustomHeaderCode(QStringLiteral(""));
    QString text = lines.join(u'\n');
    m_settings.setCustomHeaderCode(PageText::trimmedOfBlanksAndTabs(m_settings.customHeaderCode()));

    readCanvasMarkers(m_content, text);
    readLabelMarkers(m_content, text);
    if (load.formPage) {
        if (const std::optional<QString> formHeader = takeCountedBlock(lines, Head::quarnelCustomHeaderCode))
            m_settings.setCustomHeaderCode(*formHeader);
        text = lines.join(u'\n');
        m_settings.setCustomHeaderCode(PageText::trimmedOfBlanksAndTabs(m_settings.customHeaderCode()));
    }

    // Style and body parts.
    const qsizetype split = text.indexOf(Frame::styleAndHeadClose);
    const QString stylePart = split < 0 ? text : text.left(split);
    const QString bodyPart = split < 0 ? QString() : text.mid(split);

    myTextViewList oldCells;
    const QString extension = DataCentre::profile().documentExtension;
    if (extension == u"dovrinprofile" || extension == u"profile")
        PageLoading::readOldTables(load, stylePart, oldCells);
    if (load.formPage)
        readFormSettings(m_settings, stylePart);
    m_settings.setNotSupportedFontSet({});
    if (load.ownSettings) {
        m_settings.setCentreFlag(DataCentre::grabCenterFlag(stylePart) ? 1 : 0);
        m_settings.setWebPageWidthManualFlag(DataCentre::grabManualPageWidthFlag(stylePart));
    }
    PageLoading::readStylePart(load, stylePart);
    if (m_settings.encodingType().isEmpty())
        m_settings.setEncodingType(QStringLiteral("UTF-8"));
    PageLoading::readBodyPart(load, bodyPart, oldCells);

    // The page's own objects.
    const bool duplicated = markers.baseTemplateDuplicated;
    const auto texts = pageOwnRecords(records.textViewArray, pageName, duplicated);
    const auto images = pageOwnRecords(records.imageViewArray, pageName, duplicated);
    const auto snippets = pageOwnRecords(records.htmlSnippetArray, pageName, duplicated);
    const auto slideshows = pageOwnRecords(records.slideshowArray, pageName, duplicated);
    const auto galleries = pageOwnRecords(records.galleryArray, pageName, duplicated);
    const auto tables = pageOwnRecords(records.tableArray, pageName, duplicated);
    const auto drawnLines = pageOwnRecords(records.lineArray, pageName, duplicated);
    if (load.formPage) {
        m_formElements.syncAllOptionForms();
        settleFormDefaults(m_settings);
    }
    settleImageNames(images);

    ElementRecordList all;
    appendRecords(all, texts);
    appendRecords(all, images);
    appendRecords(all, snippets);
    appendRecords(all, slideshows);
    appendRecords(all, galleries);
    appendRecords(all, tables);
    appendRecords(all, drawnLines);
    std::stable_sort(all.begin(), all.end(),
                     [](const std::shared_ptr<ElementRecord>& a, const std::shared_ptr<ElementRecord>& b) {
                         return a->tag() > b->tag();
                     });
    return all;
}

QString PageReading::formResponseAddress(const QString& pageText)
{
    // The header code the user typed is no part of the settings, whatever it holds.
    QStringList lines = PageLoading::pageLines(pageText);
    try {
        takeCountedBlock(lines, Head::customHeaderCode);
        takeCountedBlock(lines, Head::quarnelCustomHeaderCode);
    } catch (const PageReadError&) {
        return {};
    }
    const QString text = lines.join(u'\n');
    PageSettings settings;
    // The settings lie in the head; a page without the end of its head is read whole, as opening reads it.
    readFormSettings(settings, text.left(text.indexOf(Frame::styleAndHeadClose)));
    return settings.siteFeedbackEmail();
}
