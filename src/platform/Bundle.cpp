/*
 * Finds the resources directory, reads the product's Info.json from it and looks up resource files
 * there. The first call of main() loads the file; from then on values come from m_info, which
 * setInfoValue() and applyOverrides() may change, while m_fileInfo keeps what the file said. A
 * value read before applyOverrides() is therefore still the file's own.
 */
#include "platform/Bundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
const QString kDisplayNameKey = QStringLiteral("CFBundleDisplayName");
const QString kIdentifierKey = QStringLiteral("CFBundleIdentifier");

// The display name given by "--product NAME", "--product=NAME" or VELK_PRODUCT; null when none is.
QString overridingName(const QStringList& arguments)
{
    const qsizetype flag = arguments.indexOf(QStringLiteral("--product"));
    // A "--product" that ends the arguments has no name after it and falls through to the other
    // forms. The two-word form wins over the joined one, wherever they stand, and both win over
    // the environment.
    if (flag >= 0 && flag + 1 < arguments.size())
        return arguments.at(flag + 1);
    for (const QString& argument : arguments) {
        // The prefix is ten characters long, so "--product=Demo" gives "Demo".
        if (argument.startsWith(QStringLiteral("--product=")))
            return argument.mid(10);
    }
    if (qEnvironmentVariableIsSet("VELK_PRODUCT"))
        return qEnvironmentVariable("VELK_PRODUCT");
    return {};
}
} // namespace

Bundle& Bundle::main()
{
    static Bundle bundle;
    return bundle;
}

Bundle::Bundle()
{
    load(defaultResourcesPath());
}

QString Bundle::defaultResourcesPath()
{
    const QString fromEnvironment = qEnvironmentVariable("VELK_RESOURCES");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    // The executable's directory can be asked only once the application object exists. Without
    // VELK_RESOURCES, a main() called earlier loads the source path and keeps it until load() is
    // called again.
    if (QCoreApplication::instance()) {
        const QString besideExecutable = QCoreApplication::applicationDirPath() + "/../share/velk";
        if (QFileInfo::exists(besideExecutable + "/Info.json"))
            return QDir::cleanPath(besideExecutable);
    }
    return QStringLiteral(VELK_SOURCE_RESOURCES);
}

void Bundle::load(const QString& resourcesPath)
{
    m_resourcesPath = resourcesPath;
    m_info.clear();
    QFile file(QDir(resourcesPath).filePath(QStringLiteral("Info.json")));
    // A file that is missing or holds no JSON object leaves the values empty, and infoValue() then
    // answers null strings.
    if (file.open(QIODevice::ReadOnly))
        m_info = QJsonDocument::fromJson(file.readAll()).object().toVariantMap();
    m_fileInfo = m_info;
}

QString Bundle::infoValue(const QString& key) const
{
    const auto it = m_info.constFind(key);
    return it == m_info.constEnd() ? QString() : it->toString();
}

void Bundle::setInfoValue(const QString& key, const QString& value)
{
    // A null value removes the key, whereas an empty one is stored.
    if (value.isNull())
        m_info.remove(key);
    else
        m_info.insert(key, value);
}

void Bundle::applyOverrides(const QStringList& arguments)
{
    const QString name = overridingName(arguments);
    if (name.isNull())
        return;
    setInfoValue(kDisplayNameKey, name);
    // Products share one program but not their settings or working files, which the identifier names.
    const bool fileProduct = name == m_fileInfo.value(kDisplayNameKey).toString();
    // Compared with m_fileInfo, not m_info, whose name has just been replaced: naming the file's
    // own product brings back the file's identifier, even after another override.
    setInfoValue(kIdentifierKey,
                 fileProduct ? m_fileInfo.value(kIdentifierKey).toString() : identifierOf(name));
}

// Keeps ASCII letters, lowered, and digits, and drops the rest: "My App 2" becomes
// "com.velk.myapp2", as does "MyApp2".
QString Bundle::identifierOf(const QString& displayName)
{
    QString identifier = QStringLiteral("com.velk.");
    for (const QChar c : displayName) {
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            identifier += c;
        else if (c >= u'A' && c <= u'Z')
            identifier += c.toLower();
    }
    return identifier;
}

QString Bundle::pathForResource(const QString& name, const QString& type, const QString& subdirectory) const
{
    const QString fileName = type.isEmpty() ? name : name + u'.' + type;
    if (fileName.isEmpty() || fileName.contains(QStringLiteral("..")))
        return {};
    // The subdirectory goes first, the resources directory after it: "page", "html" and "help" try
    // help/page.html, then page.html. The answer is null when neither exists.
    QStringList candidates;
    if (!subdirectory.isEmpty())
        candidates << QDir(m_resourcesPath).filePath(subdirectory + u'/' + fileName);
    candidates << QDir(m_resourcesPath).filePath(fileName);
    for (const QString& candidate : candidates) {
        if (QFileInfo::exists(candidate))
            return QDir::cleanPath(candidate);
    }
    return {};
}
