#pragma once

#include "model/SKTGraphic.h"

#include <QString>

// The arithmetic question a form page asks against bots, kept by the web server as well as by the page's
// script. Every showing of the page asks two new numbers and carries in a hidden field the time it was shown
// with a signature of the answer, made with a key only the server has (the PHP of the page file, which no
// visitor is served); a post is handled only when its answer is the one signed, within a day.
namespace FormBotCheck {

// PHP run at every request, before the form is shown or a post is handled: the question
// ("$questionString"), its answer ("$answerNumber") and the signed answer ("$botCheckToken").
QString setup();

// The form's hidden field with the signed answer; empty when `fields` hold no bot-check answer field.
QString tokenField(const GraphicList& fields);

// The PHP that handles a post (`handling`) behind the check of every bot-check answer field of `fields`;
// a post that fails it runs `refusal` instead. `handling` as it is when there is no such field.
QString guarded(const GraphicList& fields, const QString& handling, const QString& refusal);

} // namespace FormBotCheck
