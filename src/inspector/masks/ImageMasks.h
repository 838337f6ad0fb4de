#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <optional>

class FlippedNSView;
class InspectorPanel;
class SKTWindowController;
class VelkNSButton;

// The image masks of one document window: the chooser of mask shapes the Format tab's "Mask Shape" button
// opens, the user's own PNG files as masks, and the "Apply Mask" checkbox that puts the round default mask
// on the selected images or takes their mask away. Masks are stored on the images tinted white; graphics
// of other kinds are never touched.
class ImageMasks : public QObject {
    Q_OBJECT

public:
    static constexpr int kTilesPerRow = 5;
    static constexpr int kTileSide = 50;
    static constexpr int kFirstTileX = 5;
    static constexpr QSize kChooserSize{270, 400};
    // The most pixels a mask file of the user's may have: a mask is drawn at the image's size, and a
    // larger file costs memory without showing more.
    static constexpr qint64 kMaxMaskPixels = 25'000'000;

    ImageMasks(SKTWindowController& window, InspectorPanel& inspector);

    // The bundled folder of mask files and its default mask, "circle4.png".
    static QString maskFolder();
    static QString defaultMaskPath();

    // The chooser: a tile per PNG file of the folder, five to a row, and "Use My Own" below them.
    FlippedNSView* setup_image_masks(const QString& folder = maskFolder());
    // Opens the chooser in the window's popover, beside the Format tab's mask row.
    void selectMaskImage();
    // Every selected image takes the tile's mask; a file that cannot be read changes nothing.
    void applyMaskFilter(const VelkNSButton& tile);
    // The user chooses PNG files; each is applied in turn, so the last one stays.
    void selectCustomImageAsMask();
    // Follows the "Apply Mask" checkbox: on, the default mask and `maskFlag` 1; off, no mask.
    void adjustMaskFilter();

    // Connects the checkbox after the bindings, so its bound value is stored before the action runs.
    void connectActions();

    // The mask file as it is stored on images: tinted white; none when it cannot be read or is too large
    // (the reason in `error`).
    static std::optional<QImage> readMask(const QString& path, QString* error = nullptr);

private:
    void setMaskOnSelection(const QImage& mask, std::optional<int> maskFlag);

    SKTWindowController& m_window;
    InspectorPanel& m_inspector;
    QMetaObject::Connection m_checkboxConnection;
};
