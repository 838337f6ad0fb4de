#pragma once

#include <QMetaType>
#include <QString>

#include <memory>

class QTextDocument;

// A text as it stood at one moment, its characters with their character and paragraph formats: what the
// page's undo keeps of a text graphic, so that undoing an edit brings back the alignment and spacing as well
// as the words. Copies share the one frozen document.
class TextSnapshot {
public:
    TextSnapshot() = default;
    static TextSnapshot of(const QTextDocument& document);

    bool isNull() const { return !m_document; }
    // The frozen document; only for a snapshot that is not null.
    const QTextDocument& document() const { return *m_document; }
    QString plainText() const;

    // Same characters in the same formats.
    friend bool operator==(const TextSnapshot& a, const TextSnapshot& b);
    friend bool operator!=(const TextSnapshot& a, const TextSnapshot& b) { return !(a == b); }

private:
    std::shared_ptr<const QTextDocument> m_document;
    // The document written out with every format, which two snapshots compare.
    QString m_markup;
};

Q_DECLARE_METATYPE(TextSnapshot)
