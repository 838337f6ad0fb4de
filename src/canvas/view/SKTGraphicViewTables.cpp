/*
 * Creates, duplicates and edits tables through the object in m_tables. Commands that take a point
 * forward it directly, while addTable and the two sitemap commands without arguments hold a
 * placement scope on m_placement during the call. The row, column, join and refresh commands work
 * without a point and open no scope.
 */
#include "canvas/view/SKTGraphicView.h"

#include "canvas/factories/NewObjectPlacement.h"
#include "canvas/tables/CanvasTables.h"
#include "model/SKTTable.h"

// ---- Tables

CanvasTables& SKTGraphicView::canvasTables()
{
    return *m_tables;
}

// Calls a static function, so it uses nothing of the view and does not need m_tables to be set.
std::shared_ptr<myTextView> SKTGraphicView::createNewTableCell()
{
    return CanvasTables::createNewTableCell();
}

void SKTGraphicView::addTable_drag(const QPointF& point)
{
    m_tables->addTable_drag(point);
}

void SKTGraphicView::addTable_Strip(const QPointF& point)
{
    m_tables->addTable_Strip(point);
}

void SKTGraphicView::addTable_Strip2(const QPointF& point)
{
    m_tables->addTable_Strip2(point);
}

void SKTGraphicView::addTable_multiColumnWidth_drag(const QPointF& point)
{
    m_tables->addTable_multiColumnWidth_drag(point);
}

void SKTGraphicView::addTableOfContents(const QPointF& point)
{
    m_tables->addTableOfContents(point);
}

void SKTGraphicView::addTable_Responsive(const QStringList& spans, int count, const QPointF& point)
{
    m_tables->addTable_Responsive(spans, count, point);
}

// Takes no point and opens no scope, unlike addTableOfSitemapHorizontal and
// addTableOfSitemapVertical, so a direct call runs under whatever placement is already in force.
void SKTGraphicView::addTableOfSitemap(bool horizontal, const SitePageList& pages)
{
    m_tables->addTableOfSitemap(horizontal, pages);
}

// The table is passed as a shared pointer, and the copy comes back the same way for the caller to
// use.
std::shared_ptr<SKTTable> SKTGraphicView::duplicateTable(const std::shared_ptr<SKTTable>& table, int y)
{
    return m_tables->duplicateTable(table, y);
}

void SKTGraphicView::refreshTable()
{
    m_tables->refreshTable();
}

void SKTGraphicView::addTable()
{
    // Must come before the call below, as the scope covers only what runs after it in this
    // function.
    const NewObjectPlacement::Scope placing(*m_placement);
    m_tables->addTable();
}

void SKTGraphicView::addTableOfSitemapHorizontal()
{
    const NewObjectPlacement::Scope placing(*m_placement);
    m_tables->addTableOfSitemapHorizontal();
}

void SKTGraphicView::addTableOfSitemapVertical()
{
    const NewObjectPlacement::Scope placing(*m_placement);
    m_tables->addTableOfSitemapVertical();
}

void SKTGraphicView::joinTablesVertically()
{
    m_tables->joinTablesVertically();
}

void SKTGraphicView::joinTablesHorizontally()
{
    m_tables->joinTablesHorizontally();
}

void SKTGraphicView::transformTable()
{
    m_tables->transformTable();
}

// Up, down, left and right each go to their own method, with no direction argument that could be
// checked or reversed here.
void SKTGraphicView::moveTableRowUp()
{
    m_tables->moveTableRowUp();
}

void SKTGraphicView::moveTableRowDown()
{
    m_tables->moveTableRowDown();
}

void SKTGraphicView::moveTableRowLeft()
{
    m_tables->moveTableRowLeft();
}

void SKTGraphicView::moveTableRowRight()
{
    m_tables->moveTableRowRight();
}

void SKTGraphicView::insertTableRow()
{
    m_tables->insertTableRow();
}

void SKTGraphicView::insertTableColumn()
{
    m_tables->insertTableColumn();
}

void SKTGraphicView::deleteTableRow()
{
    m_tables->deleteTableRow();
}

void SKTGraphicView::deleteTableColumn()
{
    m_tables->deleteTableColumn();
}

// A separate path from refreshTable: neither calls the other here, so a caller that wants both
// must ask for both.
void SKTGraphicView::refreshTableOfContents()
{
    m_tables->refreshTableOfContents();
}
