/*
 * Freezes a text as a private clone, writing its HTML once so that later comparisons need not.
 */
#include "model/text/TextSnapshot.h"

#include <QTextDocument>

TextSnapshot TextSnapshot::of(const QTextDocument& document)
{
    TextSnapshot snapshot;
    std::shared_ptr<QTextDocument> frozen(document.clone());
    snapshot.m_markup = frozen->toHtml();
    snapshot.m_document = std::move(frozen);
    return snapshot;
}

QString TextSnapshot::plainText() const
{
    return m_document ? m_document->toPlainText() : QString();
}

bool operator==(const TextSnapshot& a, const TextSnapshot& b)
{
    // Copies of one snapshot, or two null ones, match by pointer alone; a null one never equals a
    // filled one.
    return a.m_document == b.m_document || (a.m_document && b.m_document && a.m_markup == b.m_markup);
}
