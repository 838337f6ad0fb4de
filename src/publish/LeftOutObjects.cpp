/*
 * Turns the objects the last page writing left out into readable lines and puts them to the user
 * in one alert. The document overload of confirm builds the lines with names and hands them, with
 * the document's window, to the list overload, which also serves callers holding lines from
 * several pages. names and showsNoObject read the document's generated lists, so the page has to
 * be written before either is called.
 */
#include "publish/LeftOutObjects.h"

#include "document/facade/SKTDocument.h"
#include "document/writing/PageAssembly.h"
#include "platform/Alert.h"
#include "platform/Questions.h"

#include <algorithm>

namespace {

const QString kInformative = QStringLiteral("The published page shows only what lies inside its sections, so "
                                            "it leaves out:\n\n%1\n\nMove them into a "
                                            "section to keep them on the page.");
constexpr qsizetype kLongestText = 40;

// The kinds by the class name they are stored under.
const struct {
    const char* className;
    const char* kind;
} kKinds[] = {
    {"SKTText", "Text box"},       {"SKTImage", "Image"},         {"SKTLine", "Line"},
    {"SKTRectangle", "Rectangle"}, {"SKTCircle", "Circle"},       {"SKTTable", "Table"},
    {"SKTSlideshow", "Slideshow"}, {"SKTGalleryGrid", "Gallery"},
};

QString kindOf(const SKTGraphic& graphic)
{
    const QString className = graphic.className();
    for (const auto& kind : kKinds) {
        if (className == QLatin1String(kind.className))
            return QString::fromLatin1(kind.kind);
    }
    // A class missing from the table still gets a line in the alert, under this general name.
    return QStringLiteral("Object");
}

// What tells the object apart on the canvas: a text box's text or a picture's name.
QString detailOf(const SKTGraphic& graphic)
{
    const QString className = graphic.className();
    // simplified() folds line breaks and runs of blanks into single spaces, so a text of several
    // lines stays on one line of the list.
    QString detail = className == QLatin1String("SKTText")    ? graphic.textString().simplified()
                     : className == QLatin1String("SKTImage") ? graphic.imageName()
                                                              : QString();
    // A text of 41 characters keeps its first 37 and gains three dots, 40 in all; one of exactly
    // 40 stays whole.
    if (detail.size() > kLongestText)
        detail = detail.left(kLongestText - 3) + QStringLiteral("...");
    return detail.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(detail);
}

} // namespace

namespace LeftOutObjects {

QStringList names(const SKTDocument& document)
{
    QStringList names;
    for (const std::shared_ptr<SKTGraphic>& graphic : document.generatedLists().leftOutOfResponsivePage) {
        // The place is the top left corner of the bounds, cut to whole points: 20.9 shows as 20.
        const QPointF at = graphic->bounds().topLeft();
        names << QStringLiteral("%1%2 at %3, %4")
                     .arg(kindOf(*graphic), detailOf(*graphic))
                     .arg(int(at.x()))
                     .arg(int(at.y()));
    }
    return names;
}

bool confirm(const SKTDocument& document)
{
    return confirm(names(document), document.documentWindow());
}

bool confirm(const QStringList& names, QWidget* parent)
{
    if (names.isEmpty())
        return true;
    const Alert alert(Question::LeaveOutObjects, kInformative.arg(names.join(u'\n')));
    // Any answer but the first button counts as stopping.
    return alert.runModal(parent) == Alert::FirstButton;
}

bool showsNoObject(const SKTDocument& document)
{
    const GraphicList& leftOut = document.generatedLists().leftOutOfResponsivePage;
    const GraphicList& graphics = document.graphics();
    // all_of is true for an empty list, so a page without objects counts as showing none.
    return std::all_of(graphics.cbegin(), graphics.cend(),
                       [&leftOut](const std::shared_ptr<SKTGraphic>& graphic) {
                           return graphic->isSectionContainer() || leftOut.contains(graphic);
                       });
}

} // namespace LeftOutObjects
