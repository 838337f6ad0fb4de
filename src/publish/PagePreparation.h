#pragma once

#include <QString>

class SKTDocument;

// Writing the page into its working folder before it is previewed, exported or mailed.
namespace PagePreparation {

// Readies the page for being written: a page without a name takes the file's base name (createFileName),
// and its page folder is made beside the page file when missing (without parent folders).
void prepareForShowing(SKTDocument& document);

// Writes the page into the working folder: the published text with the flag, the images with it. Answers
// the page file now holding the page (the hidden publish file while the page is written for publishing,
// FTPUploadFlag 999); null when it could not be written, with the reason in `error`.
QString prepForPresentation(SKTDocument& document, bool flag, QString& error);

} // namespace PagePreparation
