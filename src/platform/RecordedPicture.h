#pragma once

#include <QImage>
#include <QSize>

#include <memory>

class QPicture;

// A picture whose drawing is recorded where only it can be made (on the GUI thread, by the widgets that draw
// it) and drawn into its pixels later, on any thread: what costs at a print's resolution, filling the pixels,
// is done where they are wanted. The text it shows is laid out anew by the thread that draws it, so no layout
// made on one thread is drawn by another. It may also be a picture drawn already.
class RecordedPicture {
public:
    RecordedPicture() = default;
    // The drawing played into a picture of `pixels`, cleared first where `clearFirst` (a drawing that does
    // not cover every pixel).
    RecordedPicture(const QPicture& drawing, const QSize& pixels, bool clearFirst);
    static RecordedPicture drawnAlready(const QImage& image);

    bool isNull() const { return !m_recording; }
    QSize size() const;
    // The picture's pixels, drawn now on the calling thread.
    QImage drawn() const;
    // The same for every copy of this picture, different from every other's.
    const void* identity() const { return m_recording.get(); }

private:
    struct Recording;
    std::shared_ptr<const Recording> m_recording;
};
