#pragma once

#include <QObject>
#include <QStringList>

class QMainWindow;
class QMenu;
class QToolBar;
class SKTDocument;
class SKTGraphicView;

// The document window's toolbar: the product's own, chosen by its display name, with the controls the
// product does without hidden; every text it shows goes through the bundle's strings. Its items send their
// actions to the canvas, the window or the document.
class WindowToolbar : public QObject {
public:
    // `document` is the window's document, none while the window has none. The toolbar takes the window's
    // controls by their names; `pageListingMenu` is localized with it.
    WindowToolbar(QMainWindow& window, SKTDocument* const& document, SKTGraphicView& canvas,
                  const QMenu& pageListingMenu);

    // The toolbar the product's display name chooses, with the link and scroll controls the product does
    // without hidden; a product not listed keeps the window's own toolbar. Runs again on "displayToolbars".
    QToolBar* productToolbar() const { return m_productToolbar; }
    void selectWhichToolBarToUse();
    void setFormButtons();
    // The toolbar, the page list's menu and the canvas menu through the bundle's strings.
    void prepareToLocalizeToolbarAndStuff();
    // Whether the product's toolbar choice hid the inspector control of that object name.
    bool isHiddenByProduct(const QString& controlName) const;
    bool pageLinkItemHidden() const { return m_pageLinkItemHidden; }
    // Sends a toolbar item's action to the canvas, the window or the document, the first that answers it;
    // false when none does.
    bool sendToolbarAction(const QString& action);

private:
    void installToolbar(const QString& toolbarName);
    void localizeToolbar();

    QMainWindow& m_window;
    SKTDocument* const& m_document;
    SKTGraphicView& m_graphicView;
    const QMenu& m_pageListingMenu;
    QToolBar* m_productToolbar = nullptr;
    QStringList m_productHiddenControls;
    bool m_pageLinkItemHidden = false;
};
