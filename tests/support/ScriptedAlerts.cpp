/*
 * Stands in for alerts and file panels from construction to destruction. A request first runs the
 * while-open action and then takes the front of the script, so that action can still queue the
 * answer to the very request it runs in.
 */
#include "support/ScriptedAlerts.h"

#include "platform/Alert.h"
#include "platform/FilePanel.h"

ScriptedAlerts::ScriptedAlerts()
{
    Alert::setResponder([this](const Alert& alert) {
        if (m_whileOpen)
            m_whileOpen();
        const QStringList buttons = alert.effectiveButtons();
        int index = 0;
        if (!m_script.empty()) {
            const auto next = m_script.front();
            m_script.pop_front();
            if (const auto* title = std::get_if<QString>(&next))
                index = int(buttons.indexOf(*title));
            else
                index = std::get<int>(next);
            // A title the alert lacks gives -1 and falls back to the first button, as does an
            // index past the end: 3 with two buttons becomes 0.
            if (index < 0 || index >= buttons.size())
                index = 0;
        }
        const QString escape = alert.keepingButton() < 0 ? QString() : buttons.at(alert.keepingButton());
        m_records.append(
            {alert.messageText, alert.informativeText, buttons, buttons.at(index), escape, alert.style});
        return index;
    });
}

ScriptedAlerts::~ScriptedAlerts()
{
    // The installed lambda holds this, so it must not outlive the object.
    Alert::setResponder({});
}

QStringList ScriptedAlerts::messages() const
{
    QStringList texts;
    for (const Record& record : m_records)
        texts << record.message;
    return texts;
}

ScriptedFilePanels::ScriptedFilePanels()
{
    FilePanel::setResponder([this](const FilePanelRequest& request) {
        if (m_whileOpen)
            m_whileOpen();
        ++m_requestCount;
        m_lastAllowedTypes = request.allowedFileTypes;
        m_lastMessage = request.message;
        m_lastNameFieldValue = request.nameFieldValue;
        m_lastRequest = request;
        // With nothing scripted the panel is cancelled, but the request has been recorded by then.
        if (m_script.empty())
            return QStringList();
        QStringList paths = m_script.front();
        m_script.pop_front();
        return paths;
    });
}

ScriptedFilePanels::~ScriptedFilePanels()
{
    FilePanel::setResponder({});
}
