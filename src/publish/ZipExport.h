#pragma once

class SKTDocument;

// The page folder packed as a ZIP file for a mail service.
namespace ZipExport {

void exportZip(SKTDocument& document);

} // namespace ZipExport
