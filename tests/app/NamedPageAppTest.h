#pragma once

#include "TemplateTestSupport.h"

// The application launched as a product, with the page the user works on saved under a name.
class NamedPageAppTest : public TemplateAppTest {
protected:
    // The page has a file, as a page the user works on has: a product of single documents names its page
    // at the first save.
    void saveUnnamedPage(const SKTDocument& document)
    {
        if (!document.fileLocation().isEmpty())
            return;
        panels.choose({pathInHome(QStringLiteral("mine/Mine.") + document.settings().documentExtension())});
        delegate->sendActionNamed(QStringLiteral("saveDocumentAs"));
        EXPECT_TRUE(QFileInfo(document.fileLocation()).isFile());
    }
};
