/*
 * Checks the command line at two levels. CommandLine's functions are called directly with argument
 * lists and names, and the built program is run as a child process whose exit code, output and
 * error output are compared. Runs expected to answer and quit are judged by their exit code; runs
 * expected to launch get a short wait, and still running at its end is the success.
 */
#include "app/launch/CommandLine.h"
#include "profile/configurations/Configurations.h"
#include "support/VelkTest.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

// The command line: options, product names, and the program answering them.

namespace {

struct ProgramRun {
    // Keeps -1 when the program had to be stopped, which matches neither of the codes the tests
    // expect, 0 and 2.
    int exitCode = -1;
    bool stillRunning = false;
    QString out;
    QString err;
};

// Runs the program; one still running after the wait is stopped and marked so.
ProgramRun runProgram(const QStringList& arguments, int waitMilliseconds = 30000)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A product set in the shell that runs the tests must not reach the program; the tests name
    // theirs by argument.
    environment.remove(QStringLiteral("VELK_PRODUCT"));
    // The platform asks for a private runtime folder; a session without one gets one, as the run script does.
    static QTemporaryDir runtimeFolder;
    // The folder is static, so one folder serves each run that needs it and stays in place until
    // the test program ends.
    if (!environment.contains(QStringLiteral("XDG_RUNTIME_DIR")))
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder.path());
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELK_EXECUTABLE), arguments);
    ProgramRun run;
    if (!process.waitForFinished(waitMilliseconds)) {
        run.stillRunning = true;
        process.kill();
        // kill() does not wait for the end; this second wait does, so the process is gone before
        // its output is read and the QProcess destroyed.
        process.waitForFinished();
    } else {
        run.exitCode = process.exitCode();
    }
    // Read after both branches, so a stopped run also hands over what it had written up to then.
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

} // namespace

TEST(CommandLineTest, ArgumentsAreReadAsOptionsAndDocuments)
{
    // The columns after the arguments are the expected fields of the parsed line. A "--" ends the
    // options, which is why the "--help" after it counts as a document. An empty {} matches a null
    // as well as an empty string, since QString compares the two as equal.
    const struct {
        QStringList arguments;
        bool help;
        bool version;
        QString product;
        QStringList documents;
        QString error;
    } cases[] = {
        {{"page.velkpage"}, false, false, {}, {"page.velkpage"}, {}},
        {{"--help"}, true, false, {}, {}, {}},
        {{"-h"}, true, false, {}, {}, {}},
        {{"--version"}, false, true, {}, {}, {}},
        {{"--product", "Quarnel Pro", "a.velkpage", "b.velkpage"},
         false,
         false,
         "Quarnel Pro",
         {"a.velkpage", "b.velkpage"},
         {}},
        {{"--product=Water Snibbet"}, false, false, "Water Snibbet", {}, {}},
        {{"--", "--help"}, false, false, {}, {"--help"}, {}},
        {{"--product"}, false, false, {}, {}, "--product needs a product name"},
        {{"--frobnicate"}, false, false, {}, {}, "unknown option --frobnicate"},
    };
    for (const auto& expected : cases) {
        const CommandLine line = CommandLine::parse(expected.arguments);
        EXPECT_EQ(line.help, expected.help) << expected.arguments.join(u' ').toStdString();
        EXPECT_EQ(line.version, expected.version) << expected.arguments.join(u' ').toStdString();
        EXPECT_EQ(line.product, expected.product) << expected.arguments.join(u' ').toStdString();
        EXPECT_EQ(line.documents, expected.documents) << expected.arguments.join(u' ').toStdString();
        EXPECT_EQ(line.error, expected.error) << expected.arguments.join(u' ').toStdString();
    }
}

TEST(CommandLineTest, AnUnknownProductIsNamedWithTheClosestKnownOne)
{
    // The slips differ in kind: a misspelt word, wrong case, another number and a missing letter.
    const struct {
        const char* given;
        const char* closest;
    } cases[] = {
        {"Kestrand Foto Grid", "Kestrand Photo Grid"},
        {"html velk pro", "HTML Velk Pro"},
        {"All My Wendrils 3", "All My Wendrils 2"},
        {"Blue Skelow Envelope Designer", "Blue Skellow Envelope Designer"},
    };
    for (const auto& expected : cases)
        EXPECT_EQ(CommandLine::closestProduct(QString::fromUtf8(expected.given)),
                  QString::fromUtf8(expected.closest));
    // The message offers three product names with the closest first, and then the default
    // configuration, which can be chosen by name too.
    EXPECT_EQ(CommandLine::unknownProductError(QStringLiteral("Kestrand Foto Grid")),
              QStringLiteral("unknown product \"Kestrand Foto Grid\"; the closest names are \"Kestrand Photo "
                             "Grid\", \"Kestrand Video Grid\", \"HTML Velk Pro\", or \"Velk\" for the "
                             "default configuration"));
    // A null string is the sign of a known name; the default name passes as well.
    EXPECT_TRUE(CommandLine::unknownProductError(QStringLiteral("Kestrand Photo Grid")).isNull());
    EXPECT_TRUE(CommandLine::unknownProductError(CommandLine::defaultProductName).isNull());
}

TEST(CommandLineTest, HelpListsTheOptionsAndEveryProduct)
{
    const ProgramRun run = runProgram({QStringLiteral("--help")});
    EXPECT_EQ(run.exitCode, 0);
    for (const char* option : {"--help", "--version", "--product NAME"})
        EXPECT_TRUE(run.out.contains(QString::fromLatin1(option))) << option;
    // The count is fixed on purpose: a product added to the chain has to change it here, along
    // with the number 36 of the default configuration below.
    const QStringList& products = Configurations::productChain();
    ASSERT_EQ(products.size(), 35);
    // Numbers are padded to two places, so the first line starts with " 1  " and the last
    // product's with "35  ". The line break in the pattern keeps a name from matching a longer one
    // that begins with it.
    for (qsizetype i = 0; i < products.size(); ++i)
        EXPECT_TRUE(run.out.contains(QStringLiteral("%1  %2\n").arg(i + 1, 2).arg(products[i])))
            << products[i].toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("36  Velk (the default configuration)")));
    EXPECT_TRUE(run.err.isEmpty());
}

TEST(CommandLineTest, VersionNamesTheProductAndItsVersion)
{
    // The version belongs to the chosen product, so both options are given; the output must match
    // to the last character.
    const ProgramRun run =
        runProgram({QStringLiteral("--product"), QStringLiteral("Quarnel Pro"), QStringLiteral("--version")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, QStringLiteral("Quarnel Pro 1.0\n"));
}

TEST(CommandLineTest, AnUnknownOptionEndsTheProgramWithAHint)
{
    const ProgramRun run = runProgram({QStringLiteral("--frobnicate")});
    // Exit code 2 stands for a command line that was refused, here and for an unknown product.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("unknown option --frobnicate")));
    EXPECT_TRUE(run.err.contains(QStringLiteral("--help")));
}

TEST(CommandLineTest, AnUnknownProductEndsTheProgramNamingTheClosestNames)
{
    // Both spellings of the option must be refused alike, and the third list shows that a wrong
    // product name wins over --version.
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("--product"), QStringLiteral("HTML Velk Proo")},
          QStringList{QStringLiteral("--product=HTML Velk Proo")},
          QStringList{QStringLiteral("--product"), QStringLiteral("HTML Velk Proo"), QStringLiteral("--version")}}) {
        // A program that took the name and launched would not end by itself; the shorter wait
        // stops it after ten seconds.
        const ProgramRun run = runProgram(arguments, 10000);
        EXPECT_FALSE(run.stillRunning);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains(QStringLiteral("unknown product \"HTML Velk Proo\"; the closest names are "
                                                    "\"HTML Velk Pro\"")))
            << run.err.toStdString();
        // The complaint goes to the error output alone, so a script reading the normal output gets
        // nothing.
        EXPECT_EQ(run.out, QString());
    }
}

TEST(CommandLineTest, TheDefaultConfigurationRunsByItsName)
{
    // Three seconds are spent in full when the test passes, since a launched application keeps
    // running until it is killed.
    const ProgramRun run = runProgram({QStringLiteral("--product"), QStringLiteral("Velk")}, 3000);
    EXPECT_TRUE(run.stillRunning);
    EXPECT_FALSE(run.err.contains(QStringLiteral("unknown product")));
}

TEST(CommandLineTest, AKnownProductLaunchesWithoutAWordOnTheTerminal)
{
    const ProgramRun run = runProgram({QStringLiteral("--product"), QStringLiteral("HTML Velk Pro")}, 3000);
    EXPECT_TRUE(run.stillRunning);
    // The offscreen platform names window calls it cannot carry out; a real display has none of those lines.
    QStringList lines = run.err.split(u'\n', Qt::SkipEmptyParts);
    lines.removeIf(
        [](const QString& line) { return line.startsWith(QLatin1String("This plugin does not support")); });
    // Comparing the lists instead of testing for emptiness prints the unexpected lines when the
    // test fails.
    EXPECT_EQ(lines, QStringList());
    EXPECT_EQ(run.out, QString());
}
