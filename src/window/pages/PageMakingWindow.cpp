/*
 * Remembers the document window a command started from and gives it the front and the keyboard
 * when the command ends. The window is held weakly: once it has closed, the folder path is empty
 * and finishing does nothing.
 */
#include "window/pages/PageMakingWindow.h"

#include "canvas/view/SKTGraphicView.h"
#include "platform/WindowFront.h"
#include "window/SKTWindowController.h"

PageMakingWindow::PageMakingWindow(QWidget* commandWindow)
{
    // A sheet is a window of its own, so each step goes on from that window's parent until a
    // document window or no parent is found.
    for (QWidget* window = commandWindow ? commandWindow->window() : nullptr; window;
         window = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
        if (auto* documentWindow = qobject_cast<SKTWindowController*>(window)) {
            m_window = documentWindow;
            return;
        }
    }
}

SKTWindowController* PageMakingWindow::window() const
{
    return m_window;
}

QString PageMakingWindow::websiteFolderPath() const
{
    return m_window ? m_window->openWebsiteFolderPath() : QString();
}

void PageMakingWindow::finish() const
{
    if (!m_window)
        return;
    // Given before the window is in front, the focus waits in the window for its activation.
    if (SKTGraphicView* canvas = m_window->graphicView(); canvas && canvas->isVisibleTo(m_window))
        canvas->setFocus(Qt::OtherFocusReason);
    WindowFront::bringToFront(*m_window);
}
