#include "platform/transfer/MailSecurity.h"

#include <gtest/gtest.h>

// The security of a mail connection follows the stored type, bent by the ports that speak only one way.
TEST(MailSecurityTest, TypeAndPort)
{
    using MailSecurity::Mode;
    const struct {
        const char* type;
        int port;
        Mode mode;
    } cases[] = {
        {"None", 25, Mode::Plain},         {"None", 465, Mode::Plain},
        {"None", 587, Mode::Plain},        {"SSL", 465, Mode::ImplicitTls},
        {"SSL", 2465, Mode::ImplicitTls},  {"SSL", 25, Mode::StartTls},
        {"SSL", 587, Mode::StartTls},      {"STARTTLS", 25, Mode::StartTls},
        {"STARTTLS", 587, Mode::StartTls}, {"STARTTLS", 465, Mode::ImplicitTls},
        {"", 25, Mode::StartTls},          {"", 465, Mode::ImplicitTls},
        {"ssl", 465, Mode::ImplicitTls},   {"ssl", 2525, Mode::StartTls},
        {"none", 25, Mode::StartTls},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MailSecurity::forConnection(QString::fromLatin1(c.type), c.port), c.mode)
            << c.type << " " << c.port;
}
