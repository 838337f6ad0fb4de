#pragma once

#include <QObject>
#include <QStringList>

#include <optional>

class NewPages;
class PageList;
class QPointF;
class QWidget;
class SKTDocument;
class VelkNSButton;

// The website's page files as the page list offers them: deleting, duplicating, moving and linking pages.
class PageFiles : public QObject {
public:
    // `document` is the window's document, none while the window has none; alerts show on `window`. A
    // project never stays without a page: a blank one comes from the new pages.
    PageFiles(QWidget& window, SKTDocument* const& document, PageList& pages, NewPages& newPages);

    void deletePage();
    // Deletes the page files of the tiles without asking; a project losing every page gets a blank page
    // first. The caller writes the order file.
    void deletePageArray(const QList<VelkNSButton*>& tiles);
    void duplicatePage();
    // Writes a copy of the project's page document under the new name (with extension); a base template's
    // copy is marked as a duplicate. False, with the user told, when it could not be written.
    bool copyPageDocument(const QString& documentName, const QString& copyName);
    // Moves the dragged page to the place of the page under the drop point (page-list coordinates).
    void rearrangePageOrder(const QPointF& dropPoint, const QString& draggedPageName);
    // Copies a page document dropped on the page list into the project under its own name; a name the
    // project holds already is refused with an alert, and nothing is overwritten. The flag is not read.
    void grabDraggedInPage(bool saveFlag, const QString& path);
    // Moves the page named last to the target's place and saves the order.
    void movePage(const QStringList& pageNames, const QString& targetPageName);
    void grabPageLink();

private:
    // Removes the page documents; with `keepOne` a blank page is added first. Answers whether the blank
    // page was added, or none when it had to be and could not be (nothing is then removed).
    std::optional<bool> removePages(const QStringList& documentNames, bool keepOne);

    QWidget& m_window;
    SKTDocument* const& m_document;
    PageList& m_pageList;
    NewPages& m_newPages;
};
