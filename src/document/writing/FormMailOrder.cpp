#include "document/writing/FormMailOrder.h"

#include <QMap>
#include <QRect>

#include <algorithm>

namespace {

QRect frameOf(const FormSortHelper& field)
{
    return {field.formXPosition(), field.formYPosition(), field.formWidth(), field.formHeight()};
}

bool mailed(const FormSortHelper& field)
{
    return !field.formMessageBody_quote().isEmpty();
}

// Reading order within one area of the page: top down, and left to right where two start level.
bool readsBefore(const QRect& a, const QRect& b)
{
    return a.top() != b.top() ? a.top() < b.top() : a.left() < b.left();
}

// A question with its answers, where the page shows them together, and where its layer lies: the layer of its
// label, or of its first answer where it has no label.
struct FormQuestion {
    QList<FormSortHelper> pieces;
    QRect frame;
    qsizetype layer = -1;
};

// Every form tag that puts a line into the mail gathers its label and fields; what the mail leaves out
// (a submit button, the bot check, an option's caption) keeps no place of its own.
QList<FormQuestion> questionsOf(const QList<FormSortHelper>& fields)
{
    QMap<int, FormQuestion> byTag;
    QList<int> tags;
    for (qsizetype layer = 0; layer < fields.size(); ++layer) {
        const FormSortHelper& field = fields.at(layer);
        if (!mailed(field))
            continue;
        if (!byTag.contains(field.formTag()))
            tags << field.formTag();
        FormQuestion& question = byTag[field.formTag()];
        const bool asked = std::any_of(question.pieces.cbegin(), question.pieces.cend(),
                                       [](const FormSortHelper& piece) { return piece.formQuestion(); });
        if (field.formQuestion() ? !asked : question.pieces.isEmpty())
            question.layer = layer;
        question.pieces << field;
        question.frame = question.frame.isNull() ? frameOf(field) : question.frame.united(frameOf(field));
    }
    // The options of a choice group are shown with it, though only the group's first value is mailed.
    for (const FormSortHelper& field : fields) {
        if (!mailed(field) && byTag.contains(field.formTag()) && !field.formQuestion())
            byTag[field.formTag()].frame |= frameOf(field);
    }
    QList<FormQuestion> questions;
    for (const int tag : tags) {
        FormQuestion question = byTag.value(tag);
        std::stable_sort(question.pieces.begin(), question.pieces.end(),
                         [](const FormSortHelper& a, const FormSortHelper& b) {
                             if (a.formQuestion() != b.formQuestion())
                                 return a.formQuestion();
                             return readsBefore(frameOf(a), frameOf(b));
                         });
        questions << question;
    }
    return questions;
}

} // namespace

namespace FormMailOrder {

QList<FormSortHelper> readingOrder(const QList<FormSortHelper>& fields)
{
    QList<FormQuestion> questions = questionsOf(fields);
    std::stable_sort(questions.begin(), questions.end(), [](const FormQuestion& a, const FormQuestion& b) {
        return readsBefore(a.frame, b.frame);
    });
    QList<FormSortHelper> ordered;
    for (qsizetype first = 0; first < questions.size();) {
        // A row: the questions that start above the middle of the row's first one stand beside it.
        const int middle = questions.at(first).frame.center().y();
        qsizetype end = first + 1;
        while (end < questions.size() && questions.at(end).frame.top() < middle)
            ++end;
        std::stable_sort(
            questions.begin() + first, questions.begin() + end,
            [](const FormQuestion& a, const FormQuestion& b) { return a.frame.left() < b.frame.left(); });
        for (qsizetype i = first; i < end; ++i)
            ordered << questions.at(i).pieces;
        first = end;
    }
    return ordered;
}

QList<FormSortHelper> layerOrder(const QList<FormSortHelper>& fields)
{
    QList<FormQuestion> questions = questionsOf(fields);
    std::stable_sort(questions.begin(), questions.end(),
                     [](const FormQuestion& a, const FormQuestion& b) { return a.layer < b.layer; });
    QList<FormSortHelper> ordered;
    for (const FormQuestion& question : std::as_const(questions))
        ordered << question.pieces;
    return ordered;
}

} // namespace FormMailOrder
