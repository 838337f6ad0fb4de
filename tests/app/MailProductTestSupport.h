#pragma once

#include "AppTestSupport.h"

#include <memory>

// An e-mail designer product with its application delegate launched; the mail sheets open from its menus.
class MailProductTest : public AppTest {
protected:
    static inline const QString kProduct = QStringLiteral("Plimsy Mails Pro 2");

    void SetUp() override
    {
        AppTest::SetUp();
        runAs(kProduct);
        delegate = std::make_unique<SKTAppDelegate>();
        delegate->applicationWillFinishLaunching();
    }
    void TearDown() override
    {
        delegate.reset();
        AppTest::TearDown();
    }

    std::unique_ptr<SKTAppDelegate> delegate;
};
