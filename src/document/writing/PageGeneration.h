#pragma once

#include "document/core/PageContent.h"

#include <QList>
#include <QString>

#include <memory>

class CodeWidgetHelper;
class PageImage;
class SKTTable;
class SKTText;
class myTextView;
struct PageCodeContext;
struct PageWorkLists;
using PageImageList = QList<PageImage>;

// The page document's page assembly: the page file written from the graphics, the element generators as
// the page's own operations, and the objects of the last generation sorted by what they became, which the
// save, image and mail code read afterwards. It reads and stamps the page through the content it is given.
class PageGeneration {
public:
    explicit PageGeneration(PageContent& content);
    ~PageGeneration();

    // The whole page text: the stored page, or with `publishFlag` the published one. Only the low byte of the
    // flag counts. Writes no file: the save and publish paths write the files the page refers to.
    QString generateSourceCode(const QString& pageName, int publishFlag);
    // The objects of the last generation sorted by what they became; empty ones before the first.
    const PageWorkLists& generatedLists() const;
    // The same, null before the first generation.
    const PageWorkLists* lastGeneratedLists() const { return m_generatedLists.get(); }
    // Puts the local jQuery and Bootstrap files beside the page when they are not there yet.
    void transferJquery();
    bool needImagePopupScript() const;
    // Whether an image of the list (or the page background) uses the file of the page folder.
    bool isImageInUse(const QString& fileName, const QString& extension, const PageImageList& images) const;
    void populateGalleryImageDimensions();
    // Numbers the tables from the last (0) to the first, and gives each table's number to its background
    // picture and cells, and under table pictures to its pictures.
    void populateTableNumbers();
    // Stamps the template name on every text box, image, slideshow and gallery (and their pictures), table
    // and line of the page.
    void resetTemplateName(const QString& templateName);
    // Whether the page needs the slideshow scripts: it has a slideshow.
    bool needJqueryScripts() const;
    // The section's row of the responsive page, with the element records that lie in its columns moved into
    // it (see ResponsiveArrangement).
    CodeWidgetHelper arrangeResponsiveElements(const SKTTable& section,
                                               QList<CodeWidgetHelper>& sourceCodeArray);
    // The element generators, as the page's own operations.
    static QString verifyLink(const QString& link);
    static int calculateNumOfLines(const QString& text);
    CodeWidgetHelper generateTextViewCodeStatic(SKTText& text, int elementNumber, bool responsiveOutput);
    CodeWidgetHelper generateSnippetCode(SKTText& snippet);
    CodeWidgetHelper generateTextViewCode(SKTText& text);
    CodeWidgetHelper generateTextViewCode(myTextView& cell, const SKTTable& table);
    CodeWidgetHelper generateImageCode(SKTGraphic& image, bool responsiveOutput);
    CodeWidgetHelper generateTableCode(SKTTable& table, bool responsiveOutput);
    PageCodeContext pageCodeContext() const;

private:
    PageContent& m_content;
    PageSettings& m_settings;
    std::shared_ptr<PageWorkLists> m_generatedLists;
};
