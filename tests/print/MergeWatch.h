#pragma once

#include "document/facade/SKTDocument.h"
#include "platform/NotificationCenter.h"
#include "profile/services/ProgressWindow.h"
#include "publish/PagePublishing.h"
#include "publish/upload/DocumentUpload.h"
#include "support/PageDocumentText.h"
#include "window/SKTWindowController.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>

#include <functional>

// Watches a mail merge of a document window while it runs, as its user sees it: between two events the
// window system delivers, the watch reads the document's progress window and looks into the project folder.
// It also counts the readings of the page list during the run.
class MergeWatch : public QObject {
public:
    // `tags` are the design's tags: a copy that still holds one is unfilled.
    MergeWatch(SKTWindowController& window, QStringList tags)
        : m_window(window)
        , m_tags(std::move(tags))
    {}

    void run(const std::function<void()>& merge)
    {
        m_source = QFileInfo(m_window.document()->fileLocation()).fileName();
        QTimer ticks;
        ticks.setInterval(0);
        connect(&ticks, &QTimer::timeout, this, [this] { look(); });
        // Before a copy is filled the project may be told of it: that is a moment to look as well.
        NotificationCenter& centre = NotificationCenter::defaultCenter();
        const int told =
            centre.addObserver(this, QStringLiteral("websiteUpdated"), [this](const auto&) { look(); });
        const QMetaObject::Connection readings =
            connect(&m_window, &SKTWindowController::websiteRefreshed, this, [this] { ++pageListReadings; });
        ticks.start();
        merge();
        ticks.stop();
        disconnect(readings);
        centre.removeObserver(told);
    }

    // The status lines the progress window showed while it was shown, each once, in order.
    QStringList progressTexts;
    // The copies seen in the project with a tag of the design unfilled.
    QStringList unfilledCopies;
    int pageListReadings = 0;

private:
    void look()
    {
        if (const ProgressIndicatorWindowController* progress = progressWindow()) {
            const QString status = progress->progressStatusTextfield()->text();
            if (progress->isVisible() && (progressTexts.isEmpty() || progressTexts.last() != status))
                progressTexts.append(status);
        }
        const QDir project(m_window.openWebsiteFolderPath());
        for (const QString& name : project.entryList(QDir::Files)) {
            if (name == m_source || name.startsWith(u'.') || unfilledCopies.contains(name) ||
                QFileInfo(name).suffix() != QFileInfo(m_source).suffix())
                continue;
            const QString page = pageFileOf(project.filePath(name));
            if (std::any_of(m_tags.begin(), m_tags.end(),
                            [&](const QString& tag) { return page.contains(tag); }))
                unfilledCopies.append(name);
        }
    }

    ProgressIndicatorWindowController* progressWindow() const
    {
        PagePublishing* publishing = m_window.document() ? PagePublishing::of(*m_window.document()) : nullptr;
        return publishing ? publishing->upload().progressIndicatorWindowController() : nullptr;
    }

    SKTWindowController& m_window;
    const QStringList m_tags;
    QString m_source;
};
