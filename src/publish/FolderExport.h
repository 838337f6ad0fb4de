#pragma once

class SKTDocument;

// The page exported into a folder the user picks: its source named after its document under the publish
// extension, its page folder, and the four script files pages may load from beside them. A form page without
// a response address is not exported: the alert offers its form settings; the objects a responsive page
// leaves out are named first, and the user goes on or stops.
namespace FolderExport {

void exportFileTo(SKTDocument& document);

} // namespace FolderExport
