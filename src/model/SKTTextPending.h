#pragma once

#include "model/SKTText.h"
#include "model/text/TextStorage.h"

#include <QTextDocument>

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

    // The document a storage made now would hold, on its own, for laying the text out while the storage
    // waits. Building it measures nothing, so a worker may build it for the GUI thread to lay out.
    std::unique_ptr<QTextDocument> makeDocument() const
    {
        auto document = std::make_unique<QTextDocument>();
        document->setUndoRedoEnabled(false);
        document->setPlainText(text);
        TextStorage::applyStyle(*document, style);
        TextStorage::applyLayoutRules(*document);
        return document;
    }
};
