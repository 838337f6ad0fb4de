#include "platform/FontLookalikes.h"


namespace {

struct Lookalike {
    const char* family;
    QStringList lookalikes;
};

// The packages in scripts/install-deps carry these: fonts-urw-base35 (Nimbus Sans, URW Gothic),
// fonts-croscore (Arimo), fonts-beteckna, fonts-cabin, fonts-dancingscript, fonts-kaushanscript; the others
// are web fonts of resources/fonts.
const QList<Lookalike>& table()
{
    static const QList<Lookalike> pairs = {
        {"Helvetica Neue", {"Nimbus Sans", "Arimo"}},
        {"Helvetica", {"Nimbus Sans", "Arimo"}},
        {"Arial", {"Arimo", "Nimbus Sans"}},
        {"Arial Black", {"Paytone One", "Arimo"}},
        {"Impact", {"Anton", "Oswald"}},
        // A Chinese family whose Latin letters are a plain sans serif.
        {"Heiti TC", {"Noto Sans", "Arimo"}},
        {"Futura", {"Beteckna", "URW Gothic"}},
        {"Gill Sans", {"Cabin"}},
        {"Noteworthy", {"Indie Flower"}},
        {"Phosphate", {"Titan One"}},
        {"Stencil", {"Passion One"}},
        {"Caflisch Script Pro", {"Dancing Script"}},
        {"Nanum Brush Script", {"Kaushan Script"}},
        {"PilGi", {"Shadows Into Light"}},
        {"Rosewood Std", {"Ewert"}},
        // Its letters are pictograms; a style that names it is drawn in legible letters here.
        {"Marlett", {"Nimbus Sans", "Arimo"}},
    };
    return pairs;
}

} // namespace

namespace FontLookalikes {

QStringList namedFamilies()
{
    QStringList families;
    for (const Lookalike& pair : table())
        families << QLatin1String(pair.family);
    return families;
}

QStringList lookalikesOf(const QString& family)
{
    for (const Lookalike& pair : table()) {
        if (family == QLatin1String(pair.family))
            return pair.lookalikes;
    }
    return {};
}

} // namespace FontLookalikes
