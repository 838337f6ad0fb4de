#pragma once

#include <QString>
#include <QStringList>

// The copies the merges of each design have made in a project, kept in a hidden file of the project folder,
// so that a later merge of the design knows its earlier copies, those of contacts no longer chosen among
// them. A list that cannot be read counts as empty: no page is then taken for a copy.
namespace PersonalizedCopyList {

inline const QString kFileName = QStringLiteral(".personalized-copies");

// The copies made from the design (a page document's name) that are still page documents of the folder.
QStringList copiesOf(const QString& projectPath, const QString& design);
// Keeps the copies as those of the design, in place of the ones kept before. False when not written.
bool keep(const QString& projectPath, const QString& design, const QStringList& copies);
// The design (a page document of the folder) a merge made the copy from; a null string when the page is no
// copy the list knows, or its design is gone.
QString designOf(const QString& projectPath, const QString& copy);

} // namespace PersonalizedCopyList
