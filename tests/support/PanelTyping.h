#pragma once

#include "platform/FilePanel.h"
#include "support/Typing.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <memory>

// Answers the next open or save panel as its user does, in the real dialog: waits for it to show, types the
// text into its name field over what stands there and presses Return. A panel that stays open (it refused
// the name) is then cancelled. The scripted panels are set aside while it waits.
class PanelTyping {
public:
    explicit PanelTyping(const QString& typed)
        : m_timer(std::make_unique<QTimer>())
    {
        FilePanel::setResponder({});
        m_timer->setInterval(10);
        QObject::connect(m_timer.get(), &QTimer::timeout, [this, typed] { answer(typed); });
        m_timer->start();
    }

    bool answered() const { return m_answered; }
    // The folder the panel showed when it opened.
    QString startFolder() const { return m_startFolder; }
    bool stayedOpen() const { return m_stayedOpen; }

private:
    void answer(const QString& typed)
    {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        m_timer->stop();
        m_answered = true;
        m_startFolder = dialog->directory().absolutePath();
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // The user types into the name field of the panel in front: a field without the focus is rewritten
        // by the panel as its list's selection changes.
        QApplication::setActiveWindow(dialog);
        QTest::qWaitForWindowActive(dialog);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        typeText(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
        m_stayedOpen = dialog->isVisible();
        if (m_stayedOpen)
            dialog->reject();
    }

    std::unique_ptr<QTimer> m_timer;
    bool m_answered = false;
    bool m_stayedOpen = false;
    QString m_startFolder;
};
