#pragma once

#include "model/SKTText.h"
#include "model/text/TextStorage.h"

// Text read from a dictionary and the style it was read in, waiting for the text's storage to be made.
struct SKTText::PendingText {
    QString text;
    TextStyle style;

    std::unique_ptr<TextStorage> makeStorage() const
    {
        auto storage = std::make_unique<TextStorage>(text);
        storage->applyStyle(style);
        return storage;
    }
};
