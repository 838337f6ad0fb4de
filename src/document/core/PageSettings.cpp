/*
 * Starts pages white and recognises form pages by file type or PHP extension, though the extension
 * for saving follows the file type alone.
 */
#include "document/core/PageSettings.h"

#include "profile/DataCentre.h"

const QString PageSettings::kFormPageType = QStringLiteral("quarnel");

PageSettings::PageSettings()
{
    m_pageColor = Qt::white;
}

bool PageSettings::isFormPage() const
{
    return m_pageFileType == kFormPageType || m_pageFileExtension == u"php";
}

QString PageSettings::documentExtension() const
{
    return m_pageFileType == kFormPageType ? kFormPageType : DataCentre::profile().documentExtension;
}
