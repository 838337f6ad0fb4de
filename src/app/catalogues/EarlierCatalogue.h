#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// What an earlier run of a catalogue generator left in the catalogue folder: its pages "<noun>1.html",
// "<noun>2.html", ... and its copies "<noun>/<noun>0.<ext>", "<noun>/<noun>1.<ext>", ... Each run numbers
// without gaps from its first, so only those runs are taken for the earlier catalogue's files; anything else
// the user keeps in the folder is not the catalogue's. Copies a killed run of an earlier version left
// unfinished beside them go as well.
class EarlierCatalogue {
public:
    EarlierCatalogue(const QString& folder, const QString& pageNoun);

    bool isEmpty() const { return m_pages.isEmpty() && m_copies.isEmpty(); }
    int pageCount() const { return int(m_pages.size()); }
    int copyCount() const { return int(m_copies.size()); }

    // The earlier files the new catalogue did not write again, but none of the scanned files, which may lie
    // in the catalogue folder themselves: the paths relative to the folder. Paths are compared as absolute
    // paths.
    QStringList entriesBut(const QSet<QString>& written, const QSet<QString>& scanned) const;

private:
    QString m_folder;
    QStringList m_pages;
    QStringList m_copies;
    QStringList m_unfinished;
};
