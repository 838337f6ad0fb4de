#pragma once

#include "document/core/StoredPageAnswer.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// One state of a stored page document: its size, its time and a checksum of its bytes. A save compares the
// document with the state its page was last read from or written to, so that it never writes over a page
// that another program, another running copy above all, stored since.
struct StoredPageSignature {
    qint64 size = 0;
    QDateTime modified;
    QByteArray checksum;

    // The signature of the file; none when there is no file to read.
    static std::optional<StoredPageSignature> of(const QString& path);
    // Whether the file holds the bytes signed here. Its time moving alone (a touch, a copy put back) is no
    // change of the page.
    bool sameDocumentAs(const StoredPageSignature& other) const;
    // The file's signature when it holds other bytes than the ones signed here; none when it holds the same
    // or is gone. A file of the signed size and time is taken as unchanged without being read, so a save
    // that finds its document as it left it reads it no further.
    std::optional<StoredPageSignature> changedIn(const QString& path) const;
};

// The stored document each working copy of a page was last unpacked from or packed into, by the working
// copy's page file, for this running copy: a page read from its working copy later (a website's pages are
// unpacked all at once) is compared with the document as it was when the working copy was made.
namespace StoredPageSignatures {

void remember(const QString& workingCopy, const std::optional<StoredPageSignature>& signature);
std::optional<StoredPageSignature> remembered(const QString& workingCopy);

} // namespace StoredPageSignatures
