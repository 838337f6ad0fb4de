#pragma once

#include <QString>
#include <QStringList>

// The families the products' own text styles, templates and library items name that come with another
// system, each with families Debian packages that look like it, best first. A page keeps the family it
// names; the screen draws the look-alike in its place (README.md lists the pairs).
namespace FontLookalikes {

// Every family the table gives look-alikes for.
QStringList namedFamilies();
// The look-alikes of the family, best first; none for a family the table does not name.
QStringList lookalikesOf(const QString& family);
// The generic CSS family ("sans-serif", "cursive", "fantasy") of a family the table names; empty otherwise.
QString genericOf(const QString& family);

} // namespace FontLookalikes
