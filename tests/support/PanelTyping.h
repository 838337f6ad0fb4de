#pragma once

#include "platform/FilePanel.h"
#include "support/Typing.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

// Answers the next open or save panel as its user does, in the real dialog: waits for it to show, types (or
// pastes) the text into its name field over what stands there and presses Return. A panel that stays open
// (it refused the name) is then cancelled. The scripted panels are set aside while it waits.
class PanelTyping {
public:
    enum class Entry { Typed, Pasted };

    explicit PanelTyping(const QString& typed, Entry entry = Entry::Typed)
        : m_timer(std::make_unique<QTimer>())
        , m_entry(entry)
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
    // What the name field held when Return was pressed.
    QString nameField() const { return m_nameField; }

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
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog)) << "the panel takes the keys";
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        if (m_entry == Entry::Pasted) {
            QGuiApplication::clipboard()->setText(typed);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        } else {
            typeText(edit, typed);
        }
        m_nameField = edit->text();
        QTest::keyClick(edit, Qt::Key_Return);
        m_stayedOpen = dialog->isVisible();
        if (m_stayedOpen)
            dialog->reject();
    }

    std::unique_ptr<QTimer> m_timer;
    const Entry m_entry;
    bool m_answered = false;
    QString m_nameField;
    bool m_stayedOpen = false;
    QString m_startFolder;
};
