#include "platform/UserDefaults.h"

#include "platform/Bundle.h"
#include "platform/Format.h"

#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cerrno>
#include <unistd.h>

namespace {

QString settingsFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(folder.isEmpty() ? QDir::homePath() + QStringLiteral("/.config") : folder)
        .filePath(QStringLiteral("Velk"));
}

bool isTextLike(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// QSettings keeps plain numbers and flags as text; read them back the way they were meant.
bool textIsFlagWord(const QString& text, bool* flag)
{
    if (text == QLatin1String("true") || text == QLatin1String("false")) {
        *flag = text == QLatin1String("true");
        return true;
    }
    return false;
}

// Lists and maps are kept as one serialised value: the INI format would otherwise turn a one-entry list
// into a string and an empty list into nothing.
const QByteArray kContainerTag = QByteArrayLiteral("velk-container:");

QVariant encodeForStore(const QVariant& value)
{
    const int type = value.typeId();
    if (type != QMetaType::QVariantList && type != QMetaType::QStringList && type != QMetaType::QVariantMap)
        return value;
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_6_0);
    stream << value;
    return QVariant(kContainerTag + bytes);
}

QVariant decodeFromStore(const QVariant& value)
{
    if (value.typeId() != QMetaType::QByteArray || !value.toByteArray().startsWith(kContainerTag))
        return value;
    QDataStream stream(value.toByteArray().mid(kContainerTag.size()));
    stream.setVersion(QDataStream::Qt_6_0);
    QVariant decoded;
    stream >> decoded;
    return decoded;
}

// The file holds account passwords: only its owner may read it. A rewrite replaces the file by a new one
// that takes over the old one's permissions, so the file is made private before the first write, and again
// after each write made here in case someone else loosened it.
void restrictToOwner(const QString& path)
{
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Copies the file to a path nothing is at, whole or not at all: a copy of the product starting at the same
// time may take it over too, and must find either no file or the whole one.
void copyIfMissing(const QString& from, const QString& to)
{
    QFile source(from);
    if (QFileInfo::exists(to) || !source.open(QIODevice::ReadOnly))
        return;
    QDir().mkpath(QFileInfo(to).absolutePath());
    // Made for its owner alone, since the file holds account passwords.
    QTemporaryFile copy(to + QStringLiteral(".XXXXXX"));
    if (!copy.open() || copy.write(source.readAll()) != source.size() || !copy.flush())
        return;
    ::fsync(copy.handle());
    // A link never replaces a file already there, as a rename would.
    if (::link(QFile::encodeName(copy.fileName()).constData(), QFile::encodeName(to).constData()) != 0 &&
        errno != EEXIST)
        qWarning().noquote() << "The settings of" << from << "could not be taken over into" << to << ":"
                             << qt_error_string(errno);
}

void createPrivate(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile(path).open(QIODevice::WriteOnly);
    }
    restrictToOwner(path);
}

// Whether the store already holds the value as it would keep it. Numbers and flags come back from the
// file as text, so they are compared as text.
bool holds(const QSettings& settings, const QString& key, const QVariant& stored)
{
    if (!settings.contains(key))
        return false;
    const QVariant current = settings.value(key);
    if (current == stored)
        return true;
    const bool plain = isTextLike(stored) || stored.typeId() == QMetaType::Bool;
    return plain && current.typeId() == QMetaType::QString && current.toString() == stored.toString();
}

} // namespace

UserDefaults& UserDefaults::standard()
{
    static UserDefaults defaults;
    return defaults;
}

UserDefaults::UserDefaults()
{
    useProductStorage(Bundle::main().infoValue(QStringLiteral("CFBundleIdentifier")));
}
UserDefaults::~UserDefaults() = default;

void UserDefaults::setStorageFile(const QString& path)
{
    QMutexLocker lock(&m_mutex);
    if (m_settings)
        m_settings->sync();
    createPrivate(path);
    m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    m_registered.clear();
}

QString UserDefaults::productStorageFile(const QString& bundleIdentifier)
{
    // An identifier names one file in the folder, whatever it holds.
    QString name = bundleIdentifier.isEmpty() ? QStringLiteral("velk") : bundleIdentifier;
    name.replace(u'/', u'_');
    return QDir(settingsFolder()).filePath(name + QStringLiteral(".ini"));
}

QString UserDefaults::sharedStorageFile()
{
    return QDir(settingsFolder()).filePath(QStringLiteral("defaults.ini"));
}

void UserDefaults::useProductStorage(const QString& bundleIdentifier)
{
    const QString file = productStorageFile(bundleIdentifier);
    copyIfMissing(sharedStorageFile(), file);
    setStorageFile(file);
}

QString UserDefaults::storageFile() const
{
    QMutexLocker lock(&m_mutex);
    return m_settings->fileName();
}

QVariant UserDefaults::lookUp(const QString& key) const
{
    QMutexLocker lock(&m_mutex);
    QVariant value = decodeFromStore(m_settings->value(key));
    if (!value.isValid())
        value = m_registered.value(key);
    return value;
}

QVariant UserDefaults::objectForKey(const QString& key) const
{
    return lookUp(key);
}

QString UserDefaults::stringForKey(const QString& key) const
{
    const QVariant value = lookUp(key);
    return isTextLike(value) ? value.toString() : QString();
}

long long UserDefaults::integerForKey(const QString& key) const
{
    const QVariant value = lookUp(key);
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? 1 : 0;
    if (value.typeId() == QMetaType::QString) {
        bool flag = false;
        if (textIsFlagWord(value.toString(), &flag))
            return flag ? 1 : 0;
        return Format::longLongValue(value.toString());
    }
    return isTextLike(value) ? value.toLongLong() : 0;
}

double UserDefaults::doubleForKey(const QString& key) const
{
    const QVariant value = lookUp(key);
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? 1.0 : 0.0;
    if (value.typeId() == QMetaType::QString) {
        bool flag = false;
        if (textIsFlagWord(value.toString(), &flag))
            return flag ? 1.0 : 0.0;
        return Format::doubleValue(value.toString());
    }
    return isTextLike(value) ? value.toDouble() : 0.0;
}

bool UserDefaults::boolForKey(const QString& key) const
{
    const QVariant value = lookUp(key);
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    if (value.typeId() == QMetaType::QString)
        return Format::boolValue(value.toString());
    return isTextLike(value) && value.toDouble() != 0.0;
}

QVariantList UserDefaults::arrayForKey(const QString& key) const
{
    const QVariant value = lookUp(key);
    if (value.typeId() == QMetaType::QVariantList)
        return value.toList();
    if (value.typeId() == QMetaType::QStringList) {
        QVariantList list;
        for (const QString& entry : value.toStringList())
            list.append(entry);
        return list;
    }
    return {};
}

QStringList UserDefaults::stringArrayForKey(const QString& key) const
{
    const QVariant value = lookUp(key);
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList();
    QStringList strings;
    for (const QVariant& entry : arrayForKey(key)) {
        if (entry.typeId() != QMetaType::QString)
            return {};
        strings.append(entry.toString());
    }
    return strings;
}

QVariantMap UserDefaults::dictionaryForKey(const QString& key) const
{
    const QVariant value = lookUp(key);
    return value.typeId() == QMetaType::QVariantMap ? value.toMap() : QVariantMap();
}

void UserDefaults::setObject(const QVariant& value, const QString& key)
{
    if (!value.isValid()) {
        removeObject(key);
        return;
    }
    const QVariant stored = encodeForStore(value);
    QMutexLocker lock(&m_mutex);
    // An unchanged value is not written: each write costs a sync of the whole file to the disk.
    if (!holds(*m_settings, key, stored))
        m_settings->setValue(key, stored);
}

void UserDefaults::removeObject(const QString& key)
{
    QMutexLocker lock(&m_mutex);
    m_settings->remove(key);
}

void UserDefaults::registerDefaults(const QVariantMap& defaults)
{
    QMutexLocker lock(&m_mutex);
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it)
        m_registered.insert(it.key(), it.value());
}

void UserDefaults::synchronize()
{
    QMutexLocker lock(&m_mutex);
    m_settings->sync();
    // Never creates the file: a store whose folder has gone stays gone.
    if (QFileInfo::exists(m_settings->fileName()))
        restrictToOwner(m_settings->fileName());
}
