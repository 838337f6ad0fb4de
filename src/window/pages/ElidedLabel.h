#pragma once

#include <QLabel>

// A one-line label that ends its text with an ellipsis where the text is wider than the label, instead of
// cutting it at both sides; the whole text is its tool tip then. The page list's narrow columns show page
// titles and file names this way, each readable as the start of its own name.
class ElidedLabel : public QLabel {
public:
    using QLabel::QLabel;

    // The text as the label draws it at its present width.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
};
