#pragma once

#include <chrono>

// How long a connection may take to open, and how long a transfer may go without moving a byte or hearing
// an answer from the server before it fails. Tests shorten them; the application keeps the defaults.
struct TransferTimeouts {
    std::chrono::milliseconds connect{15000};
    std::chrono::milliseconds noProgress{30000};
};
