/*
 * Compares the texts now past the page's edge with those remembered from the last look and raises
 * one alert when there are new ones. The first look after startOver() only fills the memory.
 */
#include "canvas/view/PageEdgeNotice.h"

#include "document/core/PageExtent.h"
#include "platform/Alert.h"
#include "profile/DataCentre.h"

#include <QWidget>

#include <algorithm>

namespace {

const QString kMessage = QStringLiteral("A text runs past the edge of the %1");
const QString kInformative =
    QStringLiteral("The %1 is printed and exported as the canvas shows it, up to its edge: the lines of "
                   "\"%2\" beyond the edge are cut. Make the text shorter or smaller, or move or widen its "
                   "box within the %1, to keep every line.");
constexpr int kQuotedCharacters = 40;

// The product's word for its page where it has one.
QString pageNoun()
{
    const QString noun = DataCentre::profile().pageNoun;
    // A noun with a space, digit or hyphen fails the test and gives way to "page".
    const bool word =
        !noun.isEmpty() && std::all_of(noun.cbegin(), noun.cend(), [](QChar c) { return c.isLetter(); });
    return word ? noun : QStringLiteral("page");
}

QString opening(const SKTGraphic& text)
{
    const QString whole = text.textString().simplified();
    return whole.size() <= kQuotedCharacters ? whole : whole.left(kQuotedCharacters).trimmed() + u'…';
}

} // namespace

void PageEdgeNotice::startOver()
{
    m_pastEdge.clear();
    m_seeded = false;
}

void PageEdgeNotice::look(const GraphicList& graphics, const QSizeF& pageSize, QWidget& canvas)
{
    const GraphicList past = PageExtent::textsPastEdge(graphics, pageSize);
    GraphicList newlyPast;
    for (const std::shared_ptr<SKTGraphic>& text : past) {
        // A remembered text that no longer exists locks to null and so matches nothing.
        const bool known =
            std::any_of(m_pastEdge.cbegin(), m_pastEdge.cend(),
                        [&text](const std::weak_ptr<SKTGraphic>& k) { return k.lock() == text; });
        if (!known)
            newlyPast.append(text);
    }
    // Replaced before the alert opens: a text back inside the edge is forgotten, and can be told
    // of again if it runs out later.
    m_pastEdge.assign(past.cbegin(), past.cend());
    // The exchange stands first so that each look counts as the seeding one, even when nothing is
    // told.
    if (!std::exchange(m_seeded, true) || newlyPast.isEmpty() || !canvas.isVisible())
        return;
    const QString noun = pageNoun();
    // Both values go into one arg() call, so a "%1" inside the quoted text is not replaced in
    // turn.
    Alert alert(kMessage.arg(noun), kInformative.arg(noun, opening(*newlyPast.constFirst())));
    alert.style = Alert::Informational;
    alert.runModal(canvas.window());
}
