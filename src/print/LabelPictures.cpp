#include "print/LabelPictures.h"

#include "document/facade/SKTDocument.h"
#include "document/files/PageScreenshots.h"
#include "print/UnseenPage.h"
#include "publish/PageSnapshot.h"
#include "window/SKTWindowController.h"
#include "window/pages/VelkNSButton.h"

#include <QFileInfo>
#include <QImageReader>

#include <utility>

namespace {

// A stored picture is scaled from the page, so either side may come out a pixel short.
constexpr int kRoundingPixels = 2;
const QString kTwoTimesPicture = QStringLiteral("@2x.png");
const QString kPictureSuffix = QStringLiteral(".png");

QString shownPage(const SKTWindowController& window)
{
    return QFileInfo(window.document()->fileLocation()).fileName();
}

} // namespace

LabelPictures::LabelPictures(SKTWindowController& window, const QSize& needed)
    : m_window(window)
    , m_needed(needed)
{}

bool LabelPictures::fineEnough(const QString& picturePath) const
{
    const QSize size = QImageReader(picturePath).size();
    return size.isValid() && size.width() + kRoundingPixels >= m_needed.width() &&
           size.height() + kRoundingPixels >= m_needed.height();
}

QString LabelPictures::finePicture(const QString& picturePath) const
{
    // A page keeps its picture at one and at twice the screenshot size: the smaller decodes in a quarter of
    // the time and memory, and is all a label needs where it is as fine as the spot.
    if (picturePath.endsWith(kTwoTimesPicture)) {
        const QString single = picturePath.chopped(kTwoTimesPicture.size()) + kPictureSuffix;
        if (fineEnough(single))
            return single;
    }
    return fineEnough(picturePath) ? picturePath : QString();
}

LabelSheetJob::Label LabelPictures::drawnPage() const
{
    return {{}, {}, PageSnapshot::recordedAtSize(*m_window.document(), m_needed)};
}

LabelSheetJob::Label LabelPictures::shownLabel(const QString& picturePath) const
{
    // The page as the window shows it, edits not saved included. Where its stored picture is fine enough the
    // label shows that picture's part of the page, as it does once the page is saved.
    return fineEnough(picturePath)
               ? LabelSheetJob::Label{{}, PageScreenshots::drawnPicture(*m_window.document(), m_needed)}
               : drawnPage();
}

LabelSheetJob::Label LabelPictures::labelOf(const VelkNSButton* tile) const
{
    if (!tile)
        return drawnPage();
    m_window.pageList().unpackPage(*tile);
    if (tile->pageName() == shownPage(m_window))
        return shownLabel(tile->imagePath());
    if (const QString fine = finePicture(tile->imagePath()); !fine.isEmpty())
        return {fine, {}};
    // Stays the stored picture when the page cannot be opened.
    const RecordedPicture drawn = drawnUnseen(tile->pageName());
    return drawn.isNull() ? LabelSheetJob::Label{tile->imagePath(), {}} : LabelSheetJob::Label{{}, {}, drawn};
}

RecordedPicture LabelPictures::drawnUnseen(const QString& pageName) const
{
    const UnseenPage page(m_window, pageName);
    return page.document() ? PageSnapshot::recordedAtSize(*page.document(), m_needed) : RecordedPicture();
}

QList<LabelSheetJob::Label> LabelPictures::labelsOf(const QList<VelkNSButton*>& tiles)
{
    const QString shown = shownPage(m_window);
    QList<LabelSheetJob::Label> labels;
    // Pages to open, by place and name: opening a page may make the tiles anew.
    QList<std::pair<qsizetype, QString>> toDraw;
    for (const VelkNSButton* tile : tiles) {
        if (!tile) {
            labels.append(drawnPage());
            continue;
        }
        // The sheet is drawn from the pages' stored pictures, unpacked for it.
        m_window.pageList().unpackPage(*tile);
        if (tile->pageName() == shown) {
            labels.append(shownLabel(tile->imagePath()));
        } else if (const QString fine = finePicture(tile->imagePath()); !fine.isEmpty()) {
            labels.append({fine, {}});
        } else {
            // Stays the stored picture when the page cannot be opened.
            labels.append({tile->imagePath(), {}});
            toDraw.append({labels.size() - 1, tile->pageName()});
        }
    }
    if (toDraw.isEmpty())
        return labels;
    // Only a page the window can show again leaves its place to other pages: an untitled one would be lost,
    // and one with edits would be written by leaving it, which only saving it may do. The other pages are
    // then read into a document of their own, in a window never shown, and drawn there.
    if (!m_window.grabVelkButtonWithPageName(shown) || m_window.document()->isDocumentEdited()) {
        for (const auto& [place, page] : toDraw) {
            const RecordedPicture drawn = drawnUnseen(page);
            if (!drawn.isNull())
                labels[place] = {{}, {}, drawn};
        }
        return labels;
    }
    m_window.setUpdatesEnabled(false);
    for (const auto& [place, page] : toDraw) {
        m_window.launchSelected(m_window.grabVelkButtonWithPageName(page));
        if (shownPage(m_window) == page)
            labels[place] = drawnPage();
    }
    if (shownPage(m_window) != shown)
        m_window.launchSelected(m_window.grabVelkButtonWithPageName(shown));
    m_window.setUpdatesEnabled(true);
    return labels;
}
