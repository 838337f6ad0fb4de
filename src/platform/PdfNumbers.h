#pragma once

#include <QByteArray>

// The version Qt's PDF writer declares; the files written by qpdf declare the same.
inline constexpr char kPdfVersion[] = "1.4";

// A number of points as a PDF file writes it: at most three decimals, without trailing zeros.
inline QByteArray pdfPointText(double value)
{
    QByteArray text = QByteArray::number(value, 'f', 3);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text == "-0" ? QByteArrayLiteral("0") : text;
}
