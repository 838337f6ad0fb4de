#pragma once

#include "platform/transfer/UploadItem.h"
#include "publish/upload/PublishItems.h"

#include <QList>
#include <QString>

// What an upload the user stopped has done, told as it is: the files the server took whole, the pages that
// are on the server with every file of theirs, those that may be there in part (the file in hand when the
// stop came may or may not have arrived), and those it never got.
namespace StoppedUpload {

// The informative text of the alert after the stop: `sent` files of `items` were taken whole, in order.
// Without page spans every item counts as a page of its own.
QString text(const QList<UploadItem>& items, const QList<PublishItems::PageSpan>& pages, qsizetype sent);

} // namespace StoppedUpload
