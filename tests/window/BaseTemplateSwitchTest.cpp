/*
 * Drives a website window through the switch that merges the base template's objects into a page,
 * and compares the page's objects and its stored file before, during and after. The pages are set
 * up first, the website is opened, each page gets a text box and is saved, and only then is the
 * switch thrown. Objects are compared as value snapshots, the file by the marker text it holds. A
 * second test covers where the switch is refused: a website with no base template, and the base
 * template page itself.
 */
#include "WebsiteTestSupport.h"

#include "window/menu/WindowMenuValidation.h"

#include <QAction>

// Switching a page's use of the website's base template on and off.

namespace {

// A copy of the values the tests compare, so a list taken before the switch stays as it was while
// the document changes its graphics. Two states are equal only if all four fields agree.
struct ObjectState {
    QString text;
    QString templateName;
    QRectF bounds;
    bool selectable;
    bool operator==(const ObjectState&) const = default;
};

QList<ObjectState> objectsOf(const SKTDocument& document)
{
    QList<ObjectState> objects;
    for (const std::shared_ptr<SKTGraphic>& g : document.graphics())
        objects.append({g->textString(), g->templateName(), g->bounds(), g->selectable()});
    return objects;
}

// The comment markers of a page file, in order.
QStringList markersOf(const QString& pageFile)
{
    QStringList markers;
    for (const QString& line : pageFile.split(u'\n')) {
        // Trimming first lets an indented marker count and keeps stray line ends out of the
        // comparison.
        if (line.trimmed().startsWith(QStringLiteral("<!--")))
            markers.append(line.trimmed());
    }
    return markers;
}

class BaseTemplateSwitchTest : public WebsiteTest {
protected:
    // The website's window with the page open, after a text box was added to it and the page saved.
    void openWithText(SKTWindowController& window, const QString& page, const QString& text,
                      const QRectF& frame)
    {
        VelkNSButton* tile = window.grabVelkButtonWithPageName(page + QStringLiteral(".velkpage"));
        ASSERT_NE(tile, nullptr);
        window.launchSelected(tile);
        ASSERT_EQ(window.document()->pageName(), page);
        window.addGraphicViewTextBox(text, QString(), -99, frame);
        ASSERT_TRUE(window.document()->askPageToSaveItself().ok());
    }
};

TEST_F(BaseTemplateSwitchTest, APageSwitchedTwiceIsAsBeforeAndTheMarkerComesAndGoesWithTheSwitch)
{
    page(QStringLiteral("basetemplate"), QStringLiteral("Base"));
    page(QStringLiteral("index"), QStringLiteral("Home"));
    SKTWindowController& window = openWebsite();
    // The base template is filled first and the index page opened last, because the document
    // tested below is the one the window then shows.
    openWithText(window, QStringLiteral("basetemplate"), QStringLiteral("Site Header"),
                 QRectF(10, 10, 300, 40));
    openWithText(window, QStringLiteral("index"), QStringLiteral("Welcome"), QRectF(10, 100, 300, 40));
    SKTDocument& document = *window.document();
    const QString stored = QDir(site).filePath(QStringLiteral("index.velkpage"));
    // The page as the website's page list reads it.
    ASSERT_TRUE(document.refreshDocument());
    // Taken after the refresh, so that later snapshots are set against the page as read back, not
    // against the box just typed.
    const QList<ObjectState> before = objectsOf(document);
    ASSERT_EQ(before.size(), 1);
    const QString storedBefore = pageFileOf(stored);
    EXPECT_FALSE(storedBefore.contains(kUseBaseTemplate));

    QAction item;
    item.setObjectName(QStringLiteral("switchBaseTemplate"));
    // Validating the item sets its check mark from the page's current state, so it is validated
    // again after the switch before the mark is read.
    EXPECT_TRUE(window.validateMenuItem(item));
    EXPECT_FALSE(item.isChecked());
    ASSERT_TRUE(QMetaObject::invokeMethod(&window, "switchBaseTemplate"));
    EXPECT_EQ(document.useBaseTemplateFlag(), 1);
    EXPECT_TRUE(pageFileOf(stored).contains(kUseBaseTemplate));
    const QList<ObjectState> merged = objectsOf(document);
    ASSERT_EQ(merged.size(), 2);
    // The page's own object in front, the base template's behind it, not to be selected here.
    EXPECT_EQ(merged[0], before[0]);
    EXPECT_EQ(merged[1].text, QStringLiteral("Site Header"));
    EXPECT_EQ(merged[1].templateName, QStringLiteral("basetemplate"));
    EXPECT_FALSE(merged[1].selectable);
    window.validateMenuItem(item);
    EXPECT_TRUE(item.isChecked());
    // The switch leaves no undo step; the way back is to switch again.
    EXPECT_FALSE(document.undoManager().canUndo());

    window.switchBaseTemplate();
    EXPECT_EQ(document.useBaseTemplateFlag(), 0);
    EXPECT_FALSE(pageFileOf(stored).contains(kUseBaseTemplate));
    EXPECT_EQ(objectsOf(document), before);
    // Compared as an ordered list, so a marker left behind, lost or moved by the round trip shows
    // even where the objects agree.
    EXPECT_EQ(markersOf(pageFileOf(stored)), markersOf(storedBefore));
    EXPECT_TRUE(alerts.messages().isEmpty()) << qPrintable(alerts.messages().join(u','));
}

TEST_F(BaseTemplateSwitchTest, TheBaseTemplateItselfAndWebsitesWithoutOneCannotSwitch)
{
    page(QStringLiteral("index"), QStringLiteral("Home"));
    SKTWindowController& window = openWebsite();
    window.launchSelected(window.grabVelkButtonWithPageName(QStringLiteral("index.velkpage")));
    WindowMenuState state = window.menuState();
    EXPECT_FALSE(WindowMenuValidation::validate(QStringLiteral("switchBaseTemplate"), state).enabled);

    page(QStringLiteral("basetemplate"), QStringLiteral("Base"));
    // The base template was added after the window opened, so the website is read again before the
    // state is asked for.
    window.refreshWebsite();
    EXPECT_TRUE(window.menuState().baseTemplateSwitchable);
    window.launchSelected(window.grabVelkButtonWithPageName(QStringLiteral("basetemplate.velkpage")));
    EXPECT_FALSE(window.menuState().baseTemplateSwitchable);
}

} // namespace
