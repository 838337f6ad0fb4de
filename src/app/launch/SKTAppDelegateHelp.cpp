// The delegate's help and information actions: support, user guide, tutorials and edition announcements.

#include "app/launch/HelpMail.h"
#include "app/launch/SKTAppDelegate.h"
#include "platform/Alert.h"
#include "platform/Bundle.h"
#include "platform/Questions.h"
#include "platform/Workspace.h"
#include "profile/DataCentre.h"

#include <QFileInfo>
#include <QUrl>

namespace {

// The guides are written into this folder of the resources by the build.
const QString kGuideFolder = QStringLiteral("guides");
// The two edition announcements open these fixed addresses; the website and tutorial actions take
// theirs from the product profile instead.
const QString kVetEditionURL = QStringLiteral("https://velk.app/allmywendrils-vet");
const QString kPatientRecordsURL = QStringLiteral("https://velk.app/allmywendrils");

// Works on its own copy of the alert and hands it back, so a caller can build, style and keep an
// alert as a const in one expression.
Alert informational(Alert alert)
{
    alert.style = Alert::Informational;
    return alert;
}

// For web addresses that carry their own scheme. A plain file path has none, which is why
// launchUserGuide builds its URL with QUrl::fromLocalFile instead of coming through here.
void openAddress(const QString& address)
{
    Workspace::openURL(QUrl(address));
}

} // namespace

void SKTAppDelegate::launchAppURL()
{
    openAddress(DataCentre::profile().productWebsiteURL);
}

// The alert's answer decides what follows: the first button opens the product's website, the
// second starts a support mail drafted from the profile, and any other answer does nothing.
void SKTAppDelegate::showHelpAlert()
{
    const Alert alert =
        informational(Alert(Question::Help, QStringLiteral("Have questions with a feature?  Have suggestions "
                                                           "for this App? We would love to hear from you!")));
    switch (alert.runModal()) {
    case Alert::FirstButton:
        openAddress(DataCentre::profile().productWebsiteURL);
        break;
    case Alert::SecondButton:
        // As the other mails do: without a mail program to take it the user is told so.
        MailComposer::compose(helpMailDraft(DataCentre::profile()));
        break;
    default:
        break;
    }
}

// Only the first button leads on, to the same profile address that launchAppURL opens; every other
// answer just closes the alert.
void SKTAppDelegate::showiPhoneAlert()
{
    const Alert alert = informational(Alert(
        Question::IOSEdition, QStringLiteral("Work on both your mobile and desktop devices.  Learn about "
                                             "the iOS Edition (sold separately on the App Store)")));
    if (alert.runModal() == Alert::FirstButton)
        openAddress(DataCentre::profile().productWebsiteURL);
}

// Looks the guide up by the file name in the profile and opens it as a local file. The lookup can
// fail, and then the action ends with a log line and no message to the user.
void SKTAppDelegate::launchUserGuide()
{
    // The lookup wants name and extension apart. Splitting at the last dot keeps earlier dots in
    // the name: "guide.v2.pdf" gives "guide.v2" and "pdf". A folder in the profile's value is
    // dropped, as kGuideFolder says where to look.
    const QFileInfo guide(DataCentre::profile().userGuideFile);
    const QString path =
        Bundle::main().pathForResource(guide.completeBaseName(), guide.suffix(), kGuideFolder);
    // A product without its guide among the resources opens nothing.
    if (path.isNull()) {
        qInfo("The user guide %s is not among the resources", qPrintable(guide.fileName()));
        return;
    }
    // fromLocalFile adds the file scheme and keeps characters such as "#" as part of the path;
    // parsed as an ordinary address, the path would be cut there and the rest taken for a
    // fragment.
    Workspace::openURL(QUrl::fromLocalFile(path));
}

void SKTAppDelegate::launchVideoTutorials()
{
    openAddress(DataCentre::profile().videoTutorialsURL);
}

// Unlike showiPhoneAlert, this goes to a fixed address, so the announcement leads to the same page
// whichever product profile is running.
void SKTAppDelegate::launchAllMyWendrilsVet()
{
    const Alert alert = informational(Alert(
        Question::VetEdition,
        QStringLiteral("Introducing All My Wendrils for Vet, a new and easier way for Veterinary physicians "
                       "to manage patients.  Now available for Mac, iPhone and iPad.")));
    if (alert.runModal() == Alert::FirstButton)
        openAddress(kVetEditionURL);
}

void SKTAppDelegate::launchAllMyWendrils2()
{
    const Alert alert = informational(Alert(
        Question::AllMyWendrils2,
        QStringLiteral("All My Wendrils 2 is finally here!  We took your feedback and made over 100+ "
                       "improvements, including custom profile icons and the ability to format note font "
                       "size and colors.")));
    if (alert.runModal() == Alert::FirstButton)
        openAddress(kPatientRecordsURL);
}

// The alert is built from a plain title and text, not from a Question, and its answer is dropped
// because there is nothing to choose. An appVersion of "3.2" reads "Version 3.2".
void SKTAppDelegate::orderFrontStandardAboutPanel()
{
    const ProductProfile& profile = DataCentre::profile();
    informational(Alert(profile.productDisplayName, QStringLiteral("Version %1").arg(profile.appVersion)))
        .runModal();
}
