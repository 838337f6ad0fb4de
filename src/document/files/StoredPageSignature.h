#pragma once

#include "document/core/StoredPageAnswer.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// Where a stored page document lies on the disk and when it was last written, as the file system tells it.
struct StoredFileIdentity {
    qint64 size = 0;
    qint64 modifiedNanoseconds = 0;
    quint64 inode = 0;
    quint64 device = 0;

    static std::optional<StoredFileIdentity> of(const QString& path);
    bool operator==(const StoredFileIdentity&) const = default;
};

// One state of a stored page document: its size, its time and a checksum of its bytes. A save compares the
// document with the state its page was last read from or written to, so that it never writes over a page
// that another program, another running copy above all, stored since.
//
// A page document is a ZIP archive, whose central directory lists every entry with its name, sizes, time
// and CRC-32: the checksum is taken of that directory and the archive's end record, a few kilobytes at the
// end of the file, so that opening and saving a large page never wait for a read of the whole document.
// Only a file that is no such archive is read whole.
struct StoredPageSignature {
    StoredFileIdentity identity;
    QByteArray checksum;

    // When the file was last written, to the millisecond.
    QDateTime modified() const;

    // The signature of the file; none when there is no file to read.
    static std::optional<StoredPageSignature> of(const QString& path);
    // Whether the file holds the bytes signed here. Its time moving alone (a touch, a copy put back) is no
    // change of the page.
    bool sameDocumentAs(const StoredPageSignature& other) const;
    // The file's signature when it holds other bytes than the ones signed here; none when it holds the same
    // or is gone. A file of the signed size, time and place is taken as unchanged without being read, so a
    // save that finds its document as it left it reads it no further.
    std::optional<StoredPageSignature> changedIn(const QString& path) const;
};

// The stored document a page last read or wrote, and where it lay then. Its signature is none where the user
// chose to store the page under a name no document held any more (another program renamed or removed it).
// The page keeps it whatever becomes of the website's working folder, so that its every save compares the
// stored document with the one this page knows, however the document's name came and went since.
struct StoredPageRecord {
    QString location; // absolute
    std::optional<StoredPageSignature> signature;
};

// The stored document each working copy of a page was last unpacked from or packed into, by the working
// copy's page file, for this running copy: a page read from its working copy later (a website's pages are
// unpacked all at once) is compared with the document as it was when the working copy was made.
namespace StoredPageSignatures {

void remember(const QString& workingCopy, const std::optional<StoredPageSignature>& signature);
std::optional<StoredPageSignature> remembered(const QString& workingCopy);
// The working copies in `folder` are gone, but for `keptPageFile` (a path): what they were made from goes
// with them.
void forgetIn(const QString& folder, const QString& keptPageFile = {});

} // namespace StoredPageSignatures
