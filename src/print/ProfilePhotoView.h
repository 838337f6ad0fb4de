#pragma once

#include <QImage>
#include <QLabel>

class QMimeData;

// The person's photo on the human profile sheet: a picture file dropped on it or a picture pasted into it
// takes its place; what is no readable picture leaves it as it was.
class ProfilePhotoView : public QLabel {
    Q_OBJECT

public:
    explicit ProfilePhotoView(QWidget* parent = nullptr);

    QImage image() const { return m_image; }
    void setImage(const QImage& image);
    // Takes the picture of dropped or pasted data: its image, or the first of its files that reads as a
    // picture; false, leaving the photo as it was, when there is none.
    bool takePicture(const QMimeData& data);
    // Takes the clipboard's picture.
    bool paste();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QImage m_image;
};
