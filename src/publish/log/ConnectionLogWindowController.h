#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

// The window that shows the log of the last transfer or mail job, with a button that copies the whole log
// to the clipboard. An ordinary window, made once by its owner and kept; each showing replaces the text.
class ConnectionLogWindowController : public QWidget {
    Q_OBJECT

public:
    explicit ConnectionLogWindowController(QWidget* parent = nullptr);

    QPlainTextEdit* textView() const { return m_textView; }
    QPushButton* button() const { return m_button; }

    // Titles the window, replaces the text by the log and brings the window to the front.
    void showLog(const QString& title, const QString& log);
    // The button: the text view's whole text goes on the clipboard as plain text, then "Copied to Clipboard".
    void grabConnectionLog();

private:
    QPlainTextEdit* m_textView;
    QPushButton* m_button;
};
