#pragma once

#include <QString>
#include <QStringList>

// The command line: "--help", "--version", "--product NAME" and page documents to open.
struct CommandLine {
    bool help = false;
    bool version = false;
    QString product; // null when not given
    QStringList documents;
    QString error; // an option the program does not know, or "--product" without a name

    // Reads the arguments after the program name.
    static CommandLine parse(const QStringList& arguments);

    // The options and the product names, numbered as the products are tried.
    static QString helpText(const QString& programName);
    static QString versionText(const QString& displayName, const QString& version);

    // The name that runs the default configuration when a product is chosen by name.
    static const QString defaultProductName;
    // The known product whose name is nearest to the name (fewest letters to change, ignoring case).
    static QString closestProduct(const QString& name);
    // The known products nearest to the name, nearest first, at most `count`.
    static QStringList closestProducts(const QString& name, int count);
    // The refusal of a product name chosen at launch that no product has, naming the nearest ones; null for
    // a known product or the default configuration's name.
    static QString unknownProductError(const QString& name);
};
