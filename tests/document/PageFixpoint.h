#pragma once

#include "HtmlParsing.h"

#include "document/core/DocumentResult.h"
#include "document/facade/SKTDocument.h"
#include "document/format/PageText.h"
#include "model/SKTGraphic.h"
#include "platform/transfer/ZipArchive.h"
#include "support/ProcessStart.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// What a page document holds and what its objects say, for comparing a page saved twice.
namespace PageFixpoint {

using Entries = QMap<QString, QByteArray>;

// Every file of a page document by its path in the package.
inline Entries entriesOf(const QString& archive)
{
    QTemporaryDir unpacked;
    ZipArchive zip;
    if (!zip.openZip(archive) || zip.unzip(unpacked.path()) < 0)
        return {};
    Entries entries;
    QDirIterator it(unpacked.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            entries.insert(QDir(unpacked.path()).relativeFilePath(path), file.readAll());
    }
    return entries;
}

// Keys whose values are worked out again from others at every open, not stored: the picture's archived
// form (its pixels are compared instead) and the name of the page file an object was read from.
inline const QSet<QString> kDerivedKeys = {QStringLiteral("contents"), QStringLiteral("templateName")};

using Dictionaries = QList<GraphicPropertyDictionary>;

inline Dictionaries dictionariesOf(const SKTDocument& document)
{
    Dictionaries result;
    for (const std::shared_ptr<SKTGraphic>& graphic : document.graphics()) {
        GraphicPropertyDictionary properties = graphic->properties();
        for (const QString& key : kDerivedKeys)
            properties.remove(key);
        result << properties;
    }
    return result;
}

// The keys in which two dictionaries differ, with both values.
inline QString differences(const GraphicPropertyDictionary& a, const GraphicPropertyDictionary& b)
{
    QString text;
    QStringList keys = a.keys() + b.keys();
    keys.removeDuplicates();
    for (const QString& key : keys) {
        if (a.value(key) != b.value(key))
            text += QStringLiteral("  %1: %2 | %3\n")
                        .arg(key, a.value(key).toString().left(200), b.value(key).toString().left(200));
    }
    return text;
}

inline QString firstDifferingLine(const QByteArray& a, const QByteArray& b)
{
    const QList<QByteArray> left = a.split('\n');
    const QList<QByteArray> right = b.split('\n');
    for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
        if (left.value(i) != right.value(i)) {
            // From a little before the first byte that differs, since page lines are long.
            const QByteArray a = left.value(i);
            const QByteArray b = right.value(i);
            qsizetype at = 0;
            while (at < a.size() && at < b.size() && a.at(at) == b.at(at))
                ++at;
            const qsizetype from = std::max<qsizetype>(0, at - 100);
            return QStringLiteral("line %1, from byte %2:\n%3\n%4")
                .arg(i + 1)
                .arg(from)
                .arg(QString::fromUtf8(a.mid(from, 300)), QString::fromUtf8(b.mid(from, 300)));
        }
    }
    return {};
}

// The errors HTML Tidy finds in the page, one line each; empty when it finds none.
inline QStringList tidyErrors(const QString& page)
{
    QProcess tidy;
    startOffThisThread(tidy, QStringLiteral("tidy"),
                       {QStringLiteral("-e"), QStringLiteral("-q"), QStringLiteral("-utf8")});
    if (!tidy.waitForStarted(10000))
        return {QStringLiteral("tidy is not installed")};
    tidy.write(page.toUtf8());
    tidy.closeWriteChannel();
    tidy.waitForFinished(30000);
    QStringList errors;
    for (const QString& line : QString::fromUtf8(tidy.readAllStandardError()).split(u'\n')) {
        if (line.contains(QStringLiteral("Error:")))
            errors << line;
    }
    return errors;
}

// What a browser gets of the page file: a PHP page as PHP runs it for a first visit, which posts nothing,
// with any notice it gives shown; any other page as it is. Null when PHP does not finish.
inline QString served(const QString& path)
{
    if (QFileInfo(path).suffix() != u"php")
        return PageText::read(path);
    QProcess php;
    php.setWorkingDirectory(QFileInfo(path).path());
    startOffThisThread(
        php, QStringLiteral("php"),
        {QStringLiteral("-d"), QStringLiteral("display_errors=1"), QStringLiteral("-f"), path});
    if (!php.waitForFinished(30000))
        return {};
    return QString::fromUtf8(php.readAllStandardOutput());
}

// No "(null)" in the page file, and both libxml2 and HTML Tidy read what it serves without an error: PHP
// code is no HTML, and the browser never sees it.
inline void expectWellFormedPage(const QString& path)
{
    SCOPED_TRACE(path.toStdString());
    EXPECT_FALSE(PageText::read(path).contains(QStringLiteral("(null)")));
    const QString page = served(path);
    ASSERT_FALSE(page.isEmpty());
    for (const QStringList& errors : {htmlErrors(page.toUtf8()), tidyErrors(page)})
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// Every page file of the saved page document is well formed.
inline void expectWellFormedPages(const QString& archive)
{
    QTemporaryDir unpacked;
    ZipArchive zip;
    ASSERT_TRUE(zip.openZip(archive) && zip.unzip(unpacked.path()) >= 0) << archive.toStdString();
    QDirIterator it(unpacked.path(), {QStringLiteral("*.html"), QStringLiteral("*.php")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        expectWellFormedPage(it.next());
}

// Opens the page document in a window of its own, as the application does.
inline std::unique_ptr<SKTDocument> open(const QString& path)
{
    auto document = std::make_unique<SKTDocument>();
    document->setFileLocation(path);
    const DocumentResult opened = document->refreshDocument();
    EXPECT_TRUE(opened.ok()) << path.toStdString() << ' ' << opened.error.toStdString();
    document->makeWindowControllers();
    return document;
}

inline void save(SKTDocument& document, const QString& path)
{
    const DocumentResult saved = document.saveThisPage(path, 0);
    ASSERT_TRUE(saved.ok()) << path.toStdString() << ' ' << saved.error.toStdString();
}

// Opens the page document at `path`, saves it (A), opens A, saves it (B) and opens B, each save in a folder
// of its own under `folder` with the page's own file name: A and B hold the same files with the same bytes,
// every page file well formed, and every object reads the same from A and from B as from the page itself. A
// second window on the same page changes nothing of the first. `firstSaved`, when given, is shown the page
// as its first save left it, for what else is to be checked of a saved page.
inline void expectFixpoint(const QString& path, const QString& folder,
                           const std::function<void(const SKTDocument&)>& firstSaved = {})
{
    const QString name = QFileInfo(path).fileName();
    const QString savedA = QDir(folder).filePath(QStringLiteral("A/") + name);
    const QString savedB = QDir(folder).filePath(QStringLiteral("B/") + name);
    QDir().mkpath(QFileInfo(savedA).path());
    QDir().mkpath(QFileInfo(savedB).path());

    std::unique_ptr<SKTDocument> first = open(path);
    const Dictionaries firstRead = dictionariesOf(*first);
    save(*first, savedA);
    if (firstSaved)
        firstSaved(*first);
    std::unique_ptr<SKTDocument> second = open(savedA);
    const Dictionaries firstAfter = dictionariesOf(*first);
    ASSERT_EQ(firstAfter.size(), firstRead.size());
    for (qsizetype i = 0; i < firstRead.size(); ++i)
        EXPECT_EQ(firstAfter.at(i), firstRead.at(i))
            << "object " << i << " of the first window\n"
            << differences(firstRead.at(i), firstAfter.at(i)).toStdString();

    const Dictionaries secondRead = dictionariesOf(*second);
    save(*second, savedB);
    EXPECT_FALSE(first->graphics().isEmpty()) << "the page opens with its objects";
    ASSERT_EQ(secondRead.size(), firstRead.size());
    for (qsizetype i = 0; i < firstRead.size(); ++i)
        EXPECT_EQ(secondRead.at(i), firstRead.at(i))
            << "object " << i << '\n'
            << differences(firstRead.at(i), secondRead.at(i)).toStdString();

    const Entries a = entriesOf(savedA);
    const Entries b = entriesOf(savedB);
    EXPECT_EQ(a.keys(), b.keys()) << "nothing in the page folder is renamed";
    for (auto it = a.cbegin(); it != a.cend(); ++it) {
        if (b.contains(it.key())) {
            EXPECT_TRUE(b.value(it.key()) == it.value())
                << it.key().toStdString() << '\n'
                << firstDifferingLine(it.value(), b.value(it.key())).toStdString();
        }
    }
    expectWellFormedPages(savedA);
    std::unique_ptr<SKTDocument> third = open(savedB);
    EXPECT_EQ(dictionariesOf(*third), secondRead);
}

} // namespace PageFixpoint
