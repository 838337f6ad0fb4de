#pragma once

#include <QString>

// The CSS font-family of a text. The family as stored always comes first: the page reader takes it back
// from there. A family the canvas draws through a look-alike, because it comes with another system, is
// followed by those look-alikes, best first as the canvas takes them. Every list ends in the generic family
// of the face the canvas draws, so that a visitor's browser without the family (a web font that cannot be
// loaded, a family of another system) draws that kind of face rather than its default serif one.
namespace FontFamilyStack {

enum class First { Quoted, Bare };

// The value for the family, made safe for a rule: "\"Helvetica Neue\", \"Arimo\", \"Nimbus Sans\",
// sans-serif" for "Helvetica Neue"; "\"Actor\", sans-serif" for a family the canvas draws under its own name.
QString value(const QString& family, First first);

// The generic family ("serif", "sans-serif", "cursive", "fantasy", "monospace") of the face the canvas draws
// for the family.
QString genericFamily(const QString& family);

} // namespace FontFamilyStack
