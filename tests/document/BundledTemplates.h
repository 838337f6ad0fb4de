#pragma once

#include "platform/Bundle.h"
#include "profile/DataCentre.h"

#include <QDir>
#include <QDirIterator>
#include <QSet>
#include <QStringList>

// The page documents of a product's template folder, each listed once across the products that share a
// folder: every product's blank pages, designed templates and ready-made websites.
class BundledTemplates {
public:
    QStringList of(const ProductProfile& profile)
    {
        QStringList found;
        const QString root = QDir(Bundle::defaultResourcesPath()).filePath(profile.templateFolder);
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo entry(it.next());
            if (entry.suffix() != profile.documentExtension && entry.suffix() != u"quarnel")
                continue;
            // The ready-made websites belong to the website folder, which the default product shares.
            if (profile.templateFolder.isEmpty() &&
                !entry.filePath().startsWith(root + QStringLiteral("/blank")))
                continue;
            if (!m_seen.contains(entry.filePath()))
                found << entry.filePath();
            m_seen.insert(entry.filePath());
        }
        found.sort();
        return found;
    }

private:
    QSet<QString> m_seen;
};
