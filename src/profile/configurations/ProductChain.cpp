/*
 * Holds two separate registries, the product names and the functions that deliver configuration
 * tables, and can turn the second into a list of tables. A new product in an existing table needs
 * its name in the chain, while a new table also needs its function in the array.
 */
#include "profile/configurations/Configurations.h"

namespace Configurations {

const QStringList& productChain()
{
    static const QStringList chain = {
        "HTML Velk Pro",
        "Brevold Responsive Website Designer",
        "Plimsy Mails Pro 2",
        "Plimsy Mails Express",
        "Tamble Chart Designer Pro",
        "Tamble Chart Designer Pro 2",
        "Crundle Rice Recipe Manager",
        "My Photos Drimble",
        "Kestrand Photo Grid",
        "Kestrand Video Grid",
        "Folder Size Ombrel",
        "Water Snibbet",
        "Quarnel Pro",
        "Fennick Label Designer Pro",
        "VirAvivu Gondrel",
        "Tazmir Label Maker",
        "Tazmir Flyer Maker Pro",
        "Tazmir Greeting Card Designer",
        "Tazmir Markup",
        "Tazmir Markup Express",
        "Lummet Image Notes",
        "Tazmir PDF Author",
        "Tazmir Family Tree Maker",
        "Brevold Responsive Email Designer",
        "Tazmir Responsive Form Designer",
        "Quarnel Pro 2",
        "All My Wendrils",
        "All My Wendrils 2",
        "All My Wendrils Viewer",
        "All My Wendrils Vet Edition",
        "Student Varrows",
        "Velkpage Web Design Document Viewer",
        "Blue Skellow Business Card Designer",
        "Blue Skellow eCard Designer",
        "Blue Skellow Envelope Designer",
    };
    return chain;
}

std::span<const TableFunction> configurationTables()
{
    // The static array outlives the call, which the returned span relies on because it only points
    // to the elements. Storing function addresses builds no table yet.
    static constexpr TableFunction tables[] = {
        &pageDesignerConfigurations,  &formDesignerConfigurations,  &responsiveDesignerConfigurations,
        &mailDesignerConfigurations,  &chartConfigurations,         &pdfAuthorConfiguration,
        &labelDesignerConfigurations, &businessCardConfigurations,  &flyerAndCardConfigurations,
        &imageMarkupConfigurations,   &recordKeepingConfigurations, &envelopeDesignerConfiguration,
        &defaultConfiguration};
    return tables;
}

QList<const ConfigurationTable*> allConfigurationTables()
{
    QList<const ConfigurationTable*> tables;
    // Calling each function builds its table if this is the first use. Only the address is kept,
    // so a table function must return a lasting object, such as the static in
    // pdfAuthorConfiguration.
    for (const TableFunction table : configurationTables())
        tables.append(&table());
    return tables;
}

} // namespace Configurations
