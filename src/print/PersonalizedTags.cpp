/*
 * Tags are filled in two steps: pieces cuts the text at its tags, and fill joins the pieces again
 * line by line. Whether a line goes can be told only once its last piece is in, so lines are
 * gathered first and filtered afterwards.
 */
#include "print/PersonalizedTags.h"

#include <QList>

#include <algorithm>

namespace PersonalizedTags {

namespace {

// A piece of the filled text: written text (the text's own or a value), or a tag that found no value.
struct Piece {
    QString text;
    bool unfilledTag = false;
};

// The pieces of one line of the result.
struct Line {
    QString text;
    bool hadUnfilledTag = false;
};

QList<Piece> pieces(const QString& text, const MergeRecord& record, const QStringList& tags)
{
    QList<Piece> found;
    QString literal;
    qsizetype i = 0;
    while (i < text.size()) {
        const auto tag = std::find_if(tags.cbegin(), tags.cend(), [&](const QString& t) {
            return !t.isEmpty() && QStringView(text).mid(i).startsWith(t);
        });
        // The first match in list order wins, not the longest: with "@a" listed before "@ab", the
        // text "@ab" becomes the value of "@a" followed by "b".
        if (tag == tags.cend()) {
            literal.append(text[i++]);
            continue;
        }
        found.append({literal, false});
        literal.clear();
        const QString value = record.value(*tag);
        found.append({value, value.isEmpty()});
        i += tag->size();
    }
    found.append({literal, false});
    return found;
}

} // namespace

QString fill(const QString& text, const MergeRecord& record, const QStringList& tags)
{
    if (tags.isEmpty())
        return text;
    QList<Line> lines(1);
    for (const Piece& piece : pieces(text, record, tags)) {
        if (piece.unfilledTag) {
            lines.last().hadUnfilledTag = true;
            continue;
        }
        const QStringList parts = piece.text.split(u'\n');
        for (qsizetype p = 0; p < parts.size(); ++p) {
            if (p > 0)
                lines.append(Line());
            lines.last().text += parts[p];
        }
    }
    QStringList kept;
    for (const Line& line : lines) {
        // With "@a" unfilled, "Hi\n@a\nBye" gives the lines "Hi", "" and "Bye"; the flag on the
        // middle one drops it, leaving "Hi\nBye".
        if (line.text.isEmpty() && line.hadUnfilledTag)
            continue;
        kept.append(line.text);
    }
    return kept.join(u'\n');
}

} // namespace PersonalizedTags
