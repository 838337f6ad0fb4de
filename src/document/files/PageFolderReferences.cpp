/*
 * Renames the page folder in a page file's URLs after the page has got another name.
 * followPageName takes the new name from the page file, reads the text, lets renamed rewrite it
 * and writes it back only if it differs.
 */
#include "document/files/PageFolderReferences.h"

#include "document/format/PageText.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace {

// As the page writes a folder name into a URL path.
QString urlForm(const QString& name)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(name, "/@"));
}

} // namespace

namespace PageFolderReferences {

QString renamed(const QString& text, const QString& pageFolder, const QString& oldName,
                const QString& newName)
{
    if (oldName.isEmpty() || newName.isEmpty() || oldName == newName)
        return text;
    const QString from = urlForm(oldName);
    const QString to = urlForm(newName);
    // The folder name where a URL begins (after a quote, "url(" or an unquoted attribute's "="), then a path
    // up to where a URL ends in a page.
    const QRegularExpression reference(QStringLiteral("(?<=[\"'(=])") + QRegularExpression::escape(from) +
                                       QStringLiteral("/([^\"'()\\s<>?#\\\\]+)"));
    const QDir folder(pageFolder);
    QString result;
    qsizetype copied = 0;
    bool changed = false;
    for (QRegularExpressionMatchIterator found = reference.globalMatch(text); found.hasNext();) {
        const QRegularExpressionMatch match = found.next();
        // The URL is percent-encoded but the folder holds plain names, so "my%20photo.PNG" is
        // looked up as "my photo.PNG".
        const QString file = QUrl::fromPercentEncoding(match.captured(1).toUtf8());
        if (file.contains(QStringLiteral("..")) || !QFileInfo(folder.filePath(file)).isFile())
            continue;
        result += QStringView(text).mid(copied, match.capturedStart() - copied);
        result += to;
        // Only the folder name is skipped; the slash and path follow with the next copied piece.
        // With "about" becoming "info", src="about/a.PNG" matches at 5: the first 5 characters are
        // copied, "info" is added and copying resumes at 10, giving src="info/a.PNG".
        copied = match.capturedStart() + from.size();
        changed = true;
    }
    if (!changed)
        return text;
    result += QStringView(text).mid(copied);
    return result;
}

bool followPageName(const QString& pageFilePath, const QString& oldName)
{
    const QFileInfo page(pageFilePath);
    const QString newName = page.completeBaseName();
    if (oldName.isEmpty() || oldName == newName)
        return true;
    const QString text = PageText::read(pageFilePath);
    if (text.isNull())
        return false;
    const QString followed = renamed(text, QDir(page.path()).filePath(newName), oldName, newName);
    // Unchanged text counts as success without touching the file.
    return followed == text || PageText::write(pageFilePath, followed);
}

} // namespace PageFolderReferences
