#pragma once

#include "model/SKTGraphic.h"

#include <QString>

class PageSettings;

// The code a form page carries in its head: the PHP handler that mails the posted values as UTF-8 HTML (with
// PHP's mail(), or through the SMTP server of the form settings, with or without a log-in, by PHP's own
// sockets) and answers the visitor with the thank-you only once the mail was accepted, the script that
// checks the form before it is sent, and the PHP comment block that keeps the form's settings (every part of
// the SMTP account typed) for the page loader.
namespace FormMailCode {

struct Mail {
    // PHP lines reading the posted values.
    QString reads;
    // The mail text as a piece of a PHP single-quoted literal.
    QString singleQuoted;
};

// The handler, the validation script and the settings block, joined for the head. `fields` are the page's
// text boxes in list order; `pageName` names the form.
QString formCode(const PageSettings& document, const GraphicList& fields, const QString& pageName,
                 const Mail& mail);

// The name of the form element, which the validation script finds the form by.
QString formName(const QString& pageName);
// The tags the page body stands in on a form page; the closing one carries the form's hidden fields.
QString formOpening(const QString& pageName);
QString formClosing(const GraphicList& fields);

} // namespace FormMailCode
