#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

// The desktop as the desktop's mail composer (xdg-email) sees it while this lives: a desktop of the test's
// own, in a folder, whose program for mailto: addresses is a mail program that writes down the address it is
// given, or a desktop with no mail program at all. The environment is restored when it goes.
class TestMailProgram {
public:
    enum class Desktop { WithMailProgram, WithoutMailProgram };

    TestMailProgram(const QString& folder, Desktop desktop);
    ~TestMailProgram();
    TestMailProgram(const TestMailProgram&) = delete;
    TestMailProgram& operator=(const TestMailProgram&) = delete;

    // The mailto: address the mail program was given, waiting for it up to the time given; empty when none
    // came.
    QString receivedAddress(int milliseconds) const;

private:
    void setVariable(const char* name, const QByteArray& value);

    QString m_record;
    QList<std::pair<const char*, QByteArray>> m_previous;
};
