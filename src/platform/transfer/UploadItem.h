#pragma once

#include <QString>

// One file to transfer. The transfer reads only the first three fields; the others travel with the item
// for the image hosting of e-mail pages.
struct UploadItem {
    QString localPath;      // absolute path of the local file
    QString remoteFolder;   // below the account's remote path; may be empty and may begin with "/"
    QString remoteFileName; // file name on the server
    QString dropboxLink;    // shared link when the file is hosted on Dropbox instead
    QString imageName;      // name of the page image the item carries
    int imageIndex = 0;
    bool originalImageFlag = false; // the image at full size
};
