/*
 * Decides from an action name alone whether a command alters the page, and whether the product's
 * profile withholds it. A name is tried against the exact entries first and then against the
 * family prefixes; both comparisons are case-sensitive, so an entry works only when spelt exactly
 * as the action.
 */
#include "canvas/view/ViewerCanvas.h"

#include <QSet>
#include <QString>

namespace {

// A name found neither here nor in the families counts as leaving the page alone, so a new editing
// command stays available in a viewer until it is entered in one of the two.
const QSet<QString> kPageChangingActions = {
    // Edit
    QStringLiteral("cut"),
    QStringLiteral("paste"),
    QStringLiteral("duplicate"),
    QStringLiteral("deleteSelection"),
    // Format: layers, alignment, sizes and the code of an object
    QStringLiteral("bringToFront"),
    QStringLiteral("sendToBack"),
    QStringLiteral("bringForward"),
    QStringLiteral("sendBackward"),
    QStringLiteral("alignLeftEdges"),
    QStringLiteral("alignRightEdges"),
    QStringLiteral("alignTopEdges"),
    QStringLiteral("alignBottomEdges"),
    QStringLiteral("alignHorizontalCenters"),
    QStringLiteral("alignVerticalCenters"),
    QStringLiteral("alignHorizontalSpacing"),
    QStringLiteral("alignVerticalSpacing"),
    QStringLiteral("alignWithGrid"),
    QStringLiteral("makeSameWidth"),
    QStringLiteral("makeSameHeight"),
    QStringLiteral("makeSameSize"),
    QStringLiteral("makeNaturalSize"),
    QStringLiteral("showCodeEditor"),
    // Add New
    QStringLiteral("showTextViewPopOver"),
    QStringLiteral("addNewImage"),
    QStringLiteral("showShapePopOver"),
    QStringLiteral("addLine"),
    QStringLiteral("addLineDashed"),
    QStringLiteral("addLineDotted"),
    QStringLiteral("addNewTable"),
    QStringLiteral("addNewTableSiteMap"),
    QStringLiteral("addNewTableSiteMapH"),
    QStringLiteral("addNewGallery"),
    QStringLiteral("addSlideshow"),
    QStringLiteral("addNewHTMLSnippet"),
    QStringLiteral("addYouTubeHTMLSnippet"),
    QStringLiteral("addPaypalSnippet"),
    QStringLiteral("addTextField"),
    QStringLiteral("addEmailTextField"),
    QStringLiteral("addParagraph"),
    QStringLiteral("addMultipleChoice"),
    QStringLiteral("addCheckboxes"),
    QStringLiteral("addBotCheckerTextField"),
    QStringLiteral("addSubmitButton"),
    QStringLiteral("multiplyNewShapes"),
    // The page's canvas and the style inspector
    QStringLiteral("showAdjustCanvasSheet"),
    QStringLiteral("showMailCanvasSize"),
    QStringLiteral("toggleInspector"),
};

// The badges and the personalization tags come in families.
const QLatin1StringView kPageChangingFamilies[] = {QLatin1StringView("addVelkLink"),
                                                   QLatin1StringView("addPerson_")};

} // namespace

namespace ViewerCanvas {

bool changesPage(const QString& action)
{
    if (kPageChangingActions.contains(action))
        return true;
    // Only the beginning has to match: "addPerson_" followed by anything counts, while "addPerson"
    // without the underscore does not.
    for (const QLatin1StringView family : kPageChangingFamilies) {
        if (action.startsWith(family))
            return true;
    }
    return false;
}

bool withholds(const QString& action)
{
    // The profile is asked first and on every call, so where pages can be edited the names are
    // never looked up and nothing is withheld.
    return pageStaysAsItIs() && changesPage(action);
}

} // namespace ViewerCanvas
