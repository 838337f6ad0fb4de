#include "document/core/PageSettings.h"

const QString PageSettings::kFormPageType = QStringLiteral("quarnel");

PageSettings::PageSettings()
{
    m_pageColor = Qt::white;
}

bool PageSettings::isFormPage() const
{
    return m_pageFileType == kFormPageType || m_pageFileExtension == u"php";
}
