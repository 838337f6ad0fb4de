#pragma once

#include <QString>
#include <QVariant>

#include <ostream>

// Lets a failed expectation show Qt strings and values as text instead of their bytes.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QVariant& value, std::ostream* out)
{
    *out << value.typeName() << ' ' << value.toString().toStdString();
}
