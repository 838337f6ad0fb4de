/*
 * Completes a typed address and derives from it, by text and QUrl work alone, the parts the import
 * needs. The two name functions cut the last path component at its last dot, so stem and extension
 * fit together.
 */
#include "app/import/ImportAddress.h"

#include <QUrl>

namespace ImportAddress {

namespace {

const QString kScheme = QStringLiteral("http://");
constexpr qsizetype kShortestCompleted = 5;

QString lastComponent(const QString& address)
{
    const QString path = QUrl(address).path();
    return path.mid(path.lastIndexOf(u'/') + 1);
}

} // namespace

QString completed(const QString& typed)
{
    if (typed.size() >= kShortestCompleted && !typed.startsWith(QStringLiteral("http")))
        return kScheme + typed;
    return typed;
}

QString pathExtension(const QString& address)
{
    const QString component = lastComponent(address);
    const qsizetype dot = component.lastIndexOf(u'.');
    // "a.tar.gz" gives "gz"; a name ending in a dot gives an empty extension, just like one
    // without a dot.
    return dot < 0 ? QString() : component.mid(dot + 1);
}

QString lastComponentStem(const QString& address)
{
    const QString component = lastComponent(address);
    const qsizetype dot = component.lastIndexOf(u'.');
    return dot < 0 ? component : component.left(dot);
}

QString imageFolderAddress(const QString& address)
{
    QUrl url(address);
    const QString extension = pathExtension(address);
    QString path = url.path();
    // The added 1 is the dot: "/a/about.html" loses 5 characters and becomes "/a/about".
    if (!extension.isEmpty())
        path.chop(extension.size() + 1);
    url.setPath(path);
    url.setQuery(QString());
    url.setFragment(QString());
    return url.toString(QUrl::FullyEncoded);
}

} // namespace ImportAddress
