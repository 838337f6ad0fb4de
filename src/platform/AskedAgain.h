#pragma once

#include <QString>

// A question asked again once what it is about changed says what changed: while an AskedAgain lives, the
// first of the program's questions (an alert of more than one answer) leads its informative text with the
// reason given. Questions asked on the GUI thread only.
class AskedAgain {
public:
    explicit AskedAgain(QString why);
    ~AskedAgain();
    AskedAgain(const AskedAgain&) = delete;
    AskedAgain& operator=(const AskedAgain&) = delete;

    // The reason for the question now asked, once; empty when none is waiting.
    static QString take();

private:
    AskedAgain* const m_outer;
    QString m_why;
};
