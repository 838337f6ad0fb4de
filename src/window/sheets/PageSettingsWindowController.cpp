/*
 * Builds the page settings window, moves a PageSettingsValues into and out of it and keeps
 * controls that depend on each other in step. The constructor builds the settings pane and the
 * header code area, then windowDidLoad adds the header labels and connects the switches. fill
 * writes the values and then runs the same update methods as a click. Whether the base template's
 * controls are offered depends on the file name field and m_baseTemplateExistFlag, read through
 * baseControlsHidden. The header area has no layout, so adjustCustomHeaderObjects must follow each
 * change to its size or contents.
 */
#include "window/sheets/PageSettingsWindowController.h"

#include "document/facade/SKTDocument.h"
#include "platform/DialogKeys.h"
#include "platform/RefusedField.h"
#include "platform/SegmentedControl.h"
#include "platform/WindowFront.h"
#include "profile/ProductSelection.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

const QString kPageWindowTitle = QStringLiteral("Page Preferences");
const QString kBaseHeaderLabel = QStringLiteral("Inherited Base Template Custom Header Code");
const QString kHeaderLabel = QStringLiteral("Page Specific Custom Header Code");
const QString kInheritedQuality = QStringLiteral("Inherited from Base Template");
const QString kQualityLabel = QStringLiteral("Background Image Quality (JPEG)");
const QString kSwitchFont = QStringLiteral("Heiti TC");
const QString kTitleTip = QStringLiteral(
    "This is the title of your web page, it will appear on the top toolbar in web browsers.\n\n"
    "Example: Fresh Bakery - Daily Bread and Pastries");
const QString kFileNameTip = QStringLiteral(
    "This is the file name of your web page, not to be confused with the title.\n\nExample: index.html");
const QString kDescriptionTip = QStringLiteral(
    "Meta Description should be a short description of your website.\n\nThis information helps "
    "search engines index your website.");
const QString kKeywordsTip = QStringLiteral(
    "Meta Keywords should be a list of comma delimited keywords that best represent your website "
    "content.\n\nThis information helps search engines index your website.");
const QString kHeaderTip = QStringLiteral(
    "Custom Header Code is used to insert custom HTML source code into the <head> tag of your web page.\n\n"
    "This is an advanced field reserved for users with programming experience.");
// The least height of a header label; adjustCustomHeaderObjects uses more when the font needs it.
constexpr int kHeaderLabelHeight = 20;
constexpr int kBaseHeaderHeight = 50;
// This and kPageLabelY serve only the first placing in windowDidLoad; adjustCustomHeaderObjects
// then moves the labels to kStackedLabelX.
constexpr int kBaseLabelX = 10;
constexpr int kPageLabelY = 150;
constexpr int kStackedLabelX = 5;
constexpr int kSwitchFontSize = 16;
constexpr int kLabelFontSize = 13;
const QSize kBackgroundViewSize(120, 80);
const QSize kPageWindowSize(620, 760);

// Sets three roles because widgets draw their words with different ones: text fields with Text,
// labels with WindowText, buttons with ButtonText. Starting from the widget's own palette keeps
// its other colours, and setColor without a group covers the disabled state too.
void setTextColour(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget.setPalette(palette);
}

// A field that takes input is black; one that does not is grey.
void setFieldUsable(QLineEdit& field, bool usable)
{
    field.setEnabled(usable);
    field.setReadOnly(!usable);
    setTextColour(field, usable ? Qt::black : Qt::gray);
}

// Returns the same pointer with its own type, so that a widget can be made, named and stored in
// one expression.
template <typename Widget> Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The label is in no layout, so it has no useful place or size until the caller sets its geometry.
QLabel* headerLabel(QWidget* parent, const QString& text, const char* name)
{
    auto* label = named(new QLabel(text, parent), name);
    label->setAutoFillBackground(false);
    label->setFrameShape(QFrame::NoFrame);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    QFont font = label->font();
    font.setPointSize(kLabelFontSize);
    label->setFont(font);
    return label;
}

// A text view inside its own scroll view frame: the frame is what the header area places.
QFrame* scrollViewWith(QWidget* parent, QPlainTextEdit* textView, const char* name)
{
    auto* frame = named(new QFrame(parent), name);
    // The layout makes the frame the parent of the text view, which was created without one; from
    // then on the frame owns it, moves it and hides it.
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(textView);
    return frame;
}

} // namespace

// Has no Qt parent: the unique_ptr from the factory owns the window. The document is held by
// reference and has to outlive it.
PageSettingsWindowController::PageSettingsWindowController(SKTDocument& document)
    : QWidget(nullptr, Qt::Window)
    , m_document(document)
{
    setObjectName(QStringLiteral("PageSettingsWindowController"));
    setWindowTitle(kPageWindowTitle);
    m_splitView = named(new QSplitter(Qt::Vertical, this), "splitView");
    m_splitView->addWidget(buildSettingsPane());
    buildHeaderArea();
    m_splitView->addWidget(m_customHeaderView);
    // Index 1 is the header area, added second. The settings pane keeps a stretch of 0, so extra
    // height of the window goes to the header code.
    m_splitView->setStretchFactor(1, 1);

    m_cancelButton = named(new QPushButton(tr("Cancel"), this), "cancelButton");
    m_saveButton = named(new QPushButton(tr("Save"), this), "saveButton");
    m_saveButton->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_saveButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_splitView, 1);
    layout->addLayout(buttons);
    resize(kPageWindowSize);

    // The document is asked for its pageSettingsWindow() at each click; this window keeps no
    // pointer to it.
    connect(m_saveButton, &QPushButton::clicked, this,
            [this] { m_document.pageSettingsWindow().savePagePreferences(); });
    connect(m_cancelButton, &QPushButton::clicked, this,
            [this] { m_document.pageSettingsWindow().hidePagePreferencesPanel(); });
    connect(m_fileNameHelpButton, &QPushButton::clicked, this,
            [this] { m_document.pageSettingsWindow().showFileNameHelp(); });
    connect(m_applyImageButton, &QPushButton::clicked, this, [this] { m_document.newBackground(); });
    connect(m_removeBackgroundButton, &QPushButton::clicked, this, [this] { m_document.removeBackground(); });
    connect(m_recalculateButton, &QPushButton::clicked, this, [this] { m_document.compressAllOriginals(); });
    connect(m_imageMaxSizeHelpButton, &QPushButton::clicked, this,
            [this] { m_document.showImageMaxSizeHelp(); });
    // Covers a choice made by the user; fill calls the same method itself after it has set the
    // segments.
    connect(segmentedControl(PageSettingsSegment::PageWidth), &SegmentedControl::activated, this,
            &PageSettingsWindowController::changePageWidthCalculateSetting);
    connect(m_splitView, &QSplitter::splitterMoved, this,
            &PageSettingsWindowController::splitViewWillResizeSubviews);
    DialogKeys{m_saveButton, m_cancelButton, {}}.install(*this);
    // Has to follow the building of both areas, because it styles, labels and connects widgets
    // made there.
    windowDidLoad();
}

void PageSettingsWindowController::install()
{
    // The document comes as an argument and nothing is captured, so one call of install is enough
    // for all documents. Whoever calls the factory owns the window.
    SKTDocument::setPageSettingsPanelFactory([](SKTDocument& document) -> std::unique_ptr<PageSettingsPanel> {
        return std::make_unique<PageSettingsWindowController>(document);
    });
}

QWidget* PageSettingsWindowController::buildSettingsPane()
{
    // Made without a parent; the splitter takes ownership when the constructor adds the returned
    // pane.
    auto* pane = new QWidget;
    auto* grid = new QGridLayout(pane);
    int row = 0;
    // Adds a row to the three-column grid and moves on to the next. The control spans columns 1
    // and 2, unless an extra widget needs column 2, as the retina checkbox does beside the image
    // type.
    const auto addRow = [&](QWidget* label, QWidget* control, QWidget* extra = nullptr) {
        grid->addWidget(label, row, 0);
        grid->addWidget(control, row, 1, 1, extra ? 1 : 2);
        if (extra)
            grid->addWidget(extra, row, 2);
        ++row;
    };

    m_pageTitleTextFieldLabel = named(new QLabel(tr("Page Title"), pane), "pageTitleTextFieldLabel");
    m_pageTitleTextField = named(new QLineEdit(pane), "pageTitleTextField");
    addRow(m_pageTitleTextFieldLabel, m_pageTitleTextField);

    m_pageFileNameTextFieldLabel = named(new QLabel(tr("File Name"), pane), "pageFileNameTextFieldLabel");
    m_pageFileNameTextField = named(new QLineEdit(pane), "pageFileNameTextField");
    m_pageFileExtensionTextField = named(new QLineEdit(pane), "pageFileExtensionTextField");
    m_fileNameHelpButton = named(new QPushButton(QStringLiteral("?"), pane), "fileNameHelpButton");
    auto* fileName = new QHBoxLayout;
    fileName->addWidget(m_pageFileNameTextField, 1);
    fileName->addWidget(m_pageFileExtensionTextField);
    fileName->addWidget(m_fileNameHelpButton);
    // A row with several controls goes in by hand, since addRow takes widgets and not layouts. The
    // label uses the present row and the second call advances it, so the two calls must stay in
    // this order.
    grid->addWidget(m_pageFileNameTextFieldLabel, row, 0);
    grid->addLayout(fileName, row++, 1, 1, 2);

    m_publishExtTextField = named(new QLineEdit(pane), "publishExtTextField");
    addRow(new QLabel(tr("Publish Extension"), pane), m_publishExtTextField);
    m_metaKeywordsFieldLabel = named(new QLabel(tr("Meta Keywords"), pane), "metaKeywordsFieldLabel");
    m_metaKeywordsField = named(new QLineEdit(pane), "metaKeywordsField");
    addRow(m_metaKeywordsFieldLabel, m_metaKeywordsField);
    m_metaDescriptionFieldLabel =
        named(new QLabel(tr("Meta Description"), pane), "metaDescriptionFieldLabel");
    m_metaDescriptionField = named(new QLineEdit(pane), "metaDescriptionField");
    addRow(m_metaDescriptionFieldLabel, m_metaDescriptionField);

    // Makes all the segmented controls before the rows are laid out. segmentedControl() reads this
    // array, so a row that asked for its control before the loop would not get one.
    for (const PageSettingsSegmentTable& table : pageSettingsSegmentTables())
        m_segmentedControls[size_t(table.segment)] =
            named(new SegmentedControl(table.labels, pane), table.outlet);
    m_pageWidthField = named(new QLineEdit(pane), "pageWidthField");
    m_centerPageCheckbox = named(new QCheckBox(tr("Center Page"), pane), "centerPageCheckbox");
    auto* width = new QHBoxLayout;
    width->addWidget(segmentedControl(PageSettingsSegment::PageWidth));
    width->addWidget(m_pageWidthField);
    width->addWidget(m_centerPageCheckbox);
    grid->addWidget(new QLabel(tr("Page Width"), pane), row, 0);
    grid->addLayout(width, row++, 1, 1, 2);
    addRow(new QLabel(tr("Encoding"), pane), segmentedControl(PageSettingsSegment::Encoding));
    m_retinaCheckbox = named(new QCheckBox(tr("Retina (@2x) Images"), pane), "retinaCheckbox");
    addRow(new QLabel(tr("Image Type"), pane), segmentedControl(PageSettingsSegment::ImageType),
           m_retinaCheckbox);
    m_recalculateButton = named(new QPushButton(tr("Compress"), pane), "recalculateButton");
    m_imageMaxSizeHelpButton = named(new QPushButton(QStringLiteral("?"), pane), "imageMaxSizeHelpButton");
    auto* maxSize = new QHBoxLayout;
    maxSize->addWidget(segmentedControl(PageSettingsSegment::ImageMaxSize));
    maxSize->addWidget(m_recalculateButton);
    maxSize->addWidget(m_imageMaxSizeHelpButton);
    maxSize->addStretch();
    grid->addWidget(new QLabel(tr("Maximum Image Size"), pane), row, 0);
    grid->addLayout(maxSize, row++, 1, 1, 2);

    m_backgroundImageView = named(new QLabel(pane), "backgroundImageView");
    // The same size limits the scaling in showBackgroundImage, so a picture fits the view without
    // being cut.
    m_backgroundImageView->setFixedSize(kBackgroundViewSize);
    m_backgroundImageView->setFrameShape(QFrame::Box);
    m_backgroundImageView->setAlignment(Qt::AlignCenter);
    m_applyImageButton = named(new QPushButton(tr("Choose Image..."), pane), "applyImageButton");
    m_removeBackgroundButton = named(new QPushButton(tr("Remove"), pane), "removeBackgroundButton");
    auto* background = new QHBoxLayout;
    background->addWidget(m_backgroundImageView);
    background->addWidget(m_applyImageButton);
    background->addWidget(m_removeBackgroundButton);
    background->addStretch();
    grid->addWidget(new QLabel(tr("Background Image"), pane), row, 0);
    grid->addLayout(background, row++, 1, 1, 2);
    m_backgroundQualityLabel = named(new QLabel(kQualityLabel, pane), "backgroundQualityLabel");
    addRow(m_backgroundQualityLabel, segmentedControl(PageSettingsSegment::BackgroundQuality));

    m_baseTemplateSwitch = named(new QCheckBox(tr("Use Base Template"), pane), "baseTemplateSwitch");
    m_inheritMetadataSwitch = named(new QCheckBox(tr("Inherit Metadata"), pane), "inheritMetadataSwitch");
    m_inheritCustomHeaderCodeSwitch =
        named(new QCheckBox(tr("Inherit Custom Header Code"), pane), "inheritCustomHeaderCodeSwitch");
    auto* switches = new QHBoxLayout;
    switches->addWidget(m_baseTemplateSwitch);
    switches->addWidget(m_inheritMetadataSwitch);
    switches->addWidget(m_inheritCustomHeaderCodeSwitch);
    switches->addStretch();
    // The switches take all three columns, as they have no label of their own.
    grid->addLayout(switches, row++, 0, 1, 3);
    // The middle column takes the spare width, so the fields grow with the window while labels and
    // extras keep theirs.
    grid->setColumnStretch(1, 1);
    return pane;
}

void PageSettingsWindowController::buildHeaderArea()
{
    // Made without a parent, like the settings pane; the constructor puts it into the splitter,
    // which then owns it. The two scroll frames are its direct children and are placed by
    // coordinates.
    m_customHeaderView = named(new QWidget, "customHeaderView");
    m_headerTextView = named(new QPlainTextEdit, "headerTextView");
    m_baseHeaderTextView = named(new QPlainTextEdit, "baseHeaderTextView");
    m_headerTextScrollView = scrollViewWith(m_customHeaderView, m_headerTextView, "headerTextScrollView");
    m_baseHeaderTextScrollView =
        scrollViewWith(m_customHeaderView, m_baseHeaderTextView, "baseHeaderTextScrollView");
    // A resize of this child is not sent to the window, so the filter is what lets eventFilter
    // place the contents anew. It can fire before windowDidLoad has made the labels, which
    // adjustCustomHeaderObjects allows for.
    m_customHeaderView->installEventFilter(this);
}

void PageSettingsWindowController::windowDidLoad()
{
    // Code is typed as it is: no smart quotes, no spelling marks.
    for (QPlainTextEdit* view : {m_headerTextView, m_baseHeaderTextView}) {
        view->setLineWrapMode(QPlainTextEdit::NoWrap);
        // Tab types a tab character into the code instead of moving to the next control.
        view->setTabChangesFocus(false);
    }
    // Read-only stops typing but not setPlainText, so fill can still put the inherited code in.
    m_baseHeaderTextView->setReadOnly(true);
    setTextColour(*m_baseHeaderTextView, Qt::blue);

    const int width = m_customHeaderView->width();
    m_baseHeaderTextViewLabel = headerLabel(m_customHeaderView, kBaseHeaderLabel, "baseHeaderTextViewLabel");
    m_baseHeaderTextViewLabel->setGeometry(kBaseLabelX, 0, width, kHeaderLabelHeight);
    m_headerTextViewLabel = headerLabel(m_customHeaderView, kHeaderLabel, "headerTextViewLabel");
    m_headerTextViewLabel->setGeometry(kBaseLabelX, kPageLabelY, width, kHeaderLabelHeight);
    adjustCustomHeaderObjects();

    for (QCheckBox* toggle : {m_baseTemplateSwitch, m_inheritMetadataSwitch, m_inheritCustomHeaderCodeSwitch})
        setTextColour(*toggle, Qt::blue);
    // Qt picks another family where this one is not installed.
    m_baseTemplateSwitch->setFont(QFont(kSwitchFont, kSwitchFontSize));

    m_pageTitleTextFieldLabel->setToolTip(kTitleTip);
    m_pageFileNameTextFieldLabel->setToolTip(kFileNameTip);
    m_metaDescriptionFieldLabel->setToolTip(kDescriptionTip);
    m_metaKeywordsFieldLabel->setToolTip(kKeywordsTip);
    m_headerTextViewLabel->setToolTip(kHeaderTip);

    // A click changes the switch and not its flag; values therefore reads the switches.
    m_baseTemplateSwitch->setChecked(m_useBaseTemplateFlag);
    m_inheritMetadataSwitch->setChecked(m_inheritMetadataFlag);
    m_inheritCustomHeaderCodeSwitch->setChecked(m_inheritCustomHeaderCodeFlag);
    // Connected to clicked and not to toggled: setChecked does not emit clicked, so fill and
    // updateBaseTemplateTextFields can set the switches without running these handlers.
    connect(m_baseTemplateSwitch, &QCheckBox::clicked, this,
            &PageSettingsWindowController::updateBaseTemplateTextFields);
    connect(m_inheritMetadataSwitch, &QCheckBox::clicked, this,
            &PageSettingsWindowController::updateMetadataSwitchValue);
    connect(m_inheritCustomHeaderCodeSwitch, &QCheckBox::clicked, this,
            &PageSettingsWindowController::updateCustomHeaderCodeSwitchValue);
}

// ---- Filling and reading back

void PageSettingsWindowController::fill(const PageSettingsValues& v)
{
    // The name has to be in its field before updateBaseTemplateTextFields runs below, because
    // baseControlsHidden compares the field's text.
    m_pageFileNameTextField->setText(v.fileName);
    // The read-only state also stores the permission: values works out fileNameEditable from it.
    m_pageFileNameTextField->setReadOnly(!v.fileNameEditable);
    setTextColour(*m_pageFileNameTextField, v.fileNameEditable ? Qt::black : Qt::lightGray);
    m_publishExtTextField->setText(v.publishExt);
    m_pageFileExtensionTextField->setText(v.fileExtension);
    m_pageFileExtensionTextField->setEnabled(false);
    m_pageTitleTextField->setText(v.pageTitle);
    m_headerTextView->setPlainText(v.headerCode);
    m_baseHeaderTextView->setPlainText(v.baseHeaderCode);
    // Kept aside because no field shows them as such; updateMetadataSwitchValue copies them into
    // the metadata fields when inheriting is switched on.
    m_baseTemplateMetaKeywords = v.baseTemplateMetaKeywords;
    m_baseTemplateMetaDescription = v.baseTemplateMetaDescription;
    m_metaDescriptionField->setText(v.metaDescription);
    m_metaKeywordsField->setText(v.metaKeywords);
    m_pageWidthField->setText(v.pageWidth);

    for (const PageSettingsSegmentTable& table : pageSettingsSegmentTables()) {
        // A negative number means that there is nothing to select, and the control keeps its
        // present segment.
        if (v.segment(table.segment) >= 0)
            segmentedControl(table.segment)->setSelectedSegment(v.segment(table.segment));
    }
    m_retinaCheckbox->setChecked(v.retina);
    m_centerPageCheckbox->setChecked(v.centre);
    // Reads the page width segment, so it has to come after the loop that sets it.
    changePageWidthCalculateSetting();

    m_useBaseTemplateFlag = v.useBaseTemplate;
    m_inheritMetadataFlag = v.inheritMetadata;
    m_inheritCustomHeaderCodeFlag = v.inheritCustomHeaderCode;
    // Must be set before updateBaseTemplateTextFields, which hides the base template's controls
    // when this is false.
    m_baseTemplateExistFlag = v.baseTemplateExists;
    m_baseTemplateSwitch->setChecked(v.useBaseTemplate);
    // Sets both inherit switches to the state of the base template switch, so their own values can
    // only be put in afterwards. With useBaseTemplate true and inheritMetadata false, this call
    // ticks the metadata switch and locks its fields; the lines below untick it and open them
    // again.
    updateBaseTemplateTextFields();
    // The base template itself has nothing to inherit from: its switches are hidden and keep their
    // state.
    if (v.fileName != DataCentre::kBaseTemplateName) {
        m_inheritCustomHeaderCodeSwitch->setChecked(v.inheritCustomHeaderCode);
        m_inheritMetadataSwitch->setChecked(v.inheritMetadata);
        enableMetadataFields(!v.inheritMetadata);
    }
    // Needed once more, since the custom header switch may have changed after the update placed
    // the area. With that switch now off, the base header parts shrink to nothing.
    adjustCustomHeaderObjects();
}

// The counterpart of fill: it reads the controls as they stand, including disabled and hidden
// ones, and checks nothing.
PageSettingsValues PageSettingsWindowController::values() const
{
    PageSettingsValues v;
    v.pageTitle = m_pageTitleTextField->text();
    v.fileName = m_pageFileNameTextField->text();
    v.fileNameEditable = !m_pageFileNameTextField->isReadOnly();
    v.publishExt = m_publishExtTextField->text();
    v.fileExtension = m_pageFileExtensionTextField->text();
    v.metaKeywords = m_metaKeywordsField->text();
    v.metaDescription = m_metaDescriptionField->text();
    v.headerCode = m_headerTextView->toPlainText();
    v.baseHeaderCode = m_baseHeaderTextView->toPlainText();
    v.pageWidth = m_pageWidthField->text();
    // These two texts and baseTemplateExists have no control to edit them, so they go back as fill
    // stored them.
    v.baseTemplateMetaKeywords = m_baseTemplateMetaKeywords;
    v.baseTemplateMetaDescription = m_baseTemplateMetaDescription;
    for (const PageSettingsSegmentTable& table : pageSettingsSegmentTables())
        v.segment(table.segment) = segmentedControl(table.segment)->selectedSegment();
    v.retina = m_retinaCheckbox->isChecked();
    v.centre = m_centerPageCheckbox->isChecked();
    v.useBaseTemplate = m_baseTemplateSwitch->isChecked();
    v.inheritMetadata = m_inheritMetadataSwitch->isChecked();
    v.inheritCustomHeaderCode = m_inheritCustomHeaderCodeSwitch->isChecked();
    v.baseTemplateExists = m_baseTemplateExistFlag;
    return v;
}

void PageSettingsWindowController::endEditing()
{
    // focusWidget gives the child that has, or would have, the focus in this window, or null.
    // Clearing it makes a line edit finish its editing.
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

void PageSettingsWindowController::focusRefusedPageWidth()
{
    RefusedField::focus(*m_pageWidthField);
}

void PageSettingsWindowController::focusRefusedFileName()
{
    RefusedField::focus(*m_pageFileNameTextField);
}

void PageSettingsWindowController::setVerifiedFields(const QString& fileName, const QString& pageWidth)
{
    // Read-only limits the user and not setText, so the name is replaced even where it may not be
    // typed.
    m_pageFileNameTextField->setText(fileName);
    m_pageWidthField->setText(pageWidth);
}

void PageSettingsWindowController::showPanel()
{
    WindowFront::bringToFront(*this);
}

void PageSettingsWindowController::hidePanel()
{
    hide();
}

bool PageSettingsWindowController::isPanelVisible() const
{
    return isVisible();
}

// ---- The window's own actions

bool PageSettingsWindowController::baseControlsHidden() const
{
    // True for the base template's own page and when there is no base template. The name is the
    // field's present text, not the one given to fill, so an edited name counts from the next
    // update on.
    return m_pageFileNameTextField->text() == DataCentre::kBaseTemplateName || !m_baseTemplateExistFlag;
}

void PageSettingsWindowController::updateBaseTemplateTextFields()
{
    if (baseControlsHidden()) {
        // Only the base template's controls are hidden here; the background buttons and the
        // metadata fields keep their state.
        for (QWidget* control : std::initializer_list<QWidget*>{
                 m_baseTemplateSwitch, m_inheritMetadataSwitch, m_inheritCustomHeaderCodeSwitch,
                 m_baseHeaderTextView, m_baseHeaderTextViewLabel, m_baseHeaderTextScrollView})
            control->hide();
    } else {
        const bool inherited = m_baseTemplateSwitch->isChecked();
        // A page on the base template takes the base template's background.
        for (QWidget* control :
             std::initializer_list<QWidget*>{m_applyImageButton, m_removeBackgroundButton,
                                             segmentedControl(PageSettingsSegment::BackgroundQuality)})
            control->setVisible(!inherited);
        // The label stays when its segmented control is hidden, and says instead where the quality
        // comes from.
        m_backgroundQualityLabel->setText(inherited ? kInheritedQuality : kQualityLabel);
        for (QCheckBox* toggle : {m_inheritMetadataSwitch, m_inheritCustomHeaderCodeSwitch}) {
            // Both inherit switches follow the base template switch, which overrides a separate
            // choice made earlier. They can be changed one by one only while the page uses the
            // base template.
            toggle->setChecked(inherited);
            toggle->setVisible(inherited);
        }
        const bool baseHeaderShown = m_inheritCustomHeaderCodeSwitch->isChecked();
        for (QWidget* control : std::initializer_list<QWidget*>{
                 m_baseHeaderTextView, m_baseHeaderTextViewLabel, m_baseHeaderTextScrollView})
            control->setVisible(baseHeaderShown);
        enableMetadataFields(!m_inheritMetadataSwitch->isChecked());
    }
    // The header area has no layout that would react to shown or hidden parts, so the space is
    // shared out again here.
    adjustCustomHeaderObjects();
}

void PageSettingsWindowController::updateMetadataSwitchValue()
{
    const bool inherited = m_inheritMetadataSwitch->isChecked();
    enableMetadataFields(!inherited);
    // Switching on replaces the page's own texts with those of the base template, and they are not
    // kept here. Switching off leaves the inherited texts in the fields, now open for editing.
    if (inherited) {
        m_metaDescriptionField->setText(m_baseTemplateMetaDescription);
        m_metaKeywordsField->setText(m_baseTemplateMetaKeywords);
    }
}

void PageSettingsWindowController::updateCustomHeaderCodeSwitchValue()
{
    // A ticked switch is not enough: without a base template, or on the base template itself, the
    // inherited code stays hidden.
    const bool shown = m_inheritCustomHeaderCodeSwitch->isChecked() && !baseControlsHidden();
    for (QWidget* control : std::initializer_list<QWidget*>{m_baseHeaderTextView, m_baseHeaderTextViewLabel,
                                                            m_baseHeaderTextScrollView})
        control->setVisible(shown);
    adjustCustomHeaderObjects();
}

void PageSettingsWindowController::changePageWidthCalculateSetting()
{
    // Segment 0 locks the width field and greys it; another segment opens it. The text stays in
    // both cases, so values still returns it.
    const bool manual = segmentedControl(PageSettingsSegment::PageWidth)->selectedSegment() != 0;
    m_pageWidthField->setEnabled(manual);
    setTextColour(*m_pageWidthField, manual ? Qt::black : Qt::gray);
}

// Stacks the base label, base code, page label and page code from the top down, the last taking
// the remaining height. In an area 300 high with labels of 20, the base code starts at 20 and the
// page label at 70, and the page code runs from 90 with a height of 210. Without the base part the
// page label starts at 0 and the page code gets 280.
void PageSettingsWindowController::adjustCustomHeaderObjects()
{
    // A resize can arrive while the window is still being built, before the labels exist.
    if (!m_baseHeaderTextViewLabel || !m_headerTextViewLabel)
        return;
    const int width = m_customHeaderView->width();
    const int height = m_customHeaderView->height();
    // The labels' font may draw taller lines than the area was drawn for: a label takes the height of its
    // text where that is more, so that its words are not cut at the top and bottom.
    const int labelHeight = std::max(kHeaderLabelHeight, m_headerTextViewLabel->sizeHint().height());
    // Asks for the switch and not for isVisible, which is false for each child until the window
    // itself is shown.
    if (m_inheritCustomHeaderCodeSwitch->isChecked() && !baseControlsHidden()) {
        m_baseHeaderTextViewLabel->setGeometry(kStackedLabelX, 0, width, labelHeight);
        m_baseHeaderTextScrollView->setGeometry(0, labelHeight, width, kBaseHeaderHeight);
    } else {
        // Zero heights, and not only hiding, are needed because the sum below reads the heights
        // back from the widgets.
        m_baseHeaderTextViewLabel->setGeometry(0, 0, 0, 0);
        m_baseHeaderTextScrollView->setGeometry(0, 0, 0, 0);
    }
    const int baseHeight = m_baseHeaderTextViewLabel->height() + m_baseHeaderTextScrollView->height();
    m_headerTextViewLabel->setGeometry(kStackedLabelX, baseHeight, width, labelHeight);
    const int pageTop = baseHeight + labelHeight;
    m_headerTextScrollView->setGeometry(0, pageTop, width, height - pageTop);
}

void PageSettingsWindowController::splitViewWillResizeSubviews()
{
    adjustCustomHeaderObjects();
}

bool PageSettingsWindowController::eventFilter(QObject* watched, QEvent* event)
{
    // The view already has its new size when the resize event is sent, so width() and height() can
    // be read here. The event is then passed on, and the view still handles it.
    if (watched == m_customHeaderView && event->type() == QEvent::Resize)
        adjustCustomHeaderObjects();
    return QWidget::eventFilter(watched, event);
}

void PageSettingsWindowController::enableMetadataFields(bool enabled)
{
    // One switch governs both fields, so they are opened and locked together.
    setFieldUsable(*m_metaDescriptionField, enabled);
    setFieldUsable(*m_metaKeywordsField, enabled);
}

// ---- Background picture

void PageSettingsWindowController::showBackgroundImage(const QImage& image)
{
    // A null image empties the view. Another is scaled to fit 120 x 80 with its proportions kept,
    // so 1200 x 400 becomes 120 x 40; only this small copy stays in the label.
    if (image.isNull())
        m_backgroundImageView->setPixmap({});
    else
        m_backgroundImageView->setPixmap(QPixmap::fromImage(
            image.scaled(kBackgroundViewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    m_backgroundImageView->update();
}
