#include "platform/FontFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <fontconfig/fontconfig.h>

#include <utility>

namespace {

struct Folders {
    QStringList noted;
    QHash<QString, QStringList> added;
};

// Touched on the GUI thread only.
Folders& folders()
{
    static Folders state;
    return state;
}

// The families of the application fonts whose files lie in the folder.
QStringList applicationFamiliesIn(const QString& folder)
{
    QSet<QString> families;
    FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetApplication);
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        FcChar8* family = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch ||
            FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch)
            continue;
        if (QFileInfo(QString::fromUtf8(reinterpret_cast<const char*>(file))).absolutePath() == folder)
            families.insert(QString::fromUtf8(reinterpret_cast<const char*>(family)));
    }
    QStringList sorted(families.begin(), families.end());
    sorted.sort();
    return sorted;
}

} // namespace

namespace FontFolders {

void addBeforeLaunch(const QString& folder)
{
    Q_ASSERT(!QCoreApplication::instance());
    Folders& state = folders();
    const QString path = QDir(folder).absolutePath();
    if (!QFileInfo(path).isDir() || state.noted.contains(path) || state.added.contains(path))
        return;
    state.noted.append(path);
    // Loaded here, on this thread: fontconfig reads the environment while it loads, and the application
    // object's construction changes the environment, which no other thread may read meanwhile.
    FcInit();
}

void finishAdding()
{
    Folders& state = folders();
    for (const QString& path : std::exchange(state.noted, {})) {
        if (FcConfigAppFontAddDir(nullptr, reinterpret_cast<const FcChar8*>(path.toUtf8().constData())))
            state.added.insert(path, applicationFamiliesIn(path));
    }
}

bool wasAdded(const QString& folder)
{
    finishAdding();
    return folders().added.contains(QDir(folder).absolutePath());
}

QStringList familiesAddedFrom(const QString& folder)
{
    finishAdding();
    return folders().added.value(QDir(folder).absolutePath());
}

} // namespace FontFolders
