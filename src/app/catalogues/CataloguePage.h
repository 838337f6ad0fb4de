#pragma once

#include <QString>

// What every catalogue page shares: the head with the Bootstrap and jQuery files, the escaping of the
// user's names and paths, and the writing of a page file.
namespace CataloguePage {

// The head lines of a catalogue page with the title and the generator's own head content; no line break
// after the closing "</head>".
QString head(const QString& title, const QString& extraHead);
// A name, date or path shown as text or inside a quoted attribute.
QString escaped(const QString& text);
// A path used as a link or a source: every byte but the unreserved ones and "/" percent-encoded, so it
// stands unquoted and a blank is "%20".
QString linked(const QString& path);

} // namespace CataloguePage
