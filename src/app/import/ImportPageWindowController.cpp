/*
 * Builds the import window, passes a press of its button on as importRequested and keeps its frame
 * between runs. It does no import work: the receiver of the signal reads the address and the
 * selected segment through the accessors. The stored frame is applied once in the constructor,
 * showEvent notes where the window stands, and hideEvent stores the frame if it has changed since.
 */
#include "app/import/ImportPageWindowController.h"

#include "platform/DialogKeys.h"
#include "platform/SegmentedControl.h"
#include "platform/UserDefaults.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// In the order of the encodings the import decodes with.
const QStringList kEncodingTitles = {QStringLiteral("UTF-8"), QStringLiteral("UTF-16"),
                                     QStringLiteral("Cyrillic (Windows-1251)"),
                                     QStringLiteral("Chinese (GB 18030)"), QStringLiteral("ASCII")};

} // namespace

ImportPageWindowController::ImportPageWindowController(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_urlTextField(new QLineEdit(this))
    , m_encodingControl(new SegmentedControl(kEncodingTitles, this))
    , m_importButton(new QPushButton(QStringLiteral("Import"), this))
{
    setObjectName(QStringLiteral("ImportPageWindowController"));
    m_urlTextField->setObjectName(QStringLiteral("urlTextField"));
    m_urlTextField->setPlaceholderText(QStringLiteral("http://www.yourwebsite.com/index.html"));
    m_urlTextField->setMinimumWidth(420);
    m_encodingControl->setObjectName(QStringLiteral("encodingControl"));
    // Segment numbers are positions in kEncodingTitles, so the window starts with UTF-8.
    m_encodingControl->setSelectedSegment(0);
    m_importButton->setObjectName(QStringLiteral("importButton"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Page address:"), m_urlTextField);
    form->addRow(QStringLiteral("Text encoding:"), m_encodingControl);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_importButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    DialogKeys{m_importButton, nullptr, {}}.install(*this);

    // Signal is tied to signal, so a click is sent on with no slot of this class in between.
    connect(m_importButton, &QPushButton::clicked, this, &ImportPageWindowController::importRequested);

    // With nothing stored yet, the window keeps the size its layout gives it.
    const QByteArray saved = UserDefaults::standard().objectForKey(frameAutosaveName).toByteArray();
    if (!saved.isEmpty())
        restoreGeometry(saved);
}

void ImportPageWindowController::showEvent(QShowEvent* event)
{
    // The frame is noted anew at each showing, so a later hide is measured against the latest
    // opening, not the first.
    QWidget::showEvent(event);
    m_openedAt = geometry();
}

void ImportPageWindowController::hideEvent(QHideEvent* event)
{
    // Closed where it opened, the window leaves what is stored as it was.
    if (geometry() != m_openedAt)
        UserDefaults::standard().setObject(saveGeometry(), frameAutosaveName);
    QWidget::hideEvent(event);
}
