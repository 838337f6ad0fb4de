#pragma once

#include <QString>

class SKTDocument;

// Writing the page into its working folder before it is previewed, exported, published or mailed.
namespace PagePreparation {

// FTPUploadFlag while the page is written as for publishing.
constexpr int kPublishWrite = 999;

// Writes the page as it goes out (the published text with the flag) into the hidden publish file beside its
// working copy, and the images it names into its folder. The working copy itself, which the page document
// is packed from, is never written here: an output leaves the page's edited state and its document as they
// were. Answers the file written; null when it could not be written, with the reason in `error`.
QString prepForPresentation(SKTDocument& document, bool flag, QString& error);

} // namespace PagePreparation
