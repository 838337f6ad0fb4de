#pragma once

#include <QImage>
#include <QSize>

#include <functional>
#include <memory>

class QPicture;

// A picture whose drawing is recorded where only it can be made (on the GUI thread, by the widgets that draw
// it) and drawn into its pixels later, on any thread: what costs at a print's resolution, filling the pixels,
// is done where they are wanted. The text it shows is laid out anew by the thread that draws it, so no layout
// made on one thread is drawn by another. It may also be a picture drawn already, or one a call makes when it
// is drawn (a file read at the size it is shown).
class RecordedPicture {
public:
    RecordedPicture() = default;
    // The drawing played into a picture of `pixels`, cleared first where `clearFirst` (a drawing that does
    // not cover every pixel).
    RecordedPicture(const QPicture& drawing, const QSize& pixels, bool clearFirst);
    static RecordedPicture drawnAlready(const QImage& image);
    // The picture of about `pixels` that `make` answers, on the thread that draws it, each time; `make` is
    // safe to call on any thread.
    static RecordedPicture madeBy(const QSize& pixels, std::function<QImage()> make);

    bool isNull() const { return !m_recording; }
    QSize size() const;
    // The picture's pixels, drawn now on the calling thread.
    QImage drawn() const;
    // Whether the picture is a drawing recorded, drawn afresh each time.
    bool isRecording() const;
    // Rows `top` to `top + band.height()` of the recorded drawing, drawn now into `band` (as wide as the
    // picture) over what it held; false where the picture is no recording.
    bool drawBand(QImage& band, int top) const;
    // The same for every copy of this picture, different from every other's.
    const void* identity() const { return m_recording.get(); }

private:
    struct Recording;
    std::shared_ptr<const Recording> m_recording;
};
