/*
 * Checks how the stored remote path and an item's path are joined into the folder or file name for
 * each protocol. FTP folders start at "/", while SFTP paths stay relative unless the remote path
 * is absolute.
 */
#include "platform/transfer/RemotePaths.h"

#include <gtest/gtest.h>

// Slashes are collapsed and a trailing one is dropped, so "www/" and "pg/" give "www/pg". An empty
// part adds no slash, and a lone "/" is kept.
TEST(RemotePaths, JoinsPathComponents)
{
    const struct {
        const char* first;
        const char* second;
        const char* joined;
    } cases[] = {
        {"", "", ""},
        {"www", "", "www"},
        {"", "pg", "pg"},
        {"www", "pg", "www/pg"},
        {"www", "/pg", "www/pg"},
        {"www/", "pg/", "www/pg"},
        {"/www", "pg", "/www/pg"},
        {"a//b", "c", "a/b/c"},
        {"/", "", "/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RemotePaths::join(QString::fromUtf8(c.first), QString::fromUtf8(c.second)),
                  QString::fromUtf8(c.joined))
            << c.first << " + " << c.second;
}

TEST(RemotePaths, FolderOfEachProtocol)
{
    EXPECT_EQ(RemotePaths::ftpTransferFolder("", ""), "/");
    EXPECT_EQ(RemotePaths::ftpTransferFolder("www", "pg"), "/www/pg");
    EXPECT_EQ(RemotePaths::ftpTransferFolder("www", "/pg"), "/www/pg");
    // A remote path that begins with "/" reaches the server as it stands.
    EXPECT_EQ(RemotePaths::ftpTransferFolder("/www", "pg"), "//www/pg");
    // With both parts empty SFTP gets an empty folder where FTP gets "/", and the file name then
    // stands alone without a slash.
    EXPECT_EQ(RemotePaths::sftpFolder("", ""), "");
    EXPECT_EQ(RemotePaths::sftpRemoteFile("", "", "x"), "x");
    EXPECT_EQ(RemotePaths::sftpRemoteFile("www", "pg", "x"), "www/pg/x");
    EXPECT_EQ(RemotePaths::fileDeletionFolder("www"), "/www");
    EXPECT_EQ(RemotePaths::lastComponent("www/pg"), "pg");
    EXPECT_EQ(RemotePaths::lastComponent("pg"), "pg");
}
