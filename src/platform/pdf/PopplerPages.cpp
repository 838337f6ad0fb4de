// The PDF module: PdfPages over poppler.
#include "platform/PdfPages.h"

#include <poppler-qt6.h>

#include <memory>

namespace {

// A PDF point is 1/72 inch, so at this resolution one pixel is one point and renderPage() matches
// pageSize().
constexpr double kPointsPerInch = 72.0;

// Owns the document and fetches a page anew for each call. When poppler gives no page, the answer
// is a null image or an invalid size.
class PopplerPages final : public PdfPages {
public:
    explicit PopplerPages(std::unique_ptr<Poppler::Document> document)
        : m_document(std::move(document))
    {}

    int pageCount() const override { return m_document->numPages(); }

    QImage renderPage(int page) const override { return renderPageAt(page, kPointsPerInch); }

    QSizeF pageSize(int page) const override
    {
        const std::unique_ptr<Poppler::Page> found = m_document->page(page);
        return found ? found->pageSizeF() : QSizeF();
    }

    QImage renderPageAt(int page, double dotsPerInch) const override
    {
        const std::unique_ptr<Poppler::Page> drawn = m_document->page(page);
        return drawn ? drawn->renderToImage(dotsPerInch, dotsPerInch) : QImage();
    }

private:
    std::unique_ptr<Poppler::Document> m_document;
};

} // namespace

// Exported without C++ name mangling, so it can be found by its plain name. Answers null for data
// poppler cannot load or a document still locked by a password; otherwise the caller owns the
// result.
extern "C" Q_DECL_EXPORT PdfPages* velkOpenPdfPages(const QByteArray& data)
{
    std::unique_ptr<Poppler::Document> document = Poppler::Document::loadFromData(data);
    if (!document || document->isLocked())
        return nullptr;
    document->setRenderHint(Poppler::Document::Antialiasing);
    document->setRenderHint(Poppler::Document::TextAntialiasing);
    document->setPaperColor(Qt::white);
    return new PopplerPages(std::move(document));
}

// Stops the build if the signature and the type callers use drift apart.
static_assert(std::is_same_v<decltype(&velkOpenPdfPages), PdfPagesOpener>);
