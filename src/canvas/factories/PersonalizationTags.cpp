/*
 * Turns each tag command into a text box handed to ObjectFactory::addTextBox. The single-tag
 * commands run through addTagInView, which picks a point in the visible part of the page, and then
 * addPersonalizationTag, which sizes the box. The two address commands set their own frames: the
 * menu's follows the profile's default font size, the dragged one the page's canvas.
 */
#include "canvas/factories/PersonalizationTags.h"

#include "canvas/factories/ObjectFactory.h"
#include "canvas/factories/TextBoxArguments.h"
#include "canvas/view/CanvasContext.h"
#include "document/facade/SKTDocument.h"
#include "profile/DataCentre.h"

// Text boxes holding the placeholders that a personalised print or mailing replaces with each contact's
// values.

namespace {

const QString kTagFamily = QStringLiteral("Helvetica Neue");
// Five lines; there is no country line.
const QString kFullAddress = QStringLiteral("[TITLE] [FIRST_NAME] [LAST_NAME]\n[JOB_TITLE]\n[COMPANY_NAME]\n"
                                            "[STREET]\n[CITY] [STATE] [ZIPCODE]");

// The font size comes from the same profile value the callers size their frames with, so text and
// box grow together.
TextBoxArguments tagBox(const QString& text, const QRectF& frame, int groupNumber)
{
    TextBoxArguments a;
    a.text = text;
    a.link = QStringLiteral("");
    a.frame = frame;
    a.groupNumber = groupNumber;
    a.font = QFont(kTagFamily);
    a.font.setPointSizeF(DataCentre::profile().defaultFontSize);
    return a;
}

} // namespace

PersonalizationTags::PersonalizationTags(CanvasContext& canvas, ObjectFactory& factory, CanvasImages& images)
    : m_canvas(canvas)
    , m_factory(factory)
    , m_images(images)
{}

// The offsets add up: with the view's top left at (0, 0) the point is (100, 100), and
// addPersonalizationTag then puts the box at (155, 110).
void PersonalizationTags::addTagInView(const char* tag)
{
    const QPointF visible = m_canvas.visiblePageOrigin();
    addPersonalizationTag(QString::fromLatin1(tag), QPointF(int(visible.x() + 100), int(visible.y() + 100)));
}

void PersonalizationTags::addPersonalizationTag(const QString& tag, const QPointF& point)
{
    // The box is 10 font sizes wide and 3 high, so a default size of 12 gives 120 x 36.
    const int size = DataCentre::profile().defaultFontSize;
    const QRectF frame(int(point.x()) + 55, int(point.y()) + 10, 10 * size, 3 * size);
    m_factory.addTextBox(tagBox(tag, frame, m_canvas.mutableGraphics().findNextGroupNumber()));
}

void PersonalizationTags::addPerson_FullAddress()
{
    const int size = DataCentre::profile().defaultFontSize;
    const QPointF visible = m_canvas.visiblePageOrigin();
    // At a default size of 12 this is 240 x 84, which leaves some height beyond the five lines of
    // the address.
    const QRectF frame(int(visible.x() + 10), int(visible.y() + 10), 20 * size, 7 * size);
    m_factory.addTextBox(tagBox(kFullAddress, frame, m_canvas.mutableGraphics().findNextGroupNumber()));
}

void PersonalizationTags::addFullAddress_drag(const QPointF& point)
{
    // The page's own canvas: a print page's is its sheet's label, whatever the product started with.
    const QSizeF canvas = m_canvas.canvasSize();
    // Filled in directly rather than by tagBox because the font follows the canvas width: 18
    // points at a width of 500, and 28 at 800, where 28.8 is cut. The group number is left as
    // TextBoxArguments sets it.
    TextBoxArguments a;
    a.text = kFullAddress;
    a.frame = QRectF(point.x(), point.y(), int(canvas.width() * 0.75), int(canvas.height() * 0.6));
    a.font = QFont(kTagFamily);
    a.font.setPointSizeF(int(float(canvas.width()) / 500.0f * 18.0f));
    m_factory.addTextBox(a);
}

void PersonalizationTags::addPerson_FirstName()
{
    addTagInView("[FIRST_NAME]");
}

void PersonalizationTags::addPerson_LastName()
{
    addTagInView("[LAST_NAME]");
}

void PersonalizationTags::addPerson_CompanyName()
{
    addTagInView("[COMPANY_NAME]");
}

void PersonalizationTags::addPerson_Title()
{
    addTagInView("[TITLE]");
}

void PersonalizationTags::addPerson_JobTitle()
{
    addTagInView("[JOB_TITLE]");
}

// The address block holds neither this tag nor those for the phone and the country.
void PersonalizationTags::addPerson_Email()
{
    addTagInView("[EMAIL]");
}

void PersonalizationTags::addPerson_Phone()
{
    addTagInView("[PHONE]");
}

void PersonalizationTags::addPerson_Address_Street()
{
    addTagInView("[STREET]");
}

void PersonalizationTags::addPerson_Address_Country()
{
    addTagInView("[COUNTRY]");
}

void PersonalizationTags::addPerson_Address_City()
{
    addTagInView("[CITY]");
}

void PersonalizationTags::addPerson_Address_Zipcode()
{
    addTagInView("[ZIPCODE]");
}

void PersonalizationTags::addPerson_Address_State()
{
    addTagInView("[STATE]");
}
