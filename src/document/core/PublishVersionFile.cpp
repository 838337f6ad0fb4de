/*
 * Builds and recognises publish version names by one pattern, so both functions must change
 * together.
 */
#include "document/core/PublishVersionFile.h"

#include <QRegularExpression>

namespace {

const QString kMark = QStringLiteral(".publish.");

} // namespace

namespace PublishVersionFile {

QString fileName(const QString& pageName, const QString& extension)
{
    return u'.' + pageName + kMark + extension;
}

bool isPublishVersion(const QString& fileName)
{
    // ".index.publish.html" matches; "index.publish.html" lacks the leading dot, and
    // ".publish.html" has no page name.
    static const QRegularExpression kName(QStringLiteral("^\\..+\\.publish\\.[^.]+$"),
                                          QRegularExpression::DotMatchesEverythingOption);
    return kName.match(fileName).hasMatch();
}

} // namespace PublishVersionFile
