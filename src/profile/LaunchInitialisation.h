#pragma once

#include <QString>

struct ProductProfile;

namespace DataCentre {

// The launch step: web fonts, product configuration, image defaults, default text styles and shapes,
// distribution channel, working folders, print scale and zoom steps, in that order.
void initializeData();

// Rebuilds the default text style previews from the four text-category lists, for the indices every list
// holds; a missing name is taken from the built-in text styles.
void buildDefaultTextStyles(ProductProfile& profile);

// "AdHoc" when this build carries the updater, else "AppStore".
QString distributionChannelOfBuild();

// The product's working folder, private to the user: "$XDG_RUNTIME_DIR/<bundle identifier>" when the
// runtime folder is named, else "<temporary directory>/<bundle identifier>-<user id>". Each running copy
// of the product works in a folder of its own inside it.
QString productWorkingFolder(const QString& bundleIdentifier);

} // namespace DataCentre
