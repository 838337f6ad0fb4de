#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

// The summary of a send (sender, subject, every recipient) shown before the mail goes; its send button
// sends, its cancel button closes it. An ordinary window, one per document.
class ReviewMailDataWindowController : public QWidget {
    Q_OBJECT

public:
    explicit ReviewMailDataWindowController(QWidget* parent = nullptr);

    QPlainTextEdit* textView() const { return m_textView; }
    QPushButton* cancelButton() const { return m_cancelButton; }
    QPushButton* sendButton() const { return m_sendButton; }

private:
    QPlainTextEdit* m_textView;
    QPushButton* m_cancelButton;
    QPushButton* m_sendButton;
};
