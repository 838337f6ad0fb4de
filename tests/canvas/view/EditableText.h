#pragma once

#include "model/SKTText.h"
#include "platform/Format.h"

#include <QRectF>
#include <QString>

#include <memory>

// A text box as the editing tests type into it: a face every test machine has, 20 points, red, lines a
// quarter apart, and chosen by a click.
inline std::shared_ptr<SKTText> editableText(const QString& string, const QRectF& bounds)
{
    auto text = std::make_shared<SKTText>();
    text->initWithProperties({{QStringLiteral("textString"), string},
                              {QStringLiteral("bounds"), Format::rect(bounds)},
                              {QStringLiteral("fontFamily"), QStringLiteral("DejaVu Sans")},
                              {QStringLiteral("fontSize"), QStringLiteral("20")},
                              {QStringLiteral("fontColor"), QStringLiteral("FF0000")},
                              {QStringLiteral("opacity"), QStringLiteral("1.0")},
                              {QStringLiteral("lineSpacing"), QStringLiteral("1.25")}});
    text->setSelectable(true);
    return text;
}
