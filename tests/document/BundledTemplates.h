#pragma once

#include "platform/Bundle.h"
#include "profile/DataCentre.h"
#include "profile/ProductSelection.h"

#include <QDir>
#include <QDirIterator>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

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

// The profile a product launches with; the product and profile at hand are left as they were.
inline ProductProfile launchProfile(const QString& product)
{
    static const QString kDisplayNameKey = QStringLiteral("CFBundleDisplayName");
    const QString current = Bundle::main().infoValue(kDisplayNameKey);
    const ProductProfile kept = DataCentre::profile();
    Bundle::main().setInfoValue(kDisplayNameKey, product);
    DataCentre::mutableProfile() = ProductProfile();
    DataCentre::runAppSpecificSetups();
    const ProductProfile launched = DataCentre::profile();
    Bundle::main().setInfoValue(kDisplayNameKey, current);
    DataCentre::mutableProfile() = kept;
    return launched;
}

// A share of the bundled pages for a test run of its own: pages one product is the first to hold, named
// after the product (and the part, when its pages are shared out in several).
struct ProductPages {
    QString product;
    QStringList pages;
    std::string name;
};

inline void PrintTo(const ProductPages& share, std::ostream* out)
{
    *out << share.product.toStdString() << ", " << share.pages.size() << " pages";
}

// The bundled pages of the products in their order, each page with the first product that holds it, as a
// run over all of them would meet them; `skipped` products take none (a later product sharing their folder
// does). A product's pages come in parts of at most `perPart`, so that no part takes long on its own.
inline std::vector<ProductPages> pagesByProduct(const QStringList& products,
                                                const std::function<bool(const ProductProfile&)>& skipped,
                                                qsizetype perPart)
{
    BundledTemplates templates;
    std::vector<ProductPages> shares;
    for (const QString& product : products) {
        const ProductProfile profile = launchProfile(product);
        if (skipped && skipped(profile))
            continue;
        const QStringList pages = templates.of(profile);
        std::string name;
        for (const QChar c : product)
            name += c.isLetterOrNumber() && c.unicode() < 128 ? char(c.unicode()) : '_';
        const qsizetype parts = (pages.size() + perPart - 1) / perPart;
        for (qsizetype part = 0; part < parts; ++part) {
            // Pages dealt out in turn, so that each part gets its share of the product's large pages.
            QStringList dealt;
            for (qsizetype i = part; i < pages.size(); i += parts)
                dealt << pages.at(i);
            shares.push_back(
                {product, dealt, parts == 1 ? name : name + "_part" + std::to_string(part + 1)});
        }
    }
    return shares;
}

// The test name of a share.
inline std::string shareName(const ::testing::TestParamInfo<ProductPages>& info)
{
    return info.param.name;
}
