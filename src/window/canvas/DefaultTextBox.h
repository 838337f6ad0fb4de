#pragma once

class QRectF;
class QString;
class SKTDocument;

// A text box in the inspector's default style ("Actor" 15, text "555555", no fill, no border), added at the
// front of the page through the document's list operations, as one undo step; the group number -99 is none.
namespace DefaultTextBox {
void add(SKTDocument& document, const QString& text, const QString& link, int groupNumber,
         const QRectF& frame);
}
