#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

// A panel shown beside a rectangle of another widget: it holds one content widget at a time. Showing new
// content replaces (and deletes) the old. A transient popover closes when the user clicks outside it; one
// that holds a form the user fills stays, over its window, until the form's own buttons close it, so a click
// in another window (to look something up, or to fetch a file) loses nothing typed.
class Popover : public QWidget {
    Q_OBJECT

public:
    enum class Closing { OnClickOutside, ByItsButtons };

    explicit Popover(QWidget* parent, Closing closing = Closing::OnClickOutside);

    // Takes the content over, sizes itself to it and shows left of the anchor rectangle (in the anchor's
    // coordinates), vertically centred on it, kept on the anchor's screen.
    void showContent(QWidget* content, QWidget& anchor, const QRect& anchorRect);
    // A content given its size before it is shown keeps that size in a popover's layout, which would
    // otherwise shrink it to what its own layout asks for.
    static void keepGivenSize(QWidget& content);
    QWidget* content() const { return m_content; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<QWidget> m_content;
};
