#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The summary of a profile page in its popover: three lines naming the person or animal, each in the
// largest size of its font that fits its line, and a close button.
class ProfileViewController : public QWidget {
    Q_OBJECT

public:
    explicit ProfileViewController(QWidget* parent = nullptr);

    QLabel* labelTextField() const { return m_lines[0]; }
    QLabel* labelTextField2() const { return m_lines[1]; }
    QLabel* labelTextField3() const { return m_lines[2]; }
    QPushButton* closeButton() const { return m_closeButton; }

    // The three lines, in order.
    void setLines(const QStringList& texts);
    // Each line in "Heiti TC" at the largest size at which its text fits the line's frame.
    void adjustFontSize();
    static int calcFontSizeToFitRect(const QString& text, const QString& fontName, const QRectF& rect);

private:
    QLabel* m_lines[3];
    QPushButton* m_closeButton;
};
