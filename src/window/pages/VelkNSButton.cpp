#include "window/pages/VelkNSButton.h"

#include "profile/services/HexColor.h"
#include "platform/ElidedLabel.h"
#include "window/pages/ProjectFolder.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPainter>

#include <algorithm>

VelkNSButton::VelkNSButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void VelkNSButton::makeLabels()
{
    if (m_pageTitleLabel)
        return;
    // A narrow list column ends a long title or name with an ellipsis rather than running it into the next.
    m_pageNameLabel = new ElidedLabel;
    m_pageTitleLabel = new ElidedLabel;
    m_fileTimeLabel = new ElidedLabel;
    // Titles and names are the user's text: shown as typed, never read as markup.
    for (QLabel* label : {m_pageNameLabel, m_pageTitleLabel, m_fileTimeLabel})
        label->setTextFormat(Qt::PlainText);
    m_separatorLine = new QFrame;
    m_separatorLine->setFrameShape(QFrame::HLine);
    m_pageNameLabel->setObjectName(QStringLiteral("pageNameLabel"));
    m_pageTitleLabel->setObjectName(QStringLiteral("pageTitleLabel"));
    m_fileTimeLabel->setObjectName(QStringLiteral("fileTimeLabel"));
}

QString VelkNSButton::storedDocumentPath() const
{
    return QDir(m_websiteFolderPath).filePath(m_documentName);
}

QString VelkNSButton::fileTime() const
{
    return ProjectFolder::fileTimeText(m_fileModified);
}

VelkNSButton::~VelkNSButton()
{
    dropLabels();
}

void VelkNSButton::dropLabels()
{
    // The labels and the separator live in the list's cells, not under the tile.
    delete m_pageNameLabel;
    delete m_pageTitleLabel;
    delete m_fileTimeLabel;
    delete m_separatorLine;
}

void VelkNSButton::setImage(const QImage& image)
{
    m_image = image;
    update();
}

QLabel* VelkNSButton::pageNameLabel() const
{
    return m_pageNameLabel;
}

QLabel* VelkNSButton::pageTitleLabel() const
{
    return m_pageTitleLabel;
}

QLabel* VelkNSButton::fileTimeLabel() const
{
    return m_fileTimeLabel;
}

QFrame* VelkNSButton::separatorLine() const
{
    return m_separatorLine;
}

QSize VelkNSButton::sizeHint() const
{
    return m_image.isNull() ? QSize(100, 100) : m_image.size();
}

void VelkNSButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!m_image.isNull())
        painter.drawImage(rect(), m_image);
    // A tile shown larger than its picture (in fewer columns, or on a denser screen) reads it again, as far
    // as the screenshot allows.
    const double shownWidth = std::min(width() * devicePixelRatioF(), double(m_pictureSize.width()));
    if (!m_imagePath.isEmpty() && (m_image.isNull() || m_image.width() + 1 < shownWidth))
        Q_EMIT pictureWanted();
    m_editModeFlag = false;
    if (m_borderFlag) {
        // The pen straddles the bounds: half of it shows, as a frame drawn on the bounds would.
        painter.setPen(QPen(DataCentre::colorWithHexString(kBorderColor), kBorderWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect());
    }
    if (m_buttonColor.isValid())
        painter.fillRect(rect(), m_buttonColor);
}
