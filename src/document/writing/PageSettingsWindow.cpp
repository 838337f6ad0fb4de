/*
 * Moves a page's settings between three stores (the page's own settings, the shared product
 * profile and the user defaults) and the panel on screen. Showing makes a new panel and fills it
 * from one PageSettingsValues record. Saving reads such a record back, checks width and name
 * first, then writes the stores, saves the page and, after a base template switch, reads it in
 * again. The segmented controls travel as segment numbers, translated both ways by one table per
 * control. Except for the panel itself, the stores are shared with the rest of the program, so the
 * order of steps in the save matters.
 */
#include "document/writing/PageSettingsWindow.h"

#include "document/core/DocumentAlerts.h"
#include "document/core/DocumentWindow.h"
#include "document/core/GraphicClasses.h"
#include "document/core/PageSettingsPanel.h"
#include "document/files/PageBackgroundPicture.h"
#include "document/files/WorkingCopyRepair.h"
#include "document/format/PageMarkers.h"
#include "document/reading/PageOpening.h"
#include "document/reading/StringServices.h"
#include "document/writing/PageSaving.h"
#include "model/SKTGalleryGrid.h"
#include "model/SKTSlideshow.h"
#include "platform/Alert.h"
#include "platform/Format.h"
#include "platform/NotificationCenter.h"
#include "platform/NumberField.h"
#include "platform/Questions.h"
#include "platform/UserDefaults.h"
#include "profile/DataCentre.h"
#include "profile/PageSizeLimits.h"
#include "profile/ProductSelection.h"

#include <QDir>
#include <QFileInfo>

// The page settings of a page document: what its settings window shows, and what saving the window does to
// the page, the shared image settings and the user defaults.

namespace {

const QString kQualityKey = QStringLiteral("backgroundQualityPercentage");
const QString kImageTypeKey = QStringLiteral("SorrelImageType");
const QString kSetRetinaFlagKey = QStringLiteral("SorrelSetRetinaFlag");
const QString kRetinaFlagKey = QStringLiteral("SorrelRetinaFlag");
const QString kMaxImageSizeKey = QStringLiteral("SorrelMaxImageSize");
const QString kBaseTemplateSource = QString(DataCentre::kBaseTemplateName) + QStringLiteral(".html");
// The one product whose page file names may be typed for a page opened on its own.
const QString kFileNamesEditableProduct = QStringLiteral("Quarnel Pro 2");

const QString kExtensionUpdateText = QStringLiteral(
    "You appeared to have changed the publish file extension.  This is an advanced setting that "
    "should ONLY be changed when advised.\n\nDefault file extension is \"html\" for a web page, "
    "\"php\" for a web form.\n\nFor most designs, it's recommended to keep this field at the "
    "default value.");
const QString kFileNameHelp = QStringLiteral("How to modify the file name");
// %1 is the page name, %2 the file extension and %3 the document extension. A page "index" with
// "html" reads "The file name is index.html", and the second %1 is filled with the same name.
const QString kFileNameHelpText =
    QStringLiteral("The file name is %1.%2, this is always the same as the document name, %1.%3. To modify, "
                   "please save this web page document under the new name.");

// A manual width is the width the page is laid out and centred at: no wider than a page can be drawn.
const NumberRange kPageWidthRange{QStringLiteral("Page Width"), 1, PageSizeLimits::kLargestWidth};

// Turns a null string into an empty, non-null one and passes other text through, so the fields and
// the stored settings do not carry Qt's null state.
QString emptyWhenNull(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// Keeps the ASCII digits in their order and drops the rest, signs and decimal points included:
// "960 px" becomes "960", but "12.5" becomes "125". That is why the save checks a manual width
// before this runs.
QString digitsOnly(const QString& text)
{
    QString digits;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    return digits;
}

// Stored value to segment number, for filling the panel. valueOf() goes the other way through the
// same table, so both directions have to use the same PageSettingsSegment.
int segmentOf(PageSettingsSegment segment, const QVariant& value)
{
    return pageSettingsSegmentTable(segment).segmentFor(value);
}

// Segment number in the panel's record back to the value to store. The result is a QVariant that
// the caller converts to the type its setting takes.
QVariant valueOf(PageSettingsSegment segment, const PageSettingsValues& values)
{
    return pageSettingsSegmentTable(segment).valueFor(values.segment(segment));
}

} // namespace

// The page, its settings, the saving, the opening, the background picture and the poster are held
// by reference, so they must outlive this object. The two callables are moved in and owned.
PageSettingsWindow::PageSettingsWindow(PageContent& content, PageSaving& saving, PageOpening& opening,
                                       PageBackgroundPicture& backgroundPicture, QObject& poster,
                                       PanelMaker makePanel, Hooks hooks)
    : m_content(content)
    , m_settings(content.settings())
    , m_saving(saving)
    , m_opening(opening)
    , m_backgroundPicture(backgroundPicture)
    , m_poster(poster)
    , m_makePanel(std::move(makePanel))
    , m_hooks(std::move(hooks))
{}

// Defined here because the header merely forward-declares PageSettingsPanel, and destroying the
// unique_ptr needs the complete type.
PageSettingsWindow::~PageSettingsWindow() = default;

// Collects the panel's record, but is not a pure read: it replaces null texts in the page's
// settings, fills in a missing publish extension and refreshes the profile's image type from the
// defaults.
PageSettingsValues PageSettingsWindow::pagePreferencesValues()
{
    ProductProfile& profile = DataCentre::mutableProfile();
    UserDefaults& defaults = UserDefaults::standard();
    m_settings.setCustomHeaderCode(emptyWhenNull(m_settings.customHeaderCode()));
    m_settings.setMetaDescription(emptyWhenNull(m_settings.metaDescription()));
    m_settings.setMetaKeywords(emptyWhenNull(m_settings.metaKeywords()));
    // A page without a publish extension takes its own file extension. With the setting filled
    // here, an untouched field equals it at saving and the extension question stays away.
    if (m_settings.publishExt().isEmpty())
        m_settings.setPublishExt(m_settings.pageFileExtension());

    PageSettingsValues v;
    v.fileName = m_settings.pageName();
    // The name field opens for a page opened from a website, or for the one named product whatever
    // the page's origin.
    v.fileNameEditable =
        m_settings.openingFromWebsiteFlag() || profile.productDisplayName == kFileNamesEditableProduct;
    v.publishExt = m_settings.publishExt();
    v.fileExtension = m_settings.pageFileExtension();
    v.pageTitle = m_settings.pageOfficialName();
    v.headerCode = m_settings.customHeaderCode();
    v.baseHeaderCode = m_settings.baseTemplateCustomHeaderCode();
    // When the page takes everything from the base template, the header code from its settings
    // stands and the template file is not read for values. If one of the three flags is off, the
    // code and metadata come from the unpacked template, provided there is one.
    const bool inheritsAll = m_settings.useBaseTemplateFlag() == 1 &&
                             m_settings.inheritCustomHeaderCodeFlag() == 1 &&
                             m_settings.inheritMetadataFlag() == 1;
    // The website's base template shows its own values, unpacked for them when no page asked for it yet.
    const QString baseTemplate =
        m_settings.openWebsiteFolderTempPath().isEmpty()
            ? QString()
            : WorkingCopyRepair::unpackWebsitePage(
                  QFileInfo(m_content.fileLocation()).dir().filePath(DataCentre::profile().baseTemplateFile),
                  m_settings.openWebsiteFolderTempPath(), kBaseTemplateSource);
    if (!inheritsAll && !baseTemplate.isEmpty()) {
        v.baseHeaderCode = DataCentre::grabCustomHeaderCode(baseTemplate);
        v.baseTemplateMetaKeywords = DataCentre::grabMetaKeywords(baseTemplate);
        v.baseTemplateMetaDescription = DataCentre::grabMetaDescription(baseTemplate);
    }
    v.metaDescription = m_settings.metaDescription();
    v.metaKeywords = m_settings.metaKeywords();
    v.pageWidth = QString::number(m_settings.webPageWidth());

    // The profile's copy is brought up to date from the defaults first, because the image type
    // segment below is looked up from the profile.
    profile.imageTypeSetting = defaults.stringForKey(kImageTypeKey);
    v.segment(PageSettingsSegment::BackgroundQuality) =
        segmentOf(PageSettingsSegment::BackgroundQuality, defaults.doubleForKey(kQualityKey));
    v.segment(PageSettingsSegment::Encoding) =
        segmentOf(PageSettingsSegment::Encoding, m_settings.encodingType());
    v.segment(PageSettingsSegment::ImageType) =
        segmentOf(PageSettingsSegment::ImageType, profile.imageTypeSetting);
    v.segment(PageSettingsSegment::PageWidth) =
        segmentOf(PageSettingsSegment::PageWidth, m_settings.webPageWidthManualFlag());
    v.segment(PageSettingsSegment::ImageMaxSize) =
        segmentOf(PageSettingsSegment::ImageMaxSize, int(defaults.integerForKey(kMaxImageSizeKey)));
    // Unlike the image type, the retina flag is taken from the profile and not from the defaults.
    v.retina = profile.retinaFlagSetting == 1;
    v.centre = m_settings.centreFlag() == 1;

    v.useBaseTemplate = m_settings.useBaseTemplateFlag() == 1;
    v.inheritMetadata = m_settings.inheritMetadataFlag() == 1;
    v.inheritCustomHeaderCode = m_settings.inheritCustomHeaderCodeFlag() == 1;
    // Without a window controller the base template counts as absent.
    v.baseTemplateExists = m_content.windowController() && m_content.windowController()->baseTemplateExists();
    return v;
}

// Replaces the panel on each showing. A visible one is hidden first, since assigning the new panel
// destroys the old. When the maker returns none, the method stops there and the previous panel, if
// there was one, stays held but hidden.
void PageSettingsWindow::showPagePreferences()
{
    if (m_panel && m_panel->isPanelVisible())
        m_panel->hidePanel();
    std::unique_ptr<PageSettingsPanel> panel = m_makePanel();
    if (!panel)
        return;
    // Set before the filling, so that pageSettingsWindowController() already returns the new panel
    // during the steps below.
    m_panel = std::move(panel);
    m_content.preparePageFolder();
    m_panel->fill(pagePreferencesValues());
    m_backgroundPicture.refreshBackgroundPattern();
    m_panel->showPanel();
}

// Works on the panel's fields alone and writes nothing to the page. Editing ends first, so that
// text still being typed is part of the values read.
void PageSettingsWindow::runValueVerifications()
{
    if (!m_panel)
        return;
    m_panel->endEditing();
    const PageSettingsValues typed = m_panel->values();
    m_panel->setVerifiedFields(DataCentre::generateNewFileName(typed.fileName), digitsOnly(typed.pageWidth));
}

// Runs in two halves: up to the rename check a return leaves page, profile and defaults untouched
// and the panel open; after it the settings are written one by one and the panel closes even if
// the page's save fails.
void PageSettingsWindow::savePagePreferences()
{
    if (!m_panel)
        return;
    m_panel->endEditing();
    // A manual width that is no width the page can take keeps the window open, saying so; an automatic one
    // is the page's own.
    const PageSettingsValues typed = m_panel->values();
    // Checked on the raw text, before runValueVerifications() strips it: a typed "12.5" would
    // otherwise pass as 125.
    if (valueOf(PageSettingsSegment::PageWidth, typed).toBool() &&
        !NumberField::accepted(typed.pageWidth, kPageWidthRange)) {
        m_panel->focusRefusedPageWidth();
        return;
    }
    runValueVerifications();
    // Read again because the verification may have rewritten the file name and the width in the
    // panel.
    const PageSettingsValues v = m_panel->values();
    // A name another page has keeps the window open too, before any setting reaches the page.
    if (const std::optional<FileNameRules::Refusal> refusal = m_saving.renameRefusal(v.fileName)) {
        Alert::show(refusal->message, refusal->informative);
        m_panel->focusRefusedFileName();
        return;
    }
    ProductProfile& profile = DataCentre::mutableProfile();
    UserDefaults& defaults = UserDefaults::standard();

    m_settings.setPageOfficialName(v.pageTitle);
    // Remembers whether the website is affected: a rename that reports true or an accepted new
    // publish extension does it, a changed title does not.
    bool siteChanged = m_saving.renameFileName(v.fileName);
    if (v.publishExt != m_settings.publishExt()) {
        const Alert alert(Question::KeepPublishExtension, kExtensionUpdateText);
        // The second button accepts the new extension. With another answer the page keeps its old
        // one, and the rest of the settings are saved all the same.
        if (alert.runModal() == Alert::SecondButton) {
            m_settings.setPublishExt(v.publishExt);
            siteChanged = true;
        }
    }
    defaults.setDouble(valueOf(PageSettingsSegment::BackgroundQuality, v).toDouble(), kQualityKey);
    m_settings.setMetaKeywords(v.metaKeywords);
    m_settings.setMetaDescription(v.metaDescription);
    m_settings.setCustomHeaderCode(v.headerCode);
    m_settings.setCentreFlag(v.centre ? 1 : 0);

    // Image type and retina flag go to both the profile and the defaults, since the next showing
    // reads the first from the defaults and the second from the profile.
    profile.imageTypeSetting = valueOf(PageSettingsSegment::ImageType, v).toString();
    defaults.setObject(profile.imageTypeSetting, kImageTypeKey);
    defaults.setBool(true, kSetRetinaFlagKey);
    profile.retinaFlagSetting = v.retina ? 1 : 0;
    defaults.setInteger(profile.retinaFlagSetting, kRetinaFlagKey);
    m_settings.setInheritMetadataFlag(v.inheritMetadata ? 1 : 0);
    m_settings.setInheritCustomHeaderCodeFlag(v.inheritCustomHeaderCode ? 1 : 0);
    setRetinaFlagOfAllPictures(profile.retinaFlagSetting == 1);

    const QVariant encoding = valueOf(PageSettingsSegment::Encoding, v);
    // A segment without a value in the table leaves the page's encoding as it is.
    if (encoding.isValid())
        m_settings.setEncodingType(encoding.toString());
    m_settings.setWebPageWidth(Format::intValue(v.pageWidth));
    m_settings.setWebPageWidthManualFlag(valueOf(PageSettingsSegment::PageWidth, v).toBool());
    defaults.setInteger(valueOf(PageSettingsSegment::ImageMaxSize, v).toInt(), kMaxImageSizeKey);
    m_hooks.updateWindowTitle();

    // Compared before the flag is overwritten; afterwards the two would be equal and the reload
    // below would not happen.
    const bool baseTemplateSwitched = v.useBaseTemplate != (m_settings.useBaseTemplateFlag() == 1);
    if (baseTemplateSwitched)
        m_settings.setUseBaseTemplateFlag(v.useBaseTemplate ? 1 : 0);
    m_settings.setDocumentChangedCounter(m_settings.documentChangedCounter() + 1);
    const DocumentResult saved = m_saving.saveThisPage(m_content.fileLocation(), 0);
    hidePagePreferencesPanel();
    DocumentAlerts::showSaveResult(m_content, saved);
    // A page whose save failed is not read back: the reload would drop the settings just made.
    if (baseTemplateSwitched && saved.ok())
        DocumentAlerts::showOpenResult(m_opening.refreshDocument());
    // Comes after the rename, the save and a possible reload, so the tile gets the file location
    // and title as they stand at the end.
    updateCurrentPageTitle();
    if (siteChanged)
        NotificationCenter::defaultCenter().post(QStringLiteral("websiteUpdated"), &m_poster);
}

// Closes the panel but keeps the object. Pending edits end up in its fields and not in the page,
// which savePagePreferences() alone writes from the panel.
void PageSettingsWindow::hidePagePreferencesPanel()
{
    if (!m_panel)
        return;
    m_panel->endEditing();
    m_panel->hidePanel();
}

// Has a side effect: a page that has no name yet is given one from createFileName(), so the help
// can quote a real name. Missing extensions fall back to "html" and to the product's document
// extension.
void PageSettingsWindow::showFileNameHelp()
{
    if (m_settings.pageName().isEmpty())
        m_settings.setPageName(m_content.createFileName());
    const QString extension =
        m_settings.pageFileExtension().isEmpty() ? QStringLiteral("html") : m_settings.pageFileExtension();
    const QString documentExtension = m_settings.pageFileType().isEmpty()
                                          ? DataCentre::profile().documentExtension
                                          : m_settings.pageFileType();
    // The three-argument arg() fills all places in one pass, so a "%2" inside a page name is not
    // taken for a placeholder.
    Alert::show(kFileNameHelp, kFileNameHelpText.arg(m_settings.pageName(), extension, documentExtension));
}

// Images take the flag themselves. For slideshows and galleries it goes to the picture records
// they hold, as 1 or 0, and not to the object around them.
void PageSettingsWindow::setRetinaFlagOfAllPictures(bool retina)
{
    for (const std::shared_ptr<SKTGraphic>& image : m_content.graphicsWithClass(GraphicClasses::image))
        image->setRetinaFlag(retina);
    const auto flagRecords = [retina](const TransformViewList& pictures) {
        for (const std::shared_ptr<TransformView>& picture : pictures)
            picture->setRetinaFlag(retina ? 1 : 0);
    };
    for (const std::shared_ptr<SKTGraphic>& graphic :
         m_content.graphicsWithClass(GraphicClasses::slideshow)) {
        if (const auto* slideshow = dynamic_cast<const SKTSlideshow*>(graphic.get()))
            flagRecords(slideshow->imageArray());
    }
    for (const std::shared_ptr<SKTGraphic>& graphic : m_content.graphicsWithClass(GraphicClasses::gallery)) {
        if (const auto* gallery = dynamic_cast<const SKTGalleryGrid*>(graphic.get()))
            flagRecords(gallery->imageArray());
    }
}

// Does nothing without a window controller or while the page has no file location, because the
// tile is found by file name.
void PageSettingsWindow::updateCurrentPageTitle()
{
    if (m_content.windowController() && !m_content.fileLocation().isEmpty())
        m_content.windowController()->updateCurrentPageTitle(QFileInfo(m_content.fileLocation()).fileName(),
                                                             m_settings.pageOfficialName());
}
