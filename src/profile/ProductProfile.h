/*
 * Turns three lists of settings into one record and into three ways of walking through it. Each
 * list is a macro that applies whatever macro it is given to its entries: one pass declares the
 * members, another hands them to a visitor under their own names. A field added to a list is thus
 * declared, zeroed and visited without further edits here. At launch the record is filled in
 * stages: the print scale first, then the product's configuration, then the values derived from
 * both the configuration and the user's stored defaults.
 */
#pragma once

#include "profile/LabelTemplateHelper.h"
#include "profile/ProductImage.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// The name alone is enough here because the presets are held through shared pointers, which can be
// declared, copied and destroyed without the class being known. Code that creates a preset or
// reaches into one needs the full definition. Sharing also means that a copied profile, or a
// copied preset list, holds the same preset objects: a change made to a preset through one is seen
// through the other, while adding or removing an entry affects only the list it is done on.
class ShapeSelectionView;

using ShapePresetList = QList<std::shared_ptr<ShapeSelectionView>>;
using LabelTemplateList = QList<std::shared_ptr<LabelTemplateHelper>>;

// clang-format off
// The fields of the product profile, group by group: X(type, name).
#define VELK_PROFILE_FIELDS(X)                                                                                    \
    /* Identity and bundle */                                                                                     \
    X(QString, productDisplayName)                                                                                \
    X(QString, appVersion)                                                                                        \
    X(QString, bundleIdentifier)                                                                                  \
    X(ProductImage, productIcon)                                                                                  \
    X(QString, distributionChannel)                                                                               \
    /* Documents, templates and starter pages */                                                                  \
    X(QString, documentExtension)                                                                                 \
    X(QString, templateFolder)                                                                                    \
    X(QString, newDocumentName)                                                                                   \
    X(QString, pageNoun)                                                                                          \
    X(QString, gettingStartedFile)                                                                                \
    X(QStringList, starterPages)                                                                                  \
    X(QString, samplePage)                                                                                        \
    X(QString, baseTemplateFile)                                                                                  \
    X(bool, usePageOrderIndex)                                                                                    \
    X(bool, singleDocumentMode)                                                                                   \
    X(bool, neverEdited)                                                                                          \
    X(bool, keepUnnamedPage)                                                                                      \
    X(bool, useOfficialPageName)                                                                                  \
    X(bool, refreshIconOnSave)                                                                                    \
    X(bool, refreshAllPagesInLoop)                                                                                \
    X(int, templateIconsPerRow)                                                                                   \
    X(bool, templateIconCounterReset)                                                                             \
    X(QString, welcomeNote)                                                                                       \
    /* Canvas size, scale and zoom */                                                                             \
    X(int, canvasWidth)                                                                                           \
    X(int, canvasHeight)                                                                                          \
    X(int, defaultPageWidth)                                                                                      \
    X(int, defaultPageHeight)                                                                                     \
    X(float, canvasScale)                                                                                         \
    X(float, selectionHandleLineWidth)                                                                            \
    X(int, sectionWidth)                                                                                          \
    X(int, sectionHeight)                                                                                         \
    X(QStringList, zoomFactors)                                                                                   \
    /* Page images */                                                                                             \
    X(int, screenshotSize)                                                                                        \
    X(bool, snapshotFullCanvas)                                                                                   \
    X(bool, transparentSnapshotBackground)                                                                        \
    X(bool, noSnapshotMargin)                                                                                     \
    /* Window, page list and page tiles */                                                                        \
    X(bool, simplifiedWindow)                                                                                     \
    X(bool, inspectorInitiallyOpen)                                                                               \
    X(bool, dragInspector)                                                                                        \
    X(int, pageListMinWidth)                                                                                      \
    X(int, pageIconColumns)                                                                                       \
    X(bool, showPageExtensionInList)                                                                              \
    X(bool, hidePageSearchField)                                                                                  \
    X(bool, plainPageTileLabels)                                                                                  \
    X(bool, baseTemplateTileOption)                                                                               \
    X(bool, pageTileExtraView)                                                                                    \
    X(bool, headerFooterTileLabel)                                                                                \
    X(bool, pageTileFrameOption)                                                                                  \
    X(bool, hideMainLaunchPageOption)                                                                             \
    X(bool, pageTitlesEnabled)                                                                                    \
    X(bool, fullWebsiteSettings)                                                                                  \
    X(bool, lockPageFileName)                                                                                     \
    X(bool, lockPageTitle)                                                                                        \
    /* Menus and canvas commands */                                                                               \
    X(bool, hideLinkControls)                                                                                     \
    X(bool, hideGrabPageLink)                                                                                     \
    X(bool, hideRemoveTablePattern)                                                                               \
    X(bool, hideDuplicatePage)                                                                                    \
    X(bool, hidePositionSettings)                                                                                 \
    X(bool, hideTotalRefreshWebsite)                                                                              \
    X(bool, hideClickToEnlarge)                                                                                   \
    X(bool, hideTooltipControls)                                                                                  \
    X(bool, hideGalleryCaptionEdit)                                                                               \
    X(bool, hideLinkToPage)                                                                                       \
    X(bool, allowInsertPage)                                                                                      \
    X(bool, allowAddBranch)                                                                                       \
    X(bool, hideLayerArrangement)                                                                                 \
    X(bool, hideGroupCommand)                                                                                     \
    X(bool, hideAlignLeftEdges)                                                                                   \
    X(bool, hideAlignRightEdges)                                                                                  \
    X(bool, hideMakeSameWidth)                                                                                    \
    X(bool, hideMakeSameSize)                                                                                     \
    X(bool, hideCenterGroup)                                                                                      \
    X(bool, hideDuplicate)                                                                                        \
    X(bool, hideAlignHorizontalSpacing)                                                                           \
    X(bool, hideAlignHorizontalCenters)                                                                           \
    X(bool, hideAlignVerticalCenters)                                                                             \
    X(bool, hideLockCommands)                                                                                     \
    /* Editing behaviour */                                                                                       \
    X(bool, responsiveDesign)                                                                                     \
    X(bool, preventOverlap)                                                                                       \
    X(bool, pasteInPlace)                                                                                         \
    X(QString, objectCatalogName)                                                                                 \
    X(int, maxImportedImageWidth)                                                                                 \
    X(int, originalImageMaxSize)                                                                                  \
    X(bool, dateStampNewText)                                                                                     \
    X(bool, tableCellSelection)                                                                                   \
    X(bool, tableImages)                                                                                          \
    X(bool, sameWidthTableColumns)                                                                                \
    X(bool, dashedTableOutline)                                                                                   \
    /* Text boxes, fonts, colours and palette */                                                                  \
    X(int, defaultFontSize)                                                                                       \
    X(bool, customTextBoxHeight)                                                                                  \
    X(int, textBoxDefaultHeight)                                                                                  \
    X(bool, cornerTextInset)                                                                                      \
    X(bool, dashedTextOutline)                                                                                    \
    X(bool, snippetFormattingEnabled)                                                                             \
    X(QStringList, textCategoryNames)                                                                             \
    X(QStringList, textCategoryFonts)                                                                             \
    X(QStringList, textCategoryForegroundColors)                                                                  \
    X(QStringList, textCategoryFillColors)                                                                        \
    X(ShapePresetList, defaultTextViewPresets)                                                                    \
    X(ShapePresetList, defaultShapePresets)                                                                       \
    X(QStringList, colorPalette)                                                                                  \
    X(bool, showColorView)                                                                                        \
    X(bool, wideBorderRange)                                                                                      \
    X(bool, hideStandardFonts)                                                                                    \
    X(bool, fontMenuPreview)                                                                                      \
    /* Generated page code */                                                                                     \
    X(bool, inlineStyleCode)                                                                                      \
    X(bool, separateStyleSheet)                                                                                   \
    X(bool, transparentBackgroundAllowed)                                                                         \
    /* Print sheets and rulers */                                                                                 \
    X(bool, printSheetDesign)                                                                                     \
    X(LabelTemplateList, printTemplateList)                                                                       \
    X(QString, selectedPrintSheet)                                                                                \
    X(std::shared_ptr<LabelTemplateHelper>, defaultLabelTemplate)                                                 \
    X(bool, paperSizeChoice)                                                                                      \
    X(QString, rulerUnits)                                                                                        \
    X(float, printPointsPerInch)                                                                                  \
    X(float, printLineScale)                                                                                      \
    /* Profile records and personalisation */                                                                     \
    X(bool, showProfilePopoverOnOpen)                                                                             \
    X(QStringList, profileFieldKeys)                                                                              \
    X(QStringList, personalizedTagList)                                                                           \
    /* Catalogue modes */                                                                                         \
    X(bool, fileCatalogMode)                                                                                      \
    X(bool, photoCatalogMode)                                                                                     \
    X(bool, videoCatalogMode)                                                                                     \
    /* Help and web addresses */                                                                                  \
    X(QString, supportEmail)                                                                                      \
    X(QString, productWebsiteURL)                                                                                 \
    X(QString, videoTutorialsURL)                                                                                 \
    X(QString, rateAppURL)                                                                                        \
    X(QString, userGuideFile)                                                                                     \
    /* E-mail image hosting */                                                                                    \
    X(QString, dropboxAppKey)                                                                                     \
    X(QString, dropboxAppSecret)                                                                                  \
    /* Image settings and working folders */                                                                      \
    X(QString, imageTypeSetting)                                                                                  \
    X(int, retinaFlagSetting)                                                                                     \
    X(QString, workingFolderPath)                                                                                 \
    X(QString, receivedPagesFolderName)                                                                           \
    X(QString, tempSaveFolder)

// Fields beyond the launch list: flags the generators read, and the label grid of the sheet the product
// starts its pages on. Each document keeps its own canvas, rotation, mail preset and sheet from there on.
#define VELK_PROFILE_RUNTIME_FIELDS(X)                                                                            \
    X(bool, presentationExportFlag)  /* set while a page is generated for preview or presentation export */      \
    X(bool, codeEditorForAllTextBoxes) /* the code editor edits any text box, not only HTML snippets */          \
    X(bool, htmlTextBoxes)           /* text boxes hold raw HTML */                                               \
    /* The 1-based row and column of the first label to print on a partly used sheet, set in the print */         \
    /* settings sheet; kept while the program runs, never stored. 0 and below print from the first label. */      \
    X(int, printStartingRowSpot)                                                                                  \
    X(int, printStartingColumnSpot)                                                                               \
    /* The launch sheet (lengths in inches), and its label grid in print points */                                \
    X(int, printRowsPerSheet)                                                                                     \
    X(int, printColumnsPerSheet)                                                                                  \
    X(float, printLabelWidthInch)                                                                                 \
    X(float, printLabelHeightInch)                                                                                \
    X(float, printColumnSpacingInch)                                                                              \
    X(float, printRowSpacingInch)                                                                                 \
    X(float, printTopMarginInch)                                                                                  \
    X(float, printBottomMarginInch)                                                                               \
    X(float, printLeftMarginInch)                                                                                 \
    X(float, printRightMarginInch)                                                                                \
    X(float, printSheetWidthPoints)                                                                               \
    X(float, printSheetHeightPoints)

// Behaviours of single products. Their configuration tables set them, so that code asks for the behaviour
// rather than for a product by its name.
#define VELK_PROFILE_PRODUCT_TRAITS(X)                                                                            \
    X(bool, mailCanvasPresets)        /* a page's mail canvas type sets its width: 700 "Standard", else 900 */    \
    X(bool, pageTileScreenshots)      /* page pictures are the page list's tiles */                               \
    X(bool, pagesWithoutBaseTemplate) /* generated pages never use the site's base template */                    \
    X(bool, raiseProgressWindow)      /* the progress window comes to the front when shown */                     \
    X(QStringList, pageTitleProfileKeys) /* the profile fields whose values, joined by blanks, title a page */

// clang-format on

// The one record of launch-time settings of the running product. Every field starts at zero (a null
// string or image, an empty list, 0, 0.0 or false); the chosen configuration assigns the rest.
struct ProductProfile {
// Turns one list entry into one member: X(int, canvasWidth) becomes "int canvasWidth{};", which
// starts at 0. The braces are needed for the numbers and flags, which would otherwise hold
// arbitrary values in a record created without an initialiser; strings and lists would start empty
// anyway. The preprocessor splits arguments at commas outside parentheses, and angle brackets do
// not protect them, so a type such as a map with a key and a value type needs an alias before it
// can stand in a list.
#define VELK_DECLARE_PROFILE_FIELD(type, name) type name{};
    // The lists share one struct, so a name may occur only once across all three; a repeat does
    // not compile. Within a list only block comments work: the backslashes join the lines before
    // comments are removed, so a comment opened with two slashes would swallow the fields after
    // it. A line without its backslash ends the list there. Some launch fields are written after
    // the configuration has run, among them distributionChannel, workingFolderPath,
    // imageTypeSetting, zoomFactors and the two preset lists, so a configuration's own values for
    // these are replaced.
    VELK_PROFILE_FIELDS(VELK_DECLARE_PROFILE_FIELD)
    VELK_PROFILE_RUNTIME_FIELDS(VELK_DECLARE_PROFILE_FIELD)
    VELK_PROFILE_PRODUCT_TRAITS(VELK_DECLARE_PROFILE_FIELD)
#undef VELK_DECLARE_PROFILE_FIELD

    // Calls visit(name, value) for each launch field in declaration order.
    template <typename Visitor> void forEachField(Visitor&& visit) const
    {
// X(QString, appVersion) becomes visit("appVersion", appVersion); so the name a visitor receives
// is the member's identifier, and renaming a member changes it for visitors that compare or record
// names. The type argument is left unused, as the value brings its own type. Because the walk is
// const, a visitor gets read-only access and has to accept strings, string lists, int, float,
// bool, ProductImage, both lists of shared pointers and the single label template pointer. A
// generic lambda can take them all; a visitor made of overloads should have one for bool, which
// otherwise converts silently to int.
#define VELK_VISIT_PROFILE_FIELD(type, name) visit(#name, name);
        // Expands to one call after another in the order of the list. Whatever the visitor returns
        // is dropped, so it cannot end the walk early; it can only ignore the remaining fields.
        // The same visitor object serves all the calls, so a count or a text it gathers carries
        // over from field to field. Handing over productIcon does not draw the picture, but a
        // visitor that asks it for isNull(), compares it or fetches its image sets off the
        // drawing, which the profile otherwise puts off until the picture is needed.
        VELK_PROFILE_FIELDS(VELK_VISIT_PROFILE_FIELD)
#undef VELK_VISIT_PROFILE_FIELD
    }
    // Walks the second list only, so code that wants the whole record has to call all three walks.
    // These entries are kept apart because some of them change while the program runs: the export
    // flag is set for the time a page is generated, and the starting label comes from the print
    // settings. Two walks can therefore report different values, and a visitor that needs a fixed
    // picture must copy what it is given, since it receives references to the live members and not
    // values of its own.
    template <typename Visitor> void forEachRuntimeField(Visitor&& visit) const
    {
// The same macro name serves each of the three walks, and each one removes it again after use.
// That keeps the helper out of the files that include this header and lets one walk change its
// expansion without clashing with a definition left over from the walk before. The list macros
// themselves stay defined, so an including file can expand them with a macro of its own, for
// example to compare or print the fields, as long as that macro takes a type and a name.
#define VELK_VISIT_PROFILE_FIELD(type, name) visit(#name, name);
        // The entries here are bool, int or float, so a visitor for this walk needs to handle just
        // those three. The number types do not tell what is measured: the margins, spacings and
        // label sizes are in inches and the sheet's width and height in print points, and only the
        // endings Inch and Points in the names show which. A visitor that prints or compares
        // lengths has to go by the name. At the launch scale of 144 points to the inch, a length
        // of 2 inches corresponds to 288 points.
        VELK_PROFILE_RUNTIME_FIELDS(VELK_VISIT_PROFILE_FIELD)
#undef VELK_VISIT_PROFILE_FIELD
    }
    // Walks the behaviours of single products. A trait that a configuration leaves alone stays
    // false or, for the list of title keys, empty, so a product gets such a behaviour only when
    // its configuration asks for it. A new trait should therefore be worded so that false suits
    // the products that do not mention it; otherwise each of their configurations would have to be
    // changed along with it.
    template <typename Visitor> void forEachProductTrait(Visitor&& visit) const
    {
// The names given out here cannot collide with those of the other two walks, because all of them
// are members of the same struct. A visitor can therefore collect the results of the three walks
// in one table keyed by name without marking which list an entry came from.
#define VELK_VISIT_PROFILE_FIELD(type, name) visit(#name, name);
        // Four of the entries are flags and the last is a string list, so a visitor written for
        // the runtime fields alone does not compile here unless it also takes a QStringList. The
        // order of that list's own entries matters as well: the title of a page is joined from the
        // named profile fields, so a visitor that stores or compares the keys should keep them in
        // sequence and not sort them.
        VELK_PROFILE_PRODUCT_TRAITS(VELK_VISIT_PROFILE_FIELD)
#undef VELK_VISIT_PROFILE_FIELD
    }
};
