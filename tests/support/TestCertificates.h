#pragma once

#include <QString>

// A certificate authority and a server certificate for 127.0.0.1 signed by it, made with openssl once
// per test process in a folder of its own.
namespace TestCertificates {

struct Files {
    QString authority; // the authority's certificate (PEM)
    QString server;    // the server's certificate followed by its key (PEM)
    QString error;     // what went wrong when the files could not be made
};

const Files& files();

} // namespace TestCertificates
