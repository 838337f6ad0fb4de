/*
 * Builds the dialog that collects a new page's title, file name and options, and keeps those
 * controls consistent with each other. An AutomaticField links the title, the file name field and
 * the segmented control that picks between made and typed names. The constructor creates and lays
 * out everything; basicSetup then connects the check boxes and labels two of the buttons, so it
 * has to run before the sheet is shown. Page type, template and direct name are merely stored for
 * the caller.
 */
#include "window/sheets/AddNewPageViewController.h"

#include "document/reading/StringServices.h"
#include "platform/AutomaticField.h"
#include "platform/SegmentedControl.h"
#include "platform/StringsTable.h"
#include "profile/ProductSelection.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kLocalizable = QStringLiteral("Localizable");
const QString kTitleLabel = QStringLiteral("Page Title:");
const QString kFileNameLabel = QStringLiteral("File Name:");
const QString kChooseTemplate = QStringLiteral("Choose a Template");
const QString kCancel = QStringLiteral("Cancel");
constexpr int kFieldWidth = 280;

QString localized(const QString& text)
{
    return StringsTable::localizedString(text, text, kLocalizable);
}

// Returns the control it was given, so that each one can be created and named within the
// constructor's initializer list.
template <typename Control> Control* named(Control* control, const char* name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

} // namespace

AddNewPageViewController::AddNewPageViewController(QWidget* parent)
    : QDialog(parent)
    , m_titleLabel(named(new QLabel(kTitleLabel, this), "titleLabel"))
    , m_fileNameLabel(named(new QLabel(kFileNameLabel, this), "fileNameLabel"))
    , m_pageTitleTextField(named(new QLineEdit(this), "pageTitleTextField"))
    , m_pageFileNameTextField(named(new QLineEdit(this), "pageFileNameTextField"))
    , m_fileNameGenerationSegmentedControl(named(new SegmentedControl({tr("From Title"), tr("Custom")}, this),
                                                 "fileNameGenerationSegmentedControl"))
    , m_mainLaunchpageCheckbox(named(new QCheckBox(tr("Main launch page"), this), "mainLaunchpageCheckbox"))
    , m_baseTemplateCheckbox(named(new QCheckBox(tr("Base template"), this), "baseTemplateCheckbox"))
    , m_applyBaseTemplateCheckbox(
          named(new QCheckBox(tr("Apply base template"), this), "applyBaseTemplateCheckbox"))
    , m_chooseTemplateButton(named(new QPushButton(this), "chooseTemplateButton"))
    , m_cancelButton(named(new QPushButton(this), "cancelButton"))
    , m_addNewPageButton(named(new QPushButton(tr("Add"), this), "addNewPageButton"))
{
    setObjectName(QStringLiteral("AddNewPageViewController"));
    setWindowTitle(tr("Add New Page"));
    setWindowModality(Qt::WindowModal);
    m_pageTitleTextField->setMinimumWidth(kFieldWidth);
    // Names start out made from the title; the segment is chosen before the AutomaticField is
    // built on this control.
    m_fileNameGenerationSegmentedControl->setSelectedSegment(kNameFromTitleSegment);
    m_fileName = new AutomaticField(*m_pageFileNameTextField, *m_fileNameGenerationSegmentedControl,
                                    kTypedNameSegment, this);
    // The title is the one source of a made name, turned into a file name by generateNewFileName.
    m_fileName->setSources({m_pageTitleTextField},
                           [](const QString& title) { return DataCentre::generateNewFileName(title); });

    auto* form = new QFormLayout(this);
    form->addRow(m_titleLabel, m_pageTitleTextField);
    // A null label leaves the label column empty, which lines the control up with the fields above
    // and below.
    form->addRow(nullptr, m_fileNameGenerationSegmentedControl);
    form->addRow(m_fileNameLabel, m_pageFileNameTextField);
    form->addRow(nullptr, m_mainLaunchpageCheckbox);
    form->addRow(nullptr, m_baseTemplateCheckbox);
    form->addRow(nullptr, m_applyBaseTemplateCheckbox);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_chooseTemplateButton);
    buttons->addStretch();
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_addNewPageButton);
    form->addRow(buttons);
    windowDidLoad();
}

void AddNewPageViewController::windowDidLoad()
{
    m_titleLabel->setText(localized(kTitleLabel));
    m_fileNameLabel->setText(localized(kFileNameLabel));
}

void AddNewPageViewController::basicSetup()
{
    // The window may set the sheet up again; its controls stay connected once.
    if (!m_setUp) {
        m_setUp = true;
        // clicked reports the user's clicks but not setChecked() calls. The two slots can
        // therefore uncheck each other's box, and the window can reset both, without setting off
        // the other slot.
        connect(m_mainLaunchpageCheckbox, &QCheckBox::clicked, this,
                &AddNewPageViewController::setDefaultLaunch);
        connect(m_baseTemplateCheckbox, &QCheckBox::clicked, this,
                &AddNewPageViewController::setBaseTemplate);
    }
    // Runs on every call, unlike the connections, so a repeated set-up brings the file name field
    // back in line with the chosen segment.
    setFileNameGenerationType();
    m_chooseTemplateButton->setText(localized(kChooseTemplate));
    m_cancelButton->setText(localized(kCancel));
}

void AddNewPageViewController::setFileNameGenerationType()
{
    m_fileName->follow();
}

// The answer depends on how names are made at that moment, so ask for it when a name is refused
// rather than keeping it.
QWidget& AddNewPageViewController::refusedFileNameField() const
{
    return m_fileName->refusedField();
}

// The order matters: the switch to typed names comes first and "index" is written last, so it is
// what stays in the field. Unchecking the box also leaves typed names chosen and does not touch
// the name.
void AddNewPageViewController::setDefaultLaunch()
{
    // "index" is a typed name: choosing names made from the title again makes one of the title.
    m_fileNameGenerationSegmentedControl->setSelectedSegment(kTypedNameSegment);
    setFileNameGenerationType();
    if (m_mainLaunchpageCheckbox->isChecked())
        m_pageFileNameTextField->setText(kLaunchPageName);
    m_baseTemplateCheckbox->setChecked(false);
}

// Only checking the box writes the fixed name; unchecking it leaves the file name as it stands.
// The launch box is cleared either way.
void AddNewPageViewController::setBaseTemplate()
{
    if (m_baseTemplateCheckbox->isChecked())
        m_pageFileNameTextField->setText(QString(DataCentre::kBaseTemplateName));
    m_mainLaunchpageCheckbox->setChecked(false);
}

void AddNewPageViewController::controlTextDidChange(QLineEdit* field)
{
    // Changes to other fields are ignored, since the file name is made from the title alone.
    if (field == m_pageTitleTextField)
        m_fileName->remake();
}
