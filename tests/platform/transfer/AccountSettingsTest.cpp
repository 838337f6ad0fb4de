/*
 * Writes raw strings into UserDefaults, lets an UploadFTPS engine read them back, and checks the
 * port, protocol, mode, remote path and timeouts it settles on. No server is started and no upload
 * is run. The engine reads the settings when asked to, so the cases store their values first and
 * then build a fresh engine.
 */
#include "TransferTestSupport.h"

// The stored account as the engine reads it when a job starts.
TEST_F(TransferTest, PortFallsBackByConnectionType)
{
    const struct {
        const char* type;
        const char* port;
        int used;
    } cases[] = {
        {"FTP", "", 21},   {"FTP", "0", 21},       {"FTPS", "", 21},      {"SFTP", "", 22},
        {"SFTP", "0", 22}, {"SFTP", "2222", 2222}, {"FTP", "2121", 2121},
    };
    // An empty port and "0" both count as not set: "SFTP" with "0" gives 22, while "SFTP" with
    // "2222" keeps 2222.
    for (const auto& c : cases) {
        UserDefaults::standard().setObject(QString::fromUtf8(c.type), QStringLiteral("connectiontype"));
        UserDefaults::standard().setObject(QString::fromUtf8(c.port), QStringLiteral("portnumber"));
        UploadFTPS engine;
        engine.grabCurrentSettings();
        EXPECT_EQ(engine.portnumber_local(), c.used) << c.type << " " << c.port;
    }
}

TEST_F(TransferTest, MissingValuesTakeTheirFallbacks)
{
    UploadFTPS engine;
    engine.grabCurrentSettings();
    EXPECT_EQ(engine.FTPProtocolType_local(), "FTP");
    EXPECT_TRUE(engine.FTPPassiveMode());
    EXPECT_TRUE(engine.remoteDirectory_local().isEmpty());
    EXPECT_EQ(engine.portnumber_local(), 21);
    // Production limits.
    EXPECT_EQ(engine.transferTimeouts().connect, std::chrono::milliseconds(15000));
    EXPECT_EQ(engine.transferTimeouts().noProgress, std::chrono::milliseconds(30000));
}

TEST_F(TransferTest, OnlyTheExactWordActiveSelectsActiveMode)
{
    // The comparison is case-sensitive, so "active" ends up passive just as "Passive" does.
    for (const auto& [mode, passive] : {std::pair{"Active", false}, {"active", true}, {"Passive", true}}) {
        UserDefaults::standard().setObject(QString::fromUtf8(mode), QStringLiteral("connectionmode"));
        UploadFTPS engine;
        engine.determineFTPMode();
        EXPECT_EQ(engine.FTPPassiveMode(), passive) << mode;
    }
}
