/*
 * Lays three centred labels and a flat close button at fixed places in a 200 by 200 widget. Texts
 * come in through setLines, and adjustFontSize then reads each label's text and frame back to
 * choose its font size, so it has to run again whenever the texts change.
 */
#include "print/ProfileViewController.h"

#include "platform/FontFitting.h"

#include <QLabel>
#include <QPushButton>

namespace {

const QString kSummaryFont = QStringLiteral("Heiti TC");
const char* const kLineNames[] = {"labelTextField", "labelTextField2", "labelTextField3"};
constexpr QSize kViewSize(200, 200);
// Each line spans the view less a margin, one under the other beneath the close button.
constexpr int kMargin = 10;
constexpr int kLineTop = 40;
constexpr int kLineHeight = 40;
constexpr int kLineGap = 10;

} // namespace

ProfileViewController::ProfileViewController(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ProfileViewController"));
    resize(kViewSize);
    for (int i = 0; i < 3; ++i) {
        m_lines[i] = new QLabel(this);
        // Plain text keeps a name holding markup characters from being read as rich text.
        m_lines[i]->setTextFormat(Qt::PlainText);
        m_lines[i]->setObjectName(QString::fromLatin1(kLineNames[i]));
        // Line i starts at 40 + i * 50, so the tops are 40, 90 and 140; the last line ends at 180,
        // inside the view.
        m_lines[i]->setGeometry(kMargin, kLineTop + i * (kLineHeight + kLineGap),
                                kViewSize.width() - 2 * kMargin, kLineHeight);
        m_lines[i]->setAlignment(Qt::AlignCenter);
    }
    m_closeButton = new QPushButton(QStringLiteral("\u2715"), this);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_closeButton->setGeometry(kMargin, kMargin, 24, 24);
    m_closeButton->setFlat(true);
}

void ProfileViewController::setLines(const QStringList& texts)
{
    // A list shorter than three clears the remaining lines, since value() gives an empty string
    // past the end; further texts are ignored.
    for (int i = 0; i < 3; ++i)
        m_lines[i]->setText(texts.value(i));
}

void ProfileViewController::adjustFontSize()
{
    for (QLabel* line : m_lines) {
        QFont font(kSummaryFont);
        font.setPointSize(calcFontSizeToFitRect(line->text(), kSummaryFont, line->geometry()));
        line->setFont(font);
    }
}

int ProfileViewController::calcFontSizeToFitRect(const QString& text, const QString& fontName,
                                                 const QRectF& rect)
{
    return FontFitting::calcFontSizeToFitRect(text, fontName, rect);
}
