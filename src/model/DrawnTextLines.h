#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QImage;
class SKTGraphic;
class SKTText;

// The texts of a page as a picture of the page shows them. A text's glyphs are told apart from all else the
// picture shows (pictures, fills, other texts) by drawing the page again with that text's glyphs clear, and
// its ink is gathered onto the lines the text is laid out on.
namespace DrawnTextLines {

// One text as a picture shows it.
struct DrawnText {
    QString words;
    // The lines the text is laid out on that carry characters to see.
    int laidOutLines = 0;
    // The ink of each of those lines in the picture, in its pixels; empty where a line shows none.
    QList<QRect> lines;
};

// The texts a page shows, in its order: every text graphic with characters to see, but the check boxes and
// choice buttons of a form, which carry their option's value.
QList<SKTText*> shownTexts(const QList<std::shared_ptr<SKTGraphic>>& graphics);

// Draws the page as an output does, from the page's origin.
using Drawing = std::function<QImage()>;

// The texts as the drawing shows them, `scale` pixels per page point. Each text is left as it
// was.
QList<DrawnText> find(const QList<SKTText*>& texts, const Drawing& draw, double scale);

// What the picture shows amiss: a text not on the lines it is laid out on, and two texts whose drawn lines
// meet; empty when every text is on its own lines.
QStringList faults(const QList<DrawnText>& texts);

// The lines each text is drawn on, by its words, as "words: lines" (one entry a text).
QStringList lineCounts(const QList<DrawnText>& texts);

} // namespace DrawnTextLines
