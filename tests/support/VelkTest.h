#pragma once

#include "support/ScriptedAlerts.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

// Gives each test a home of its own: user defaults in a fresh file, a temporary directory (TMPDIR), a
// private runtime folder (XDG_RUNTIME_DIR, where the working folders go) and a configuration folder
// (XDG_CONFIG_HOME, where the products' settings files go) inside it, and scripted alerts and file panels.
class VelkTest : public ::testing::Test {
protected:
    // Flushes the defaults into the home before it goes: windows the fixture tears down may still write
    // them, and a flush after the folder is gone would create it again and leave it behind.
    ~VelkTest() override;
    void SetUp() override;
    void TearDown() override;

    QString homePath() const { return m_home.path(); }
    // A path inside the test's home; parent folders are created.
    QString pathInHome(const QString& relative) const;

    ScriptedAlerts alerts;
    ScriptedFilePanels panels;

private:
    QTemporaryDir m_home;
    QList<std::pair<const char*, QByteArray>> m_previousEnvironment;
};
