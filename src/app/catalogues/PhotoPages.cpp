#include "app/catalogues/PhotoPages.h"

#include "app/catalogues/PhotoPicture.h"
#include "canvas/factories/TextBoxArguments.h"
#include "canvas/view/SKTGraphicView.h"
#include "document/core/SitePage.h"
#include "document/facade/SKTDocument.h"
#include "document/files/ImageAssets.h"
#include "document/files/PageFolderFiles.h"
#include "platform/Alert.h"
#include "profile/DataCentre.h"
#include "profile/services/FolderScan.h"
#include "profile/services/ProgressWindow.h"
#include "window/SKTWindowController.h"
#include "window/pagelist/PageList.h"
#include "window/pages/VelkNSButton.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QThread>

#include <deque>
#include <future>

namespace {

const QString kFinished = QStringLiteral("Photos Added To Collection");
const QString kFinishedText = QStringLiteral(
    "Would you like to launch preview?\n\nImage thumbnails and hyperlinks are active in Preview, Exported and "
    "Published modes.");
const QString kSkipped = QStringLiteral("\n\n%1 photo(s) could not be read and were left out, the first:\n %2");
const QString kNotSaved = QStringLiteral("\n\n%1 page(s) could not be saved, the first:\n %2");
const QString kIndexName = QStringLiteral("index");
const QString kIndexTitle = QStringLiteral("Summary");
const QString kFontFamily = QStringLiteral("Cabin");

constexpr int kFirstPhotoY = 110;
constexpr int kPhotoX = 100;
constexpr int kCaptionWidth = 800;
constexpr int kCaptionHeight = 50;
constexpr int kGapBelowCaption = 60;
constexpr int kGapBelowPage = 10;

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

TextBoxArguments dayHeading(const QDateTime& date)
{
    TextBoxArguments box = darkBox(QLocale().toString(date, QStringLiteral("MMM dd yyyy dddd")),
                                   QRectF(0, 0, 1100, 100), 50);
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

// A new page of the website, empty and open: the product's blank page gives it a page folder of its own for
// its pictures, and its objects go. The open page is saved first.
bool startEmptyPage(SKTWindowController& window, const QString& fileName)
{
    if (!window.newPages().addBlankPage(fileName))
        return false;
    window.document()->clearAllGraphics();
    return true;
}

// The pages the summary lists, oldest first: the day pages of the website, named "yyyyMMdd", by their titles
// (their dates); a day page without a title is named by its date. The website's other pages and the summary
// itself are no days.
SitePageList dayPages(const PageList& pageList)
{
    static const QString kDayFileName = QStringLiteral("yyyyMMdd");
    QMap<QDate, SitePage> days;
    for (const VelkNSButton* tile : pageList.siteIconArray()) {
        const QDate day = QDate::fromString(QFileInfo(tile->pageName()).completeBaseName(), kDayFileName);
        if (!day.isValid() || tile->pagePublishFileName().isEmpty())
            continue;
        const QString title = tile->pageTitle().trimmed().isEmpty()
                                  ? QLocale().toString(day, QStringLiteral("MMM dd yyyy"))
                                  : tile->pageTitle();
        days.insert(day, {title, tile->pagePublishFileName()});
    }
    return days.values();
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
    // The day page the run places photos on; none before the first photo, whatever page is open.
    QString dayPage;
    Tally skipped;
    Tally notSaved;
};

PhotoPages::PhotoPages() = default;

PhotoPages::~PhotoPages()
{
    if (m_thread)
        m_thread->wait();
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

    window->graphicView()->setPauseDrawGraphicFlag(true);
    window->setUpdatesEnabled(false);
    DataCentre::showProgressIndicator();
    window->lower();

    m_thread = QThread::create([this] { prepPhotos(); });
    connect(m_thread, &QThread::finished, this, [this] {
        m_thread->deleteLater();
        m_thread = nullptr;
        m_run.reset();
    });
    m_thread->start();
}

void PhotoPages::prepPhotos()
{
    const VelkFileHelperList& records = m_run->records;
    const int count = int(records.size());
    const int width = m_run->maximumWidth;
    // A few photos are decoded ahead, each on a thread of its own, while the GUI thread places the one before.
    const std::size_t ahead = std::size_t(std::max(2, QThread::idealThreadCount()));
    std::deque<std::future<PhotoPicture>> decoding;
    int next = 0;
    for (int position = 0; position < count; ++position) {
        while (decoding.size() < ahead && next < count) {
            const QString path = records.at(next++)->filePath();
            decoding.push_back(std::async(std::launch::async, [path, width] { return PhotoPicture::read(path, width); }));
        }
        const PhotoPicture photo = decoding.front().get();
        decoding.pop_front();
        const VelkFileHelper& record = *records.at(position);
        QMetaObject::invokeMethod(this, [&] { placePhoto(record, photo); }, Qt::BlockingQueuedConnection);
        DataCentre::updateProgressBar(position, count, record.filePath());
    }
    QMetaObject::invokeMethod(
        this,
        [this] {
            saveCurrentPage();
            restoreDrawGraphicFlag();
        },
        Qt::BlockingQueuedConnection);
}

void PhotoPages::saveCurrentPage()
{
    SKTWindowController* window = m_run->window;
    if (!window || window->document()->fileLocation().isEmpty())
        return;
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
    SKTDocument& document = *window->document();
    const QString dayName = pageFileName(record.fileModDateString_fileNameFormat());
    const QString dayPage = QDir(window->pageList().openWebsiteFolderPath()).filePath(dayName);
    if (m_run->dayPage != dayPage) {
        if (document.fileLocation() == dayPage) {
            // The day's page is open already: its photos go below what it holds.
            m_run->y = document.findMaxScreenHeight() + kGapBelowPage;
        } else if (QFileInfo::exists(dayPage)) {
            saveCurrentPage();
            window->pageList().openWebsitePage(dayPage);
            m_run->y = document.findMaxScreenHeight() + kGapBelowPage;
        } else {
            if (!startEmptyPage(*window, dayName)) {
                m_run->notSaved.add(dayPage);
                return;
            }
            document.setPageOfficialName(record.fileModDateString());
            window->graphicView()->addTextBox(dayHeading(record.fileModDate()));
            m_run->y = kFirstPhotoY;
        }
        m_run->dayPage = dayPage;
    }
    m_run->y = addPhotoToPage(*window, photo, m_run->y, record.fileModDate(), m_run->choices) + kGapBelowCaption;
}

int PhotoPages::addPhotoToPage(SKTWindowController& window, const PhotoPicture& photo, int y, const QDateTime& date,
                               const Choices& choices)
{
    SKTGraphicView& view = *window.graphicView();
    const QSize placed = photo.placedSize;
    if (choices.thumbnail) {
        const QString name = view.getNextImageName();
        view.addImageIntoArray(photo.picture, photo.type, QPointF(kPhotoX, y), false, QString(),
                               QSizeF(photo.pixelSize), -99, QSizeF(placed), 1, QStringLiteral("none"),
                               QStringLiteral("FFFFFF"), 0, 0, 0, QString(), QRectF(QPointF(kPhotoX, y), placed));
        // The page shows the photo at its placed size; the kept original is the whole photo.
        const QString kept = PageFolderFiles::fileInside(window.document()->grabCurrentDocPath(),
                                                         name + QStringLiteral("o.") + photo.type);
        if (!kept.isEmpty()) {
            if (!photo.keptOriginal.isEmpty()) {
                ImageFiles::write(kept, photo.keptOriginal);
            } else {
                QFile::remove(kept);
                QFile::copy(photo.path, kept);
            }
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
    if (!window)
        return;
    window->setUpdatesEnabled(true);
    window->graphicView()->setPauseDrawGraphicFlag(false);
    window->raise();
    window->document()->opening().refreshDocument();
    window->pageList().refreshWebsite();
    generateIndexSheet();
    window->graphicView()->update();
    const QString text = kFinishedText + m_run->skipped.text(kSkipped) + m_run->notSaved.text(kNotSaved);
    if (Alert(kFinished, text, {QStringLiteral("Proceed"), QStringLiteral("Not right now")}).runModal(window) ==
        Alert::FirstButton)
        window->document()->showWebPreview();
}

void PhotoPages::generateIndexSheet()
{
    SKTWindowController& window = *m_run->window;
    SKTDocument& document = *window.document();
    const QString indexName = pageFileName(kIndexName);
    const QString indexPage = QDir(window.pageList().openWebsiteFolderPath()).filePath(indexName);
    if (QFileInfo::exists(indexPage)) {
        saveCurrentPage();
        window.pageList().openWebsitePage(indexPage);
    } else if (!startEmptyPage(window, indexName)) {
        m_run->notSaved.add(indexPage);
        return;
    }
    document.setPageOfficialName(kIndexTitle);
    window.graphicView()->addTextBox(darkBox(kIndexTitle, QRectF(0, 0, 600, 60), 40));
    window.graphicView()->addTableOfSitemap(false, dayPages(window.pageList()));
    saveCurrentPage();
}
