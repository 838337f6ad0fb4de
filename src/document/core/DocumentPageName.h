#pragma once

#include <QString>

// The name a single page takes from its page document: the document's name without extension, trimmed. Its
// saves and its opening name the page alike, so the page is exported, published and mailed under one name in
// every session.
QString documentPageName(const QString& documentPath);
