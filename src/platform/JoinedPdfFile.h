#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

// A PDF file joined from PDF documents made apart, each of a page or a few, added in the order of the file's
// pages: the documents may be made on other threads at once, while this one joins them in turn. Each is kept
// in a file of its own beside the target until the file is written, so the memory holds none of their
// pictures however many pages the file has. Nothing is left under the path until finish() succeeds, and a
// file that was there stays whole until then.
class JoinedPdfFile {
public:
    explicit JoinedPdfFile(const QString& path);
    ~JoinedPdfFile();
    JoinedPdfFile(const JoinedPdfFile&) = delete;
    JoinedPdfFile& operator=(const JoinedPdfFile&) = delete;

    // False when nothing can be written beside the target.
    bool isValid() const;
    int pageCount() const;
    // Every page of the PDF document, after the pages added before; false when it cannot be read or kept.
    bool addPages(const QByteArray& document);
    // Writes the pages added and puts the file in place of the target, whole; false when it could not be.
    bool finish();

private:
    struct Joining;
    std::unique_ptr<Joining> m_joining;
};
