// Reads arbitrary bytes as a stored page file into element records, the way opening reads a page:
// decoding, markers, rules and body, and the pictures its rules and background lines name, which lie in
// its page folder. A page that cannot be read may say so; nothing else may happen.
#include "FuzzProcess.h"

#include "document/facade/SKTDocument.h"
#include "document/format/PageObjectRules.h"
#include "document/format/PageText.h"
#include "model/records/TransformView.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzProcess::start();
    FuzzProcess::writeSeedPictures(QDir(FuzzProcess::workFolder()).filePath(QStringLiteral("site/home")));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = PageText::decoded(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (text.isNull())
        return 0;
    const QString path = QDir(FuzzProcess::workFolder()).filePath(QStringLiteral("site/home.html"));
    {
        SKTDocument document;
        document.setPagePath(path);
        try {
            // The pictures are decoded within the input that named them.
            for (const auto& record :
                 document.presentObjects(text, QStringLiteral("home"), {}, QStringLiteral("home"), path)) {
                if (const auto image = std::dynamic_pointer_cast<TransformView>(record))
                    image->image();
            }
        } catch (const PageReadError&) {
        }
    }
    FuzzProcess::finishInput();
    return 0;
}
