#pragma once

#include <QList>
#include <QString>

class QAction;

// The letters that open the menus of the menu bar from the keyboard: Alt with a title's underlined letter
// opens its menu. Each title's text stays as the user reads it; only the mark of its letter is added.
namespace MenuMnemonics {

// Marks one letter in the title of every shown item of the bar, no letter twice: each title takes its first
// letter where that is free, in the order of the bar with the application's own menu last (it follows the
// product's name, the others the desktop's usual letters); a title whose first letter is taken takes the
// first free first letter of another word, then its first free letter. A title with no free letter is left
// without one. Marks set before are replaced.
void assign(const QList<QAction*>& barItems);

// Takes the marks out of every item's title.
void clear(const QList<QAction*>& barItems);

// The title as the user reads it: without its mark ("&File" is "File"; "&&" is a shown "&").
QString plainTitle(const QString& text);

} // namespace MenuMnemonics
