/*
 * Finds the script and style files that are placed beside a page, turning the fixed name a page
 * uses into a path on this machine. Two constant tables drive both the name lists and the lookups,
 * so a new file needs only a table entry. The folders are worked out anew at each lookup: a folder
 * set by the program wins, then a non-empty environment variable, then the default. The set
 * folders are process-wide state without a lock.
 */
#include "document/writing/PageLibraries.h"

#include "document/format/PageFileFormat.h"
#include "platform/Bundle.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kDefaultFolder = QStringLiteral("/usr/share/javascript");
const char* const kFolderVariable = "VELK_JAVASCRIPT_DIR";

struct Library {
    PageFile::Text localName;
    const char* packagedPath; // below the folder
};

// The order of the entries is the order localNames() returns.
constexpr Library kLibraries[] = {
    {PageFile::Head::localJquery, "jquery/jquery.min.js"},
    {PageFile::Head::localBootstrapScript, "bootstrap/js/bootstrap.min.js"},
    {PageFile::Head::localBootstrapStyleSheet, "bootstrap/css/bootstrap.min.css"},
};

// Where an export script comes from: below the Debian folder, below the npm folder, or the resources.
enum class Origin { Debian, Npm, Resource };

struct ExportScript {
    const char* name;
    Origin origin;
    const char* path; // below the origin's folder; unused for a resource
};

// The name beside the page need not match the source file's: jquery-1.7.2.min.js is looked for as
// jquery-1.7.2/jquery.js below npmFolder().
constexpr ExportScript kExportScripts[] = {
    {"jquery-1.7.2.min.js", Origin::Npm, "jquery-1.7.2/jquery.js"},
    {"jquery.mobile-1.4.2.min.js", Origin::Debian, "jquery-mobile/jquery.mobile.min.js"},
    {"jquery.mobile-1.4.2.min.css", Origin::Debian, "jquery-mobile/jquery.mobile.min.css"},
    {"popup-image-scaling.js", Origin::Resource, ""},
};

const QString kDefaultNpmFolder = QStringLiteral("/usr/local/share/javascript");
const char* const kNpmFolderVariable = "VELK_NPM_JAVASCRIPT_DIR";

// Returned by reference, so that setFolder() assigns the very string folder() reads.
QString& chosenFolder()
{
    static QString folder;
    return folder;
}

QString& chosenNpmFolder()
{
    static QString folder;
    return folder;
}

// A folder at the path does not count as a file and gives a null string too.
QString existingFile(const QString& path)
{
    return QFileInfo(path).isFile() ? path : QString();
}

} // namespace

namespace PageLibraries {

QString folder()
{
    if (!chosenFolder().isEmpty())
        return chosenFolder();
    // A variable that is set but empty counts as not set.
    const QString fromEnvironment = qEnvironmentVariable(kFolderVariable);
    return fromEnvironment.isEmpty() ? kDefaultFolder : fromEnvironment;
}

void setFolder(const QString& path)
{
    chosenFolder() = path;
}

QStringList localNames()
{
    QStringList names;
    for (const Library& library : kLibraries)
        names.append(QString(library.localName));
    return names;
}

QString sourceOf(const QString& localName)
{
    for (const Library& library : kLibraries) {
        if (localName != library.localName)
            continue;
        const QFileInfo name(localName);
        // Only the last dot splits the name: "bootstrap.min.js" is asked for as "bootstrap.min"
        // with the type "js".
        const QString resource = Bundle::main().pathForResource(name.completeBaseName(), name.suffix());
        if (!resource.isNull())
            return resource;
        const QString packaged = QDir(folder()).filePath(QString::fromLatin1(library.packagedPath));
        return QFileInfo(packaged).isFile() ? packaged : QString();
    }
    return {};
}

QStringList exportScriptNames()
{
    QStringList names;
    for (const ExportScript& script : kExportScripts)
        names.append(QString::fromLatin1(script.name));
    return names;
}

QString exportScriptSource(const QString& name)
{
    for (const ExportScript& script : kExportScripts) {
        if (name != QLatin1String(script.name))
            continue;
        const QString path = QString::fromLatin1(script.path);
        // Each origin returns at once, so a missing file ends the search with its null answer and
        // no other origin is tried.
        switch (script.origin) {
        case Origin::Debian:
            return existingFile(QDir(folder()).filePath(path));
        case Origin::Npm:
            return existingFile(QDir(npmFolder()).filePath(path));
        case Origin::Resource:
            return Bundle::main().pathForResource(name);
        }
    }
    // Reached only for a name that is not in the table.
    return {};
}

QString npmFolder()
{
    // Independent of folder(): setFolder() does not move the npm scripts, nor setNpmFolder() the
    // packaged ones.
    if (!chosenNpmFolder().isEmpty())
        return chosenNpmFolder();
    const QString fromEnvironment = qEnvironmentVariable(kNpmFolderVariable);
    return fromEnvironment.isEmpty() ? kDefaultNpmFolder : fromEnvironment;
}

void setNpmFolder(const QString& path)
{
    chosenNpmFolder() = path;
}

} // namespace PageLibraries
