// Opens arbitrary bytes as a page document, the way the application opens one: unpacking, finding the
// page file, reading it, decoding its pictures and making the graphics. It may open or fail with its
// alert; it may not write outside the page's own folder, run out of memory or stop. Built twice: for the
// page designers, whose packages unpack into the unpacking area and move into a page folder of their own,
// and (RESPONSIVE_PAGES) for the responsive designers, whose packages unpack straight into the stamp folder.
#include "FuzzProcess.h"

#include "document/facade/SKTDocument.h"
#include "model/SKTImage.h"

#include <QDirIterator>
#include <QFile>
#include <QSet>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

#ifdef RESPONSIVE_PAGES
constexpr bool kResponsive = true;
const QString kDocumentName = QStringLiteral("home.kyv");
#else
constexpr bool kResponsive = false;
const QString kDocumentName = QStringLiteral("home.velk");
#endif

// What may lie where after an open: beside the work folder nothing; in the work folder the document, the
// received pages and the unpacking area (empty again); in the received pages a stamp folder with its
// site settings and page folders; in a page folder the page file, its screenshots and the folder of its
// pictures, below which anything of the page may lie. A responsive page's folder is the stamp folder.
QStringList outsideWrites(const QString& pageFolder)
{
    QStringList outside;
    const QDir guard(FuzzProcess::guardFolder().path());
    for (const QString& entry :
         guard.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (entry != QLatin1String("work"))
            outside << guard.filePath(entry);
    }
    const QDir work(FuzzProcess::workFolder());
    const QString received = DataCentre::profile().receivedPagesFolderName;
    const QSet<QString> workEntries = {kDocumentName, received, QStringLiteral("tempFiles")};
    for (const QString& entry :
         work.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (!workEntries.contains(entry))
            outside << work.filePath(entry);
    }
    if (!QDir(work.filePath(QStringLiteral("tempFiles")))
             .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        outside << work.filePath(QStringLiteral("tempFiles"));
    QDirIterator stamps(work.filePath(received),
                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (stamps.hasNext()) {
        const QFileInfo stamp(stamps.next());
        if (!stamp.isDir() || stamp.isSymLink()) {
            outside << stamp.filePath();
            continue;
        }
        if (kResponsive) {
            if (stamp.filePath() != pageFolder)
                outside << stamp.filePath();
            continue;
        }
        QDirIterator pages(stamp.filePath(),
                           QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        while (pages.hasNext()) {
            const QFileInfo page(pages.next());
            if (page.fileName() == QLatin1String("site.velks") && page.isFile())
                continue;
            if (page.filePath() != pageFolder || !page.isDir() || page.isSymLink())
                outside << page.filePath();
        }
    }
    if (!pageFolder.isEmpty() && !kResponsive) {
        const QString name = QFileInfo(pageFolder).fileName();
        const QSet<QString> pageEntries = {name, name + QStringLiteral(".html"),
                                           name + QStringLiteral(".png"), name + QStringLiteral("@2x.png")};
        for (const QFileInfo& entry :
             QDir(pageFolder)
                 .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            // The screenshots keep the saved page's name, which may differ from the folder's in case.
            const bool screenshot =
                entry.isFile() &&
                (entry.fileName().compare(name + QStringLiteral(".png"), Qt::CaseInsensitive) == 0 ||
                 entry.fileName().compare(name + QStringLiteral("@2x.png"), Qt::CaseInsensitive) == 0);
            if (!pageEntries.contains(entry.fileName()) && !screenshot)
                outside << entry.filePath();
        }
    }
    return outside;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzProcess::start();
    if (kResponsive) {
        ProductProfile& profile = DataCentre::mutableProfile();
        profile.productDisplayName = QStringLiteral("Brevold Responsive Website Designer");
        profile.documentExtension = QStringLiteral("kyv");
        profile.responsiveDesign = true;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QDir work(FuzzProcess::workFolder());
    const QString location = work.filePath(kDocumentName);
    QFile file(location);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    QString pageFolder;
    {
        SKTDocument document;
        document.setFileLocation(location);
        document.refreshDocument();
        pageFolder = document.tempSavePathLocal();
        // The pictures are decoded within the input that named them.
        for (const auto& image : document.images()) {
            if (const auto picture = std::dynamic_pointer_cast<SKTImage>(image))
                picture->_contents();
        }
    }
    FuzzProcess::finishInput();
    const QString received = work.filePath(DataCentre::profile().receivedPagesFolderName);
    if (!pageFolder.isEmpty() && !QDir::cleanPath(pageFolder).startsWith(received + u'/'))
        pageFolder.clear();
    const QStringList outside = outsideWrites(QDir::cleanPath(pageFolder));
    if (!outside.isEmpty()) {
        std::fprintf(stderr, "Opening wrote outside the page's folder:\n%s\n",
                     qPrintable(outside.join(u'\n')));
        std::abort();
    }
    // The page's folder goes, so the next open takes the same name and folder again; the stamp folder
    // (but for a responsive page, whose folder it is) and the unpacking area stay for it.
    if (!pageFolder.isEmpty())
        QDir(pageFolder).removeRecursively();
    return 0;
}
