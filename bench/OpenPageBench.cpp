// Times opening a page document (unpacking it, reading the page file back into element records and making
// the graphics) against `unzip` of the same document into a fresh folder. An open leaves its pictures
// decoding on the pool; the second row times the same open until every picture is decoded whole, the third
// until the page is drawn once as the canvas shows it at 100 %, against `unzip` and then `vipsthumbnail`
// making each original picture as large as the page shows it on a double-density screen.
//
//   OpenPageBench [text boxes] [images] [runs] [photo WxH] [one]
//
// With a photo size ("4000x3000") the images are JPEG photos of that size, shown 200 wide. With "one" after
// it every image shows one PNG picture of that size at its own size ("0 10000 5 40x30 one").
#include "BenchPage.h"

#include "document/format/PageText.h"
#include "model/SKTImage.h"
#include "model/drawing/DrawingView.h"
#include "model/rendering/SKTRenderingView.h"
#include "platform/transfer/UploadFTPS.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>

namespace {

// The page drawn once, as the canvas draws it at scale 1.
void drawPage(const SKTDocument& document)
{
    const QRectF frame = SKTGraphic::drawingBoundsOfGraphics(document.graphics());
    QImage page(frame.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.translate(-frame.topLeft());
    DrawingView view(painter);
    SKTRenderingView(frame, document.graphics()).drawRect(view, frame);
}

// The original pictures of the unpacked page, each made as large as shown on a double-density screen.
double thumbnails(const QString& folder, const QSizeF& shown)
{
    QStringList arguments{QStringLiteral("-s"),
                          QStringLiteral("%1x%2").arg(int(shown.width() * 2)).arg(int(shown.height() * 2)),
                          QStringLiteral("-o"), QStringLiteral("%s_shown.png")};
    QDirIterator originals(folder, {QStringLiteral("*o.JPG"), QStringLiteral("*o.PNG")}, QDir::Files,
                           QDirIterator::Subdirectories);
    while (originals.hasNext())
        arguments << originals.next();
    return Bench::timedTool(QStringLiteral("vipsthumbnail"), arguments);
}

// The saved page made one whose image rules all name the first image's picture, as a page made by hand or
// elsewhere may: the other images' files go and the page is packed again.
bool nameOnePicture(const QString& pageFolder, const QString& location)
{
    const QString pageFile = pageFolder + QStringLiteral(".html");
    QString text = PageText::read(pageFile);
    text.replace(QRegularExpression(QStringLiteral("imagename:image\\d+")),
                 QStringLiteral("imagename:image1"));
    if (!PageText::write(pageFile, text))
        return false;
    const QRegularExpression firstImage(QStringLiteral("^image1[.@o]"));
    QDirIterator files(pageFolder, {QStringLiteral("image*")}, QDir::Files);
    while (files.hasNext()) {
        const QString file = files.next();
        if (!firstImage.match(QFileInfo(file).fileName()).hasMatch())
            QFile::remove(file);
    }
    QFile::remove(location);
    return UploadFTPS().zipDocument(pageFolder, location);
}

} // namespace

int main(int argc, char** argv)
{
    const BenchPage::Process process(argc, argv);
    const BenchPage::Size size = BenchPage::Size::fromArguments(argc, argv);
    ProductProfile& profile = DataCentre::mutableProfile();
    profile.receivedPagesFolderName = QStringLiteral("0000Received_Pages");
    QDir().mkpath(process.filePath(profile.receivedPagesFolderName));

    const QString location = process.filePath(QStringLiteral("bench.velk"));
    {
        SKTDocument source;
        source.setTempSavePathLocal(process.filePath(QStringLiteral("source")));
        QDir().mkpath(source.tempSavePathLocal());
        source.setPageFileExtension(QStringLiteral("html"));
        const QString imageType = size.oneFile    ? QStringLiteral("PNG")
                                  : size.photos() ? QStringLiteral("JPG")
                                                  : QString();
        BenchPage::build(source, size, BenchPage::pictures(size), imageType);
        const DocumentResult saved = source.saveThisPage(location, 0);
        if (!saved) {
            std::fprintf(stderr, "save failed: %s\n", qPrintable(saved.error));
            return 1;
        }
        if (size.oneFile && !nameOnePicture(source.pageFolderPath(), location)) {
            std::fprintf(stderr, "could not make the page of one picture\n");
            return 1;
        }
    }

    Bench::Times opens;
    Bench::Times decoded;
    Bench::Times drawn;
    Bench::Times unzips;
    Bench::Times shownByTools;
    qsizetype objects = 0;
    for (int run = 0; run < size.runs; ++run) {
        SKTDocument document;
        document.setFileLocation(location);
        const auto start = std::chrono::steady_clock::now();
        const DocumentResult opened = document.refreshDocument();
        opens.add(Bench::millisecondsSince(start));
        if (!opened) {
            std::fprintf(stderr, "open failed: %s\n", qPrintable(opened.error));
            return 1;
        }
        drawPage(document);
        drawn.add(Bench::millisecondsSince(start));
        // As a save asks for them: all started side by side, then each taken.
        for (const std::shared_ptr<SKTGraphic>& image : document.images())
            static_cast<const SKTImage&>(*image).startDecodingWholePicture();
        for (const std::shared_ptr<SKTGraphic>& image : document.images())
            static_cast<const SKTImage&>(*image)._contents();
        decoded.add(Bench::millisecondsSince(start));
        objects = document.graphics().size();

        const QString folder = process.filePath(QStringLiteral("unzipped%1").arg(run));
        const double unzip =
            Bench::timedTool(QStringLiteral("unzip"), {QStringLiteral("-q"), QStringLiteral("-o"), location,
                                                       QStringLiteral("-d"), folder});
        unzips.add(unzip);
        shownByTools.add(unzip + thumbnails(folder, size.shown));
    }
    std::printf("OpenPageBench: %d text boxes, %d photo-like images of %d x %d shown at %g x %g, %d runs, "
                "%lld objects, package %lld bytes\n",
                size.textBoxes, size.images, size.picture.width(), size.picture.height(), size.shown.width(),
                size.shown.height(), size.runs, qlonglong(objects), qlonglong(QFileInfo(location).size()));
    Bench::printRow("open", opens, unzips, "unzip");
    Bench::printRow("open, page drawn", drawn, shownByTools, "+vips");
    Bench::printRow("open, drawn, pictures decoded", decoded, unzips, "unzip");
    return 0;
}
