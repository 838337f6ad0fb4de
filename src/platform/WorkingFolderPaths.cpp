#include "platform/WorkingFolderPaths.h"

#include "platform/RunningCopies.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace WorkingFolderPaths {

QString hidden(const QString& text)
{
    const QString folder = RunningCopies::claimedProductFolder();
    if (folder.isEmpty() || !text.contains(folder))
        return text;
    // A path runs to the end of its line, a quote, or the ": " that brings the reason.
    const QRegularExpression path(
        QRegularExpression::escape(folder) +
        QStringLiteral("(?![^/\\s\"\\x{201C}\\x{201D}:])(?:/(?:[^\\n\"\\x{201C}\\x{201D}:]|:(?! ))*)?"));
    QString shown;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : path.globalMatch(text)) {
        shown += text.mid(from, match.capturedStart() - from);
        shown += QFileInfo(match.captured()).fileName();
        from = match.capturedEnd();
    }
    return shown + text.mid(from);
}

} // namespace WorkingFolderPaths
