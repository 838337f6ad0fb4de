#include "platform/FontLookalikes.h"

namespace {

struct Lookalike {
    const char* family;
    QStringList lookalikes;
    // The kind of face a browser falls back on when it has neither the family nor a look-alike.
    const char* generic;
};

// The packages in scripts/install-deps carry these: fonts-urw-base35 (Nimbus Sans, URW Gothic),
// fonts-croscore (Arimo), fonts-beteckna, fonts-cabin, fonts-dancingscript, fonts-kaushanscript; the others
// are web fonts of resources/fonts. A look-alike comes first only where this machine's text layout and a
// browser read the same line height from its file: the Type 1 and OpenType faces of Nimbus Sans give the
// layout lines 1.37 of its size apart and a browser 1.2, where Arimo's (as wide as Helvetica's) agree.
const QList<Lookalike>& table()
{
    static const QList<Lookalike> pairs = {
        {"Helvetica Neue", {"Arimo", "Nimbus Sans"}, "sans-serif"},
        {"Helvetica", {"Arimo", "Nimbus Sans"}, "sans-serif"},
        {"Arial", {"Arimo", "Nimbus Sans"}, "sans-serif"},
        {"Arial Black", {"Paytone One", "Arimo"}, "sans-serif"},
        {"Impact", {"Anton", "Oswald"}, "sans-serif"},
        // A Chinese family whose Latin letters are a plain sans serif.
        {"Heiti TC", {"Noto Sans", "Arimo"}, "sans-serif"},
        {"Futura", {"Beteckna", "URW Gothic"}, "sans-serif"},
        {"Gill Sans", {"Cabin"}, "sans-serif"},
        {"Noteworthy", {"Indie Flower"}, "cursive"},
        {"Phosphate", {"Titan One"}, "fantasy"},
        {"Stencil", {"Passion One"}, "fantasy"},
        {"Caflisch Script Pro", {"Dancing Script"}, "cursive"},
        {"Nanum Brush Script", {"Kaushan Script"}, "cursive"},
        {"PilGi", {"Shadows Into Light"}, "cursive"},
        {"Rosewood Std", {"Ewert"}, "fantasy"},
        // Its letters are pictograms; a style that names it is drawn in legible letters here.
        {"Marlett", {"Arimo", "Nimbus Sans"}, "sans-serif"},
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

QString genericOf(const QString& family)
{
    for (const Lookalike& pair : table()) {
        if (family == QLatin1String(pair.family))
            return QLatin1String(pair.generic);
    }
    return {};
}

} // namespace FontLookalikes
