#pragma once

// The titles of the document windows. Each names its document; where windows of two documents would read
// alike (pages of the same title or file name in two projects), each names its project folder too, and the
// folder's path where even the folders' names are alike. Run whenever a document's name changes or a window
// comes or goes.
namespace WindowTitles {

void refresh();

} // namespace WindowTitles
