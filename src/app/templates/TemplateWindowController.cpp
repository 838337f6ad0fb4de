/*
 * Builds the chooser's window with two empty scroll panes above a row of buttons, and leaves
 * filling the panes and connecting the buttons to its callers, who reach them through the
 * accessors. The constructor restores the frame that an earlier hide stored, so size and position
 * carry over between runs through the user defaults. Mouse presses that reach the window itself
 * are passed on as a notification, so it needs no knowledge of the thumbnails.
 */
#include "app/templates/TemplateWindowController.h"

#include "platform/DialogKeys.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "platform/WindowFront.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

QScrollArea* scrollArea(const char* name, QWidget* parent)
{
    auto* area = new QScrollArea(parent);
    area->setObjectName(QString::fromLatin1(name));
    // The content keeps its own size and scrolls; the ready-made websites' list turns this on for
    // the right pane, to follow its width.
    area->setWidgetResizable(false);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab goes to the buttons in it, not to the area.
    area->setFocusPolicy(Qt::NoFocus);
    return area;
}

QPushButton* button(const char* name, const QString& title, QWidget* parent)
{
    auto* made = new QPushButton(title, parent);
    made->setObjectName(QString::fromLatin1(name));
    return made;
}

} // namespace

TemplateWindowController::TemplateWindowController(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(frameAutosaveName);
    auto* layout = new QVBoxLayout(this);
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->setObjectName(QStringLiteral("splitView"));
    split->setChildrenCollapsible(false);
    split->setHandleWidth(1);
    m_categoryScrollView = scrollArea("categoryScrollView", split);
    m_categoryScrollView->setFixedWidth(250);
    m_scrollView = scrollArea("scrollView", split);
    split->addWidget(m_categoryScrollView);
    split->addWidget(m_scrollView);
    // Index 1 is the right pane: it takes the width gained when the window grows, while the
    // category column stays at 250.
    split->setStretchFactor(1, 1);
    // The divider stays where it is.
    split->handle(1)->setEnabled(false);
    layout->addWidget(split, 1);

    auto* buttons = new QHBoxLayout;
    m_baseTemplateCheckbox = new QCheckBox(QStringLiteral("Base Template"), this);
    m_baseTemplateCheckbox->setObjectName(QStringLiteral("baseTemplateCheckbox"));
    m_baseTemplateCheckbox->setToolTip(baseTemplateToolTip);
    // It tells what the choice makes; the user does not change it here.
    m_baseTemplateCheckbox->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_baseTemplateCheckbox->setFocusPolicy(Qt::NoFocus);
    m_openButton = button("openButton", QStringLiteral("Open..."), this);
    m_cancelButton = button("cancelButton", QStringLiteral("Cancel"), this);
    m_selectButton = button("selectButton", QStringLiteral("Choose"), this);
    m_selectButton->setDefault(true);
    buttons->addWidget(m_baseTemplateCheckbox);
    buttons->addStretch(1);
    buttons->addWidget(m_openButton);
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_selectButton);
    layout->addLayout(buttons);

    const QByteArray saved = UserDefaults::standard().objectForKey(frameAutosaveName).toByteArray();
    // An empty value, as on a first run, or one Qt cannot read as a geometry falls back to the
    // default size.
    if (saved.isEmpty() || !restoreGeometry(saved))
        resize(1000, 720);
    DialogKeys{m_selectButton, m_cancelButton, {}}.install(*this);
}

void TemplateWindowController::hideEvent(QHideEvent* event)
{
    // The key must be the one the constructor reads. Every way of hiding passes here, a caller's
    // hide() included.
    UserDefaults::standard().setObject(saveGeometry(), frameAutosaveName);
    QWidget::hideEvent(event);
}

void TemplateWindowController::showOrHideWindow()
{
    if (isVisible()) {
        hide();
        return;
    }
    WindowFront::bringToFront(*this);
}

void TemplateWindowController::mousePressEvent(QMouseEvent* event)
{
    // A button keeps its own press, so using one leaves the selection alone; a press on the
    // checkbox, transparent to the mouse, does arrive here.
    NotificationCenter::defaultCenter().post(QStringLiteral("clearTemplateSelection"), this);
    QWidget::mousePressEvent(event);
}
