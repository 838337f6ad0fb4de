/*
 * Builds the window's toolbar from the item list of ProductToolbars, replaces it when the display
 * name selects another, and routes its clicks. selectWhichToolBarToUse installs the toolbar, hides
 * the controls the product does without and then translates the labels; setFormButtons does all
 * that first and then enables the items for the current document. A click carries its action as a
 * method name to sendToolbarAction, which looks for an object declaring that method. Localizing
 * works on the installed toolbar, so selectWhichToolBarToUse must have run before
 * prepareToLocalizeToolbarAndStuff.
 */
#include "window/toolbar/WindowToolbar.h"

#include "canvas/view/SKTGraphicView.h"
#include "canvas/view/ViewerCanvas.h"
#include "document/core/ToolbarValidation.h"
#include "document/facade/SKTDocument.h"
#include "platform/StringsTable.h"
#include "profile/DataCentre.h"
#include "window/menu/ApplicationActions.h"
#include "window/toolbar/ProductToolbars.h"

#include <QAction>
#include <QComboBox>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>

// The document window's toolbar: the product's own, chosen by its display name, with the controls the
// product does without hidden; every text it shows goes through the bundle's strings.

namespace {

const QString kStringsTable = QStringLiteral("Localizable");
// The toolbar of a product that has none of its own.
const QString kWindowToolbarName = QStringLiteral("windowToolbar");

QString localizedTitle(const QString& text)
{
    return StringsTable::localizedString(text, QString(), kStringsTable);
}

void localizeComboBox(QComboBox& popup)
{
    for (int i = 0; i < popup.count(); ++i)
        popup.setItemText(i, localizedTitle(popup.itemText(i)));
}

// The recursive call passes false, so withSubmenus reaches the direct submenus and no deeper.
void localizeMenu(const QMenu& menu, bool withSubmenus)
{
    for (QAction* item : menu.actions()) {
        if (item->isSeparator())
            continue;
        item->setText(localizedTitle(item->text()));
        if (withSubmenus && item->menu())
            localizeMenu(*item->menu(), false);
    }
}

} // namespace

// The document is held as a reference to the window's pointer, so a document set or cleared later
// is seen here at once; that pointer must outlive this object.
WindowToolbar::WindowToolbar(QMainWindow& window, SKTDocument* const& document, SKTGraphicView& canvas,
                             const QMenu& pageListingMenu)
    : m_window(window)
    , m_document(document)
    , m_graphicView(canvas)
    , m_pageListingMenu(pageListingMenu)
{}

// An unlisted product gets the window's toolbar only when none is installed, so running this again
// leaves the present toolbar in place.
void WindowToolbar::selectWhichToolBarToUse()
{
    if (const std::optional<ProductToolbars::Row> row =
            ProductToolbars::rowFor(DataCentre::profile().productDisplayName)) {
        installToolbar(row->toolbarName);
        m_pageLinkItemHidden = row->extras & ProductToolbars::HidePageLinkItem;
        m_productHiddenControls = ProductToolbars::controlsHiddenBy(row->extras);
        for (const QString& name : std::as_const(m_productHiddenControls)) {
            // A control that is not found is skipped, but its name stays in the list, so
            // isHiddenByProduct still reports it.
            if (auto* control = m_window.findChild<QWidget*>(name))
                control->hide();
        }
    } else if (!m_productToolbar) {
        installToolbar(kWindowToolbarName);
    }
    localizeToolbar();
}

void WindowToolbar::setFormButtons()
{
    selectWhichToolBarToUse();
    if (!m_document)
        return;
    for (QAction* item : m_productToolbar->actions()) {
        // Only the items that send an action carry it; the controls it holds keep their own state.
        if (!item->data().isValid())
            continue;
        const QString action = item->data().toString();
        item->setEnabled(!ViewerCanvas::withholds(action) && validateToolbarItem(*m_document, action));
    }
}

void WindowToolbar::prepareToLocalizeToolbarAndStuff()
{
    localizeToolbar();
    localizeMenu(m_pageListingMenu, false);
    if (const auto* canvasMenu = m_graphicView.findChild<QMenu*>(QStringLiteral("graphicViewMenu")))
        localizeMenu(*canvasMenu, true);
}

bool WindowToolbar::isHiddenByProduct(const QString& controlName) const
{
    return m_productHiddenControls.contains(controlName);
}

bool WindowToolbar::sendToolbarAction(const QString& action)
{
    const QByteArray method = action.toLatin1();
    // Qt's indexOfMethod wants a full signature while invokeMethod wants the bare name, so
    // showWebPreview is looked up as showWebPreview(). Only methods known to the meta-object and
    // callable without arguments match.
    const QByteArray signature = method + "()";
    // The order decides: when canvas and window both declare the method, the canvas gets it.
    // m_document may be null and is then passed over.
    const QList<QObject*> responders = {&m_graphicView, &m_window, m_document};
    for (QObject* responder : responders) {
        if (responder && responder->metaObject()->indexOfMethod(signature.constData()) >= 0)
            return QMetaObject::invokeMethod(responder, method.constData());
    }
    // Printing answers further along the application's chain.
    return ApplicationActions::send(action);
}

void WindowToolbar::installToolbar(const QString& toolbarName)
{
    // The object name records which toolbar is installed, so choosing the same one again keeps the
    // existing items and their state.
    if (m_productToolbar && m_productToolbar->objectName() == toolbarName)
        return;
    if (m_productToolbar) {
        // The controls the toolbar holds belong to the window: they outlive the toolbar.
        for (QAction* item : m_productToolbar->actions()) {
            if (QWidget* control = m_productToolbar->widgetForAction(item)) {
                m_productToolbar->removeAction(item);
                control->setParent(&m_window);
                control->hide();
            }
        }
        m_window.removeToolBar(m_productToolbar);
        delete m_productToolbar;
    }
    m_productToolbar = new QToolBar(&m_window);
    m_productToolbar->setObjectName(toolbarName);
    m_productToolbar->setMovable(false);
    m_productToolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const ProductToolbars::Item& entry : ProductToolbars::itemsOf(toolbarName)) {
        if (!entry.control.isEmpty()) {
            if (auto* control = m_window.findChild<QWidget*>(entry.control)) {
                QAction* holder = m_productToolbar->addWidget(control);
                holder->setObjectName(entry.name + QStringLiteral("Action"));
                // The window keeps its controls hidden until a toolbar carries them; the toolbar shows a
                // control through its action.
                holder->setVisible(true);
            }
            continue;
        }
        QAction* item = m_productToolbar->addAction(entry.label);
        item->setObjectName(entry.name);
        item->setData(entry.action);
        // The action is captured by value because entry belongs to a temporary list that is gone
        // after the loop.
        connect(item, &QAction::triggered, this,
                [this, action = entry.action] { sendToolbarAction(action); });
    }
    m_window.addToolBar(Qt::TopToolBarArea, m_productToolbar);
}

void WindowToolbar::localizeToolbar()
{
    for (QAction* item : m_productToolbar->actions()) {
        // For a plain item the widget is a tool button, so the cast fails and the item's own text
        // is translated; a combo box has its entries translated instead.
        if (auto* popup = qobject_cast<QComboBox*>(m_productToolbar->widgetForAction(item)))
            localizeComboBox(*popup);
        else if (!item->isSeparator())
            item->setText(localizedTitle(item->text()));
    }
}
