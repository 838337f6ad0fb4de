#include "platform/JoinedPdfFile.h"

#include "platform/OutputFile.h"
#include "platform/PdfNumbers.h"

#include <QDir>
#include <QFile>

#include <qpdf/ClosedFileInputSource.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <vector>

struct JoinedPdfFile::Joining {
    explicit Joining(const QString& path)
        : output(path)
    {
        joined.emptyPDF();
        if (output.isValid())
            folder = output.companionPath(QStringLiteral("pages"));
    }

    OutputFile output;
    // The documents added, each in a file of its own, read again while the joined file is written.
    QString folder;
    std::vector<std::shared_ptr<QPDF>> documents;
    QPDF joined;
    int pages = 0;
    bool infoTaken = false;
};

JoinedPdfFile::JoinedPdfFile(const QString& path)
    : m_joining(std::make_unique<Joining>(path))
{
    if (!m_joining->folder.isEmpty() && !QDir().mkpath(m_joining->folder))
        m_joining->folder.clear();
}

JoinedPdfFile::~JoinedPdfFile() = default;

bool JoinedPdfFile::isValid() const
{
    return m_joining && !m_joining->folder.isEmpty();
}

int JoinedPdfFile::pageCount() const
{
    return m_joining ? m_joining->pages : 0;
}

bool JoinedPdfFile::addPages(const QByteArray& document)
{
    if (!isValid())
        return false;
    Joining& joining = *m_joining;
    const QString path =
        QDir(joining.folder).filePath(QString::number(joining.documents.size()) + QStringLiteral(".pdf"));
    QFile kept(path);
    if (!kept.open(QIODevice::WriteOnly) || kept.write(document) != document.size() || !kept.flush())
        return false;
    kept.close();
    try {
        auto source = std::make_shared<QPDF>();
        source->setSuppressWarnings(true);
        // Open while it is read now, and closed until the joined file is written: a file of many pages keeps
        // no descriptor open for each.
        const QByteArray name = QFile::encodeName(path);
        const auto input = std::make_shared<ClosedFileInputSource>(name.constData());
        input->stayOpen(true);
        source->processInputSource(input);
        QPDFPageDocumentHelper into(joining.joined);
        for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(*source).getAllPages()) {
            into.addPage(page, false);
            ++joining.pages;
        }
        // The file says what made it as the first document does.
        QPDFObjectHandle info = source->getTrailer().getKey("/Info");
        if (!joining.infoTaken && info.isIndirect()) {
            joining.joined.getTrailer().replaceKey("/Info", joining.joined.copyForeignObject(info));
            joining.infoTaken = true;
        }
        input->stayOpen(false);
        // The pages copied read their pictures from the source when the file is written.
        joining.documents.push_back(std::move(source));
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

bool JoinedPdfFile::finish()
{
    if (!isValid())
        return false;
    const std::unique_ptr<Joining> joining = std::move(m_joining);
    try {
        const QByteArray part = QFile::encodeName(joining->output.path());
        QPDFWriter writer(joining->joined, part.constData());
        // The pages' streams go into the file as their documents hold them, packed once, where they were
        // made.
        writer.setDecodeLevel(qpdf_dl_none);
        writer.setCompressStreams(false);
        writer.setMinimumPDFVersion(kPdfVersion);
        writer.write();
    } catch (const std::exception&) {
        return false;
    }
    return joining->output.commit();
}
