#pragma once

#include "document/core/SitePage.h"

#include <QPointF>
#include <QStringList>

#include <memory>

class CanvasContext;
class SKTTable;
class myTextView;

// The canvas's tables: the library's variants, tables of contents and site maps, the structure commands
// of the table submenu and duplication. Each new table goes in front of every other graphic as one undo
// step of the document; structure commands change the table in place as one undo step of their own name.
class CanvasTables {
public:
    explicit CanvasTables(CanvasContext& canvas);

    // A cell in the default table style; its spot and size are the caller's.
    static std::shared_ptr<myTextView> createNewTableCell();

    // ---- New tables
    void addTable();
    void addTable_drag(const QPointF& point);
    void addTable_Responsive(const QStringList& spans, int count, const QPointF& point);
    void addTable_Strip(const QPointF& point);
    void addTable_Strip2(const QPointF& point);
    void addTable_multiColumnWidth_drag(const QPointF& point);
    // The titled pages of the website with their page numbers, each linked to its page; nothing when no
    // page has a title.
    void addTableOfContents(const QPointF& point);
    // Every page of the list as a button linked to it, in one row or one column, near the top left of the
    // part of the page in view.
    void addTableOfSitemap(bool horizontal, const SitePageList& pages);
    void addTableOfSitemapHorizontal();
    void addTableOfSitemapVertical();
    // A copy of the table with new cell and picture records, new picture files and a new section number, in
    // front of every other graphic; a section of a product that pastes in place goes to `y`, and the source
    // remembers how far as its interim offset. The selection stays.
    std::shared_ptr<SKTTable> duplicateTable(const std::shared_ptr<SKTTable>& table, int y);

    // ---- On the selected table(s) and the cell under the last touch point
    // Brings the cells of the selected table in line with its counts and sizes it to them.
    void refreshTable();
    void refreshTableOfContents();
    void joinTablesVertically();
    void joinTablesHorizontally();
    void transformTable();
    void moveTableRowUp();
    void moveTableRowDown();
    void moveTableRowLeft();
    void moveTableRowRight();
    void insertTableRow();
    void insertTableColumn();
    void deleteTableRow();
    void deleteTableColumn();

private:
    CanvasContext& m_canvas;
};
