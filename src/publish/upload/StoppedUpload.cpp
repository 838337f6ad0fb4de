/*
 * Words the message for a stopped upload by comparing each page's range of item indexes with the
 * number of files sent. Every page falls into one of three groups, and each group is told in a
 * paragraph of its own.
 */
#include "publish/upload/StoppedUpload.h"

#include <QStringList>

namespace {

const QString kStopped = QStringLiteral("The upload was stopped after %1 of %2 files.");
const QString kWhole = QStringLiteral("On the server with all their files: %1");
const QString kInDoubt = QStringLiteral("Not known to be whole on the server: %1");
const QString kNotSent = QStringLiteral("Not sent: %1");
const QString kNone = QStringLiteral("none");

QString listed(const QStringList& names)
{
    return names.isEmpty() ? kNone : names.join(QStringLiteral(", "));
}

} // namespace

namespace StoppedUpload {

QString text(const QList<UploadItem>& items, const QList<PublishItems::PageSpan>& pages, qsizetype sent)
{
    QList<PublishItems::PageSpan> spans = pages;
    if (spans.isEmpty()) {
        for (qsizetype i = 0; i < items.size(); ++i)
            spans.append({items.at(i).remoteFileName, i, 1});
    }
    // The file in hand when the stop came may have reached the server or not: its page is in doubt.
    QStringList whole;
    QStringList inDoubt;
    QStringList notSent;
    for (const PublishItems::PageSpan& page : std::as_const(spans)) {
        // With 3 files sent, a page at 0 to 2 is whole, one starting at 3 is in doubt because its
        // first file was next, and one starting at 5 was not sent.
        if (page.first + page.count <= sent)
            whole << page.publishFileName;
        else if (page.first <= sent)
            inDoubt << page.publishFileName;
        else
            notSent << page.publishFileName;
    }
    // The total counts items outside any span too, such as a website's icon.
    QStringList paragraphs{kStopped.arg(sent).arg(items.size()), kWhole.arg(listed(whole))};
    if (!inDoubt.isEmpty())
        paragraphs << kInDoubt.arg(listed(inDoubt));
    paragraphs << kNotSent.arg(listed(notSent));
    return paragraphs.join(QStringLiteral("\n\n"));
}

} // namespace StoppedUpload
