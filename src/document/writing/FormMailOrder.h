#pragma once

#include "codegen/FormSortHelper.h"

#include <QList>

// The order in which a form's mail lists its questions and answers when it reads the form from the top down:
// as a person reads the page, so that each answer comes right after the question shown beside or above it.
namespace FormMailOrder {

// The fields and labels (in the order they were recorded) as the mail takes them. A question and the fields
// that answer it (one form tag) stay together, the question first; questions side by side are read from left
// to right, then the next row below.
QList<FormSortHelper> readingOrder(const QList<FormSortHelper>& fields);

} // namespace FormMailOrder
