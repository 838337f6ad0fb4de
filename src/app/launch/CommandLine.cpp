/*
 * Turns the program's arguments into a plain record and builds the texts that answer them: help,
 * version and the refusal of an unknown product. Parsing only records what was asked and does not
 * check the product name; that check is separate and ranks the known products by edit distance to
 * suggest near ones.
 */
#include "app/launch/CommandLine.h"

#include "profile/configurations/Configurations.h"

#include <algorithm>
#include <vector>

namespace {

const QString kProductOption = QStringLiteral("--product");

// Counts the fewest single-character insertions, deletions and substitutions between the two,
// keeping just two rows of the table. For "ab" to "b" the rows run 0 1, then 1 1, then 2 1, so the
// answer is 1.
int editDistance(const QString& from, const QString& to)
{
    std::vector<int> previous(to.size() + 1);
    std::vector<int> current(to.size() + 1);
    for (qsizetype j = 0; j <= to.size(); ++j)
        previous[j] = int(j);
    for (qsizetype i = 1; i <= from.size(); ++i) {
        current[0] = int(i);
        for (qsizetype j = 1; j <= to.size(); ++j) {
            const int substitution = previous[j - 1] + (from[i - 1] == to[j - 1] ? 0 : 1);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, substitution});
        }
        // The finished row becomes the previous one, which is why the result is read from there;
        // with an empty first string it is still the starting row, the length of the second.
        std::swap(previous, current);
    }
    return previous[to.size()];
}

} // namespace

CommandLine CommandLine::parse(const QStringList& arguments)
{
    CommandLine line;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // A lone "-" counts as a document, and after "--" so does an argument that starts with a
        // dash.
        if (optionsEnded || !argument.startsWith(u'-') || argument == QLatin1String("-")) {
            line.documents << argument;
        } else if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            line.help = true;
        } else if (argument == QLatin1String("--version") || argument == QLatin1String("-v")) {
            line.version = true;
        } else if (argument == kProductOption) {
            if (i + 1 >= arguments.size()) {
                line.error = QStringLiteral("--product needs a product name");
                return line;
            }
            // Takes the next argument whatever it looks like, so "--product --help" names a
            // product "--help". The increment keeps it from being read again.
            line.product = arguments[++i];
        } else if (argument.startsWith(kProductOption + u'=')) {
            // Skips the nine characters of the option and the equals sign, so "--product=Velk"
            // yields "Velk". A later product option replaces an earlier one.
            line.product = argument.mid(kProductOption.size() + 1);
        } else {
            // Parsing ends at the first error, but what was read before it stays in the result.
            line.error = QStringLiteral("unknown option %1").arg(argument);
            return line;
        }
    }
    return line;
}

QString CommandLine::helpText(const QString& programName)
{
    QString text = QStringLiteral("Usage: %1 [options] [page document ...]\n"
                                  "\n"
                                  "Opens each page document given in its own window.\n"
                                  "\n"
                                  "Options:\n"
                                  "  -h, --help        Show this help and exit.\n"
                                  "  -v, --version     Show the product and its version and exit.\n"
                                  "  --product NAME    Run as the product NAME (also VELK_PRODUCT=NAME).\n"
                                  "\n"
                                  "Products:\n")
                       .arg(programName);
    const QStringList& products = Configurations::productChain();
    for (qsizetype i = 0; i < products.size(); ++i)
        text += QStringLiteral("  %1  %2\n").arg(i + 1, 2).arg(products[i]);
    text += QStringLiteral("  %1  %2 (the default configuration)\n").arg(products.size() + 1, 2).arg(defaultProductName);
    return text;
}

QString CommandLine::versionText(const QString& displayName, const QString& version)
{
    return QStringLiteral("%1 %2\n").arg(displayName, version);
}

const QString CommandLine::defaultProductName = QStringLiteral("Velk");

QString CommandLine::closestProduct(const QString& name)
{
    return closestProducts(name, 1).value(0);
}

QStringList CommandLine::closestProducts(const QString& name, int count)
{
    const QString wanted = name.toCaseFolded();
    // A copy, so sorting leaves the configurations' own order alone.
    QStringList products = Configurations::productChain();
    // Stable, so equally near names keep the order the products are tried in.
    std::stable_sort(products.begin(), products.end(), [&](const QString& a, const QString& b) {
        return editDistance(wanted, a.toCaseFolded()) < editDistance(wanted, b.toCaseFolded());
    });
    return products.mid(0, count);
}

QString CommandLine::unknownProductError(const QString& name)
{
    // Compared case-sensitively, unlike the ranking: a name wrong only in its capitals is refused,
    // yet its product comes first among the suggestions, at distance 0.
    if (name == defaultProductName || Configurations::productChain().contains(name))
        return {};
    QStringList quoted;
    for (const QString& product : closestProducts(name, 3))
        quoted << u'"' + product + u'"';
    // All three values go in with one call, so a "%2" inside the typed name is not taken for a
    // placeholder.
    return QStringLiteral("unknown product \"%1\"; the closest names are %2, or \"%3\" for the default "
                          "configuration")
        .arg(name, quoted.join(QStringLiteral(", ")), defaultProductName);
}
