#pragma once

#include <QPointer>
#include <QString>

class QWidget;
class SKTWindowController;

// The document window a command that makes a page was run from. Every such command (a new page, blank, from
// a template, a form or the base template, a duplicate, an import, a page dropped on the page list, photo
// pages) takes it when it starts: the page goes into that window's website, and that window has the keyboard
// when the command is over. Whatever came in between (a sheet, the template chooser, the import window, a
// question, the window the user was in before, the website opened last) decides nothing.
class PageMakingWindow {
public:
    PageMakingWindow() = default;
    // The document window `commandWindow` is, or the one whose sheet, question or window of its own it is;
    // none for a window of no document window (the welcome window, the application's own windows).
    explicit PageMakingWindow(QWidget* commandWindow);

    // None once the window has closed.
    SKTWindowController* window() const;
    // The website folder the page goes into; empty without a window or when it shows no website.
    QString websiteFolderPath() const;
    // The command is over: the window comes to the front, its canvas with the keyboard, rather than whichever
    // window the window system picks when a sheet, question or window of the command goes.
    void finish() const;

private:
    QPointer<SKTWindowController> m_window;
};
