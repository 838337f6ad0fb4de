#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// The charset a page names in its head, and the bytes of a page in it. Every page file the program writes
// is in the charset it declares, so a browser, a web server and PHP read it as the page says; a form page
// runs in PHP, which reads no UTF-16, so it never declares UTF-16.
namespace PageCharset {

enum class Charset { Utf8, Utf16, Windows1251 };

// The charset of a page's encoding setting ("UTF-8", "UTF-16" or "Win-1251", in any case; anything else is
// UTF-8). A form page takes UTF-8 where the setting says UTF-16.
Charset ofEncodingType(const QString& encodingType, bool formPage);

// The name the page's head declares, one browsers know: "UTF-8", "UTF-16" or "windows-1251".
QString declaredName(Charset charset);

// The encoding setting a declared name stands for: "Win-1251" for either spelling of code page 1251,
// "UTF-8" and "UTF-16" for theirs; any other name as it is.
QString encodingTypeOfDeclared(const QString& name);

// The charset a page text declares in its head (the content-type meta or the short charset meta, the first
// of them); none when it declares none this program knows.
std::optional<Charset> declaredIn(QStringView text);
// The same for the bytes of a file whose head is ASCII, whatever charset the rest is in.
std::optional<Charset> declaredIn(QByteArrayView bytes);

// The text's bytes in the charset (UTF-8 without a byte-order mark, UTF-16 with one); none when the charset
// lacks one of its characters.
std::optional<QByteArray> encoded(const QString& text, Charset charset);

} // namespace PageCharset
