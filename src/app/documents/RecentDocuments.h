#pragma once

#include <QStringList>

// The page documents opened or saved last, newest first, kept in the user defaults between runs.
namespace RecentDocuments {

inline constexpr int kMaximumCount = 10;

QStringList paths();
// Puts the document first; an older entry of the same file goes. Working copies (templates and pages copied
// into the product's working folder to be opened untitled) are no documents of the user's and never listed.
void noteDocument(const QString& path);
// Drops the file from the list.
void forgetDocument(const QString& path);
void clear();

} // namespace RecentDocuments
