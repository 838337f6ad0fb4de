/*
 * Fills a mail draft from the product profile, without sending it.
 */
#include "app/launch/HelpMail.h"

#include "profile/ProductProfile.h"

MailDraft helpMailDraft(const ProductProfile& profile)
{
    MailDraft draft;
    draft.to = QStringList{profile.supportEmail};
    // One arg call fills both places, so a %2 within the name stays as written.
    draft.subject = QStringLiteral("Help with %1 %2").arg(profile.productDisplayName, profile.appVersion);
    draft.body = QStringLiteral("Hello!  I'm using %1, version %2.  Please help me with the following "
                                "questions / feedback:")
                     .arg(profile.productDisplayName, profile.appVersion);
    return draft;
}
