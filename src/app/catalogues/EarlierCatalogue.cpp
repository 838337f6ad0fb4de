#include "app/catalogues/EarlierCatalogue.h"

#include "profile/services/CatalogueFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

namespace {

// "<noun><n>.html" for n = 1, 2, ... as long as the pages follow one another.
QStringList pageRun(const QDir& folder, const QString& noun)
{
    QStringList pages;
    for (int n = 1;; ++n) {
        const QString path = folder.filePath(CatalogueFiles::pageName(noun, n));
        if (!QFileInfo(path).isFile())
            return pages;
        pages << QFileInfo(path).absoluteFilePath();
    }
}

// "<noun><n>.<extension>" for n = 0, 1, ... whatever the extension, as long as the copies follow one another.
QStringList copyRun(const QDir& copies, const QString& noun)
{
    QHash<int, QStringList> byIndex;
    const QStringList names = copies.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const int index = CatalogueFiles::copyIndex(name, noun);
        if (index >= 0)
            byIndex[index] << QFileInfo(copies.filePath(name)).absoluteFilePath();
    }
    QStringList run;
    for (int index = 0; byIndex.contains(index); ++index)
        run << byIndex.value(index);
    return run;
}

// The hidden files a copy leaves beside "<noun><n>.<extension>" while it is written, ".<name>.<random>": one
// that is still there was cut short by a run that was killed.
QStringList unfinishedCopies(const QDir& copies, const QString& noun)
{
    const QRegularExpression unfinished(QStringLiteral("^\\.%1\\d+\\.[^.]+\\.[0-9a-z]+$")
                                            .arg(QRegularExpression::escape(noun)));
    QStringList found;
    for (const QString& name : copies.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (unfinished.match(name).hasMatch())
            found << QFileInfo(copies.filePath(name)).absoluteFilePath();
    }
    return found;
}

} // namespace

EarlierCatalogue::EarlierCatalogue(const QString& folder, const QString& pageNoun)
    : m_folder(folder)
    , m_pages(pageRun(QDir(folder), pageNoun))
    , m_copies(copyRun(QDir(CatalogueFiles::copiesFolder(folder, pageNoun)), pageNoun))
    , m_unfinished(unfinishedCopies(QDir(CatalogueFiles::copiesFolder(folder, pageNoun)), pageNoun))
{}

QStringList EarlierCatalogue::entriesBut(const QSet<QString>& written, const QSet<QString>& scanned) const
{
    const QDir folder(m_folder);
    QStringList entries;
    for (const QStringList* files : {&m_pages, &m_copies, &m_unfinished}) {
        for (const QString& path : *files) {
            if (!written.contains(path) && !scanned.contains(path))
                entries << folder.relativeFilePath(path);
        }
    }
    return entries;
}
