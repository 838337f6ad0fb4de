/*
 * Adds badges and profile cards to the canvas as several objects sharing one group number. Each
 * group cuts its point to whole numbers, takes the next group number from the document, adds its
 * text boxes through the object factory and adds its picture last. The public badge methods differ
 * only in the table row they pass and in whether the point comes from the caller or from the
 * canvas.
 */
#include "canvas/factories/PersonalizationTags.h"

#include "canvas/factories/ObjectFactory.h"
#include "canvas/factories/TextBoxArguments.h"
#include "canvas/media/CanvasImages.h"
#include "canvas/view/CanvasContext.h"
#include "document/facade/SKTDocument.h"
#include "profile/DataCentre.h"
#include "profile/services/LibraryImages.h"

// Ready-made groups of a picture with text: the badges that link to the maker's site, and the profile card.

namespace {

// A neutral address of our own for the site the badges link to.
const QString kMakerSite = QStringLiteral("https://velk.example.com");
const QString kCardFamily = QStringLiteral("Helvetica Neue");
const QString kBadgeFamily = QStringLiteral("Actor");
const QString kCardText = QStringLiteral("First Name Last Name\nBirth Date\nLocation\nProfile Details");
constexpr int kCardPictureSide = 100;
constexpr int kBadgePictureSide = 50;

// The width is that of the text box alone; the picture and the gap take another 55 points to its
// left.
struct Badge {
    const char* text;
    int width;
};

// Rows are chosen by position, with 0 to 3 passed by the methods below, so a row inserted or moved
// changes which badge they add. The index is not checked.
constexpr Badge kBadges[] = {{"Made with HTML Velk Pro", 200},
                             {"Made on my Mac with Velk", 200},
                             {"Powered by Velk", 200},
                             {"Proudly web designed with Velk", 220}};

// A picture of nominal side N no wider than the product's limit (600 when it sets none): N by N, or the
// limit wide and N divided by the ratio held in single precision (so a limit of 39 gives 38 high).
QRectF pictureFrame(const QPointF& at, int side)
{
    int limit = DataCentre::profile().maxImportedImageWidth;
    if (limit == 0)
        limit = 600;
    if (side <= limit)
        return QRectF(at, QSizeF(side, side));
    // The height is cut, not rounded. For side 100 a limit of 40 gives the exact ratio 2.5 and a
    // height of 40, but 100 / 39 is rounded slightly up, so the quotient falls just short of 39.
    const float ratio = float(side) / float(limit);
    return QRectF(at, QSizeF(limit, int(side / double(ratio))));
}

TextBoxArguments box(const QString& text, const QRectF& frame, int group, const QString& family)
{
    TextBoxArguments a;
    a.text = text;
    a.link = QStringLiteral("");
    a.frame = frame;
    a.groupNumber = group;
    a.font = QFont(family);
    a.font.setPointSizeF(15);
    return a;
}

void addPicture(CanvasImages& images, const char* name, const QPointF& at, const QString& link, int group,
                int side)
{
    const QImage picture = libraryBundleImage(QString::fromLatin1(name));
    // Three sizes go along: the picture's own pixels, the nominal square, and the frame already
    // held to the product's limit.
    images.addImageIntoArray(picture, QStringLiteral("PNG"), at, false, link, QSizeF(picture.size()), group,
                             QSizeF(side, side), 0, QStringLiteral("none"), QStringLiteral("FFFFFF"), 0, 0, 0,
                             QStringLiteral(""), pictureFrame(at, side));
}

} // namespace

void PersonalizationTags::addBadgeAt(int badge, const QPointF& point)
{
    const QPointF at(int(point.x()), int(point.y()));
    // Taken once, before anything is added, and used for both parts; a second request after the
    // text box could give another number and split the badge.
    const int group = m_canvas.mutableGraphics().findNextGroupNumber();
    TextBoxArguments text =
        box(QString::fromLatin1(kBadges[badge].text),
            QRectF(at.x() + 55, at.y() + 10, kBadges[badge].width, 40), group, kBadgeFamily);
    text.link = kMakerSite;
    m_factory.addTextBox(text);
    addPicture(m_images, "velk_pro_badge", at, kMakerSite, group, kBadgePictureSide);
}

void PersonalizationTags::addVelkLink_drag(const QPointF& point)
{
    addBadgeAt(0, point);
}

void PersonalizationTags::addVelkLink()
{
    addBadgeAt(0, m_canvas.calculateOriginPoint());
}

void PersonalizationTags::addVelkLink2()
{
    addBadgeAt(1, m_canvas.calculateOriginPoint());
}

void PersonalizationTags::addVelkLink3()
{
    addBadgeAt(2, m_canvas.calculateOriginPoint());
}

void PersonalizationTags::addVelkLink4()
{
    addBadgeAt(3, m_canvas.calculateOriginPoint());
}

void PersonalizationTags::addIndividual_drag(const QPointF& point)
{
    const QPointF at(int(point.x()), int(point.y()));
    const int group = m_canvas.mutableGraphics().findNextGroupNumber();
    TextBoxArguments background = box(QStringLiteral(""), QRectF(at, QSizeF(300, 200)), group, kCardFamily);
    background.fillColor = QStringLiteral("FDF5E6");
    background.cornerRadius = 10;
    // The background is added first so that the text and the picture come to lie over it.
    m_factory.addTextBox(background);
    // Leaves the left 100 points to the picture; 100 + 200 fills the background's width of 300.
    TextBoxArguments text = box(kCardText, QRectF(at.x() + 100, at.y(), 200, 200), group, kCardFamily);
    text.cornerRadius = 5;
    m_factory.addTextBox(text);
    addPicture(m_images, "person_contacts", at, QStringLiteral(""), group, kCardPictureSide);
}
