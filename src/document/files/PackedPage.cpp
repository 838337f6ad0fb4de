/*
 * Reads a page document's zip package in place to find its page file, screenshot and text. The
 * steps depend on their order: the page file's name gives the stem, and the stem gives the names
 * of the .html page and the screenshots. Each call opens the archive anew.
 */
#include "document/files/PackedPage.h"

#include "document/format/PageText.h"
#include "platform/transfer/ZipArchive.h"

#include <QFileInfo>

#include <algorithm>

namespace {

const QString kRetinaScreenshot = QStringLiteral("@2x.png");
const QString kScreenshot = QStringLiteral(".png");

bool isRootFile(const QString& entry)
{
    return !entry.isEmpty() && !entry.contains(u'/');
}

} // namespace

std::optional<PackedPage> PackedPage::read(const QString& documentPath, const QStringList& pageFileExtensions)
{
    ZipArchive archive;
    if (!archive.openZip(documentPath))
        return std::nullopt;
    QStringList roots = archive.entryNames();
    roots.removeIf([](const QString& entry) { return !isRootFile(entry); });
    // Sorted so that the fallback below takes the first page file by name, not by place in the
    // archive.
    std::sort(roots.begin(), roots.end());

    PackedPage page;
    const QString baseName = QFileInfo(documentPath).completeBaseName();
    // The order of the extensions decides: with "html" before "php", a package holding both under
    // the document's name gives the .html one.
    for (const QString& extension : pageFileExtensions) {
        if (roots.contains(baseName + u'.' + extension)) {
            page.pageFileEntry = baseName + u'.' + extension;
            break;
        }
    }
    if (page.pageFileEntry.isEmpty()) {
        const auto first = std::find_if(roots.cbegin(), roots.cend(), [&](const QString& entry) {
            return pageFileExtensions.contains(QFileInfo(entry).suffix());
        });
        if (first != roots.cend())
            page.pageFileEntry = *first;
    }
    if (page.pageFileEntry.isEmpty())
        return page;

    const QString stem = QFileInfo(page.pageFileEntry).completeBaseName();
    // Also true when the page file chosen is itself the .html one.
    page.hasHtmlPage = roots.contains(stem + QStringLiteral(".html"));
    for (const QString& screenshot : {kRetinaScreenshot, kScreenshot}) {
        if (roots.contains(stem + screenshot)) {
            page.screenshotEntry = stem + screenshot;
            break;
        }
    }
    // A page file beyond the largest read is not read at all, rather than cut.
    const std::optional<QByteArray> bytes =
        archive.readEntry(page.pageFileEntry, PageText::kLargestPageFileBytes + 1);
    // One byte more than the limit was asked for, so a file of exactly the limit passes and a
    // longer one leaves the text null.
    if (bytes && bytes->size() <= PageText::kLargestPageFileBytes)
        page.text = PageText::decoded(*bytes);
    return page;
}

std::optional<QByteArray> PackedPage::readEntry(const QString& documentPath, const QString& entryName,
                                                qint64 mostBytes)
{
    ZipArchive archive;
    if (!archive.openZip(documentPath))
        return std::nullopt;
    return archive.readEntry(entryName, mostBytes);
}
