#pragma once

#include "print/LabelSheetJob.h"

#include <QImage>
#include <QList>
#include <QSize>

class SKTWindowController;
class VelkNSButton;

// The pictures the labels of a sheet are drawn from, each as fine as the sheet prints it: a page's stored
// picture where it is that fine, else the page drawn now. The page the window shows is always drawn now, so
// its edits since the last save are on the sheet without it being written. A page made from a template keeps
// the template's small preview as its stored picture until it is saved again, whichever session made it.
class LabelPictures {
public:
    // `needed`: the pixels a label's picture should have, before it is turned.
    LabelPictures(SKTWindowController& window, const QSize& needed);

    // The label of each page, in order; no page is the page the window shows. A page other than the one
    // shown whose stored picture is too small is opened in the window and drawn there, unseen, and the
    // window then shows again the page it showed; a window whose page is not in its list or has edits not
    // saved keeps its page and draws those pages in a window of their own, never shown. A page that cannot
    // be read keeps its stored picture.
    QList<LabelSheetJob::Label> labelsOf(const QList<VelkNSButton*>& tiles);
    // The label of one page (none is the page the window shows), the window never leaving its page: a page
    // other than the one shown whose stored picture is too small is drawn in a window of its own, never
    // shown. For a run that draws its labels a sheet at a time, between which the window answers.
    LabelSheetJob::Label labelOf(const VelkNSButton* tile) const;
    // The page the window shows, drawn now at the pixels needed.
    LabelSheetJob::Label drawnPage() const;

private:
    bool fineEnough(const QString& picturePath) const;
    // The smallest of the page's stored pictures that is fine enough; empty when none is.
    QString finePicture(const QString& picturePath) const;
    // The page the window shows, whose stored picture is at `picturePath`.
    LabelSheetJob::Label shownLabel(const QString& picturePath) const;
    // The page of the project read into a document of its own and drawn in its window, never shown, at the
    // pixels needed (recorded, drawn where the sheet is composed); null when it cannot be read.
    RecordedPicture drawnUnseen(const QString& pageName) const;

    SKTWindowController& m_window;
    QSize m_needed;
};
