#pragma once

#include "model/SKTGraphic.h"

#include <QSize>
#include <QSizeF>

class PageContent;

// How large a page is as shown. A page grows below its stored size to hold what runs past its bottom (a text
// grown longer than the page is high): the canvas shows the grown page, and every picture of the page (its
// exports, PDF files, PDF sheet and prints) takes the same page. A page printed on stock of its size (a
// label, a card, an envelope, a flyer or a manual's page on its paper) keeps its edge everywhere instead.
namespace PageExtent {

// Whether the product's pages keep the edge of the stock they are printed on.
bool pagesKeepTheirEdge();

// How far down the graphics take the page: the bottom of the lowest box (not its handles or shadow),
// rounded up to a whole point; 0 where pages keep their edge or there is no graphic.
double reach(const GraphicList& graphics);

// The stored size of the page, as tall as the graphics reach.
QSizeF shownSize(const GraphicList& graphics, const QSizeF& storedSize);

// The part of the canvas every picture of the page shows (its image, PDF files, PDF sheet and print), from
// the origin: the product's full canvas (when the canvas is the page; a canvas larger than its page gives the
// page and the content), the page's own fixed canvas, the mail products' width and content height, or the
// content with a margin of 50; as tall as the page is shown, which is taller than that where a text runs
// past the page's bottom. The canvas shows at least as much, so that it cuts nothing its pictures show.
QSize pictureSize(const PageContent& page);

// The texts whose boxes run past the edge of a page of that size, in list order; none where pages grow.
GraphicList textsPastEdge(const GraphicList& graphics, const QSizeF& pageSize);

} // namespace PageExtent
