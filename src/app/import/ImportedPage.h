#pragma once

#include <QString>

#include <optional>

// Whether a downloaded page is one this product family published, and what it becomes when imported.
namespace ImportedPage {

struct Kind {
    QString documentType;    // the extension of the page document made from it
    QString sourceExtension; // the extension of its page source: "html" or "php"
};

// An "html" page must carry the HTML Velk generator tag and becomes a document of the product's type; a
// "php" page may carry that tag or the form-page product's and becomes a "quarnel" document. Extensions
// are compared exactly, tags as case-sensitive text anywhere in the page. None for any other page.
std::optional<Kind> kindOf(const QString& extension, const QString& pageText,
                           const QString& documentExtension);

// The encodings of the import window's segments, in order; a segment past them decodes as ASCII.
const char* encodingOfSegment(int segment);

} // namespace ImportedPage
