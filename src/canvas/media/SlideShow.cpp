/*
 * Edits a row of slides inside a frame of fixed size: the strip paints them side by side, and a
 * hidden scroll bar moves the strip by one frame width per slide. The slide list and the number of
 * the slide on show are the shared state; commands change these first, then call reAlignImageSize
 * for the geometry and moveSlide for the scroll position, label and arrows. Changes to the slides
 * end with one report to the host, which also supplies image names, the page folder and the
 * automatic flag. New slides keep their picture in memory and, once a folder exists, also get a
 * file there.
 */
#include "canvas/media/SlideShow.h"

#include "canvas/media/HyperLinkWindowController.h"
#include "canvas/popovers/VelkNSTextField.h"
#include "platform/FilePanel.h"
#include "platform/Format.h"
#include "platform/UserDefaults.h"
#include "profile/services/ImageDrawing.h"
#include "profile/services/ImageEncoding.h"
#include "profile/services/ImageGeometry.h"

#include <QContextMenuEvent>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <functional>

namespace {

const QStringList kImageTypes{"jpg", "JPG", "png", "PNG", "jpeg", "JPEG"};
const QString kMaxImageSizeKey = QStringLiteral("SorrelMaxImageSize");
const QString kRetinaFlagKey = QStringLiteral("SorrelRetinaFlag");

// The document view of the scroll view: the slides' pictures, each at its frame.
class SlideStrip : public QWidget {
public:
    // The strip holds a function instead of a list, so each paint asks for the editor's present
    // slides and no second copy has to be kept in step.
    explicit SlideStrip(std::function<TransformViewList()> slides)
        : m_slides(std::move(slides))
    {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (const std::shared_ptr<TransformView>& slide : m_slides()) {
            // An empty entry or a slide without a picture leaves its place on the strip blank.
            if (slide && !slide->image().isNull())
                painter.drawImage(slide->frame(), slide->image());
        }
    }

private:
    std::function<TransformViewList()> m_slides;
};

QPushButton* arrowButton(const QString& title, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(title, parent);
    button->setObjectName(QLatin1String(name));
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    QFont font(QStringLiteral("Helvetica Neue"));
    font.setPixelSize(40);
    button->setFont(font);
    button->setStyleSheet(QStringLiteral("QPushButton { color: white; background-color: rgba(0, 0, 0, 60%); "
                                         "border: none; padding: 0px; }"));
    return button;
}

} // namespace

// The label and the arrows are children of the scroll area itself, not of the strip, so they stay
// in place while the slides move beneath them. The strip's function captures this, which holds
// because the strip is owned by the editor and does not outlive it.
SlideShow::SlideShow(const QSizeF& size, SlideShowHost& host, QWidget* parent)
    : QScrollArea(parent)
    , m_host(host)
    , m_size(size)
    , m_strip(new SlideStrip([this] { return m_imageArray; }))
    , m_textView(new QLabel(this))
    , m_nextButton(arrowButton(QStringLiteral(">"), "nextButton", this))
    , m_previousButton(arrowButton(QStringLiteral("<"), "previousButton", this))
{
    setObjectName(QStringLiteral("slideShow"));
    setFrameShape(QFrame::NoFrame);
    // The fixed size ties the visible width to m_size, the step by which slides are placed and
    // scrolled.
    setFixedSize(size.toSize());
    // Only the arrows scroll.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_strip->setObjectName(QStringLiteral("slideStrip"));
    // The scroll area takes ownership of the strip. It does not resize it by itself, so the
    // strip's width comes from reAlignImageSize.
    setWidget(m_strip);
    connect(m_nextButton, &QPushButton::clicked, this, &SlideShow::showNext);
    connect(m_previousButton, &QPushButton::clicked, this, &SlideShow::showPrevious);

    m_textView->setObjectName(QStringLiteral("textView"));
    m_textView->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Heiti TC"));
    font.setPixelSize(15);
    m_textView->setFont(font);
    m_textView->setStyleSheet(QStringLiteral("color: white; background-color: rgba(0, 0, 0, 50%);"));
    m_textView->setGeometry(0, 5, int(size.width()), 40);
    m_textView->setTextInteractionFlags(Qt::NoTextInteraction);
    buildMenu();
    reAlignImageSize();
}

SlideShow::~SlideShow()
{
    // The link window is created with the surrounding window as its parent, so it would otherwise
    // outlive the editor. If that parent has already deleted it, the QPointer is null and the
    // delete does nothing.
    delete m_hyperLinkWindowController;
}

HyperLinkWindowController* SlideShow::hyperLinkWindowController() const
{
    return m_hyperLinkWindowController;
}

void SlideShow::buildMenu()
{
    m_slideshowMenu = new QMenu(tr("Menu"), this);
    m_slideshowMenu->setObjectName(QStringLiteral("slideshowMenu"));
    // The first column becomes the action's object name, by which the menu finds its actions again
    // before it opens; a name changed here must be changed in the lookups below too.
    const struct {
        const char* name;
        const char* title;
        void (SlideShow::*command)();
    } items[] = {
        {"addNewSlide", "Add Image", &SlideShow::addNewSlide},
        {"deleteCurrentSlide", "Delete Image", &SlideShow::deleteCurrentSlide},
        {"replaceCurrentSlide", "Replace Image", &SlideShow::replaceCurrentSlide},
        {"linkCurrentSlide", "Hyperlink Image", &SlideShow::linkCurrentSlide},
        {"switchSlideshowAsAutomatic", "Set Automatic", &SlideShow::switchSlideshowAsAutomatic},
    };
    for (const auto& item : items) {
        QAction* action = m_slideshowMenu->addAction(tr(item.title));
        action->setObjectName(QLatin1String(item.name));
        connect(action, &QAction::triggered, this, item.command);
    }
    // Commands on the slide on show need one; automatic turning shows its state.
    connect(m_slideshowMenu, &QMenu::aboutToShow, this, [this] {
        // State is read each time the menu is about to open, so neither the slide list nor the
        // host's flag has to notify the menu of a change.
        const bool hasSlide = !m_imageArray.isEmpty();
        for (const char* name : {"deleteCurrentSlide", "replaceCurrentSlide", "linkCurrentSlide"})
            m_slideshowMenu->findChild<QAction*>(QLatin1String(name))->setEnabled(hasSlide);
        QAction* automatic = m_slideshowMenu->findChild<QAction*>(QStringLiteral("switchSlideshowAsAutomatic"));
        automatic->setCheckable(true);
        automatic->setChecked(m_host.slideShowAutomaticFlag() == 1);
    });
}

void SlideShow::contextMenuEvent(QContextMenuEvent* event)
{
    // popup returns at once; the chosen command runs later through its action's signal.
    m_slideshowMenu->popup(event->globalPos());
}

// The list is copied but its records are shared: fitting changes their frames and linking changes
// their links in place. A caller that needs its own slides untouched passes copies, as
// SlideShowWindow does.
void SlideShow::setImageArray(const TransformViewList& slides)
{
    m_imageArray = slides;
    // Reset before the two calls below, which read the number for the label, the arrows and the
    // scroll position.
    m_slideNumber = 0;
    reAlignImageSize();
    moveSlide(false);
}

std::shared_ptr<TransformView> SlideShow::grabSlide(int number) const
{
    const auto found = std::find_if(m_imageArray.cbegin(), m_imageArray.cend(), [number](const auto& slide) {
        return slide && slide->slideNumber() == number;
    });
    return found == m_imageArray.cend() ? nullptr : *found;
}

// Numbers 0, 2, 1 come out as 2, 1, 0. Slides with equal numbers keep their order, and an empty
// entry counts as 0. The slide number on show and the frames are not adjusted here.
void SlideShow::sortImageArrayBySlideshowNumber()
{
    std::stable_sort(m_imageArray.begin(), m_imageArray.end(), [](const auto& a, const auto& b) {
        return (a ? a->slideNumber() : 0) > (b ? b->slideNumber() : 0);
    });
}

// ---- Stepping

void SlideShow::showNext()
{
    // The last slide stays the last: the number never leaves the slides.
    if (m_slideNumber >= m_imageArray.size() - 1)
        return;
    // With no slides the check above has already returned: size() is signed, so the comparison is
    // 0 >= -1.
    ++m_slideNumber;
    moveSlide(true);
}

void SlideShow::showPrevious()
{
    if (m_slideNumber < 1)
        return;
    --m_slideNumber;
    moveSlide(false);
}

// Brings the view to m_slideNumber without changing that number, so callers set it first. The flag
// does not choose a direction of travel; it only decides whether the position is kept from going
// below 0.
void SlideShow::moveSlide(bool forward)
{
    adjustTextView();
    int x = int(m_slideNumber * m_size.width());
    if (!forward)
        x = std::max(x, 0);
    // The scroll bar cuts the value to its range, so reAlignImageSize must have set the range for
    // the present slides beforehand. In a frame 400 wide, slide number 2 scrolls to 800.
    horizontalScrollBar()->setValue(x);
    adjustButtons();
    m_strip->update();
    update();
}

void SlideShow::adjustTextView()
{
    const int total = int(m_imageArray.size());
    // The number counts from 0 and the label from 1: the first of three slides reads 1/3. The
    // minimum makes an empty editor read 0/0 instead of 1/0.
    m_textView->setText(
        Format::printf("Right click to edit slideshow (%d/%d)", std::min(total, m_slideNumber + 1), total));
    m_textView->raise();
}

void SlideShow::adjustButtons()
{
    const int total = int(m_imageArray.size());
    // With a single slide there is nowhere to go.
    m_nextButton->setVisible(total > 1 && m_slideNumber < total - 1);
    // Of three slides, number 0 shows just the next arrow, number 1 both and number 2 just the
    // previous one.
    m_previousButton->setVisible(total > 1 && m_slideNumber > 0);
    m_nextButton->raise();
    m_previousButton->raise();
}

// ---- Slides

QList<std::pair<QImage, QString>> SlideShow::chooseImages()
{
    FilePanelRequest request;
    request.prompt = tr("Add New");
    request.allowedFileTypes = kImageTypes;
    request.allowsMultipleSelection = true;
    QList<std::pair<QImage, QString>> images;
    for (const QString& path : FilePanel::runOpen(request, this)) {
        const QString extension = QFileInfo(path).suffix();
        // The list holds all-lower and all-upper spellings, so a mixed one such as "Png" is passed
        // over without a log entry.
        if (!kImageTypes.contains(extension))
            continue;
        QImageReader reader(path);
        // Turns the picture by its orientation tag while reading, so the width and height used for
        // fitting are those of the upright picture.
        reader.setAutoTransform(true);
        const QImage image = reader.read();
        if (image.isNull()) {
            qWarning("The picture %s could not be read", qPrintable(path));
            continue;
        }
        images.append({image, extension.compare(QLatin1String("png"), Qt::CaseInsensitive) == 0
                                  ? QStringLiteral("PNG")
                                  : QStringLiteral("JPG")});
    }
    return images;
}

// Appends the chosen pictures one by one and reports to the host once at the end, so a choice of
// several files makes one change. The slide number stays as it is, so the slide on show stays on
// show.
void SlideShow::addNewSlide()
{
    const QList<std::pair<QImage, QString>> images = chooseImages();
    if (images.isEmpty())
        return;
    for (const auto& [image, type] : images) {
        const std::shared_ptr<TransformView> slide = createNewSlideshowImage(image, type);
        // The size before appending is the index the slide is about to get.
        slide->setSlideNumber(int(m_imageArray.size()));
        // The slide must be in the list before the next picture is made, because the host is given
        // this list to find a free name.
        m_imageArray.append(slide);
        reAlignImageSize();
        moveSlide(true);
    }
    slidesChanged();
}

// Each chosen picture goes to the same place, so after several the last one stands there. The
// place is checked before the panel opens, so an empty editor does not ask for files.
void SlideShow::replaceCurrentSlide()
{
    if (m_slideNumber < 0 || m_slideNumber >= m_imageArray.size())
        return;
    const QList<std::pair<QImage, QString>> images = chooseImages();
    if (images.isEmpty())
        return;
    for (const auto& [image, type] : images) {
        const std::shared_ptr<TransformView> slide = createNewSlideshowImage(image, type);
        slide->setSlideNumber(m_slideNumber);
        // A replaced slide keeps its link.
        slide->setLink(m_imageArray.at(m_slideNumber)->link());
        m_imageArray.replace(m_slideNumber, slide);
        reAlignImageSize();
        moveSlide(true);
    }
    slidesChanged();
}

// With number 2 of three slides deleted, number 1 comes on show; with number 0 deleted, the number
// stays 0 and the following slide moves into its place. After the only slide has gone, the number
// is 0 on an empty list, which the other commands check for.
void SlideShow::deleteCurrentSlide()
{
    if (m_slideNumber < 0 || m_slideNumber >= m_imageArray.size())
        return;
    m_imageArray.removeAt(m_slideNumber);
    // The strip and its scroll range shrink before the view moves, so the new position is measured
    // against the remaining slides.
    reAlignImageSize();
    // The slide before it comes on show; the first slide gives way to the one after it.
    if (m_slideNumber >= 1)
        showPrevious();
    else
        moveSlide(false);
    slidesChanged();
}

void SlideShow::linkCurrentSlide()
{
    if (m_slideNumber < 0 || m_slideNumber >= m_imageArray.size())
        return;
    // The window is made once and then reused, so the save button is connected once; connecting on
    // every call would save the link several times per click.
    if (!m_hyperLinkWindowController) {
        m_hyperLinkWindowController = new HyperLinkWindowController(window());
        m_hyperLinkWindowController->setWindowTitle(tr("Apply Hyper Link"));
        connect(m_hyperLinkWindowController->saveLinkButton(), &QPushButton::clicked, this,
                &SlideShow::saveSlideLink);
    }
    m_hyperLinkWindowController->linkTextbox()->setText(m_imageArray.at(m_slideNumber)->link());
    m_hyperLinkWindowController->show();
    m_hyperLinkWindowController->raise();
}

// The slide number is checked again because the link window does not block the editor, so slides
// may have been deleted since it opened. The window is hidden whether or not a link was stored.
void SlideShow::saveSlideLink()
{
    if (m_slideNumber >= 0 && m_slideNumber < m_imageArray.size()) {
        m_imageArray.at(m_slideNumber)->setLink(m_hyperLinkWindowController->linkTextbox()->text());
        slidesChanged();
    }
    m_hyperLinkWindowController->hide();
}

void SlideShow::switchSlideshowAsAutomatic()
{
    // A flag of 1 becomes 0, and any other value becomes 1. The menu reads the new state when it
    // next opens.
    m_host.setSlideShowAutomaticFlag(m_host.slideShowAutomaticFlag() == 1 ? 0 : 1);
}

// Called by the adding, replacing, deleting and linking commands once the list and the number
// agree. The list still shares its records with the editor, so a host that keeps it has to copy
// them.
void SlideShow::slidesChanged()
{
    m_host.slidesChanged(m_imageArray, m_slideNumber);
}

// Stands outside the unnamed namespace because SlideshowEditing gives its new slides the same
// start. Picture, name, type and frame are left to the caller.
void setNewSlideDefaults(TransformView& slide)
{
    slide.setTag(0);
    slide.setBorder(0);
    slide.setBorderStyle(QStringLiteral("none"));
    slide.setLink(QStringLiteral(""));
    slide.setRetinaFlag(UserDefaults::standard().integerForKey(kRetinaFlagKey) != 0 ? 1 : 0);
    slide.setAlpha(1.0f);
    slide.setShadowRadius(0);
    slide.setShadowHorizontalOffset(0);
    slide.setShadowVerticalOffset(0);
    slide.setScrollFlag(0);
    slide.setMoveLock(0);
    slide.setImageLastModDate(QDateTime::currentDateTime());
}

// Makes the record and writes its file, but does not put the slide into the list; the caller sets
// its number and place. The record keeps the picture at full size, while the limit applies to the
// written file.
std::shared_ptr<TransformView> SlideShow::createNewSlideshowImage(const QImage& image, const QString& type)
{
    const UserDefaults& defaults = UserDefaults::standard();
    const long long limit = defaults.integerForKey(kMaxImageSizeKey);
    int storedWidth = image.width();
    double ratio = 1.0;
    // Without a limit stored the picture keeps its width.
    if (limit >= 1 && image.width() > limit) {
        // With a limit of 1500, a picture of 3000 × 2000 gets the ratio 2 and is stored at 1500 ×
        // 1000.
        storedWidth = int(limit);
        ratio = double(image.width()) / double(limit);
    }
    const QString name = m_host.getNextImageName(m_imageArray);

    const QSizeF size = DataCentre::returnNewSizeWithWidth(QSizeF(image.size()), int(m_size.width()));
    auto slide = TransformView::initWithFrame(QRectF(QPointF(), size));
    slide->setImage(image);
    slide->setOriginalWidth(image.width());
    slide->setOriginalHeight(image.height());
    slide->setImageName(name);
    slide->setImageType(type);
    setNewSlideDefaults(*slide);

    if (m_imageArray.size() >= 2)
        moveSlide(true);
    else
        qInfo("it's slidenumber=0, do not slide");

    const QString folder = m_host.getCurrentDocPath();
    // No folder is not a failure: the slide is returned complete with its picture in memory, only
    // without a file.
    if (folder.isEmpty()) {
        qWarning("The page has no folder yet: the full-size picture of %s is written when the page is saved",
                 qPrintable(name));
        return slide;
    }
    QDir().mkpath(folder);
    // A PNG slide named "image3" is written to "image3o.PNG".
    const QString path = QDir(folder).filePath(name + QStringLiteral("o.") + type);
    QFile::remove(path);
    const QImage fullSize =
        DataCentre::imageWithImage(image, QSizeF(storedWidth, image.height() / ratio), 1);
    const QByteArray data = type == QLatin1String("JPG") ? DataCentre::JPEGRepresentationOfImage(fullSize, 1.0f)
                                                         : DataCentre::PNGRepresentationOfImage(fullSize);
    QFile file(path);
    // A failed or short write is logged and the slide is still returned, so the user can go on
    // editing with the picture in memory.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        qWarning("The full-size picture %s could not be written: %s", qPrintable(path),
                 qPrintable(file.errorString()));
    return slide;
}

// Recomputes everything that depends on the number of slides or the frame size: arrows, label,
// strip width, scroll range and the frame of each slide. It has to run after every change of the
// list and before moveSlide.
void SlideShow::reAlignImageSize()
{
    const double width = m_size.width();
    const double height = m_size.height();
    adjustButtons();
    adjustTextView();
    m_nextButton->setGeometry(int(width) - arrowWidth, int(height * 0.5), arrowWidth, arrowHeight);
    m_previousButton->setGeometry(0, int(height * 0.5), arrowWidth, arrowHeight);
    // An empty editor still gets a strip one point wide.
    const int stripWidth = std::max(1, int(m_imageArray.size() * width));
    m_strip->resize(stripWidth, int(height));
    // The range follows the strip at once, also while the editor is not on screen.
    horizontalScrollBar()->setRange(0, std::max(0, stripWidth - int(width)));
    for (qsizetype i = 0; i < m_imageArray.size(); ++i) {
        TransformView& slide = *m_imageArray.at(i);
        slide.setSlideWidth(int(width));
        const QSizeF size = DataCentre::returnNewSizeWithWidth(QSizeF(slide.image().size()), int(width));
        // Compared before the new frame is set. The date changes only when the fitted size
        // differs, so fitting the same slides again, or moving one along the strip, does not mark
        // its picture as modified.
        if (size != slide.frame().size())
            slide.setImageLastModDate(QDateTime::currentDateTime());
        // In a frame 400 wide, a slide 300 wide at index 2 starts at 800 + 50 = 850. The
        // horizontal margin never falls below 0, which keeps a slide from reaching into the one
        // before it. The vertical one may: a height of 500 in a frame of 300 gives -100, so the
        // middle of the picture shows.
        slide.setFrame(QRectF(double(i) * width + std::trunc(std::max((width - size.width()) * 0.5, 0.0)),
                              std::trunc((height - size.height()) * 0.5), size.width(), size.height()));
    }
    m_strip->update();
}
