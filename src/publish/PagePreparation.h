#pragma once

#include <QString>

class SKTDocument;

// Writing the page into its working folder before it is previewed, exported or mailed.
namespace PagePreparation {

// FTPUploadFlag while the page is written as for publishing.
constexpr int kPublishWrite = 999;

// Writes the page into the working folder: the published text with the flag, the images with it. Answers
// the page file now holding the page (the hidden publish file while the page is written for publishing,
// FTPUploadFlag 999); null when it could not be written, with the reason in `error`.
QString prepForPresentation(SKTDocument& document, bool flag, QString& error);

} // namespace PagePreparation
