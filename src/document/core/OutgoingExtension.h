#pragma once

#include <QString>

class PageSettings;

// The extension a page file leaves the program under (export, publish): "php" for a form page, which runs in
// PHP whatever publish extension it was given, so its settings never reach a visitor; for any other page its
// publish extension, or its page file's when it names none.
QString outgoingExtension(const PageSettings& settings);
