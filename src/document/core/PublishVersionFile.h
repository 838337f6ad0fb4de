#pragma once

#include <QString>

// The publish version of a page (the page as it goes to the web server) is written hidden beside its working
// copy, so the page's relative picture paths hold and no page list takes it for a page of its own. It is the
// program's working file, never one of the site's.
namespace PublishVersionFile {

// The file name of the publish version of the page of that name and page file extension.
QString fileName(const QString& pageName, const QString& extension);

// Whether a file of the name is a page's publish version.
bool isPublishVersion(const QString& fileName);

} // namespace PublishVersionFile
