#pragma once

#include <QPageSize>
#include <QString>

// The paper a print sheet or page template names ("na-letter", "A4", "Tabloid Oversize", ...) as the
// printer's page size; a name not known here is letter paper.
QPageSize pageSizeForPaperName(const QString& paperName);
