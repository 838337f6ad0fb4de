#pragma once

#include <QImage>
#include <QLabel>

// The website's favicon in the settings sheet: the user drops a picture file or a picture on it, or
// pastes one into it. A dropped file that holds no readable picture is refused with an alert.
class FavIconView : public QLabel {
    Q_OBJECT

public:
    explicit FavIconView(QWidget* parent = nullptr);

    QImage image() const { return m_image; }
    void setImage(const QImage& image);
    // Takes the picture of a drop or of the clipboard; false, with the user told, when it holds none.
    bool takeImageFrom(const class QMimeData& data);
    bool pasteImage();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QImage m_image;
};
