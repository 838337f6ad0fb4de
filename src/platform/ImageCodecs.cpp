#include "platform/ImageCodecs.h"

#include "platform/HandedCall.h"
#include "platform/SpareWork.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QThreadPool>

#include <mutex>

namespace ImageCodecs {

void loadInBackground()
{
    Q_ASSERT(QCoreApplication::instance());
    static std::once_flag started;
    std::call_once(started, [] {
        QThreadPool::globalInstance()->start(HandedCall([] {
            if (SpareWork::isSkipped())
                return;
            // Asking whether an empty buffer holds a picture asks every plug-in, which loads it.
            QBuffer nothing;
            QImageReader(&nothing, "png").canRead();
        }));
    });
}

} // namespace ImageCodecs
