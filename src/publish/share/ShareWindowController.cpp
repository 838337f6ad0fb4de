/*
 * Builds the share dialog and picks the buttons that suit the running product. The constructor
 * creates a button for each row of a fixed table, all hidden, and the product's display name then
 * selects an ordered part of them. The buttons do nothing by themselves: setTarget connects each
 * one to a slot, found by name, of the object the opener supplies. An opener must therefore call
 * setTarget once and placeButtons before showing the dialog, or it appears without share buttons.
 */
#include "publish/share/ShareWindowController.h"

#include "platform/Bundle.h"
#include "platform/DialogKeys.h"
#include "profile/DataCentre.h"

#include <QHBoxLayout>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One row describes one button. The outlet becomes the object name by which the product lists and
// button() find it, the image is the base name of an SVG file in the icon folder, and the
// operation must name a slot of the target, since it is looked up at run time.
struct ShareButton {
    const char* outlet;
    const char* image;
    const char* title;
    const char* operation; // the document's share operation the button calls
};

// Two rows share the clipboard icon and title but copy different things, the link and the page
// image. A new row stays invisible until its outlet is also added to a product's list below.
const ShareButton kShareButtons[] = {
    {"saveAsPNGButton", "png_icon", "Save As PNG", "exportPNGPageFromShare"},
    {"saveAsJPEGButton", "jpg_icon", "Save As JPEG", "exportJPEGPageFromShare"},
    {"saveAsPDFButton", "pdf_icon", "Save As PDF", "exportPDFPageFromShare"},
    {"saveAllPDFPagesButton", "pdf_icon", "Save As PDF Book", "exportAllPDF"},
    {"saveAllPDFPagesFastButton", "pdf_icon", "Fast Export", "exportAllPDFFast"},
    {"sendToClipBoardButton", "clipboard", "Copy To Clipboard", "sendShareLinkToClipboard"},
    {"sendImageToClipBoardButton", "clipboard", "Copy To Clipboard", "sendShareImageToClipboard"},
    {"rateAppButton", "review", "Rate App", "rateApp"},
    {"launchInSafariButton", "launch_safari", "Launch In Safari", "launchInSafari"},
    {"sendToEmailButton", "mail_icon", "Email", "shareByEmail"},
};

// Called by name on the target like the operations above, so renaming the slot means changing this
// string too.
const char* const kCloseOperation = "hideShareWindowControllerPanel";
const QString kIconFolder = QStringLiteral("icons/share");
const QString kTitleFont = QStringLiteral("Heiti TC");
// Points of the design, which are the window's pixels (as the button sizes are).
constexpr int kTitlePointSize = 10;
// In a button of 100 pixels this leaves 30 for the title of 10 pixels under the icon and for the
// margins.
constexpr int kIconSize = 70;

// The product lists by display name; a name is in one row at most.
struct ProductButtons {
    QStringList products;
    QStringList buttons;
};

// The order of the names in a row is the order on screen. Each must equal an outlet of
// kShareButtons exactly, because button() answers null for an unknown name and placeButtons uses
// the pointers without a check.
const QList<ProductButtons>& productButtons()
{
    static const QList<ProductButtons> table = {
        {{"Tazmir Markup", "Tazmir Markup Express", "Lummet Image Notes", "Tazmir Flyer Maker Pro",
          "Tamble Chart Designer Pro"},
         {"saveAsPNGButton", "saveAsJPEGButton", "saveAsPDFButton", "sendImageToClipBoardButton",
          "sendToEmailButton", "rateAppButton"}},
        {{"Tazmir Label Maker"},
         {"saveAsPNGButton", "sendImageToClipBoardButton", "sendToEmailButton", "rateAppButton"}},
        {{"Tazmir PDF Author"},
         {"saveAsPDFButton", "saveAllPDFPagesButton", "saveAllPDFPagesFastButton", "sendImageToClipBoardButton",
          "sendToEmailButton", "rateAppButton"}},
        {{"HTML Velk Pro", "Brevold Responsive Website Designer"},
         {"launchInSafariButton", "sendToClipBoardButton", "sendToEmailButton", "rateAppButton"}},
        {{"Quarnel Pro", "Quarnel Pro 2"}, {"launchInSafariButton", "sendToClipBoardButton", "rateAppButton"}},
        {{"VirAvivu Gondrel", "Fennick Label Designer Pro"},
         {"saveAsPNGButton", "sendImageToClipBoardButton", "rateAppButton"}},
        {{"Blue Skellow Business Card Designer", "Blue Skellow Envelope Designer"},
         {"sendToEmailButton", "saveAsPNGButton", "sendImageToClipBoardButton", "rateAppButton"}},
        {{"Blue Skellow eCard Designer", "Plimsy Mails Express"},
         {"saveAsPNGButton", "saveAsJPEGButton", "saveAsPDFButton", "sendImageToClipBoardButton",
          "rateAppButton"}},
        {{"Plimsy Mails Pro 2"}, {"saveAsPNGButton", "sendImageToClipBoardButton", "rateAppButton"}},
        {{"Tazmir Greeting Card Designer"},
         {"saveAsPNGButton", "sendImageToClipBoardButton", "sendToEmailButton", "rateAppButton"}},
        {{"Student Varrows"}, {"saveAsPDFButton", "sendImageToClipBoardButton", "rateAppButton"}},
    };
    return table;
}

// The PDF author shares pages of a book: its buttons say so.
const QString kPdfAuthor = QStringLiteral("Tazmir PDF Author");
// Titles by outlet name that replace the defaults for this one product. The keys must be outlets
// of kShareButtons, as windowDidLoad sets the text on the button it finds without testing for
// null.
const QHash<QString, QString>& pdfAuthorTitles()
{
    static const QHash<QString, QString> titles = {
        {QStringLiteral("saveAsPDFButton"), QStringLiteral("Save Page As PDF")},
        {QStringLiteral("sendToEmailButton"), QStringLiteral("Email Page")},
        {QStringLiteral("sendImageToClipBoardButton"), QStringLiteral("Copy Page")},
    };
    return titles;
}

QToolButton* newShareButton(const ShareButton& entry, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(entry.outlet));
    // The operation travels with the button as a dynamic property, because the target is not known
    // yet; setTarget reads it back later.
    button->setProperty("operation", QByteArray(entry.operation));
    button->setText(QString::fromLatin1(entry.title));
    button->setFixedSize(ShareWindowController::kButtonSize, ShareWindowController::kButtonSize);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(false);
    button->setIconSize(QSize(kIconSize, kIconSize));
    const QString path = Bundle::main().pathForResource(QString::fromLatin1(entry.image), QStringLiteral("svg"),
                                                        kIconFolder);
    // A missing icon file is tolerated: the button keeps its title and its operation.
    if (!path.isNull())
        button->setIcon(QIcon(path));
    QFont font(kTitleFont);
    font.setPixelSize(kTitlePointSize);
    button->setFont(font);
    // A child hidden explicitly stays hidden when its dialog is shown, so buttons outside the
    // product's list are never seen.
    button->hide();
    return button;
}

} // namespace

ShareWindowController::ShareWindowController(QWidget* parent)
    : QDialog(parent)
    , m_closeButton(new QPushButton(tr("Close"), this))
    , m_labelTextField(new QLabel(this))
    , m_mainView(new QWidget(this))
{
    setObjectName(QStringLiteral("ShareWindowController"));
    setWindowTitle(tr("Share"));
    setWindowModality(Qt::WindowModal);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_labelTextField->setObjectName(QStringLiteral("labelTextField"));
    // The opener puts foreign text such as a link in this label; plain text keeps Qt from reading
    // it as markup.
    m_labelTextField->setTextFormat(Qt::PlainText);
    m_labelTextField->setAlignment(Qt::AlignCenter);
    m_labelTextField->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_mainView->setObjectName(QStringLiteral("mainView"));
    windowDidLoad();

    auto* column = new QVBoxLayout(this);
    column->addWidget(m_labelTextField);
    // The layout only centres the main view. Its size and the buttons inside it are set by hand in
    // placeButtons.
    column->addWidget(m_mainView, 0, Qt::AlignHCenter);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_closeButton);
    column->addLayout(row);
    // Each share button shares its own way, none by default; Close is the only answer.
    DialogKeys{nullptr, m_closeButton, {}}.install(*this);
}

// All buttons must exist before the first lookup, since button() searches m_buttons; both the
// retitling and the product's list depend on it. The display name is read once here, so the
// selection stays the same for the life of the dialog.
void ShareWindowController::windowDidLoad()
{
    for (const ShareButton& entry : kShareButtons)
        m_buttons.append(newShareButton(entry, this));
    const QString product = DataCentre::profile().productDisplayName;
    if (product == kPdfAuthor) {
        for (auto title = pdfAuthorTitles().cbegin(); title != pdfAuthorTitles().cend(); ++title)
            button(title.key())->setText(title.value());
    }
    m_shareButtonList.clear();
    for (const QString& name : shareButtonNames(product))
        m_shareButtonList.append(button(name));
}

QStringList ShareWindowController::shareButtonNames(const QString& productDisplayName)
{
    for (const ProductButtons& row : productButtons()) {
        if (row.products.contains(productDisplayName))
            return row.buttons;
    }
    return {};
}

QToolButton* ShareWindowController::button(const QString& name) const
{
    for (QToolButton* candidate : m_buttons) {
        if (candidate->objectName() == name)
            return candidate;
    }
    return nullptr;
}

// The gap after the last column and row is taken off the size. Six buttons with a step of 130 give
// (6 + 3) / 4 = 2 rows and 4 columns, so a view of 490 by 230, and the button at index 5 lands at
// (130, 130). With no buttons the sum would be -30, which max raises to 0.
void ShareWindowController::placeButtons()
{
    const int step = kButtonSize + kButtonSpacing;
    const int count = int(m_shareButtonList.size());
    const int rows = (count + kButtonsPerRow - 1) / kButtonsPerRow;
    const int columns = std::min(count, kButtonsPerRow);
    m_mainView->setFixedSize(std::max(0, columns * step - kButtonSpacing), std::max(0, rows * step - kButtonSpacing));
    for (int i = 0; i < count; ++i) {
        QToolButton* shown = m_shareButtonList.at(i);
        // The position is relative to the main view, so the parent is changed before the move. Qt
        // hides a widget when its parent changes, which is why show comes last.
        shown->setParent(m_mainView);
        shown->move((i % kButtonsPerRow) * step, (i / kButtonsPerRow) * step);
        shown->show();
    }
}

void ShareWindowController::setTarget(QObject* target)
{
    for (QToolButton* shareButton : std::as_const(m_buttons)) {
        // Earlier connections of the click are dropped first, so a second call replaces the target
        // instead of making one click act twice.
        disconnect(shareButton, &QToolButton::clicked, nullptr, nullptr);
        const QByteArray operation = shareButton->property("operation").toByteArray();
        // The target is also the connection's context object, so Qt removes the connection when
        // the target is destroyed and the captured pointer is not used afterwards. The lambda
        // holds its own copy of the operation name.
        connect(shareButton, &QToolButton::clicked, target,
                [target, operation] { QMetaObject::invokeMethod(target, operation.constData()); });
    }
    disconnect(m_closeButton, &QPushButton::clicked, nullptr, nullptr);
    connect(m_closeButton, &QPushButton::clicked, target,
            [target] { QMetaObject::invokeMethod(target, kCloseOperation); });
}
