#pragma once

#include <QString>

// The CSS font-family of a text. The family as stored always comes first: the page reader takes it back
// from there. A family the canvas draws through a look-alike, because it comes with another system, is
// followed by those look-alikes, best first as the canvas takes them, and by its generic family, so that a
// visitor's browser without the family draws what the canvas drew rather than its default serif face.
namespace FontFamilyStack {

enum class First { Quoted, Bare };

// The value for the family, made safe for a rule: "\"Helvetica Neue\", \"Arimo\", \"Nimbus Sans\",
// sans-serif" for "Helvetica Neue"; the family alone (in double quotes or bare) for one the canvas draws
// under its own name.
QString value(const QString& family, First first);

} // namespace FontFamilyStack
