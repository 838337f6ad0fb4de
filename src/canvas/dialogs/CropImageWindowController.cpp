/*
 * Lets the user choose a crop rectangle and a colour effect for a picture. The controller holds
 * the input picture and the rectangle, both in picture pixels, and the view converts to and from
 * its own coordinates for drawing and dragging. Mouse drags and the four number fields both go
 * through setCropRect, which clips the request, stores it, updates the fields, repaints and emits
 * cropRectChanged. The input is never altered; outputImage cuts and tints a copy when asked.
 */
#include "canvas/dialogs/CropImageWindowController.h"

#include "platform/DialogKeys.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr QSize kViewSize(480, 360);

// Tones of grey, or of brown for sepia, by each pixel's luminance; transparency stays.
QImage withEffect(const QImage& picture, CropImageWindowController::Effect effect)
{
    if (effect == CropImageWindowController::NoEffect || picture.isNull())
        return picture;
    // In this format each pixel is one QRgb with unpremultiplied colour, which the cast below
    // relies on. The result is separate from the input picture.
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const QRgb p = line[x];
            const int grey = qGray(p);
            if (effect == CropImageWindowController::BlackAndWhite) {
                line[x] = qRgba(grey, grey, grey, qAlpha(p));
            } else {
                // Red and green are raised and blue lowered, each kept within 0 to 255: grey 100
                // becomes 140, 120, 80, and grey 240 becomes 255, 255, 220.
                line[x] = qRgba(std::min(255, grey + 40), std::min(255, grey + 20), std::max(0, grey - 20),
                                qAlpha(p));
            }
        }
    }
    return result;
}

} // namespace

// The picture fitted into the view, the area outside the crop rectangle dimmed. Dragging from outside the
// rectangle draws a new one; dragging inside moves it. A dropped picture file becomes the input.
class CropImageView : public QWidget {
public:
    // Runs while the controller is still being constructed, so it may only use the controller as
    // its parent and keep the reference, not ask it for the picture.
    explicit CropImageView(CropImageWindowController& controller)
        : QWidget(&controller)
        , m_controller(controller)
    {
        setObjectName(QStringLiteral("cropImageView"));
        setFixedSize(kViewSize);
        setAcceptDrops(true);
        setCursor(Qt::CrossCursor);
    }

    // Where the picture is drawn, in the view.
    QRectF pictureArea() const
    {
        const QSizeF size = m_controller.inputImage().size();
        if (size.isEmpty())
            return {};
        // The largest size with the picture's proportions, centred. A 1000 by 500 picture in the
        // 480 by 360 view becomes 480 by 240, placed at x 0 and y 60.
        const QSizeF fitted = size.scaled(QSizeF(this->size()), Qt::KeepAspectRatio);
        return QRectF(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    }

    QRectF viewRect(const QRect& pictureRect) const
    {
        const QRectF area = pictureArea();
        // One factor serves both axes because the proportions are kept. At 480 / 1000 = 0.48, a
        // crop starting at picture x 100 is drawn at view x 48. The max avoids a division by zero
        // without a picture.
        const double scale = area.width() / std::max(1, m_controller.inputImage().width());
        return QRectF(area.x() + pictureRect.x() * scale, area.y() + pictureRect.y() * scale,
                      pictureRect.width() * scale, pictureRect.height() * scale);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0x30, 0x30, 0x30));
        const QRectF area = pictureArea();
        if (area.isEmpty())
            return;
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(area, m_controller.inputImage());
        const QRectF crop = viewRect(m_controller.cropRect());
        // QPainterPath fills by the odd-even rule unless told otherwise, so the crop rectangle
        // inside the picture area becomes a hole and stays undimmed.
        QPainterPath outside;
        outside.addRect(area);
        outside.addRect(crop);
        painter.fillPath(outside, QColor(0, 0, 0, 140));
        painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
        // With a one-pixel pen, drawRect reaches one pixel past the right and bottom edges, hence
        // the smaller rectangle.
        painter.drawRect(crop.adjusted(0, 0, -1, -1));
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        m_anchor = m_controller.pictureOffset(event->position());
        // Over the whole picture there is nothing to move: a drag draws the first crop rectangle.
        const QRect crop = m_controller.cropRect();
        m_moving = crop != m_controller.inputImage().rect() && crop.contains(m_anchor);
        // Moves are measured from the rectangle at the press, not from the last one shown, so a
        // drag past the edge and back returns it to where the pointer expects.
        m_startRect = m_controller.cropRect();
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!(event->buttons() & Qt::LeftButton))
            return;
        const QPoint at = m_controller.pictureOffset(event->position());
        if (m_moving) {
            const QSize picture = m_controller.inputImage().size();
            QRect moved = m_startRect.translated(at - m_anchor);
            // The size is kept and only the position limited: a crop 300 wide in a picture 1000
            // wide can have its left edge from 0 to 700. The upper limit cannot go below 0,
            // because the crop lies within the picture.
            moved.moveLeft(std::clamp(moved.left(), 0, picture.width() - moved.width()));
            moved.moveTop(std::clamp(moved.top(), 0, picture.height() - moved.height()));
            m_controller.setCropRect(moved);
        } else {
            // Works for a drag in any direction: from (200, 100) to (50, 180) gives x 50, y 100,
            // width 150, height 80. A drag with no width or height yet is left to setCropRect,
            // which keeps the present crop.
            m_controller.setCropRect(QRect(std::min(m_anchor.x(), at.x()), std::min(m_anchor.y(), at.y()),
                                           std::abs(at.x() - m_anchor.x()), std::abs(at.y() - m_anchor.y())));
        }
    }

    void dragEnterEvent(QDragEnterEvent* event) override
    {
        // The picture is actually decoded here, so a file that cannot be read as an image is
        // refused before the drop.
        if (!droppedPicture(*event->mimeData()).isNull())
            event->acceptProposedAction();
    }

    void dropEvent(QDropEvent* event) override
    {
        const QImage picture = droppedPicture(*event->mimeData());
        if (picture.isNull())
            return;
        m_controller.setInputImage(picture);
        event->acceptProposedAction();
    }

private:
    static QImage droppedPicture(const QMimeData& data)
    {
        // Image data carried by the drag wins over file links. Otherwise the first local file that
        // decodes is taken, turned as its stored orientation asks.
        if (data.hasImage())
            return qvariant_cast<QImage>(data.imageData());
        for (const QUrl& url : data.urls()) {
            if (!url.isLocalFile())
                continue;
            QImageReader reader(url.toLocalFile());
            reader.setAutoTransform(true);
            const QImage picture = reader.read();
            if (!picture.isNull())
                return picture;
        }
        return {};
    }

    CropImageWindowController& m_controller;
    // In picture pixels, like m_startRect, so neither depends on the scale of the view.
    QPoint m_anchor;
    QRect m_startRect;
    bool m_moving = false;
};

CropImageWindowController::CropImageWindowController(QWidget* parent)
    : QDialog(parent)
    , m_cropView(new CropImageView(*this))
    , m_informationalTextLabel(new QLabel(this))
    , m_xField(new QSpinBox(this))
    , m_yField(new QSpinBox(this))
    , m_widthField(new QSpinBox(this))
    , m_heightField(new QSpinBox(this))
    , m_effectPopUpButton(new QComboBox(this))
    , m_setButton(new QPushButton(tr("Set"), this))
    , m_cancelButton(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("CropImageWindowController"));
    setWindowTitle(tr("Crop Image"));
    setWindowModality(Qt::WindowModal);
    m_informationalTextLabel->setObjectName(QStringLiteral("informationalTextLabel"));
    m_informationalTextLabel->setAlignment(Qt::AlignCenter);
    m_effectPopUpButton->setObjectName(QStringLiteral("effectPopUpButton"));
    // The order must follow the values of Effect, because outputImage casts the index to that type
    // and setInputImage uses NoEffect as an index.
    m_effectPopUpButton->addItems({tr("None"), tr("Black & White"), tr("Sepia")});
    m_setButton->setObjectName(QStringLiteral("setButton"));
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_setButton->setDefault(true);

    const struct {
        QSpinBox* field;
        const char* name;
    } fields[] = {{m_xField, "cropXField"},
                  {m_yField, "cropYField"},
                  {m_widthField, "cropWidthField"},
                  {m_heightField, "cropHeightField"}};
    for (const auto& [field, name] : fields) {
        field->setObjectName(QLatin1String(name));
        // Without this, typing 250 would apply 2 and then 25 as crops on the way; now the value is
        // taken when editing ends.
        field->setKeyboardTracking(false);
        connect(field, &QSpinBox::valueChanged, this, [this] {
            setCropRect(
                QRect(m_xField->value(), m_yField->value(), m_widthField->value(), m_heightField->value()));
        });
    }
    connect(m_setButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_informationalTextLabel);
    layout->addWidget(m_cropView, 0, Qt::AlignCenter);
    auto* numbers = new QHBoxLayout;
    numbers->addWidget(new QLabel(tr("X:"), this));
    numbers->addWidget(m_xField);
    numbers->addWidget(new QLabel(tr("Y:"), this));
    numbers->addWidget(m_yField);
    numbers->addWidget(new QLabel(tr("Width:"), this));
    numbers->addWidget(m_widthField);
    numbers->addWidget(new QLabel(tr("Height:"), this));
    numbers->addWidget(m_heightField);
    layout->addLayout(numbers);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new QLabel(tr("Effect:"), this));
    buttons->addWidget(m_effectPopUpButton);
    buttons->addStretch();
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_setButton);
    layout->addLayout(buttons);
    DialogKeys{m_setButton, m_cancelButton, {}}.install(*this);
}

void CropImageWindowController::setInputImage(const QImage& picture)
{
    m_input = picture;
    m_effectPopUpButton->setCurrentIndex(NoEffect);
    // Cleared first, because setCropRect returns early for an unchanged rectangle and keeps the
    // old crop when a request is empty. A new picture of the same size would otherwise not be
    // repainted.
    m_cropRect = QRect();
    setCropRect(picture.rect());
}

void CropImageWindowController::setInformationalText(const QString& text)
{
    m_informationalTextLabel->setText(text);
}

void CropImageWindowController::setCropRect(const QRect& rect)
{
    // Sorts out negative sizes and cuts off what lies outside: in a picture 1000 wide, x 900 with
    // width 300 leaves a width of 100.
    QRect inside = rect.normalized().intersected(m_input.rect());
    if (inside.width() < 1 || inside.height() < 1) {
        // With nothing left inside the picture, an existing crop stays, and the fields are reset
        // because one of them may hold the refused number. Without a crop so far, the whole
        // picture is used.
        if (!m_cropRect.isEmpty()) {
            showCropRect();
            return;
        }
        inside = m_input.rect();
    }
    if (inside == m_cropRect)
        return;
    m_cropRect = inside;
    showCropRect();
    m_cropView->update();
    Q_EMIT cropRectChanged(m_cropRect);
}

void CropImageWindowController::showCropRect()
{
    const QSize size = m_input.size();
    const struct {
        QSpinBox* field;
        int maximum;
        int value;
    } shown[] = {{m_xField, std::max(0, size.width() - 1), m_cropRect.x()},
                 {m_yField, std::max(0, size.height() - 1), m_cropRect.y()},
                 {m_widthField, size.width(), m_cropRect.width()},
                 {m_heightField, size.height(), m_cropRect.height()}};
    for (const auto& [field, maximum, value] : shown) {
        // Both setRange and setValue can emit valueChanged, which would call setCropRect with some
        // fields already new and others still old.
        const QSignalBlocker quiet(field);
        // Width and height start at 1 so that the fields cannot ask for an empty crop. Without a
        // picture the maximum is 0, and the minimum drops to 0 with it.
        field->setRange(field == m_widthField || field == m_heightField ? std::min(1, maximum) : 0, maximum);
        field->setValue(value);
    }
}

QImage CropImageWindowController::outputImage() const
{
    // Cut from the untouched input each time, so changing the effect never tints an already tinted
    // picture. The view draws the input without the effect.
    return withEffect(m_input.copy(m_cropRect), Effect(m_effectPopUpButton->currentIndex()));
}

QPoint CropImageWindowController::pictureOffset(const QPointF& viewPoint) const
{
    const QRectF area = m_cropView->pictureArea();
    if (area.isEmpty())
        return {};
    // The reverse of the scale in viewRect. For the 1000 by 500 picture drawn at y 60, the view
    // point (241, 181) gives 502.08 and 252.08, cut to (502, 252).
    const double scale = m_input.width() / area.width();
    const int x = int((viewPoint.x() - area.x()) * scale);
    const int y = int((viewPoint.y() - area.y()) * scale);
    // The upper limits are the full width and height, not one less, because the points are used as
    // edges: a drag from 0 to 1000 must give a width of 1000 and include the last column.
    return QPoint(std::clamp(x, 0, m_input.width()), std::clamp(y, 0, m_input.height()));
}
