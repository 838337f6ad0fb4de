#pragma once

#include <QString>
#include <QStringList>

// The designs a mail merge makes its personalised copies from. Filling a copy leaves none of the product's
// personalisation tags in it (a tag without a value goes), so a page that still shows one is such a design,
// not a copy for a contact.
namespace MergeSources {

// The first tag of the list that the page source file shows; a null string when it shows none or cannot be
// read.
QString unfilledTagIn(const QString& pageSourcePath, const QStringList& tags);

} // namespace MergeSources
