#pragma once

#include <QString>

// What the new-page sheet hands over: the template chosen and how the page is to be made.
struct NewPageChoice {
    QString selectedTemplateCategoryFolder;
    QString selectedTemplateName;
    QString pageFileType;
    // The sheet's file-name field; null when the sheet has none.
    QString pageFileName;
    QString directlySelectFileName;
    bool applyBaseTemplate = false;
    QString pageTitle;
};
