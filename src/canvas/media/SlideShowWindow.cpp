#include "canvas/media/SlideShowWindow.h"

#include "canvas/commands/PropertyUndo.h"
#include "document/facade/SKTDocument.h"
#include "model/SKTSlideshow.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The editor changes its slides in place (a link, a frame); it works on copies, so that a change reaches the
// page only through the step that records it, and the page keeps the slides of each step apart.
TransformViewList copiesOf(const TransformViewList& slides)
{
    TransformViewList copies;
    for (const std::shared_ptr<TransformView>& slide : slides)
        copies << (slide ? std::make_shared<TransformView>(*slide) : nullptr);
    return copies;
}

} // namespace

SlideShowWindow::SlideShowWindow(SKTDocument& document, std::shared_ptr<SKTSlideshow> slideshow, QWidget* parent)
    : QDialog(parent)
    , m_document(&document)
    , m_slideshow(std::move(slideshow))
    , m_slideShow(new SlideShow(m_slideshow->bounds().size(), *this, this))
{
    setObjectName(QStringLiteral("SlideShowWindow"));
    setWindowTitle(tr("Edit Slideshow"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_slideShow, 0, Qt::AlignCenter);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(tr("Done"));
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("doneButton"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);
    m_slideShow->setImageArray(copiesOf(m_slideshow->imageArray()));
    // Slides an undo or redo gives back show in the editor.
    connect(m_slideshow.get(), &SKTGraphic::valueChanged, this, [this](const QString& key) {
        if (key == QLatin1String("imageArray") && !m_handingOver)
            m_slideShow->setImageArray(copiesOf(m_slideshow->imageArray()));
    });
}

void SlideShowWindow::recordEdit(const std::function<void()>& edit)
{
    if (!m_document) {
        edit();
        return;
    }
    PropertyUndo::recordEdit(*m_document, {m_slideshow}, "Edit Slideshow", edit);
}

QString SlideShowWindow::getNextImageName(const TransformViewList& slides) const
{
    return m_document ? m_document->getNextImageName(slides) : QStringLiteral("image0");
}

QString SlideShowWindow::getCurrentDocPath() const
{
    return m_document ? m_document->grabCurrentDocPath() : QString();
}

int SlideShowWindow::slideShowAutomaticFlag() const
{
    return m_slideshow->slideShowAutomaticFlag();
}

void SlideShowWindow::setSlideShowAutomaticFlag(int flag)
{
    recordEdit([&] { m_slideshow->setSlideShowAutomaticFlag(flag); });
}

void SlideShowWindow::slidesChanged(const TransformViewList& slides, int slideNumber)
{
    const QScopedValueRollback handingOver(m_handingOver, true);
    recordEdit([&] {
        m_slideshow->setImageArray(copiesOf(slides));
        m_slideshow->setCurrentImageIndex(std::clamp(slideNumber, 0, std::max(0, int(slides.size()) - 1)));
        // The canvas redraws the slideshow with its new slides.
        m_slideshow->setBounds(m_slideshow->bounds());
    });
    if (m_document)
        m_document->setDocumentEdited(true);
}
