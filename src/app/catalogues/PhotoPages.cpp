#include "app/catalogues/PhotoPages.h"

#include "app/catalogues/CollectionPhotos.h"
#include "app/catalogues/PhotoPicture.h"
#include "canvas/factories/TextBoxArguments.h"
#include "canvas/view/SKTGraphicView.h"
#include "document/core/PageGeometry.h"
#include "document/core/SitePage.h"
#include "document/facade/SKTDocument.h"
#include "document/files/ImageAssets.h"
#include "document/files/PageFolderFiles.h"
#include "document/files/PageLimits.h"
#include "document/files/PagePictures.h"
#include "model/SKTTable.h"
#include "platform/Alert.h"
#include "platform/HiddenDraft.h"
#include "platform/Questions.h"
#include "platform/QuitKey.h"
#include "profile/DataCentre.h"
#include "profile/services/FileServices.h"
#include "profile/services/FolderScan.h"
#include "profile/services/JobProgress.h"
#include "profile/services/ProgressWindow.h"
#include "window/SKTWindowController.h"
#include "window/pagelist/PageList.h"
#include "window/pages/VelkNSButton.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include <deque>
#include <future>
#include <utility>

namespace {

const QString kFinishedText = QStringLiteral("Would you like to launch preview?\n\nImage thumbnails and "
                                             "hyperlinks are active in Preview, Exported and "
                                             "Published modes.");
const QString kSkipped =
    QStringLiteral("\n\n%1 photo(s) could not be read and were left out, the first:\n %2");
const QString kNotSaved = QStringLiteral("\n\n%1 page(s) could not be saved, the first:\n %2");
const QString kContinued = QStringLiteral(
    "\n\n%1 more page(s) were made for days whose photos do not fit on one page, the first:\n %2");
const QString kLeftAlone =
    QStringLiteral("\n\n%1 page(s) were full or could not be opened and were left as they "
                   "were; their days' photos went on further pages, the first:\n %2");
const QString kTooLarge =
    QStringLiteral("\n\n%1 photo(s) have more pixels than a picture of a page may have and "
                   "were left out, the first:\n %2");
const QString kAlreadyInText = QStringLiteral(
    "Adding the same photos again shows each of them twice. Leave them out to add the %1 other photo(s) "
    "of the folder, or add all %2 again.");
const QString kLeftOutAlreadyIn = QStringLiteral("\n\n%1 photo(s) already in the collection were left out.");
const QString kStopped = QStringLiteral("Adding Photos Stopped");
const QString kStoppedText = QStringLiteral(
    "%1 of %2 photo(s) were added to the collection and saved before you stopped. Adding the same "
    "folder again leaves out the photos already in it.");
const QString kNotSavedAfterStop = QStringLiteral("Pages Not Saved");
const QString kSummaryNotWritten = QStringLiteral("Summary Not Written");
const QString kSummaryNotWrittenText = QStringLiteral(
    "Photos were being added to this collection when the program ended. Its summary page could "
    "not be written for them:\n %1");
const QString kIndexName = QStringLiteral("index");
const QString kIndexTitle = QStringLiteral("Summary");
const QString kFontFamily = QStringLiteral("Cabin");

constexpr int kFirstPhotoY = 110;
constexpr int kPhotoX = 100;
constexpr int kCaptionWidth = 800;
constexpr int kCaptionHeight = 50;
constexpr int kGapBelowCaption = 60;
constexpr int kGapBelowPage = 10;
const QRectF kIndexHeadingFrame(0, 0, 600, 60);

// The dark boxes of the photo pages: headings and captions.
TextBoxArguments darkBox(const QString& text, const QRectF& frame, int fontSize)
{
    TextBoxArguments box;
    box.text = text;
    box.frame = frame;
    box.fillColor = QStringLiteral("555555");
    box.textColor = QStringLiteral("FFFFFF");
    box.font = QFont(kFontFamily);
    box.font.setPointSizeF(fontSize);
    return box;
}

const QRectF kDayHeadingFrame(0, 0, 1100, 100);

TextBoxArguments dayHeading(const QDateTime& date)
{
    TextBoxArguments box =
        darkBox(QLocale().toString(date, QStringLiteral("MMM dd yyyy dddd")), kDayHeadingFrame, 50);
    box.link = kIndexName + QStringLiteral(".html");
    box.hoverColor = QStringLiteral("4682B4");
    box.hoverTextColor = QStringLiteral("FFFFFF");
    box.linkType = QStringLiteral("shape");
    return box;
}

QString pageFileName(const QString& baseName)
{
    return baseName + u'.' + DataCentre::profile().documentExtension;
}

// Held in the website folder by a run from its start until its summary is written: a run killed meanwhile
// leaves it behind, unheld. No page of the website is named so.
QString summaryDueMark(const QString& websiteFolder)
{
    return QDir(websiteFolder).filePath(pageFileName(kIndexName) + QStringLiteral(".due"));
}

// A new page of the website, empty and open: the product's blank page gives it a page folder of its own for
// its pictures, and its objects go. The open page is saved first.
bool startEmptyPage(SKTWindowController& window, const QString& fileName)
{
    if (!window.newPages().addBlankPage(fileName))
        return false;
    window.document()->clearAllGraphics();
    return true;
}

// The name of the day's page of the part: the day's own page is named by its date, "yyyyMMdd"; a day whose
// photos do not fit on one page goes on over pages named by the date and their place, "yyyyMMdd-2" on.
QString dayPageName(const QString& day, int part)
{
    return part <= 1 ? day : day + u'-' + QString::number(part);
}

// A page name of the day pages: the date, and the place of a further page of the day.
struct DayPageName {
    QDate day;
    int part = 1;
};

std::optional<DayPageName> readDayPageName(const QString& baseName)
{
    static const QRegularExpression kDayPage(QStringLiteral("^(\\d{8})(?:-([2-9]|[1-9]\\d+))?$"));
    const QRegularExpressionMatch match = kDayPage.match(baseName);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate day = QDate::fromString(match.captured(1), QStringLiteral("yyyyMMdd"));
    if (!day.isValid())
        return std::nullopt;
    return DayPageName{day, match.hasCaptured(2) ? match.captured(2).toInt() : 1};
}

// The pages the summary lists, oldest first: the day pages of the website, each day's pages in their order,
// by their titles; a day page without a title is named by its date. The website's other pages and the
// summary itself are no days.
SitePageList dayPages(const PageList& pageList)
{
    QMap<std::pair<QDate, int>, SitePage> days;
    for (const VelkNSButton* tile : pageList.siteIconArray()) {
        const std::optional<DayPageName> name =
            readDayPageName(QFileInfo(tile->pageName()).completeBaseName());
        if (!name || tile->pagePublishFileName().isEmpty())
            continue;
        QString title = tile->pageTitle().trimmed();
        if (title.isEmpty()) {
            title = QLocale().toString(name->day, QStringLiteral("MMM dd yyyy"));
            if (name->part > 1)
                title += QStringLiteral(" (%1)").arg(name->part);
        }
        days.insert({name->day, name->part}, {title, tile->pagePublishFileName()});
    }
    return days.values();
}

// The objects a page's reading counts toward its limit: one for each object, one for each cell of a table.
int objectRules(const SKTDocument& document)
{
    int count = 0;
    for (const auto& graphic : document.graphics()) {
        const auto* table = qobject_cast<const SKTTable*>(graphic.get());
        count += 1 + (table ? int(table->cellHelperArray().size()) : 0);
    }
    return count;
}

qint64 pixelsOf(const QSize& size)
{
    return qint64(size.width()) * size.height();
}

// The heading and the list of days an earlier run put on the summary: this run's take their place, and
// whatever else the page holds stays.
IndexSet earlierSummary(const SKTDocument& document)
{
    static const QRegularExpression kDayLink(QStringLiteral("^\\d{8}(-\\d+)?\\.html$"));
    IndexSet found;
    const GraphicList& graphics = document.graphics();
    for (int index = 0; index < int(graphics.size()); ++index) {
        const SKTGraphic& graphic = *graphics.at(index);
        if (graphic.className() == u"SKTText") {
            if (graphic.textString() == kIndexTitle && graphic.bounds() == kIndexHeadingFrame)
                found.insert(index);
            continue;
        }
        const auto* table = qobject_cast<const SKTTable*>(&graphic);
        const myTextViewList cells = table ? table->cellHelperArray() : myTextViewList();
        if (!cells.isEmpty() && std::all_of(cells.cbegin(), cells.cend(), [](const auto& cell) {
                return kDayLink.match(cell->link()).hasMatch();
            }))
            found.insert(index);
    }
    return found;
}

struct Tally {
    int count = 0;
    QString first;
    void add(const QString& path)
    {
        if (count++ == 0)
            first = path;
    }
    QString text(const QString& format) const
    {
        return count == 0 ? QString() : format.arg(QString::number(count), first);
    }
};

} // namespace

struct PhotoPages::Run {
    QPointer<SKTWindowController> window;
    Choices choices;
    VelkFileHelperList records;
    int maximumWidth = 600;
    int y = kFirstPhotoY;
    // The day ("yyyyMMdd") whose page the run places photos on, and which of the day's pages it is; none
    // before the first photo, whatever page is open.
    QString day;
    int part = 0;
    // What opening the current page will decode and read: the pixels of its pictures and its objects. A
    // photo goes on the page only while both stay within what opening allows.
    qint64 pixels = 0;
    int objects = 0;
    Tally skipped;
    Tally notSaved;
    Tally continued;
    Tally leftAlone;
    Tally tooLarge;
    std::shared_ptr<JobProgress> progress;
    // The page folders of the website's day pages, where the photos it holds are kept.
    QStringList dayPageFolders;
    int alreadyIn = 0; // left out
    int added = 0;
    // The window closes: the run ends without asking anything.
    bool closing = false;
    std::unique_ptr<HiddenDraft> summaryDue;
};

PhotoPages::PhotoPages() = default;

PhotoPages::~PhotoPages()
{
    // A run still going when the product quits places no further photo: the preparation ends at the next
    // photo, and the call it waits on (placing a photo, ending the run) is answered here, as nothing, since
    // the event loop that would answer it no longer runs. A preparation whose end the event loop has not
    // yet handed back is ended here too, as its clean-up goes with us.
    if (m_thread) {
        m_stopping = true;
        QThread* thread = m_thread;
        waitForPreparation();
        delete thread;
    }
}

void PhotoPages::waitForPreparation()
{
    // The end of the preparation, handed back meanwhile, forgets the thread but leaves it to be deleted.
    QThread* thread = m_thread;
    while (!thread->wait(QDeadlineTimer(20)))
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

bool PhotoPages::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close && m_run && m_thread && watched == m_run->window.data())
        finishBeforeClosing();
    return QObject::eventFilter(watched, event);
}

void PhotoPages::finishBeforeClosing()
{
    // Asked about its page while photos still went onto it, the window would save or drop a page the run
    // then changed again.
    m_run->closing = true;
    m_run->progress->requestStop();
    waitForPreparation();
}

void PhotoPages::generatePhotoPages(SKTWindowController* window, const Choices& choices)
{
    if (m_run || !window || !window->document() || !window->graphicView())
        return;
    m_run = std::make_unique<Run>();
    m_run->window = window;
    m_run->choices = choices;
    m_run->records = DataCentre::catalogFileList();
    m_run->maximumWidth = PhotoPicture::maximumWidth(DataCentre::profile().maxImportedImageWidth);
    m_run->summaryDue =
        std::make_unique<HiddenDraft>(summaryDueMark(window->pageList().openWebsiteFolderPath()));
    const QDir workingFolder(window->pageList().openWebsiteFolderTempPath());
    // The photos the day pages keep already are looked for in their unpacked folders.
    for (const VelkNSButton* tile : window->pageList().siteIconArray()) {
        if (readDayPageName(QFileInfo(tile->pageName()).completeBaseName()))
            window->pageList().unpackPage(*tile);
    }
    for (const SitePage& day : dayPages(window->pageList()))
        m_run->dayPageFolders << workingFolder.filePath(
            QFileInfo(day.pagePublishFileName).completeBaseName());

    // The window stays where it is, not drawn meanwhile: sent behind, it would have the welcome window and
    // whatever else is open come over it for the whole run.
    window->graphicView()->setPauseDrawGraphicFlag(true);
    window->setUpdatesEnabled(false);
    window->installEventFilter(this);
    // The progress window has the keyboard while the run goes on; quitting works from it as from any window.
    m_run->progress = JobProgress::showWindow();

    m_thread = QThread::create([this] { prepPhotos(); });
    connect(m_thread, &QThread::finished, this, [this] {
        if (m_run->window)
            m_run->window->removeEventFilter(this);
        m_thread->deleteLater();
        m_thread = nullptr;
        m_run.reset();
    });
    m_thread->start();
}

void PhotoPages::leaveOutPhotosAlreadyIn()
{
    const QSet<int> found =
        CollectionPhotos::alreadyIn(m_run->records, m_run->dayPageFolders, *m_run->progress);
    if (found.isEmpty() || m_run->progress->stopRequested())
        return;
    bool leaveOut = true;
    QMetaObject::invokeMethod(
        this,
        [&] {
            if (!m_stopping)
                leaveOut = leavesOutPhotosAlreadyIn(int(found.size()));
        },
        Qt::BlockingQueuedConnection);
    if (!leaveOut)
        return;
    VelkFileHelperList kept;
    for (int position = 0; position < int(m_run->records.size()); ++position) {
        if (!found.contains(position))
            kept << m_run->records.at(position);
    }
    m_run->records = kept;
    m_run->alreadyIn = int(found.size());
}

bool PhotoPages::leavesOutPhotosAlreadyIn(int found) const
{
    const int total = int(m_run->records.size());
    const Alert question(Question::LeaveOutPhotosAlreadyIn, kAlreadyInText.arg(total - found).arg(total),
                         {QString::number(found)});
    return question.runModal(DataCentre::sharedProgressWindow()) != Alert::SecondButton;
}

void PhotoPages::prepPhotos()
{
    leaveOutPhotosAlreadyIn();
    JobProgress& progress = *m_run->progress;
    const VelkFileHelperList& records = m_run->records;
    const int count = int(records.size());
    const int width = m_run->maximumWidth;
    // A few photos are decoded ahead, each on a thread of its own, while the GUI thread places the one
    // before.
    const std::size_t ahead = std::size_t(std::max(2, QThread::idealThreadCount()));
    std::deque<std::future<PhotoPicture>> decoding;
    int next = 0;
    for (int position = 0; position < count && !m_stopping && progress.goesOn(position); ++position) {
        while (decoding.size() < ahead && next < count) {
            const QString path = records.at(next++)->filePath();
            decoding.push_back(
                std::async(std::launch::async, [path, width] { return PhotoPicture::read(path, width); }));
        }
        const PhotoPicture photo = decoding.front().get();
        decoding.pop_front();
        const VelkFileHelper& record = *records.at(position);
        QMetaObject::invokeMethod(
            this,
            [&] {
                if (!m_stopping)
                    placePhoto(record, photo);
            },
            Qt::BlockingQueuedConnection);
        progress.reached(position, count, record.filePath());
    }
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!m_stopping)
                restoreDrawGraphicFlag();
        },
        Qt::BlockingQueuedConnection);
}

void PhotoPages::saveCurrentPage()
{
    SKTWindowController* window = m_run->window;
    if (!window || window->document()->fileLocation().isEmpty())
        return;
    growPageToHoldItsObjects();
    if (!window->document()->saving().askPageToSaveItself().ok())
        m_run->notSaved.add(window->document()->fileLocation());
}

void PhotoPages::placePhoto(const VelkFileHelper& record, const PhotoPicture& photo)
{
    SKTWindowController* window = m_run->window;
    if (!window)
        return;
    if (!photo.isReadable()) {
        m_run->skipped.add(record.filePath());
        return;
    }
    const qint64 pixels = m_run->choices.thumbnail ? pixelsOf(photo.pixelSize) : 0;
    const int height = photo.placedSize.height();
    // Opening would refuse the page for this one picture: it cannot go on any page.
    if (pixels > PageLimits::kPixelsPerPicture) {
        m_run->tooLarge.add(record.filePath());
        return;
    }
    const QString day = record.fileModDateString_fileNameFormat();
    if (m_run->day != day && !enterDay(record))
        return;
    if (!hasRoom(pixels, height)) {
        // The page is as full as opening allows, or as tall as a page may grow: the day goes on over a page
        // of its own.
        if (!startDayPage(record, nextFreePart(day, m_run->part)))
            return;
        if (!hasRoom(pixels, height)) {
            m_run->tooLarge.add(record.filePath());
            return;
        }
    }
    m_run->y =
        addPhotoToPage(*window, photo, m_run->y, record.fileModDate(), m_run->choices) + kGapBelowCaption;
    ++m_run->added;
    m_run->pixels += pixels;
    m_run->objects += m_run->choices.thumbnail ? 2 : 1;
}

void PhotoPages::growPageToHoldItsObjects()
{
    SKTWindowController& window = *m_run->window;
    SKTDocument& document = *window.document();
    // A page of its own size ends below its lowest object, as far down as the next photo would start.
    if (document.docSpecificFixedCanvasFlag() != 1)
        return;
    const int width =
        std::max(document.docSpecificPageWidth(), PageGeometry::maxRightEdge(document.graphics(), 0));
    const int height = std::max(document.docSpecificPageHeight(),
                                PageGeometry::maxBottomEdge(document.graphics(), 0) + kGapBelowPage);
    if (width == document.docSpecificPageWidth() && height == document.docSpecificPageHeight())
        return;
    document.setDocSpecificPageWidth(width);
    document.setDocSpecificPageHeight(height);
    window.resetCanvasSize();
}

QString PhotoPages::dayPagePath(const QString& day, int part) const
{
    return QDir(m_run->window->pageList().openWebsiteFolderPath())
        .filePath(pageFileName(dayPageName(day, part)));
}

int PhotoPages::nextFreePart(const QString& day, int after) const
{
    int part = after + 1;
    while (QFileInfo::exists(dayPagePath(day, part)))
        ++part;
    return part;
}

bool PhotoPages::hasRoom(qint64 pixels, int height) const
{
    // A page grows to hold its photos, up to the product's canvas.
    const int tallest = DataCentre::profile().canvasHeight;
    return m_run->pixels + pixels <= PageLimits::kDecodedPixelsPerPage &&
           m_run->objects + 2 <= PageLimits::kObjectsPerPage &&
           (tallest <= 0 || qint64(m_run->y) + height + kCaptionHeight + kGapBelowPage <= tallest);
}

bool PhotoPages::enterDay(const VelkFileHelper& record)
{
    const QString day = record.fileModDateString_fileNameFormat();
    // The photos go below those of the day's last page.
    int last = 0;
    for (int part = 1; QFileInfo::exists(dayPagePath(day, part)); ++part)
        last = part;
    const bool entered =
        (last > 0 && openDayPage(record, last)) || startDayPage(record, nextFreePart(day, last));
    if (entered)
        m_run->day = day;
    return entered;
}

bool PhotoPages::openDayPage(const VelkFileHelper& record, int part)
{
    SKTWindowController& window = *m_run->window;
    SKTDocument& document = *window.document();
    const QString path = dayPagePath(record.fileModDateString_fileNameFormat(), part);
    if (document.fileLocation() != path) {
        // A page whose pictures already come to the limit takes no photo: it is not even opened.
        if (const VelkNSButton* tile =
                window.pageList().grabVelkButtonWithPageName(QFileInfo(path).fileName()))
            window.pageList().unpackPage(*tile);
        const QString unpacked =
            QDir(window.pageList().openWebsiteFolderTempPath()).filePath(QFileInfo(path).completeBaseName());
        if (PagePictures::storedPixels(unpacked) >= PageLimits::kDecodedPixelsPerPage) {
            m_run->leftAlone.add(path);
            return false;
        }
        saveCurrentPage();
        if (!window.pageList().openWebsitePage(path).ok() || document.fileLocation() != path) {
            m_run->leftAlone.add(path);
            return false;
        }
    }
    // A day page a kill cut short before its first save is still the blank page it was made from, untitled
    // and without its heading: it is made as a new day page is.
    const auto& graphics = document.graphics();
    if (document.pageOfficialName().isEmpty() &&
        std::none_of(graphics.cbegin(), graphics.cend(),
                     [](const auto& graphic) { return graphic->bounds() == kDayHeadingFrame; })) {
        document.clearAllGraphics();
        headDayPage(record, part);
    }
    m_run->part = part;
    m_run->pixels = PagePictures::storedPixels(document.grabCurrentDocPath());
    m_run->objects = objectRules(document);
    m_run->y = document.findMaxScreenHeight() + kGapBelowPage;
    return true;
}

bool PhotoPages::startDayPage(const VelkFileHelper& record, int part)
{
    SKTWindowController& window = *m_run->window;
    SKTDocument& document = *window.document();
    const QString day = record.fileModDateString_fileNameFormat();
    const QString path = dayPagePath(day, part);
    // The open page is saved as the new one is made.
    growPageToHoldItsObjects();
    if (!startEmptyPage(window, QFileInfo(path).fileName())) {
        m_run->notSaved.add(path);
        return false;
    }
    headDayPage(record, part);
    if (part > 1)
        m_run->continued.add(path);
    m_run->part = part;
    m_run->pixels = PagePictures::storedPixels(document.grabCurrentDocPath());
    m_run->objects = objectRules(document);
    m_run->y = kFirstPhotoY;
    return true;
}

void PhotoPages::headDayPage(const VelkFileHelper& record, int part)
{
    SKTWindowController& window = *m_run->window;
    window.document()->setPageOfficialName(
        part <= 1 ? record.fileModDateString()
                  : QStringLiteral("%1 (%2)").arg(record.fileModDateString()).arg(part));
    window.graphicView()->addTextBox(dayHeading(record.fileModDate()));
}

int PhotoPages::addPhotoToPage(SKTWindowController& window, const PhotoPicture& photo, int y,
                               const QDateTime& date, const Choices& choices)
{
    SKTGraphicView& view = *window.graphicView();
    const QSize placed = photo.placedSize;
    if (choices.thumbnail) {
        const QString name = view.getNextImageName();
        view.addImageIntoArray(photo.picture, photo.type, QPointF(kPhotoX, y), false, QString(),
                               QSizeF(photo.pixelSize), -99, QSizeF(placed), 1, QStringLiteral("none"),
                               QStringLiteral("FFFFFF"), 0, 0, 0, QString(),
                               QRectF(QPointF(kPhotoX, y), placed));
        // The page shows the photo at its placed size; the kept original is the whole photo.
        const QString kept = PageFolderFiles::fileInside(window.document()->grabCurrentDocPath(),
                                                         name + QStringLiteral("o.") + photo.type);
        if (!kept.isEmpty()) {
            if (!photo.keptOriginal.isEmpty())
                ImageFiles::write(kept, photo.keptOriginal);
            else
                DataCentre::replaceFileByCopy(photo.path, kept);
        }
    }
    const QString dateLine =
        choices.timestamp ? QLocale().toString(date, QStringLiteral("MMM dd yyyy hh:mm AP dddd")) : QString();
    const QString pathLine = choices.filePath ? photo.path : QString();
    view.addTextBox(darkBox(dateLine + u'\n' + pathLine,
                            QRectF(kPhotoX, y + placed.height(), kCaptionWidth, kCaptionHeight), 15));
    return y + placed.height();
}

void PhotoPages::restoreDrawGraphicFlag()
{
    SKTWindowController* window = m_run->window;
    DataCentre::dismissProgressIndicator();
    // A window closing, or the product quitting, stops the run too and is told what was kept; it asks
    // nothing.
    const bool stopped = m_run->closing || m_run->progress->stopRequested();
    if (!window)
        return;
    if (stopped)
        tellStop(*window);
    else
        saveCurrentPage();
    window->setUpdatesEnabled(true);
    window->graphicView()->setPauseDrawGraphicFlag(false);
    if (stopped && QuitKey::quitting()) {
        // The program goes: the collection's next opening writes the summary, as after a kill, rather than
        // the user waiting for it here.
        m_run->summaryDue->leaveBehind();
        m_run->summaryDue.reset();
        tellFailuresAfterStop(*window);
        return;
    }
    window->raise();
    window->activateWindow();
    window->document()->opening().refreshDocument();
    window->pageList().refreshWebsite();
    generateIndexSheet();
    m_run->summaryDue.reset();
    window->graphicView()->update();
    if (stopped) {
        tellFailuresAfterStop(*window);
        return;
    }
    if (Alert(Question::PreviewPhotoCollection, kFinishedText + details()).runModal(window) ==
        Alert::FirstButton)
        window->document()->showWebPreview();
}

QString PhotoPages::details() const
{
    return (m_run->alreadyIn > 0 ? kLeftOutAlreadyIn.arg(m_run->alreadyIn) : QString()) +
           m_run->skipped.text(kSkipped) + m_run->tooLarge.text(kTooLarge) +
           m_run->continued.text(kContinued) + m_run->leftAlone.text(kLeftAlone) +
           m_run->notSaved.text(kNotSaved);
}

void PhotoPages::tellStop(SKTWindowController& window)
{
    // Told as the run stops, before its last page is saved and its summary written: those take seconds
    // for a page of camera photos. The page is saved as soon as the account is up, while the user reads
    // it, so that a quit ends soon after the answer. What fails of it is told after.
    const Alert account(kStopped, kStoppedText.arg(m_run->added).arg(m_run->records.size()) + details());
    m_run->notSaved = {};
    m_run->leftAlone = {};
    bool saved = false;
    const auto save = [this, &saved] {
        if (!std::exchange(saved, true))
            saveCurrentPage();
    };
    QTimer saving;
    saving.setSingleShot(true);
    connect(&saving, &QTimer::timeout, this, save);
    saving.start(0);
    account.runModal(&window);
    saving.stop();
    save();
}

void PhotoPages::tellFailuresAfterStop(SKTWindowController& window)
{
    const QString failures = m_run->leftAlone.text(kLeftAlone) + m_run->notSaved.text(kNotSaved);
    if (!failures.isEmpty())
        Alert(kNotSavedAfterStop, failures.trimmed()).runModal(&window);
}

void PhotoPages::writeSummaryLeftDue(SKTWindowController& window)
{
    const QString folder = window.pageList().openWebsiteFolderPath();
    if (m_run || folder.isEmpty() || !window.document())
        return;
    if (!HiddenDraft::removeAbandonedOf(summaryDueMark(folder)))
        return;
    // Held again while the summary is written, so that a copy killed meanwhile leaves it due still.
    const HiddenDraft due(summaryDueMark(folder));
    const QString shown = window.document()->fileLocation();
    m_run = std::make_unique<Run>();
    m_run->window = &window;
    generateIndexSheet();
    const Tally failed = m_run->notSaved.count > 0 ? m_run->notSaved : m_run->leftAlone;
    m_run.reset();
    if (!shown.isEmpty() && QFileInfo::exists(shown))
        window.pageList().openWebsitePage(shown);
    window.pageList().refreshWebsite();
    if (failed.count > 0)
        Alert(kSummaryNotWritten, kSummaryNotWrittenText.arg(failed.first)).runModal(&window);
}

void PhotoPages::generateIndexSheet()
{
    SKTWindowController& window = *m_run->window;
    SKTDocument& document = *window.document();
    const QString indexName = pageFileName(kIndexName);
    const QString indexPage = QDir(window.pageList().openWebsiteFolderPath()).filePath(indexName);
    if (QFileInfo::exists(indexPage)) {
        saveCurrentPage();
        // A summary that cannot be read is left as it is rather than written over.
        if (!window.pageList().openWebsitePage(indexPage).ok() || document.fileLocation() != indexPage) {
            m_run->leftAlone.add(indexPage);
            return;
        }
        const IndexSet earlier = earlierSummary(document);
        if (!earlier.empty())
            document.removeGraphicsAtIndexes(earlier);
    } else {
        // The open day page is saved as the summary is made.
        growPageToHoldItsObjects();
        if (!startEmptyPage(window, indexName)) {
            m_run->notSaved.add(indexPage);
            return;
        }
    }
    document.setPageOfficialName(kIndexTitle);
    window.graphicView()->addTextBox(darkBox(kIndexTitle, kIndexHeadingFrame, 40));
    window.graphicView()->addTableOfSitemap(false, dayPages(window.pageList()));
    saveCurrentPage();
}
