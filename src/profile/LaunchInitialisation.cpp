#include "profile/LaunchInitialisation.h"

#include "platform/RunningCopies.h"
#include "platform/UserDefaults.h"
#include "profile/DataCentre.h"
#include "profile/Palettes.h"
#include "profile/ProductSelection.h"
#include "profile/services/DefaultShapes.h"
#include "profile/services/WebFonts.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

namespace DataCentre {

namespace {

const QString kMaxImageSizeKey = QStringLiteral("SorrelMaxImageSize");
const QString kImageTypeKey = QStringLiteral("SorrelImageType");
const QString kSetRetinaFlagKey = QStringLiteral("SorrelSetRetinaFlag");
const QString kRetinaFlagKey = QStringLiteral("SorrelRetinaFlag");
const QString kReceivedPagesFolderName = QStringLiteral("0000Received_Pages");
const QString kTempSaveFolderName = QStringLiteral("tempSave000000");

void settleImageDefaults(ProductProfile& p)
{
    UserDefaults& defaults = UserDefaults::standard();
    if (!defaults.objectForKey(kMaxImageSizeKey).isValid())
        defaults.setInteger(2000, kMaxImageSizeKey);
    if (!defaults.objectForKey(kImageTypeKey).isValid())
        defaults.setObject(QStringLiteral("PNG"), kImageTypeKey);
    p.imageTypeSetting = defaults.stringForKey(kImageTypeKey);
    // Until the user saves the page preferences, every launch turns double-resolution images on again.
    if (defaults.boolForKey(kSetRetinaFlagKey)) {
        p.retinaFlagSetting = int(defaults.integerForKey(kRetinaFlagKey));
    } else {
        p.retinaFlagSetting = 1;
        defaults.setInteger(1, kRetinaFlagKey);
    }
}

} // namespace

void buildDefaultTextStyles(ProductProfile& p)
{
    p.defaultTextViewPresets.clear();
    // Only indices every list holds are built; a short list of names borrows the built-in names.
    const QStringList builtInNames = Palettes::standardTextStyles().names;
    const qsizetype count = std::min(
        {p.textCategoryFonts.size(), p.textCategoryForegroundColors.size(), p.textCategoryFillColors.size()});
    for (qsizetype i = 0; i < count; ++i) {
        const QString name = i < p.textCategoryNames.size() ? p.textCategoryNames[i]
                             : i < builtInNames.size()      ? builtInNames[i]
                                                            : QString();
        // The family is kept even when the machine lacks it; drawing substitutes another.
        const QFont font(p.textCategoryFonts[i], 30);
        p.defaultTextViewPresets.append(createDefaultTextView(p.textCategoryFillColors[i],
                                                              p.textCategoryForegroundColors[i], font, name));
    }
}

namespace {

void buildDefaultShapes(ProductProfile& p)
{
    p.defaultShapePresets.clear();
    for (const char* color : {"8B0000", "FF8C00", "FFFFFF", "555555", "4682B4", "228B22"})
        p.defaultShapePresets.append(createBatchOfShapes(QString::fromLatin1(color)));
}

void createFolder(const QString& path)
{
    if (QFileInfo::exists(path))
        return;
    if (!QDir().mkpath(path))
        qWarning().noquote() << "Could not create the working folder" << path;
}

// The platform names the temporary directory only when it exists. An empty name would make the working
// folders relative to wherever the program was started, so an unusable TMPDIR is kept as named and
// creating the folders under it fails and is logged.
QString temporaryDirectory()
{
    const QString resolved = QDir::tempPath();
    if (!resolved.isEmpty())
        return resolved;
    const QString named = QDir::cleanPath(qEnvironmentVariable("TMPDIR"));
    return QDir::isAbsolutePath(named) ? named : QStringLiteral("/tmp");
}

QStringList zoomSteps()
{
    QStringList steps;
    for (int percent = 5; percent <= 90; percent += 5)
        steps << QString::number(percent) + u'%';
    for (int percent : {100, 125, 150, 200, 300, 400, 500, 600})
        steps << QString::number(percent) + u'%';
    return steps;
}

} // namespace

QString distributionChannelOfBuild()
{
    return QStringLiteral(VELK_DISTRIBUTION_CHANNEL);
}

QString productWorkingFolder(const QString& bundleIdentifier)
{
    QString name = bundleIdentifier.isEmpty() ? QStringLiteral("velk") : bundleIdentifier;
    name.replace(u'/', u'_');
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime))
        return QDir(QDir::cleanPath(runtime)).filePath(name);
    // The temporary directory is everyone's: the user's id keeps another user's folder from being taken.
    return QDir(temporaryDirectory()).filePath(name + u'-' + QString::number(::geteuid()));
}

namespace {

// This copy's working folder. Where something not the user's own stands at the product's folder, a fresh
// folder of the user's takes its place. A folder that cannot be made still gets a name, so nothing is
// written relative to wherever the program was started; writing into it fails and is logged.
QString claimWorkingFolder(const QString& bundleIdentifier)
{
    QString product = productWorkingFolder(bundleIdentifier);
    if (!RunningCopies::makePrivateFolder(product) && QFileInfo(QFileInfo(product).absolutePath()).isDir()) {
        QTemporaryDir own(product + QStringLiteral("-XXXXXX"));
        own.setAutoRemove(false);
        if (own.isValid())
            product = own.path();
    }
    const QString copy = RunningCopies::claimCopyFolder(product);
    return copy.isEmpty() ? QDir(product).filePath(QStringLiteral("copy-%1").arg(::getpid())) : copy;
}

} // namespace

void initializeData()
{
    ProductProfile& p = mutableProfile();
    loadCustomFont();
    // The print scale comes before the product's configuration, whose launch sheet sizes the label grid
    // with it.
    p.printLineScale = 2.0f;
    p.printPointsPerInch = 144.0f;
    runAppSpecificSetups();

    settleImageDefaults(p);
    buildDefaultTextStyles(p);
    buildDefaultShapes(p);

    p.distributionChannel = distributionChannelOfBuild();
    // Named after the product on either channel: products and their copies never share a working folder.
    p.workingFolderPath = claimWorkingFolder(p.bundleIdentifier);
    p.receivedPagesFolderName = kReceivedPagesFolderName;
    p.tempSaveFolder =
        QDir(p.workingFolderPath).filePath(kReceivedPagesFolderName + u'/' + kTempSaveFolderName);
    // Created with its parents, so the received-pages folder exists from the first launch on; never in a
    // working folder this copy could not claim, whose folders would not be its own.
    if (QFileInfo(p.workingFolderPath).isDir())
        createFolder(p.tempSaveFolder);

    p.zoomFactors = zoomSteps();
}

} // namespace DataCentre
