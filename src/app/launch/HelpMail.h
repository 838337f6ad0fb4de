#pragma once

#include "platform/MailComposer.h"

struct ProductProfile;

// The support message the user goes on from in the mail program: to the support address, a subject naming the
// product and version, and a body that starts the question.
MailDraft helpMailDraft(const ProductProfile& profile);
