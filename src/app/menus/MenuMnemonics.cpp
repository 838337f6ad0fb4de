/*
 * Chooses the letter that opens each shown menu of the bar and writes it into the title as an "&".
 * assign reads the titles without their old marks, picks letters in two passes that share one set
 * of taken letters, and only then writes the texts back. Letters are compared in lower case, so
 * "F" and "f" count as one.
 */
#include "app/menus/MenuMnemonics.h"

#include <QAction>
#include <QSet>

#include <optional>

namespace MenuMnemonics {

namespace {

const QChar kMark = u'&';

// The position of the letter the title takes, or none; `firstOnly` looks at the title's first letter alone.
std::optional<qsizetype> freeLetter(const QString& title, const QSet<QChar>& taken, bool firstOnly)
{
    const auto isFree = [&](qsizetype at) {
        return title.at(at).isLetterOrNumber() && !taken.contains(title.at(at).toLower());
    };
    if (firstOnly)
        return !title.isEmpty() && isFree(0) ? std::optional<qsizetype>(0) : std::nullopt;
    for (qsizetype at = 1; at < title.size(); ++at) {
        if (title.at(at - 1).isSpace() && isFree(at))
            return at;
    }
    for (qsizetype at = 0; at < title.size(); ++at) {
        if (isFree(at))
            return at;
    }
    return std::nullopt;
}

QString marked(const QString& title, std::optional<qsizetype> letter)
{
    QString text;
    for (qsizetype at = 0; at < title.size(); ++at) {
        if (letter == at)
            text += kMark;
        // A shown "&" is written twice.
        if (title.at(at) == kMark)
            text += kMark;
        text += title.at(at);
    }
    return text;
}

} // namespace

QString plainTitle(const QString& text)
{
    QString plain;
    for (qsizetype at = 0; at < text.size(); ++at) {
        // The second of two marks is read along with the first, so "&Save && Exit" gives "Save &
        // Exit"; a single mark at the end is dropped.
        if (text.at(at) != kMark)
            plain += text.at(at);
        else if (at + 1 < text.size() && text.at(at + 1) == kMark)
            plain += text.at(++at);
    }
    return plain;
}

void clear(const QList<QAction*>& barItems)
{
    for (QAction* item : barItems)
        item->setText(plainTitle(item->text()));
}

void assign(const QList<QAction*>& barItems)
{
    QList<QAction*> order;
    for (QAction* item : barItems) {
        if (item->isVisible() && !item->isSeparator())
            order.append(item);
    }
    // The application's own menu comes first in the bar and takes its letter last.
    if (!order.isEmpty())
        order.move(0, order.size() - 1);
    QList<QString> titles;
    for (const QAction* item : std::as_const(order))
        titles.append(plainTitle(item->text()));
    QList<std::optional<qsizetype>> letters(order.size());
    QSet<QChar> taken;
    // All titles try their first letter before one falls back to another. For "File", "Format" and
    // "Old", tried in that order, the first pass gives out F and O, and "Format" then gets its
    // "r".
    for (const bool firstOnly : {true, false}) {
        for (qsizetype index = 0; index < order.size(); ++index) {
            if (letters.at(index))
                continue;
            letters[index] = freeLetter(titles.at(index), taken, firstOnly);
            if (letters.at(index))
                taken.insert(titles.at(index).at(*letters.at(index)).toLower());
        }
    }
    // Hidden items lose their old marks here too; the shown ones get their new text next.
    clear(barItems);
    for (qsizetype index = 0; index < order.size(); ++index)
        order.at(index)->setText(marked(titles.at(index), letters.at(index)));
}

} // namespace MenuMnemonics
