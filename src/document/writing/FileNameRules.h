#pragma once

#include <QString>

#include <optional>

// The rules every new name of a page file obeys, wherever it is typed: a name that is not empty, that the
// product's cleaning keeps as it is, that can only name a file inside its project folder, and that the file
// system takes (FileNameLimits).
namespace FileNameRules {

// Why a name is refused: the alert's message and informative text.
struct Refusal {
    QString message;
    QString informative;
};

// Whether the stem can only name a file inside its project folder, and be kept in the order file: it is
// not empty, ".", "..", nor begins with a dot, and holds no "/", "\", NUL or comma.
bool isSafeStem(const QString& stem);

Refusal emptyNameRefusal();
Refusal charactersRefusal();
Refusal lengthRefusal();

// The refusal of a name (without extension) that is not empty for its form: characters that the cleaning
// drops, the folder cannot safely hold or no line can show (control characters), or more than the file
// system takes. None when its form may be used.
std::optional<Refusal> formRefusal(const QString& name);

// The refusal of a page name (without extension): empty, or refused for its form. None when the name may be
// used.
std::optional<Refusal> nameRefusal(const QString& name);

} // namespace FileNameRules
