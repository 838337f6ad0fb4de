#pragma once

#include <QString>

class PageSettings;

// The block of PHP comment lines in which a form page keeps its form settings, so that they open again as
// they were typed. Every text value is percent-encoded as UTF-8, all but ASCII letters, digits, ".", "_",
// "~" and "@": no value can end the PHP block ("?>"), the line, a marker ("=="), an HTML comment ("--") or
// the script the page also holds ("<"), and every character comes back. A line names the encoding, so the
// settings of pages written before it are read as they were written.
namespace FormSettingsBlock {

// "<?php" and the settings' lines, then "?>".
QString written(const PageSettings& settings);

// Reads the settings from a page's head text written with the encoding line; false, changing nothing,
// for a page written without it.
bool read(PageSettings& settings, const QString& text);

QString encodedValue(const QString& value);
// A value the encoding could not have written (a stray "%") is taken as it stands.
QString decodedValue(const QString& value);

} // namespace FormSettingsBlock
