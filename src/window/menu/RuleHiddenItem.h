#pragma once

#include <QAction>
#include <QVariant>

// An item a menu rule hides for a while. The menus are shared by every window, so an item hidden for one
// window, or for one moment of a window (its page list while it is read again), shows again as soon as the
// rule allows; only an item the rule hid itself does, so that one the product does not offer stays hidden.
namespace RuleHiddenItem {

inline constexpr const char* kMark = "velkHiddenByValidation";

inline void showOnlyWhen(QAction& item, bool shown)
{
    if (!shown && item.isVisible()) {
        item.setVisible(false);
        item.setProperty(kMark, true);
    } else if (shown && item.property(kMark).toBool()) {
        item.setVisible(true);
        item.setProperty(kMark, QVariant());
    }
}

inline bool hiddenByRule(const QAction& item)
{
    return item.property(kMark).toBool();
}

} // namespace RuleHiddenItem
