#pragma once

#include <QLabel>

// A one-line label that shortens its text with an ellipsis where the text is wider than the label, instead of
// cutting it off at its edge; the whole text is its tool tip then. The page list's narrow columns show page
// titles and file names this way, each readable as the start of its own name; the progress window shows the
// path of the file in hand with its middle left out, so that the file's own name at its end stays in sight.
class ElidedLabel : public QLabel {
public:
    explicit ElidedLabel(Qt::TextElideMode mode = Qt::ElideRight, QWidget* parent = nullptr);

    // The text as the label draws it at its present width.
    QString shownText() const;
    // A label whose text is shortened to fit asks a layout for no more than an ellipsis's width at least, so
    // that a long text never widens the window it is in.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    Qt::TextElideMode m_mode;
};
