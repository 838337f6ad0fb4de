#pragma once

#include "codegen/CodeWidgetHelper.h"
#include "codegen/PageCodeContext.h"
#include "document/core/DocumentPublishing.h"
#include "document/core/DocumentResult.h"
#include "document/core/DocumentUndoManager.h"
#include "document/core/FormElementRecords.h"
#include "document/core/GraphicClasses.h"
#include "document/core/PageCanvasState.h"
#include "document/core/PageContent.h"
#include "document/core/PageGeometry.h"
#include "document/core/SourceCodeViewer.h"
#include "document/core/TypedCollections.h"
#include "document/files/PageBackgroundPicture.h"
#include "document/files/PageImageAssets.h"
#include "document/reading/PageOpening.h"
#include "document/reading/PageReading.h"
#include "document/writing/FormSettingsWindow.h"
#include "document/writing/PageGeneration.h"
#include "document/writing/PageSaving.h"
#include "document/writing/PageSettingsWindow.h"
#include "document/writing/SourceCodeViewing.h"
#include "model/GraphicContext.h"
#include "model/SKTGraphic.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QMap>
#include <QObject>
#include <QPageLayout>
#include <QSet>
#include <QSizeF>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <set>

class DocumentWindow;
class FormSettingsPanel;
struct FormSettingsValues;
class PageImage;
class PageSettingsPanel;
struct PageSettingsValues;
class SKTTable;
class SKTText;
struct PageWorkLists;
using PageImageList = QList<PageImage>;
class PageObjectRule;
class SKTMapTableOwner;
class TransformView;
class QWidget;
class myTextView;
struct ImageAsset;
struct PageRecords;
struct SnippetTextContent;
using myTextViewList = QList<std::shared_ptr<myTextView>>;
using TransformViewList = QList<std::shared_ptr<TransformView>>;

// The settings' accessors on the document, for the callers that hold the document.
#define SKT_DOCUMENT_SETTER_FORWARD(Type, name, setter)                                                      \
    void setter(Type value)                                                                                  \
    {                                                                                                        \
        m_settings.setter(std::move(value));                                                                 \
    }
#define SKT_DOCUMENT_FORWARD(Type, name, setter)                                                             \
    Type name() const                                                                                        \
    {                                                                                                        \
        return m_settings.name();                                                                            \
    }                                                                                                        \
    SKT_DOCUMENT_SETTER_FORWARD(Type, name, setter)
#define SKT_DOCUMENT_COLLECTION_FORWARD(Type, name, setter)                                                  \
    Type& name()                                                                                             \
    {                                                                                                        \
        return m_settings.name();                                                                            \
    }                                                                                                        \
    SKT_DOCUMENT_FORWARD(const Type&, name, setter)

// One page document: the page's graphics in z-order (index 0 frontmost) with undo, and its page, form,
// mail and publishing settings. Insertion, removal and reordering of graphics go through insertGraphics,
// removeGraphicsAtIndexes and moveGraphicsAtIndexes, which record undo and tell the document's windows;
// property changes of the graphics are recorded by observing them. The document is a façade: each group of
// operations below is done by a part it owns (PageGeneration, PageReading, PageSaving, ...), given the page
// content it may see; the operations here forward to it. The list operations with their undo recording are
// the document's own.
class SKTDocument : public QObject, public GraphicContext, public PageContent {
    Q_OBJECT

public:
    SKTDocument();
    ~SKTDocument() override;

    // ---- Settings and working state
    SKT_DOCUMENT_FIELDS(SKT_DOCUMENT_FORWARD)
    SKT_DOCUMENT_COLLECTIONS(SKT_DOCUMENT_COLLECTION_FORWARD)
    PageSettings& settings() override { return m_settings; }
    const PageSettings& settings() const override { return m_settings; }

    // ---- The canvas the page is designed on
    PageCanvasState& canvasState() override { return m_canvasState; }
    const PageCanvasState& canvasState() const override { return m_canvasState; }

    // ---- Object list
    const GraphicList& graphics() const override { return m_graphics; }
    // Inserts each graphic at its index (ascending; positions in the list after insertion). Throws
    // std::out_of_range, changing nothing, when the indexes do not fit the graphics or the list.
    void insertGraphics(const GraphicList& graphics, const IndexSet& indexes) override;
    // Throws std::out_of_range, changing nothing, for an index beyond the list.
    void removeGraphicsAtIndexes(const IndexSet& indexes) override;
    // Reorders: the graphics at `indexes` come to stand, in their order, at `newIndexes` (positions in the
    // list after the move), the others keeping their order. One undo action, and the graphics stay observed
    // as they were. Throws std::out_of_range, changing nothing, when the index sets differ in size or leave
    // the list.
    void moveGraphicsAtIndexes(const IndexSet& indexes, const IndexSet& newIndexes);
    void startObservingGraphics(const GraphicList& graphics);
    void stopObservingGraphics(const GraphicList& graphics);
    // Sets every graphic of the owner back to its recorded values.
    void setGraphicProperties(const SKTMapTableOwner& owner);
    // Ends the undo group of the property recording.
    void observeUndoManagerCheckpoint();
    DocumentUndoManager& undoManager() { return m_undoManager; }

    // ---- Typed collections: the graphics of one class (or a class derived from it) in list order
    using PageContent::graphicsWithClass;
    GraphicList rectangles() const { return graphicsWithClass(GraphicClasses::rectangle); }
    GraphicList circles() const { return graphicsWithClass(GraphicClasses::circle); }
    GraphicList lines() const { return graphicsWithClass(GraphicClasses::line); }
    GraphicList textAreas() const { return graphicsWithClass(GraphicClasses::text); }
    GraphicList images() const { return graphicsWithClass(GraphicClasses::image); }
    GraphicList slideshows() const { return graphicsWithClass(GraphicClasses::slideshow); }
    GraphicList galleries() const { return graphicsWithClass(GraphicClasses::gallery); }
    GraphicList tables() const { return graphicsWithClass(GraphicClasses::table); }
    using PageContent::addInGraphics;
    using PageContent::insertGraphic;
    using PageContent::removeGraphicAtIndex;
    // Index in the collection (see TypedCollections).
    void insertObjectInRectanglesAtIndex(const std::shared_ptr<SKTGraphic>& graphic, int index)
    {
        TypedCollections::insertIntoCollection(*this, TypedCollections::kRectangles, graphic, index);
    }
    void insertObjectInCirclesAtIndex(const std::shared_ptr<SKTGraphic>& graphic, int index)
    {
        TypedCollections::insertIntoCollection(*this, TypedCollections::kCircles, graphic, index);
    }
    void insertObjectInLinesAtIndex(const std::shared_ptr<SKTGraphic>& graphic, int index)
    {
        TypedCollections::insertIntoCollection(*this, TypedCollections::kLines, graphic, index);
    }
    void insertObjectInTextAreasAtIndex(const std::shared_ptr<SKTGraphic>& graphic, int index)
    {
        TypedCollections::insertIntoCollection(*this, TypedCollections::kTextAreas, graphic, index);
    }
    void insertObjectInImagesAtIndex(const std::shared_ptr<SKTGraphic>& graphic, int index)
    {
        TypedCollections::insertIntoCollection(*this, TypedCollections::kImages, graphic, index);
    }
    void removeObjectFromRectanglesAtIndex(int index)
    {
        TypedCollections::removeFromCollection(*this, TypedCollections::kRectangles, index);
    }
    void removeObjectFromCirclesAtIndex(int index)
    {
        TypedCollections::removeFromCollection(*this, TypedCollections::kCircles, index);
    }
    void removeObjectFromLinesAtIndex(int index)
    {
        TypedCollections::removeFromCollection(*this, TypedCollections::kLines, index);
    }
    void removeObjectFromTextAreasAtIndex(int index)
    {
        TypedCollections::removeFromCollection(*this, TypedCollections::kTextAreas, index);
    }
    void removeObjectFromImagesAtIndex(int index)
    {
        TypedCollections::removeFromCollection(*this, TypedCollections::kImages, index);
    }

    // ---- Document life
    static bool canConcurrentlyReadDocumentsOfType(const QString& typeName);
    // Makes the window of a document; the window subsystem installs it, headless runs have none.
    using WindowControllerFactory = std::function<std::unique_ptr<DocumentWindow>(SKTDocument&)>;
    static void setWindowControllerFactory(WindowControllerFactory factory);
    // Gives the document its window when it has none yet.
    void makeWindowControllers();
    // Takes a window made apart from it (a further window going on with a document of its own) as its
    // window; for a document that has none.
    void adoptWindowController(std::unique_ptr<DocumentWindow> window);
    // Lets its window go, to the caller (a window that closes while another window goes on with the page).
    std::unique_ptr<DocumentWindow> releaseWindowController();
    DocumentWindow* windowController() const override { return m_windowController.get(); }
    // The file of the page document; null while it was never saved.
    QString fileLocation() const override { return m_fileLocation; }
    void setFileLocation(const QString& path) override { m_fileLocation = path; }
    bool isDraft() const;
    void setDraft(bool draft) { m_draft = draft; }
    // Edited while the undo stack is away from its clean state or the document was marked edited.
    bool isDocumentEdited() const override;
    // false marks the current state as saved.
    void setDocumentEdited(bool edited) override;
    QSizeF canvasSize() const;
    void hideAllDocPanels();
    // Interactive: asks before an edited document closes and answers whether it may close; the callback,
    // when given, hears the same answer. "Yes" saves, and the document closes once the save succeeded.
    using CloseCallback = std::function<void(SKTDocument&, bool shouldClose)>;
    bool canCloseDocumentWithDelegate(const CloseCallback& callback = {});
    // The page's name for files (see PageContent).
    using PageContent::createFileName;

    // ---- Saving
    // The step that writes the page document; it answers whether the page was saved. Without one the page
    // is saved to its file, or to a file chosen in a save panel.
    using SaveOperation = std::function<bool(SKTDocument&)>;
    void setSaveOperation(SaveOperation operation)
    {
        m_saving.setSaveStep(operation ? std::function<bool()>([this, operation] { return operation(*this); })
                                       : std::function<bool()>());
    }
    // Interactive (the Save command): runs the save step, tells the user what it came to and the callback,
    // when given, whether it saved.
    bool saveDocumentWithDelegate(const std::function<void(SKTDocument&, bool didSave)>& callback = {});

    // ---- What graphics ask of their document window
    QString getDocumentPageName() const override { return pageName(); }
    QString grabCurrentDocPath() const override;
    QString grabNextImageName() const override;
    QPointF grabLastTouchPoint() const override;
    // The section rules over the page's graphics, with the window's selection.
    SectionLayout sectionLayout() const override;
    // The scale the document's canvas shows it at, set by the canvas; the product's until then.
    float handleScale() const override;
    // The selection's colours go to the inspector of the document's window.
    void setSelectedTextColor(const QColor& color) override;
    void setSelectedShapeColor(const QColor& color) override;
    void setSelectedHoverColor(const QColor& color) override;
    void setSelectedHoverTextColor(const QColor& color) override;
    void setSelectedBorderColor(const QColor& color) override;
    void refreshColorButtons() override;
    void refreshInspectorPanel() override;
    // The window's canvas lines the option buttons of the page's choices up with their labels again.
    void reAlignFormOptions() override;
    quint64 openUndoStep() const override { return m_undoManager.openStep(); }
    void continueUndoStep(quint64 step, const std::function<void()>& work) override
    {
        m_undoManager.continueStep(step, work);
    }
    void setHandleScale(float scale) { m_handleScale = scale; }

    // ---- Page geometry, in whole canvas points
    int findMaxScreenWidth() const { return PageGeometry::pageWidth(m_graphics); }
    int findMaxScreenHeight() const { return PageGeometry::pageHeight(m_graphics); }
    int findMinScreenX() const { return PageGeometry::minLeftEdge(m_graphics, 0); }
    static int findMaxScreenWidthForArray(const GraphicList& graphics)
    {
        return PageGeometry::arrayWidth(graphics);
    }
    static int findMinScreenXForArray(const GraphicList& graphics)
    {
        return PageGeometry::minLeftEdge(graphics, 0);
    }
    static void trimAllObjects(int offset, const GraphicList& graphics)
    {
        PageGeometry::shiftLeft(offset, graphics);
    }
    void trimAndCenter() { trimAllObjects(findMinScreenX(), m_graphics); }

    // ---- Image assets and screenshots (see PageImageAssets)
    // The folder the page's files are saved into (see PageContent).
    using PageContent::pageFolderPath;
    PageImageAssets& imageAssets() { return m_imageAssets; }
    bool saveImage(const ImageAsset& image) { return m_imageAssets.saveImage(image); }
    bool createRetinaVersion(const ImageAsset& image) { return m_imageAssets.createRetinaVersion(image); }
    bool createNonRetinaVersion(const ImageAsset& image)
    {
        return m_imageAssets.createNonRetinaVersion(image);
    }
    bool checkAndSaveOriginalImage(const ImageAsset& image)
    {
        return m_imageAssets.checkAndSaveOriginalImage(image);
    }
    bool saveMaskImage(const ImageAsset& image) { return m_imageAssets.saveMaskImage(image); }
    void saveBackgroundImage() { m_imageAssets.saveBackgroundImage(); }
    // ---- Background picture of the page (see PageBackgroundPicture)
    PageBackgroundPicture& backgroundPicture() { return m_backgroundPicture; }
    void newBackground() { m_backgroundPicture.newBackground(); }
    void takeBackgroundFrom(const QString& path) { m_backgroundPicture.takeBackgroundFrom(path); }
    void removeBackground() { m_backgroundPicture.removeBackground(); }
    void refreshBackgroundPattern() { m_backgroundPicture.refreshBackgroundPattern(); }
    void compressAllOriginals() { m_imageAssets.compressAllOriginals(); }
    void showImageMaxSizeHelp() { PageImageAssets::showImageMaxSizeHelp(); }
    bool checkToMakeSureOriginalImagesAreSavedProperly() const
    {
        return m_imageAssets.checkToMakeSureOriginalImagesAreSavedProperly();
    }
    void saveScreenshot() { m_imageAssets.saveScreenshot(); }
    void saveCustomScreenshot(const QImage& picture) { m_imageAssets.saveCustomScreenshot(picture); }
    QImage imageWithSubviews() { return m_imageAssets.imageWithSubviews(); }

    // ---- Page assembly: the page file, written from the graphics (see PageGeneration)
    PageGeneration& generation() { return m_generation; }
    QString generateSourceCode(const QString& pageName, int publishFlag)
    {
        return m_generation.generateSourceCode(pageName, publishFlag);
    }
    const PageWorkLists& generatedLists() const { return m_generation.generatedLists(); }
    void transferJquery() { m_generation.transferJquery(); }
    bool needImagePopupScript() const { return m_generation.needImagePopupScript(); }
    bool isImageInUse(const QString& fileName, const QString& extension, const PageImageList& images) const
    {
        return m_generation.isImageInUse(fileName, extension, images);
    }
    void populateGalleryImageDimensions() { m_generation.populateGalleryImageDimensions(); }
    void populateTableNumbers() { m_generation.populateTableNumbers(); }
    void resetTemplateName(const QString& templateName) { m_generation.resetTemplateName(templateName); }
    bool needJqueryScripts() const { return m_generation.needJqueryScripts(); }
    CodeWidgetHelper arrangeResponsiveElements(const SKTTable& section,
                                               QList<CodeWidgetHelper>& sourceCodeArray)
    {
        return m_generation.arrangeResponsiveElements(section, sourceCodeArray);
    }
    static QString verifyLink(const QString& link) { return PageGeneration::verifyLink(link); }
    static int calculateNumOfLines(const QString& text) { return PageGeneration::calculateNumOfLines(text); }
    CodeWidgetHelper generateTextViewCodeStatic(SKTText& text, int elementNumber, bool responsiveOutput)
    {
        return m_generation.generateTextViewCodeStatic(text, elementNumber, responsiveOutput);
    }
    CodeWidgetHelper generateSnippetCode(SKTText& snippet)
    {
        return m_generation.generateSnippetCode(snippet);
    }
    CodeWidgetHelper generateTextViewCode(SKTText& text) { return m_generation.generateTextViewCode(text); }
    CodeWidgetHelper generateTextViewCode(myTextView& cell, const SKTTable& table)
    {
        return m_generation.generateTextViewCode(cell, table);
    }
    CodeWidgetHelper generateImageCode(SKTGraphic& image, bool responsiveOutput)
    {
        return m_generation.generateImageCode(image, responsiveOutput);
    }
    CodeWidgetHelper generateTableCode(SKTTable& table, bool responsiveOutput)
    {
        return m_generation.generateTableCode(table, responsiveOutput);
    }
    PageCodeContext pageCodeContext() const { return m_generation.pageCodeContext(); }

    // ---- Saving the page document, into its working folder and packed into its file (see PageSaving)
    PageSaving& saving() { return m_saving; }
    DocumentResult askPageToSaveItself() { return m_saving.askPageToSaveItself(); }
    DocumentResult saveToURL(const QString& location) { return m_saving.saveToURL(location); }
    DocumentResult saveThisPage(const QString& location, int mode)
    {
        return m_saving.saveThisPage(location, mode);
    }
    bool compareSource(const QString& source) const { return m_saving.compareSource(source); }
    bool savePagePreparation() { return m_saving.savePagePreparation(); }
    bool savePageFile(int mode) { return m_saving.savePageFile(mode); }
    bool directlySavePageFile(const QString& source) { return m_saving.directlySavePageFile(source); }
    bool saveCSSFile() { return m_saving.saveCSSFile(); }
    void clearTempFolder() { m_saving.clearTempFolder(); }
    bool generatePublishVersion(const QString& folder = {})
    {
        return m_saving.generatePublishVersion(folder);
    }
    bool exportPublishVersion(const QString& path) { return m_saving.exportPublishVersion(path); }
    QString storedPageFilePath() const { return m_saving.storedPageFilePath(); }
    QString publishPageFilePath() const { return m_saving.publishPageFilePath(); }
    void updateWindowTitle();
    QString windowTitle() const { return m_windowTitle; }
    // The document's data for the platform: none, pages are written by saveThisPage.
    QByteArray dataOfType(const QString&) const { return {}; }
    QColor pageBackgroundColor() const { return m_settings.pageColor(); }
    // Why the last save step failed; empty after a success.
    QString lastSaveError() const { return m_saving.lastSaveError(); }

    // ---- Viewing the generated code: one viewer per document, made at first use by the installed maker
    // (none headless) and kept for the document's life.
    // (see SourceCodeViewing)
    using SourceCodeViewerFactory = std::function<std::unique_ptr<SourceCodeViewer>(SKTDocument&)>;
    static void setSourceCodeViewerFactory(SourceCodeViewerFactory factory);
    SourceCodeViewing& sourceCodeViewing() { return m_sourceCodeViewing; }
    SourceCodeViewer* sourceCodeController() const { return m_sourceCodeViewing.sourceCodeController(); }
    QString showSourceCode(bool responsiveOutput)
    {
        return m_sourceCodeViewing.showSourceCode(responsiveOutput);
    }
    void presentCode(const QString& title, const QString& code)
    {
        m_sourceCodeViewing.presentCode(title, code);
    }

public Q_SLOTS:
    // The menu commands: the page's code as published, or as placed on the canvas.
    void showOrHideSourceCode() { showSourceCode(true); }
    void showOrHideSourceCodeStatic() { showSourceCode(false); }
    // The viewer's copy button: its whole text to the clipboard as plain text, confirmed by an alert.
    void grabSourceCode() { m_sourceCodeViewing.grabSourceCode(); }
    // Stores YES under the user default "disableImageReminder".
    void disableImageReminder();

    // ---- Previews and exports, done by the document's publishing helper (see DocumentPublishing)
    void showWebPreview();
    void showMobileWebPreview();
    void exportFileTo();
    void exportZip();
    void exportPNGPage();
    void exportJPEGPage();
    void exportPDFPage();

public:
    QString prepForPresentation(bool flag);
    QImage generatePNG(bool clearBackground);
    using DocumentPublishingFactory = std::function<std::unique_ptr<DocumentPublishing>(SKTDocument&)>;
    static void setDocumentPublishingFactory(DocumentPublishingFactory factory);
    // The helper, made at first use; null when no maker is installed.
    DocumentPublishing* publishing();

public:
    // The window of the document's window controller; null while it has none.
    QWidget* documentWindow() const;

    // ---- Page settings window: a new one from the installed maker for every showing (none headless); the
    // document keeps the last one shown (see PageSettingsWindow).
    using PageSettingsPanelFactory = std::function<std::unique_ptr<PageSettingsPanel>(SKTDocument&)>;
    static void setPageSettingsPanelFactory(PageSettingsPanelFactory factory);
    PageSettingsWindow& pageSettingsWindow() { return m_pageSettingsWindow; }
    PageSettingsPanel* pageSettingsWindowController() const
    {
        return m_pageSettingsWindow.pageSettingsWindowController();
    }
    // The page's preparation for showing it (see PageContent).
    using PageContent::preparePageFolder;
    PageSettingsValues pagePreferencesValues();
    void showPagePreferences() { m_pageSettingsWindow.showPagePreferences(); }
    void runValueVerifications() { m_pageSettingsWindow.runValueVerifications(); }
    void savePagePreferences() { m_pageSettingsWindow.savePagePreferences(); }
    void hidePagePreferencesPanel() { m_pageSettingsWindow.hidePagePreferencesPanel(); }
    void showFileNameHelp() { m_pageSettingsWindow.showFileNameHelp(); }
    // Gives the page document the name: the page file is written under it, the document beside the old one,
    // and the old file goes only once the new one is complete. Refuses (with an alert) an empty or unsafe
    // name and one another file of the folder holds. Answers whether the page took the name.
    bool renameFileName(const QString& newName) { return m_saving.renameFileName(newName); }
    void setRetinaFlagOfAllPictures(bool retina) { m_pageSettingsWindow.setRetinaFlagOfAllPictures(retina); }
    void updateCurrentPageTitle() { m_pageSettingsWindow.updateCurrentPageTitle(); }
    void switchBaseTemplate() { m_pageSettingsWindow.switchBaseTemplate(); }

    // ---- Form settings window: as the page settings window, for the form fields of a form page (see
    // FormSettingsWindow).
    using FormSettingsPanelFactory = std::function<std::unique_ptr<FormSettingsPanel>(SKTDocument&)>;
    static void setFormSettingsPanelFactory(FormSettingsPanelFactory factory);
    FormSettingsWindow& formSettingsWindow() { return m_formSettingsWindow; }
    FormSettingsPanel* formSettingsWindowController() const
    {
        return m_formSettingsWindow.formSettingsWindowController();
    }
    FormSettingsValues formPreferencesValues() const;
    void showFormPreferences() { m_formSettingsWindow.showFormPreferences(); }
    void saveFormPreferences() { m_formSettingsWindow.saveFormPreferences(); }
    void hideFormPreferencesPanel() { m_formSettingsWindow.hideFormPreferencesPanel(); }
    bool prepforUpload() { return m_formSettingsWindow.prepforUpload(); }

    // ---- Reading a stored page back (see PageReading; the loader throws PageReadError for a page it cannot
    // read)
    PageReading& reading() { return m_reading; }
    ElementRecordList presentObjects(const QString& source, const QString& pageName,
                                     const QString& folderPath, const QString& templateName,
                                     const QString& pagePath)
    {
        return m_reading.presentObjects(source, pageName, folderPath, templateName, pagePath);
    }
    PageRecords& pageRecords() { return *m_pageRecords; }
    QStringList replacedFontFamilies() const { return m_reading.replacedFontFamilies(); }
    std::shared_ptr<myTextView> generateATextView(const PageObjectRule& rule, const QString& pageName)
    {
        return m_reading.generateATextView(rule, pageName);
    }
    static QString parseForItemTypeString(const PageObjectRule& rule, const QString& key,
                                          const QString& fallback)
    {
        return PageReading::parseForItemTypeString(rule, key, fallback);
    }
    static int parseForItemTypeInt(const PageObjectRule& rule, const QString& key, int fallback)
    {
        return PageReading::parseForItemTypeInt(rule, key, fallback);
    }
    static float parseForItemTypeFloat(const PageObjectRule& rule, const QString& key, float fallback)
    {
        return PageReading::parseForItemTypeFloat(rule, key, fallback);
    }
    static SnippetTextContent grabTextContent(const QStringList& bodyLines, const myTextViewList& records,
                                              const QString& classPrefix);
    static QImage retrieveImageFile(const QString& pagePath, const QString& imageName,
                                    const QString& imageType)
    {
        return PageReading::retrieveImageFile(pagePath, imageName, imageType);
    }
    void transferImageFilesForNewName(const QString& oldName, const QString& newName,
                                      const QString& extension)
    {
        m_reading.transferImageFilesForNewName(oldName, newName, extension);
    }
    QString getNextImageName(const TransformViewList& extraImages) const
    {
        return m_reading.getNextImageName(extraImages);
    }
    bool isImageNameAlreadyInUse(const TransformView& image, const TransformViewList& extraImages) const
    {
        return m_reading.isImageNameAlreadyInUse(image, extraImages);
    }
    void settleImageNames(const TransformViewList& images) { m_reading.settleImageNames(images); }

    // ---- Opening a page document (see PageOpening)
    PageOpening& opening() { return m_opening; }
    DocumentResult refreshDocument() { return m_opening.refreshDocument(); }
    // The platform's read: the page is always read from the document's file, not from the data.
    DocumentResult readFromData(const QByteArray& data, const QString& typeName)
    {
        Q_UNUSED(data);
        Q_UNUSED(typeName);
        return refreshDocument();
    }
    DocumentResult updateMobileView(int selectedSegment)
    {
        return m_opening.updateMobileView(selectedSegment);
    }
    void applyAutoBaseTemplate() { m_opening.applyAutoBaseTemplate(); }
    bool pageLoadFailed() const { return m_opening.pageLoadFailed(); }
    QString savingRefusal() const { return m_opening.savingRefusal(); }
    // Removes every graphic, with undo.
    void clearAllGraphics();
    // A web-form page: its file type is "quarnel" or its page file a PHP one.
    bool isFormPage() const { return m_settings.isFormPage(); }
    // The page layout printing chose; none until a print chose one. The canvas follows it.
    void setPrintInfo(const std::optional<QPageLayout>& printInfo);
    std::optional<QPageLayout> printInfo() const { return m_printInfo; }

    // ---- Form element records (not inserted anywhere; see FormElementRecords)
    FormElementRecords& formElements() { return m_formElements; }
    std::shared_ptr<myTextView> createNewTextField(int x, int y, int width, int height)
    {
        return m_formElements.createNewTextField(x, y, width, height);
    }
    std::shared_ptr<myTextView> createNewParagraph(int x, int y, int width, int height)
    {
        return m_formElements.createNewParagraph(x, y, width, height);
    }
    std::shared_ptr<myTextView> createCheckbox(int x, int y) { return m_formElements.createCheckbox(x, y); }
    std::shared_ptr<myTextView> createRadioButton(int x, int y)
    {
        return m_formElements.createRadioButton(x, y);
    }
    std::shared_ptr<myTextView> createSubmitButton(int x, int y)
    {
        return m_formElements.createSubmitButton(x, y);
    }
    std::shared_ptr<myTextView> createNewTextLabel(int x, int y)
    {
        return m_formElements.createNewTextLabel(x, y);
    }
    std::shared_ptr<myTextView> createNewBotCheckerTextLabel(int x, int y)
    {
        return m_formElements.createNewBotCheckerTextLabel(x, y);
    }
    int findNextFormTag() const { return m_formElements.findNextFormTag(); }
    int findNextGroupNumber() const { return m_formElements.findNextGroupNumber(); }
    void syncAllOptionForms() { m_formElements.syncAllOptionForms(); }
    void updateFormOption2(const std::shared_ptr<myTextView>& label)
    {
        m_formElements.updateFormOption2(label);
    }
    void updateFormOption(const SKTGraphic& label) { m_formElements.updateFormOption(label); }

Q_SIGNALS:
    // The list of graphics changed, by the operations above or by undoing and redoing them; each is sent once
    // the list holds its new order. Inserted graphics stand at `indexes`; removed ones stood at `indexes`;
    // moved ones stood at `from` and stand at `to`.
    void graphicsInserted(const IndexSet& indexes);
    void graphicsRemoved(const IndexSet& indexes, const GraphicList& graphics);
    void graphicsMoved(const IndexSet& from, const IndexSet& to);
    // The canvas size may have changed (new print settings).
    void canvasSizeChanged();
    // The document window shows this title.
    void windowTitleChanged(const QString& title);

private:
    struct Observation {
        std::shared_ptr<SKTGraphic> graphic;
        QSet<QString> keys;
        QVariantMap values; // each observed key's value, the old value of its next change
        QMetaObject::Connection connection;
    };

    void graphicValueChanged(const SKTGraphic* graphic, const QString& key);
    void observeUndoKeysChange(Observation& observation);
    void observeValueForKeyPath(const QString& keyPath, const std::shared_ptr<SKTGraphic>& graphic,
                                const QVariant& oldValue, const QVariant& newValue);
    void nameUndoGroup(const SKTGraphic& graphic, const QString& keyPath);
    // The graphics are this document's no more.
    void leaveGraphics(const GraphicList& graphics);
    PageSaving::Hooks savingHooks();
    PageOpening::Hooks openingHooks();
    // What the parts share: the settings, the canvas, the graphics with their observation and undo
    // grouping, the window, the file and its edited state, and the element records of the last page read,
    // which the reading fills and the form records number by.
    PageSettings m_settings;
    PageCanvasState m_canvasState;
    float m_handleScale = 0;
    GraphicList m_graphics;
    QHash<const SKTGraphic*, Observation> m_observations;
    // The undo group between two checkpoints.
    std::set<std::shared_ptr<SKTGraphic>> m_undoGroupInsertedGraphics;
    std::shared_ptr<SKTMapTableOwner> m_undoGroupOldPropertiesPerGraphic;
    QString m_undoGroupPresentablePropertyName;
    bool m_undoGroupHasChangesToMultipleProperties = false;
    DocumentUndoManager m_undoManager;
    std::unique_ptr<DocumentWindow> m_windowController;
    QString m_fileLocation;
    bool m_draft = false;
    bool m_edited = false;
    std::unique_ptr<PageRecords> m_pageRecords;

    // The parts, declared after the window, so the preview windows and copies go before it.
    PageGeneration m_generation{*this};
    SourceCodeViewing m_sourceCodeViewing;
    std::unique_ptr<DocumentPublishing> m_publishing;
    FormSettingsWindow m_formSettingsWindow;
    PageImageAssets m_imageAssets{*this, *this};
    PageBackgroundPicture m_backgroundPicture{*this, [this] { return pageSettingsWindowController(); }};
    FormElementRecords m_formElements;
    PageReading m_reading;
    PageOpening m_opening{*this, m_undoManager, m_reading, *m_pageRecords, *this, openingHooks()};
    PageSaving m_saving{*this, m_generation, m_imageAssets, m_opening, *this, savingHooks()};
    PageSettingsWindow m_pageSettingsWindow;

    // The print layout and the window's title, which the parts change and the window reads.
    std::optional<QPageLayout> m_printInfo;
    QString m_windowTitle;
};
