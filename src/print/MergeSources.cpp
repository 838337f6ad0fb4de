/*
 * Reads the page source once and tries the tags in list order, so the earliest listed wins,
 * wherever it stands on the page.
 */
#include "print/MergeSources.h"

#include "document/format/PageText.h"

namespace MergeSources {

QString unfilledTagIn(const QString& pageSourcePath, const QStringList& tags)
{
    if (tags.isEmpty())
        return {};
    const QString source = PageText::read(pageSourcePath);
    for (const QString& tag : tags) {
        if (!source.isEmpty() && source.contains(tag))
            return tag;
    }
    return {};
}

} // namespace MergeSources
