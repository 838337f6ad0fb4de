#pragma once

#include "document/core/PageSettingsValues.h"

#include <QImage>

// The page settings window of a page document (the window subsystem makes it, a new one for every showing).
// The document fills it, reads it back when the user saves, and orders it out.
class PageSettingsPanel {
public:
    virtual ~PageSettingsPanel() = default;

    // Puts the values into the controls and arranges them for the page's base-template state.
    virtual void fill(const PageSettingsValues& values) = 0;
    // What the controls hold now.
    virtual PageSettingsValues values() const = 0;
    // Ends editing in the window, so that what is being typed counts.
    virtual void endEditing() = 0;
    // Puts the focus back into the page width field, which held a width the window refused, its text chosen.
    virtual void focusRefusedPageWidth() = 0;
    // The same for the file name field, which held a name the page cannot take.
    virtual void focusRefusedFileName() = 0;
    // The verified file name and width go back into their fields.
    virtual void setVerifiedFields(const QString& fileName, const QString& pageWidth) = 0;
    // The background picture view shows the picture; a null picture empties it.
    virtual void showBackgroundImage(const QImage& image) = 0;
    virtual void showPanel() = 0;
    virtual void hidePanel() = 0;
    virtual bool isPanelVisible() const = 0;
};
