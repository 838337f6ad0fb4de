/*
 * Tests how a signature taken of a stored page tells later whether the file's content has changed.
 * The main test stores an archive, signs it, lets one case act on the file and then asks the
 * signature about the same path. The answer is optional: it is empty when the bytes are the same
 * or the file is gone, and otherwise holds a signature of the file as it is now. A second test
 * does the same with content that is no archive.
 */
#include "document/files/StoredPageSignature.h"
#include "support/HandMadeZip.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

// Whether a stored page document still holds the bytes a page was read from or written to, whatever else
// moved on the disk meanwhile.

namespace {

// Two versions of a page document, of one size.
const QByteArray kSigned =
    HandMadeZip::archive({HandMadeZip::stored("page.html", "<p>as this window wrote it</p>"),
                          HandMadeZip::stored("image1.png", "png")});
const QByteArray kOther =
    HandMadeZip::archive({HandMadeZip::stored("page.html", "<p>as another copy wrote it</p>"),
                          HandMadeZip::stored("image1.png", "png")});

// Writes over the file in place, so the path keeps naming the same file. The assertions are fatal
// only to this function: after a failure the caller still runs on.
void writeStoredPage(const QString& path, const QByteArray& bytes, const QDateTime& time = {})
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
    // The default time is invalid and skips this step.
    if (time.isValid()) {
        ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
    }
}

// Another file put in its place by a rename, as most programs store a document.
void replaceStoredPage(const QString& path, const QByteArray& bytes, const QDateTime& time)
{
    // The new file lies in the same folder, so the rename stays on one file system.
    const QString beside = path + QStringLiteral(".new");
    writeStoredPage(beside, bytes, time);
    // The C function is used because it replaces an existing file, while QFile::rename refuses
    // when the target exists.
    ASSERT_EQ(::rename(QFile::encodeName(beside).constData(), QFile::encodeName(path).constData()), 0);
}

// One thing that may happen to the file between signing and asking. The function gets the path and
// the modification time recorded in the signature, which it can reuse or shift; the flag says
// whether a change must be reported.
struct SignatureCase {
    const char* name;
    std::function<void(const QString& path, const QDateTime& signedTime)> meanwhile;
    bool changed;
};

class StoredPageSignatureTest : public ::testing::TestWithParam<SignatureCase> {};

} // namespace

TEST_P(StoredPageSignatureTest, ASaveAsksOnlyWhenTheStoredBytesAreNoLongerTheOnesSigned)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("page.velk"));
    writeStoredPage(path, kSigned, QDateTime::currentDateTime().addSecs(-60));
    const std::optional<StoredPageSignature> signature = StoredPageSignature::of(path);
    ASSERT_TRUE(signature);

    // Must come after the signing above, as the case alters the very file that was signed.
    GetParam().meanwhile(path, signature->modified());

    const std::optional<StoredPageSignature> changed = signature->changedIn(path);
    EXPECT_EQ(changed.has_value(), GetParam().changed);
    if (changed) {
        // The answer describes the present file, not the signed one: in the "Longer" case its size
        // is twice that of the other archive.
        EXPECT_EQ(changed->identity.size, QFileInfo(path).size());
    }
}

// The last argument names each test after its case, so the names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    WhatHappenedToTheDocument, StoredPageSignatureTest,
    ::testing::Values(
        SignatureCase{"Untouched", [](const QString&, const QDateTime&) {}, false},
        SignatureCase{"OnlyTouched",
                      [](const QString& path, const QDateTime& time) {
                          // Nothing is written, only the modification time moves by 30 seconds. A
                          // later time alone is no change.
                          QFile file(path);
                          ASSERT_TRUE(file.open(QIODevice::ReadWrite));
                          ASSERT_TRUE(file.setFileTime(time.addSecs(30), QFileDevice::FileModificationTime));
                      },
                      false},
        SignatureCase{"SameBytesPutBackByRename",
                      [](const QString& path, const QDateTime& time) {
                          // Here the path names another file with a later time, and still the
                          // equal bytes decide.
                          replaceStoredPage(path, kSigned, time.addSecs(30));
                      },
                      false},
        SignatureCase{"OtherBytesOfTheSameSize",
                      [](const QString& path, const QDateTime& time) {
                          writeStoredPage(path, kOther, time.addSecs(30));
                      },
                      true},
        SignatureCase{
            "OtherBytesOfTheSameSizeAndTimeByRename",
            [](const QString& path, const QDateTime& time) { replaceStoredPage(path, kOther, time); }, true},
        SignatureCase{"NoLongerAnArchive",
                      [](const QString& path, const QDateTime& time) {
                          // As long as the signed archive but with no ZIP structure in it, so the
                          // size can't give the change away.
                          writeStoredPage(path, QByteArray(kSigned.size(), 'x'), time.addSecs(30));
                      },
                      true},
        SignatureCase{"Longer",
                      [](const QString& path, const QDateTime&) { writeStoredPage(path, kOther + kOther); },
                      true},
        SignatureCase{"Gone", [](const QString& path, const QDateTime&) { ASSERT_TRUE(QFile::remove(path)); },
                      false}),
    [](const ::testing::TestParamInfo<SignatureCase>& info) { return info.param.name; });

// A file that is no ZIP archive is compared by all its bytes.
TEST(StoredPlainFileSignatureTest, AFileThatIsNoArchiveIsComparedWhole)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("page.velk"));
    writeStoredPage(path, "not an archive, version A", QDateTime::currentDateTime().addSecs(-60));
    const std::optional<StoredPageSignature> signature = StoredPageSignature::of(path);
    ASSERT_TRUE(signature);

    writeStoredPage(path, "not an archive, version A", signature->modified().addSecs(30));
    EXPECT_FALSE(signature->changedIn(path));
    // Both texts are 25 characters long and differ only in the last one. The signature is still
    // the one taken at the start, so both questions compare with version A.
    writeStoredPage(path, "not an archive, version B", signature->modified().addSecs(60));
    EXPECT_TRUE(signature->changedIn(path));
}
