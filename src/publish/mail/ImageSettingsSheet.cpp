/*
 * Runs the image storage sheet and the image host's form over a main window.
 * launchImageSettingsModalSheet() makes the sheet and ties its buttons back to this object. The
 * two choice handlers store the option, repaint the sheet and then ask whether to go on to further
 * settings. Both dialogs are held by QPointer, so one that was deleted with its window reads as
 * null and is made again when next needed.
 */
#include "publish/mail/ImageSettingsSheet.h"

#include "platform/Alert.h"
#include "platform/Questions.h"
#include "publish/mail/ImageHostAccount.h"
#include "publish/mail/ImageHostForm.h"
#include "publish/mail/ImageSettingsWindowController.h"
#include "publish/mail/ImageStorageOption.h"

#include <QPushButton>

namespace {

const QString kHostSetText = QStringLiteral("Image option updated to Image Host");
const QString kFTPSelectedText = QStringLiteral("Image option updated to FTP");

// A dialog with a parent is deleted by that parent, so only a parentless one is deleted here; one
// already gone reads as null and is skipped.
template <class Dialog> void deleteOwnless(const QPointer<Dialog>& dialog)
{
    if (dialog && !dialog->parentWidget())
        delete dialog.data();
}

} // namespace

ImageSettingsSheet::ImageSettingsSheet(std::function<void()> showFTPSettings)
    : m_showFTPSettings(std::move(showFTPSettings))
{
}

ImageSettingsSheet::~ImageSettingsSheet()
{
    // Dialogs made without a window are the sheet's own.
    deleteOwnless(m_form);
    deleteOwnless(m_controller);
}

ImageSettingsWindowController* ImageSettingsSheet::imageSettingsWindowController() const
{
    return m_controller;
}

ImageHostForm* ImageSettingsSheet::imageHostForm() const
{
    return m_form;
}

void ImageSettingsSheet::launchImageSettingsModalSheet(QWidget* mainWindow)
{
    // A sheet made for another window is not moved but replaced. Deleting it sets the QPointer to
    // null, which leads into the block below.
    if (m_controller && m_controller->parentWidget() != mainWindow)
        delete m_controller.data();
    if (!m_controller) {
        m_controller = new ImageSettingsWindowController(mainWindow);
        // Connected only when the sheet is made, so reopening it does not make a click count
        // twice. The sheet is the context object, so the connections end with it.
        QObject::connect(m_controller->dropboxButton(), &QPushButton::clicked, m_controller, [this] { linkDropbox(); });
        QObject::connect(m_controller->ftpButton(), &QPushButton::clicked, m_controller,
                         [this] { selectedImageStorageFTPOption(); });
        QObject::connect(m_controller->cancelButton(), &QPushButton::clicked, m_controller,
                         [this] { cancelImageSettingsModalSheet(); });
    }
    m_controller->open();
    m_controller->setupButtons();
}

void ImageSettingsSheet::cancelImageSettingsModalSheet()
{
    if (m_controller)
        m_controller->done(1);
}

QWidget* ImageSettingsSheet::sheetWindow() const
{
    return m_controller ? m_controller->parentWidget() : nullptr;
}

void ImageSettingsSheet::linkDropbox()
{
    // Stored before any address is known, so the choice stands even if the form is then cancelled.
    ImageStorageOption::store(ImageStorageOption::kImageHost);
    if (m_controller)
        m_controller->setupButtons();
    if (!ImageHostAccount::isLinked()) {
        // The sheet stays open under the form.
        showImageHostForm();
        return;
    }
    const Alert alert(Question::ChangeImageHost, kHostSetText);
    if (alert.runModal(m_controller) == Alert::FirstButton) {
        // Closing only hides the sheet; it still exists, so sheetWindow() can still name the
        // window for the form.
        cancelImageSettingsModalSheet();
        showImageHostForm();
    }
}

void ImageSettingsSheet::showImageHostForm()
{
    if (m_form && m_form->parentWidget() != sheetWindow())
        delete m_form.data();
    if (!m_form)
        m_form = new ImageHostForm(sheetWindow());
    m_form->openForm();
}

void ImageSettingsSheet::selectedImageStorageFTPOption()
{
    ImageStorageOption::store(ImageStorageOption::kFTP);
    if (m_controller)
        m_controller->setupButtons();
    const Alert alert(Question::ConfigureImageFTP, kFTPSelectedText);
    if (alert.runModal(m_controller) == Alert::FirstButton) {
        cancelImageSettingsModalSheet();
        // Calling an empty std::function would throw, so a sheet made without this action just
        // closes.
        if (m_showFTPSettings)
            m_showFTPSettings();
    }
}
