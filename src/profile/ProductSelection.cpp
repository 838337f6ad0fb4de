/*
 * Launch setup fills the one mutable product profile. The first table whose apply accepts the
 * bundle's display name wins and ends the search; a name that is missing, outside the chain or
 * taken by no table gets the default configuration, applied with a null name.
 */
#include "profile/ProductSelection.h"

#include "platform/Bundle.h"
#include "profile/DataCentre.h"
#include "profile/configurations/Configurations.h"
#include "profile/print/PrintSheetCatalogue.h"

namespace DataCentre {

void runAppSpecificSetups()
{
    loadPrintLabels();

    ProductProfile& p = mutableProfile();
    const Bundle& bundle = Bundle::main();
    p.appVersion = bundle.infoValue(QStringLiteral("CFBundleVersion"));
    p.productDisplayName = bundle.infoValue(QStringLiteral("CFBundleDisplayName"));
    p.bundleIdentifier = bundle.infoValue(QStringLiteral("CFBundleIdentifier"));

    // Names are compared whole and case-sensitively; a missing name is never in the chain.
    bool applied = false;
    if (!p.productDisplayName.isNull() && Configurations::productChain().contains(p.productDisplayName)) {
        for (const Configurations::TableFunction table : Configurations::configurationTables()) {
            if (table().apply(p.productDisplayName, p)) {
                applied = true;
                break;
            }
        }
    }
    if (!applied)
        Configurations::defaultConfiguration().apply(QString(), p);

    // The extension is read only now because the configuration sets it; "vintrosk" gives
    // "basetemplate.vintrosk".
    p.baseTemplateFile = kBaseTemplateName + u'.' + p.documentExtension;
}

} // namespace DataCentre
