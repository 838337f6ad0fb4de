/*
 * Finds the website's forms whose response address is missing or not valid, names them all in one
 * alert and turns the user's answer into go or stop for the caller. mayGoOut() takes the list from
 * formsLackingAddress(), which puts each tile of the page list through lacksAddress(). The page
 * shown is judged by its form settings window, the others by the text of their working copies.
 * When the user chooses to fix a form, showFormSettingsOf() opens the first one and the command
 * ends.
 */
#include "window/pagelist/GroupFormCheck.h"

#include "document/facade/SKTDocument.h"
#include "document/format/PageText.h"
#include "document/reading/PageReading.h"
#include "document/writing/FormMailSending.h"
#include "document/writing/FormSettingsWindow.h"
#include "platform/Alert.h"
#include "platform/Questions.h"
#include "window/pagelist/PageList.h"
#include "window/pages/VelkNSButton.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kFormsWithoutAddressText = QStringLiteral(
    "A valid response email is not identified for these forms, so their visitors' responses cannot be "
    "sent:\n\n%1\n\nPlease update each form's Primary Response Email (%2); Form Settings opens the first of "
    "them.\n\nResponse email is important as form responses will be sent to this email.");

// A website's form page is the one whose working copy is PHP.
const QString kFormPageExtension = QStringLiteral("php");

} // namespace

GroupFormCheck::GroupFormCheck(QWidget& window, SKTDocument* const& document, PageList& pages)
    : m_window(window)
    , m_document(document)
    , m_pages(pages)
{}

QString GroupFormCheck::shownDocumentName() const
{
    // Empty while the window has no document, so the callers test m_document too before they take
    // a match for the page shown.
    return m_document ? QFileInfo(m_document->fileLocation()).fileName() : QString();
}

bool GroupFormCheck::lacksAddress(const VelkNSButton& tile) const
{
    // The page shown goes out as the window holds it, settings not yet saved included.
    if (m_document && tile.documentName() == shownDocumentName())
        return m_document->formSettingsWindow().lacksResponseAddress();
    // Tested before anything is unpacked, so pages that are no forms cost no reading:
    // "contact.php" goes on, "index.html" ends here.
    if (QFileInfo(tile.pageLocalFileName()).suffix() != kFormPageExtension)
        return false;
    const QString text = PageText::read(m_pages.unpackPage(tile));
    return !FormMailSending::isAddressList(PageReading::formResponseAddress(text));
}

QList<GroupFormCheck::Form> GroupFormCheck::formsLackingAddress() const
{
    QList<Form> forms;
    for (const VelkNSButton* tile : m_pages.siteIconArray()) {
        if (tile && lacksAddress(*tile))
            forms.append({tile->documentName(), tile->pagePublishFileName()});
    }
    return forms;
}

bool GroupFormCheck::mayGoOut(Command command)
{
    const QList<Form> forms = formsLackingAddress();
    if (forms.isEmpty())
        return true;
    QStringList names;
    for (const Form& form : forms)
        names.append(form.publishName);
    const QString where =
        FormSettingsWindow::whereFormSettingsAre(m_document ? m_document->windowController() : nullptr);
    // Both texts are filled in by one arg() call, so a page name that itself holds "%2" is left as
    // it is.
    const Alert alert(command == Command::Export ? Question::GroupFormsWithoutAddressExport
                                                 : Question::GroupFormsWithoutAddressPublish,
                      kFormsWithoutAddressText.arg(names.join(u'\n'), where));
    switch (alert.runModal(&m_window)) {
    case Alert::FirstButton:
        // The list is not empty here, so first() is valid. The command still ends: the address is
        // yet to be typed, and the user starts the command again afterwards.
        showFormSettingsOf(forms.first().documentName);
        return false;
    case Alert::SecondButton:
        return true;
    // An answer that is neither of the two buttons above counts as a cancel.
    default:
        return false;
    }
}

void GroupFormCheck::showFormSettingsOf(const QString& documentName)
{
    if (documentName != shownDocumentName())
        m_pages.launchSelected(m_pages.grabVelkButtonWithPageName(documentName));
    // A form that could not be opened leaves the page shown before, whose settings are not the ones asked.
    if (m_document && documentName == shownDocumentName())
        m_document->showFormPreferences();
}
