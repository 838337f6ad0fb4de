/*
 * Lays out a dialog with three coloured choice buttons, a label and a closing button, and paints
 * them from the stored option. The attachment button is handled here: its slot stores the option
 * and repaints. setupButtons() reads the stored option afresh each time, so code that stores a new
 * one has to call it before the colours and the label follow.
 */
#include "publish/mail/ImageSettingsWindowController.h"

#include "platform/DialogKeys.h"
#include "profile/services/HexColor.h"
#include "publish/mail/ImageStorageOption.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kChosenColor = QStringLiteral("30B34F");
const QString kCurrentOption = QStringLiteral("Current option selected: %1");


QPushButton* choiceButton(const char* title, const char* objectName, QWidget* parent)
{
    auto* button = new QPushButton(QString::fromLatin1(title), parent);
    button->setObjectName(QString::fromLatin1(objectName));
    // The colour is the whole face of the button, so the style draws no bevel over it.
    button->setFlat(true);
    // A flat button normally paints no background; auto fill makes it use the palette's Button
    // colour, which is what setupButtons() sets.
    button->setAutoFillBackground(true);
    button->setMinimumSize(150, 44);
    return button;
}

} // namespace

ImageSettingsWindowController::ImageSettingsWindowController(QWidget* parent)
    : QDialog(parent)
    , m_dropboxButton(choiceButton("Image Host", "dropboxButton", this))
    , m_ftpButton(choiceButton("FTP", "ftpButton", this))
    , m_attachmentButton(choiceButton("Attachment", "attachmentButton", this))
    , m_currentOptionTextField(new QLabel(this))
    // Each choice is stored as it is made: the button closes the sheet on what was chosen, and so it is no
    // "Cancel".
    , m_cancelButton(new QPushButton(tr("Done"), this))
{
    setObjectName(QStringLiteral("ImageSettingsWindowController"));
    setWindowTitle(tr("Image Settings"));
    setWindowModality(Qt::WindowModal);
    m_currentOptionTextField->setObjectName(QStringLiteral("currentOptionTextField"));
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));

    auto* intro = new QLabel(tr("Choose where the picture of an HTML e-mail is kept:"), this);
    auto* choices = new QHBoxLayout;
    for (QPushButton* button : {m_dropboxButton, m_ftpButton, m_attachmentButton})
        choices->addWidget(button);
    auto* closing = new QHBoxLayout;
    // The stretch gives the label the free width and keeps the closing button at the right edge.
    closing->addWidget(m_currentOptionTextField, 1);
    closing->addWidget(m_cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(choices);
    layout->addLayout(closing);

    connect(m_attachmentButton, &QPushButton::clicked, this, &ImageSettingsWindowController::selectedAttachmentOption);
    // Gives the first colours and label text, so it has to come after the buttons and the label
    // are made.
    setupButtons();
    // Return and Escape alike close the sheet on what is chosen: Done is the button drawn as the default.
    DialogKeys{m_cancelButton, m_cancelButton, {}}.install(*this);
}

void ImageSettingsWindowController::setupButtons()
{
    // current() turns an unknown value into the attachment, so exactly one choice below matches
    // and the label is always set. A stored "xyz" paints the Attachment button as chosen and shows
    // "Current option selected: Attachment".
    const QString option = ImageStorageOption::current();
    const struct {
        QPushButton* button;
        // A reference is enough, as the constants it is bound to outlive this call.
        const QString& option;
        const char* label;
    } choices[] = {{m_dropboxButton, ImageStorageOption::kImageHost, "Image Host"},
                   {m_ftpButton, ImageStorageOption::kFTP, "FTP"},
                   {m_attachmentButton, ImageStorageOption::kAttachment, "Attachment"}};
    for (const auto& choice : choices) {
        const bool chosen = choice.option == option;
        // Starts from the button's own palette, so the roles not set here keep their colours.
        QPalette palette = choice.button->palette();
        palette.setColor(QPalette::Button, chosen ? DataCentre::colorWithHexString(kChosenColor)
                                                  : QColor(Qt::darkGray));
        palette.setColor(QPalette::ButtonText, Qt::white);
        choice.button->setPalette(palette);
        if (chosen)
            m_currentOptionTextField->setText(kCurrentOption.arg(QLatin1String(choice.label)));
    }
}

void ImageSettingsWindowController::selectedAttachmentOption()
{
    // Stored first, because setupButtons() reads the choice back from the settings.
    ImageStorageOption::store(ImageStorageOption::kAttachment);
    setupButtons();
}
