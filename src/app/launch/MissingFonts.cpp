/*
 * Gathers font family names from several sources and has the missing ones substituted. Two flags
 * keep the work from repeating, whether a direct call or the first expose event starts it.
 */
#include "app/launch/MissingFonts.h"

#include "platform/FontLookalikes.h"
#include "platform/ImageCodecs.h"
#include "platform/ReadableFonts.h"
#include "profile/DataCentre.h"
#include "profile/services/WebFonts.h"

#include <QEvent>
#include <QTimer>

void MissingFonts::substituteMissingFonts()
{
    if (m_fontsSubstituted)
        return;
    m_fontsSubstituted = true;
    QStringList families = ReadableFonts::windowFamilies() + DataCentre::profile().textCategoryFonts +
                           FontLookalikes::namedFamilies();
    for (const std::shared_ptr<CustomFont>& font : DataCentre::webFontList())
        families << font->fontName();
    ReadableFonts::substituteMissingFamilies(families);
}

void MissingFonts::noticeEvent(const QEvent& event)
{
    // Queued behind the drawing of the first window that shows; the first picture read then finds the image
    // plug-ins loaded.
    if (!m_firstWindowDrawn && event.type() == QEvent::Expose) {
        // Later expose events queue nothing more. If a direct call has already substituted the
        // fonts, the queued call returns at once and just the image plug-ins load.
        m_firstWindowDrawn = true;
        QTimer::singleShot(0, this, [this] {
            substituteMissingFonts();
            ImageCodecs::loadInBackground();
        });
    }
}
