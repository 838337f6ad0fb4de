/*
 * Drives the profile summary of a document window and checks when it appears, what it says and
 * where it sits. The fixture sets the shared product profile, opens a window and fills its
 * document; posting displayProfilePopover for that document then brings up the popover with lines
 * taken from the dictionary. The tests read a null profilePopover() as nothing being shown, both
 * before the first display and after closing.
 */
#include "print/ProfilePopover.h"
#include "canvas/view/SKTZoomingScrollView.h"
#include "platform/NotificationCenter.h"
#include "print/ProfileViewController.h"
#include "window/WindowTestSupport.h"

#include <QAction>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPushButton>

// The summary popover of the profile products over the canvas of a document window.

namespace {

const ProfileDictionary kProfile = {{"Owner First Name", "Ada"},
                                    {"Owner Last Name", "Lovelace"},
                                    {"Pet Name", "Rex"},
                                    {"Pet Breed", "Beagle"},
                                    {"Pet Chart Number", "C-17"}};

QStringList linesOf(const ProfileViewController& view)
{
    return {view.labelTextField()->text(), view.labelTextField2()->text(), view.labelTextField3()->text()};
}

class ProfilePopoverTest : public WindowTest {
protected:
    // A window of the product whose page carries kProfile, with the popover attached as the application
    // attaches it.
    ProfilePopover& popoverOfPage(const QString& product, const QString& pageName)
    {
        // These settings live in the shared profile and not in the window, so a second call in the
        // same test changes them for windows opened earlier as well.
        DataCentre::mutableProfile().productDisplayName = product;
        DataCentre::mutableProfile().showProfilePopoverOnOpen = true;
        SKTWindowController& window = openWindow();
        window.document()->setPageName(pageName);
        window.document()->setProfileDictionary(kProfile);
        return ProfilePopover::of(window);
    }
    static void postDisplay(ProfilePopover& popover)
    {
        // The cast holds only while a ProfilePopover has its window as QObject parent; static_cast
        // does not check this, and another parent would make the next line undefined behaviour.
        auto& window = static_cast<SKTWindowController&>(*popover.parent());
        NotificationCenter::defaultCenter().post(QStringLiteral("displayProfilePopover"), window.document());
    }
};

} // namespace

TEST_F(ProfilePopoverTest, EachProductNamesItsOwnLinesInASeeThroughChildOfTheCanvasScrollArea)
{
    struct Case {
        const char* product;
        QStringList lines;
    };
    // The vet product takes pet name, breed and chart number from kProfile; the other two take the
    // owner's first and last name with the same chart number.
    const Case cases[] = {
        {"All My Wendrils Vet Edition", {"Rex", "Beagle", "C-17"}},
        {"All My Wendrils", {"Ada", "Lovelace", "C-17"}},
        {"Student Varrows", {"Ada", "Lovelace", "C-17"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        ProfilePopover& popover = popoverOfPage(QString::fromLatin1(c.product), QStringLiteral("rex"));
        postDisplay(popover);
        QFrame* shown = popover.profilePopover();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_FALSE(shown->isWindow());
        auto& window = static_cast<SKTWindowController&>(*popover.parent());
        EXPECT_EQ(shown->parentWidget(), window.zoomingScrollView());
        EXPECT_EQ(shown->size(), QSize(200, 200));
        auto* alpha = qobject_cast<QGraphicsOpacityEffect*>(shown->graphicsEffect());
        ASSERT_NE(alpha, nullptr);
        EXPECT_DOUBLE_EQ(alpha->opacity(), 0.2);
        EXPECT_EQ(linesOf(*popover.profileViewController()), c.lines);
        // Left of an anchor ten points inside the scroll area's right edge, 150 down.
        EXPECT_EQ(popover.anchorRect(), QRect(window.zoomingScrollView()->width() - 10, 150, 1, 1));
        // QRect::right() is left + width - 1, so adding one gives the first column past the
        // popover. In a scroll area 800 wide the anchor starts at 790 and the popover, 200 wide,
        // covers columns 590 to 789.
        EXPECT_EQ(shown->geometry().right() + 1, popover.anchorRect().left());
    }
}

TEST_F(ProfilePopoverTest, TheBaseTemplateShowsNoSummaryAndTheCloseButtonClosesIt)
{
    // Product and dictionary are the same as in the second half of the test, which does show a
    // popover, so the page name alone makes the difference.
    ProfilePopover& base = popoverOfPage(QStringLiteral("All My Wendrils"), QStringLiteral("basetemplate"));
    postDisplay(base);
    EXPECT_EQ(base.profilePopover(), nullptr);

    ProfilePopover& popover = popoverOfPage(QStringLiteral("All My Wendrils"), QStringLiteral("ada"));
    postDisplay(popover);
    ASSERT_NE(popover.profilePopover(), nullptr);
    popover.profileViewController()->closeButton()->click();
    EXPECT_EQ(popover.profilePopover(), nullptr);
    // Shown again, the same summary view comes back.
    postDisplay(popover);
    ASSERT_NE(popover.profilePopover(), nullptr);
    // isVisibleTo ignores whether the window is on screen and asks only if the view would show
    // along with the popover, so it fails when closing has left the view itself hidden.
    EXPECT_TRUE(popover.profileViewController()->isVisibleTo(popover.profilePopover()));
}

TEST_F(ProfilePopoverTest, ResizingTheWindowMovesAShownPopoverOnly)
{
    ProfilePopover& popover = popoverOfPage(QStringLiteral("All My Wendrils"), QStringLiteral("ada"));
    auto& window = static_cast<SKTWindowController&>(*popover.parent());
    window.resize(1000, 800);
    // Runs the pending events, so that the resize has been handled before the popover is looked
    // at.
    QCoreApplication::processEvents();
    EXPECT_EQ(popover.profilePopover(), nullptr) << "a hidden popover stays hidden";
    postDisplay(popover);
    const QPoint before = popover.profilePopover()->pos();
    window.resize(1300, 800);
    QCoreApplication::processEvents();
    // The anchor hangs on the right edge of the scroll area, so the 300 extra pixels of window
    // width push the popover right, and it must still touch the anchor afterwards.
    EXPECT_GT(popover.profilePopover()->pos().x(), before.x());
    EXPECT_EQ(popover.profilePopover()->geometry().right() + 1, popover.anchorRect().left());
}

TEST_F(ProfilePopoverTest, ALongerTextGetsASmallerFontAndOneTooLargeAtFiveGetsFour)
{
    ProfilePopover& popover = popoverOfPage(QStringLiteral("All My Wendrils"), QStringLiteral("ada"));
    ProfileViewController& view = *popover.profileViewController();
    // A two-letter line and a long one must end up with different sizes, which shows that each
    // label is fitted to its own text and not to one common size.
    view.setLines({QStringLiteral("Al"), QStringLiteral("Alexandra Wilhelmina Catherine"), QString()});
    view.adjustFontSize();
    EXPECT_EQ(view.labelTextField()->font().family(), QStringLiteral("Heiti TC"));
    EXPECT_GT(view.labelTextField()->font().pointSize(), view.labelTextField2()->font().pointSize());
    EXPECT_EQ(ProfileViewController::calcFontSizeToFitRect(QStringLiteral("A very long line of text"),
                                                           QStringLiteral("Heiti TC"), QRectF(0, 0, 10, 10)),
              4);
}

TEST_F(ProfilePopoverTest, TheViewMenuItemIsEnabledOnlyWhenTheProductShowsTheSummary)
{
    ProfilePopover& popover = popoverOfPage(QStringLiteral("All My Wendrils"), QStringLiteral("ada"));
    QAction item;
    // The action has no text or connection, so its object name is all that validateMenuItem can
    // recognise it by.
    item.setObjectName(QStringLiteral("showProfileBadgeMenuItem"));
    EXPECT_TRUE(popover.validateMenuItem(&item));
    DataCentre::mutableProfile().showProfilePopoverOnOpen = false;
    EXPECT_FALSE(popover.validateMenuItem(&item));
    // The flag governs the menu item only: calling the command directly still shows the popover
    // while the flag is off.
    popover.showProfilePopOver();
    EXPECT_NE(popover.profilePopover(), nullptr);
}
