#pragma once

#include "model/records/myTextView.h"

#include <QVariantList>

#include <memory>

class QTextDocument;

// What the canvas commands change of a table cell in place, kept apart from the cell: its place, sizes and
// grid counts, its style (colours, font, alignment, border, form marks) with that of its border companion,
// and its formatted text. A cell record cannot be copied whole: it is shared by the table, its pictures'
// settings and the text editor, so an undo sets these values back into the same record.
class CellCopy {
public:
    explicit CellCopy(const std::shared_ptr<myTextView>& cell);

    // The kept values, the text as HTML last, for telling whether a cell changed.
    const QVariantList& values() const { return m_values; }
    // Sets the kept values back into the cell.
    void restore() const;

private:
    std::shared_ptr<myTextView> m_cell;
    QVariantList m_values;
    std::shared_ptr<QTextDocument> m_text;
};
