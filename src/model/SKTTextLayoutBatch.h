#pragma once

#include "model/SKTText.h"

#include <QHash>

#include <memory>

// The layouts of a paint's texts being made on other threads while the paint draws what comes before them.
class SKTText::LayoutBatch {
public:
    struct Jobs;
    explicit LayoutBatch(std::shared_ptr<Jobs> jobs);
    ~LayoutBatch();
    LayoutBatch(const LayoutBatch&) = delete;
    LayoutBatch& operator=(const LayoutBatch&) = delete;

    // Waits for the graphic's layout, helping with those not yet begun, and gives the text its layout (and
    // its storage, when the job made it). Nothing for a graphic not in the batch or settled already.
    void settle(const SKTGraphic* graphic);

private:
    std::shared_ptr<Jobs> m_jobs;
    QHash<const SKTGraphic*, qsizetype> m_indexes;
};
