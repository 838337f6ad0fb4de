#pragma once

#include "support/ProcessStart.h"

#include <QProcess>
#include <QString>

// What PHP's syntax check says of the file; empty when it passes.
inline QString phpSyntaxErrors(const QString& path)
{
    QProcess php;
    startOffThisThread(php, QStringLiteral("php"), {QStringLiteral("-l"), path});
    if (!php.waitForFinished(30000))
        return QStringLiteral("php did not finish");
    const QString output = QString::fromUtf8(php.readAllStandardOutput() + php.readAllStandardError());
    return php.exitCode() == 0 && output.contains(QStringLiteral("No syntax errors")) ? QString() : output;
}
