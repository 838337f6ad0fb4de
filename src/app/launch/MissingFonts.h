#pragma once

#include <QObject>

class QEvent;

// The families the windows name for their own texts, the product's text styles and the web fonts, drawn in a
// text font where missing. Looking up each missing family asks the font configuration for its aliases, which
// takes a good part of a launch: it is done once, after the first window was drawn or before the first
// document window, whichever comes first.
class MissingFonts : public QObject {
public:
    void substituteMissingFonts();
    // Told of the application's events: the first drawing of a window queues the substitution, and the
    // loading of the image plug-ins, behind itself.
    void noticeEvent(const QEvent& event);

private:
    bool m_fontsSubstituted = false;
    bool m_firstWindowDrawn = false;
};
