#pragma once

#include "codegen/FormSortHelper.h"

#include <QList>

// The orders in which a form's mail lists its questions and answers: as a person reads the page from the top
// down, or by the layers of its questions; in either, each answer comes right after its own question.
namespace FormMailOrder {

// The fields and labels (in the order they were recorded) as the mail takes them. A question and the fields
// that answer it (one form tag) stay together, the question first; questions side by side are read from left
// to right, then the next row below.
QList<FormSortHelper> readingOrder(const QList<FormSortHelper>& fields);

// The fields and labels (recorded from the back layer to the front) in the order of their questions' layers,
// each question followed by the fields that answer it, wherever those lie among the layers: a pasted copy of
// a form is layered from the top of the page down, its fields between other questions.
QList<FormSortHelper> layerOrder(const QList<FormSortHelper>& fields);

} // namespace FormMailOrder
