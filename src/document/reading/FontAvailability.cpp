#include "document/reading/FontAvailability.h"

#include "platform/FontLookalikes.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QMutex>
#include <QSet>

#include <algorithm>

namespace {

// Asking the font database for every text box of a page is slow, so the family list is kept until the
// application's fonts change.
struct FamilyCache {
    QMutex mutex;
    QSet<QString> families;
    bool valid = false;
    bool watching = false;
};

FamilyCache& cache()
{
    static FamilyCache instance;
    return instance;
}

} // namespace

namespace FontAvailability {

bool isInstalled(const QString& family)
{
    FamilyCache& c = cache();
    QMutexLocker lock(&c.mutex);
    if (!c.watching && qGuiApp) {
        c.watching = true;
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, [] {
            QMutexLocker relock(&cache().mutex);
            cache().valid = false;
        });
    }
    if (!c.valid) {
        const QStringList families = QFontDatabase::families();
        c.families = QSet<QString>(families.begin(), families.end());
        c.valid = true;
    }
    if (c.families.contains(family))
        return true;
    // A family of the products' own styles that comes with another system is shown in its look-alike.
    const QStringList lookalikes = FontLookalikes::lookalikesOf(family);
    return std::any_of(lookalikes.cbegin(), lookalikes.cend(),
                       [&c](const QString& lookalike) { return c.families.contains(lookalike); });
}

} // namespace FontAvailability
