#pragma once

#include <QStringList>

class QWidget;
class SKTDocument;

// The page objects the responsive page writer leaves out of the published page because they lie outside
// every section: the user is told before such a page is previewed or sent.
namespace LeftOutObjects {

// What the page written last left out, front first, each named by its kind, its text or picture name and
// its place on the canvas: Text box "Our menu" at 20, 40.
QStringList names(const SKTDocument& document);

// After the page was written for publishing: when objects were left out, one alert names them and asks
// whether to go on. True to go on, and when nothing was left out.
bool confirm(const SKTDocument& document);
// The same for the named objects of several pages, the alert shown over `parent`.
bool confirm(const QStringList& names, QWidget* parent);

// Whether the page written last shows no object at all: every object it has lies outside its sections, or
// it has none but sections.
bool showsNoObject(const SKTDocument& document);

} // namespace LeftOutObjects
