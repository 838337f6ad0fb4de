#pragma once

// The page of the crash tests, shared by the test and the child it kills: 500 text boxes and 50 small
// pictures ("before"), and the edit the child makes of it before it saves ("after"): every text changes and
// five pictures join.
#include "document/facade/SKTDocument.h"
#include "model/SKTImage.h"
#include "model/SKTText.h"
#include "platform/Format.h"
#include "profile/DataCentre.h"

#include <QCryptographicHash>
#include <QDir>
#include <QImage>
#include <QRandomGenerator>

namespace SaveCrashPage {

constexpr int kTextBoxes = 500;
constexpr int kPictures = 50;
constexpr int kAddedPictures = 5;
inline const QString kReceivedPages = QStringLiteral("0000Received_Pages");

// The product and its folders, inside the work folder.
inline void useProfile(const QString& work)
{
    ProductProfile& profile = DataCentre::mutableProfile();
    profile.productDisplayName = QStringLiteral("HTML Velk Pro");
    profile.appVersion = QStringLiteral("1.0");
    profile.documentExtension = QStringLiteral("velk");
    profile.screenshotSize = 100;
    profile.workingFolderPath = work;
    profile.receivedPagesFolderName = kReceivedPages;
    profile.tempSaveFolder = QDir(work).filePath(kReceivedPages + QStringLiteral("/tempSave000000"));
    QDir().mkpath(QDir(work).filePath(kReceivedPages));
}

// 120 by 80 of noise, different for every seed: it compresses like a photograph, and its files make up
// most of the page document, as a page's pictures do.
inline QImage picture(int seed)
{
    QImage made(120, 80, QImage::Format_RGB32);
    QRandomGenerator random{quint32(seed)};
    for (int y = 0; y < made.height(); ++y) {
        for (int x = 0; x < made.width(); ++x)
            made.setPixel(x, y, qRgb(random.bounded(256), random.bounded(256), random.bounded(256)));
    }
    return made;
}

inline GraphicPropertyDictionary placed(const QRectF& bounds)
{
    return {{QStringLiteral("bounds"), Format::rect(bounds)},
            {QStringLiteral("slideShowNumber"), QStringLiteral("-99")},
            {QStringLiteral("opacity"), QStringLiteral("1.0")}};
}

inline std::shared_ptr<SKTImage> image(int number)
{
    GraphicPropertyDictionary properties = placed(QRectF(820, 10 + number * 50, 60, 40));
    properties.insert(QStringLiteral("imageName"), QStringLiteral("image%1").arg(number));
    properties.insert(QStringLiteral("imageType"), QStringLiteral("PNG"));
    auto made = std::make_shared<SKTImage>();
    made->initWithProperties(properties);
    made->set_contents(picture(number));
    return made;
}

inline void append(SKTDocument& document, const GraphicList& graphics)
{
    IndexSet indexes;
    for (int i = 0; i < int(graphics.size()); ++i)
        indexes.insert(int(document.graphics().size()) + i);
    document.insertGraphics(graphics, indexes);
}

inline void build(SKTDocument& document)
{
    GraphicList graphics;
    for (int i = 0; i < kTextBoxes; ++i) {
        GraphicPropertyDictionary properties = placed(QRectF(10 + (i % 5) * 160, 10 + (i / 5) * 40, 150, 30));
        properties.insert(QStringLiteral("textString"), QStringLiteral("Text box %1").arg(i));
        properties.insert(QStringLiteral("textType"), QStringLiteral("Text"));
        properties.insert(QStringLiteral("fontFamily"), QStringLiteral("Lato"));
        properties.insert(QStringLiteral("fontSize"), QStringLiteral("14"));
        auto box = std::make_shared<SKTText>();
        box->initWithProperties(properties);
        graphics.append(box);
    }
    for (int i = 1; i <= kPictures; ++i)
        graphics.append(image(i));
    append(document, graphics);
}

inline void edit(SKTDocument& document)
{
    for (const std::shared_ptr<SKTGraphic>& graphic : document.graphics()) {
        if (auto* text = dynamic_cast<SKTText*>(graphic.get()))
            text->updateTextString(text->textString() + QStringLiteral(", saved again"));
    }
    GraphicList added;
    for (int i = kPictures + 1; i <= kPictures + kAddedPictures; ++i)
        added.append(image(i));
    append(document, added);
}

// What the page shows, as one digest: each graphic's kind, place and text, each picture's pixels.
inline QByteArray digest(const SKTDocument& document)
{
    QStringList lines;
    for (const std::shared_ptr<SKTGraphic>& graphic : document.graphics()) {
        QString line = QStringLiteral("%1 %2 %3 %4")
                           .arg(graphic->className(), Format::rect(graphic->bounds()), graphic->textString(),
                                graphic->imageName());
        if (const auto* shown = dynamic_cast<const SKTImage*>(graphic.get())) {
            const QImage pixels = shown->_contents().convertToFormat(QImage::Format_RGB32);
            line += QString::fromLatin1(
                QCryptographicHash::hash(QByteArrayView(pixels.constBits(), pixels.sizeInBytes()),
                                         QCryptographicHash::Sha1)
                    .toHex());
        }
        lines << line;
    }
    lines.sort();
    return QCryptographicHash::hash(lines.join(u'\n').toUtf8(), QCryptographicHash::Sha1).toHex();
}

} // namespace SaveCrashPage
