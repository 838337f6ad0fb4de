/*
 * Fills two line edits from the stored image host settings and writes them back when Save is
 * pressed. The constructor builds the widgets and ties Save to save() and Cancel to
 * QDialog::reject(), which touches no setting. Callers show the form with openForm(), since a
 * plain open() would leave the fields as they were.
 */
#include "publish/mail/ImageHostForm.h"

#include "publish/mail/ImageHostAccount.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ImageHostForm::ImageHostForm(QWidget* parent)
    : QDialog(parent)
    , m_uploadURLField(new QLineEdit(this))
    , m_tokenField(new QLineEdit(this))
    , m_saveButton(new QPushButton(tr("Save"), this))
    , m_cancelButton(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("ImageHostForm"));
    setWindowTitle(tr("Image Host"));
    setWindowModality(Qt::WindowModal);
    m_uploadURLField->setObjectName(QStringLiteral("uploadURLField"));
    m_uploadURLField->setPlaceholderText(QStringLiteral("https://images.example.com/upload"));
    m_uploadURLField->setMinimumWidth(360);
    m_tokenField->setObjectName(QStringLiteral("tokenField"));
    m_tokenField->setEchoMode(QLineEdit::Password);
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    m_saveButton->setDefault(true);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));

    auto* fields = new QFormLayout;
    fields->addRow(tr("Upload address:"), m_uploadURLField);
    fields->addRow(tr("Token:"), m_tokenField);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(m_cancelButton, QDialogButtonBox::RejectRole);
    buttons->addButton(m_saveButton, QDialogButtonBox::AcceptRole);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(buttons);

    connect(m_saveButton, &QPushButton::clicked, this, &ImageHostForm::save);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void ImageHostForm::openForm()
{
    // Loaded again at each opening, so text typed and then cancelled does not come back when the
    // same form is reused.
    m_uploadURLField->setText(ImageHostAccount::uploadURL());
    m_tokenField->setText(ImageHostAccount::token());
    open();
}

void ImageHostForm::save()
{
    UserDefaults& defaults = UserDefaults::standard();
    // The address is trimmed, so a field of spaces stores an empty address and isLinked() stays
    // false. The token is stored exactly as typed.
    defaults.setObject(m_uploadURLField->text().trimmed(), ImageHostAccount::kUploadURL);
    defaults.setObject(m_tokenField->text(), ImageHostAccount::kToken);
    accept();
}
