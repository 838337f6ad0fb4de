#include "profile/services/WebFonts.h"

#include "platform/Bundle.h"
#include "platform/FontFolders.h"

#include <QDir>
#include <QFontDatabase>
#include <QHash>

namespace DataCentre {

namespace {

struct WebFontName {
    const char* displayName;
    const char* cssName; // as requested from the web-font service: blanks as "+", some with a weight
    // The kind of face a browser draws when the service cannot be reached: the family's letters are a plain
    // serif or sans serif, handwriting (cursive), a display face (fantasy) or of one width (monospace).
    const char* genericFamily;
};

// Kept as pairs in display-name order, so the two names can never be mismatched by sorting.
constexpr WebFontName kWebFonts[] = {
    {"Actor", "Actor", "sans-serif"},
    {"Alef", "Alef", "sans-serif"},
    {"Amatic SC", "Amatic+SC", "cursive"},
    {"Anton", "Anton", "sans-serif"},
    {"Arimo", "Arimo", "sans-serif"},
    {"Arvo", "Arvo", "serif"},
    {"Bangers", "Bangers", "fantasy"},
    {"Berkshire Swash", "Berkshire+Swash", "cursive"},
    {"Bitter", "Bitter", "serif"},
    {"Cabin", "Cabin", "sans-serif"},
    {"Candal", "Candal", "sans-serif"},
    {"Codystar", "Codystar", "fantasy"},
    {"Dancing Script", "Dancing+Script", "cursive"},
    {"Ewert", "Ewert", "fantasy"},
    {"Goudy Bookletter 1911", "Goudy+Bookletter+1911", "serif"},
    {"Great Vibes", "Great+Vibes", "cursive"},
    {"Indie Flower", "Indie+Flower", "cursive"},
    {"Josefin Sans", "Josefin+Sans", "sans-serif"},
    {"Josefin Slab", "Josefin+Slab", "serif"},
    {"Lato", "Lato:300", "sans-serif"},
    {"Lobster Two", "Lobster Two", "cursive"},
    {"Lora", "Lora", "serif"},
    {"Mate SC", "Mate+SC", "serif"},
    {"Monoton", "Monoton", "fantasy"},
    {"Montserrat", "Montserrat", "sans-serif"},
    {"Noto Sans", "Noto+Sans", "sans-serif"},
    {"Old Standard TT", "Old+Standard+TT", "serif"},
    {"Orbitron", "Orbitron", "sans-serif"},
    {"Oswald", "Oswald", "sans-serif"},
    {"Oxygen", "Oxygen", "sans-serif"},
    {"Pacifico", "Pacifico", "cursive"},
    {"Passion", "Passion+One", "fantasy"},
    {"Paytone One", "Paytone+One", "sans-serif"},
    {"Poiret One", "Poiret+One", "sans-serif"},
    {"PT Mono", "PT+Mono", "monospace"},
    {"PT Sans", "PT+Sans", "sans-serif"},
    {"Quicksand", "Quicksand", "sans-serif"},
    {"Qwigley", "Qwigley", "cursive"},
    {"Raleway", "Raleway:100", "sans-serif"},
    {"Roboto", "Roboto:300", "sans-serif"},
    {"Sail", "Sail", "cursive"},
    {"Shadows Into Light", "Shadows+Into+Light", "cursive"},
    {"Source Sans Pro", "Source+Sans+Pro:300", "sans-serif"},
    {"Titan One", "Titan+One", "fantasy"},
    {"Titillium Web", "Titillium+Web", "sans-serif"},
    {"Tulpen One", "Tulpen+One", "fantasy"},
    {"Ubuntu Mono", "Ubuntu+Mono", "monospace"},
    {"Vast Shadow", "Vast+Shadow", "fantasy"},
    {"Vollkorn", "Vollkorn", "serif"},
};

} // namespace

QList<std::shared_ptr<CustomFont>>& webFontList()
{
    static QList<std::shared_ptr<CustomFont>> list;
    return list;
}

int loadCustomFont()
{
    FontFolders::finishAdding();
    const QString folder = Bundle::main().pathForResource(QStringLiteral("fonts"));
    if (folder.isNull())
        return 0;
    if (FontFolders::wasAdded(folder))
        return int(FontFolders::familiesAddedFrom(folder).size());
    QSet<QString> families;
    const QDir dir(folder);
    for (const QString& file : dir.entryList({"*.ttf", "*.otf", "*.ttc"}, QDir::Files, QDir::Name)) {
        const int id = QFontDatabase::addApplicationFont(dir.filePath(file));
        if (id >= 0) {
            for (const QString& family : QFontDatabase::applicationFontFamilies(id))
                families.insert(family);
        }
    }
    return int(families.size());
}

void loadCustomFontBeforeLaunch()
{
    FontFolders::addBeforeLaunch(QDir(Bundle::defaultResourcesPath()).filePath(QStringLiteral("fonts")));
}

QList<CustomFont> webFonts()
{
    QList<CustomFont> fonts;
    fonts.reserve(std::size(kWebFonts));
    for (const WebFontName& name : kWebFonts) {
        CustomFont font;
        font.setFontName(QString::fromLatin1(name.displayName));
        font.setSourceCodeName(QString::fromLatin1(name.cssName));
        fonts.append(font);
    }
    return fonts;
}

QString webFontGenericFamily(const QString& family)
{
    // Asked for every text a page writes: the names are looked up, each of a web font's two names answering
    // for the first web font that has it.
    static const QHash<QString, QString> genericOf = [] {
        QHash<QString, QString> generic;
        for (const WebFontName& name : kWebFonts) {
            CustomFont font;
            font.setSourceCodeName(QString::fromLatin1(name.cssName));
            for (const QString& known : {QString::fromLatin1(name.displayName), font.loadedFamily()}) {
                if (!generic.contains(known))
                    generic.insert(known, QString::fromLatin1(name.genericFamily));
            }
        }
        return generic;
    }();
    return genericOf.value(family);
}

void prepCustomFont()
{
    QList<std::shared_ptr<CustomFont>> fonts;
    for (const CustomFont& font : webFonts())
        fonts.append(std::make_shared<CustomFont>(font));
    webFontList() = fonts;
}

} // namespace DataCentre
