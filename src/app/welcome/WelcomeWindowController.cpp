/*
 * Builds the welcome window in fixed positions and then fits it to the running product.
 * Construction runs in two passes: the first creates the labels and buttons with default titles
 * and actions, the second fills in name, version, logo and notes from the product profile and lets
 * the product table override buttons and promotion. Most buttons carry the name of an action as a
 * property, and a click passes that name to the application delegate. The mobile and promotion
 * buttons instead call methods of the window.
 */
#include "app/welcome/WelcomeWindowController.h"

#include "app/launch/DefaultStrings.h"
#include "app/launch/SKTAppDelegate.h"
#include "app/menus/MainMenu.h"
#include "app/welcome/WelcomeProductTable.h"
#include "platform/Alert.h"
#include "platform/FontFitting.h"
#include "platform/Questions.h"
#include "platform/ReadableFonts.h"
#include "platform/ScreenPlacement.h"
#include "platform/Workspace.h"
#include "profile/DataCentre.h"
#include "profile/configurations/ConfigurationTable.h"

#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>
#include <QtMath>


namespace {

// Key of the dynamic property through which setAction and actionOf share a button's action.
const char* const kActionProperty = "action";
const QString kTitleFont = QStringLiteral("Impact");
const QString kMobileQuestionsURL = QStringLiteral("https://www.velk.app/html-velk-pro/ios-faq");
// The content area only; buildWindow adds the menu bar's height to it.
const QSize kWindowSize(760, 500);
// Both places the title label and limits its font size, so the text is measured against the space
// it really gets.
const QRect kTitleFrame(180, 24, 556, 64);

const char* const kWhatsNew =
    "What's New In v%1:\n- improvements for image slideshows\n- option for adding multiple "
    "images to slideshow at once\n- improvements for textbox transparency settings";

QLabel* addLabel(QWidget* parent, const char* name, const QRect& frame)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(frame);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

// The menus go in first because buildWindow adds the menu bar's height to the window's.
// windowDidLoad needs the widgets to exist, and placement on the screen comes last, once the size
// is settled.
WelcomeWindowController::WelcomeWindowController(SKTAppDelegate& delegate)
    : m_delegate(delegate)
{
    setObjectName(QStringLiteral("welcomeWindow"));
    delegate.mainMenu().installInto(menuBar());
    buildWindow();
    windowDidLoad();
    ScreenPlacement::keepOnScreen(*this);
}

QPushButton* WelcomeWindowController::addButton(const char* name, const QString& title, const QRect& frame,
                                                const QString& action)
{
    auto* button = new QPushButton(title, centralWidget());
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(frame);
    setAction(button, action);
    // The action is read at the click, not captured here, so a later setAction takes effect
    // without a new connection. For Kestrand Photo Grid the Open button is built with openWebsite
    // but sends launchAppURL. An empty action sends nothing.
    connect(button, &QPushButton::clicked, this, [this, button] {
        const QString action = actionOf(button);
        if (!action.isEmpty())
            m_delegate.sendActionNamed(action);
    });
    return button;
}

void WelcomeWindowController::setAction(QPushButton* button, const QString& action)
{
    button->setProperty(kActionProperty, action);
}

// Gives an empty string for a null button as well as for one that never had an action set.
QString WelcomeWindowController::actionOf(const QAbstractButton* button)
{
    return button ? button->property(kActionProperty).toString() : QString();
}

// The window as its resource lays it out, before the product fills it.
void WelcomeWindowController::buildWindow()
{
    setWindowTitle(QStringLiteral("Welcome"));
    auto* content = new QWidget(this);
    setCentralWidget(content);
    setFixedSize(kWindowSize.width(), kWindowSize.height() + menuBar()->sizeHint().height());

    m_logoImageView = addLabel(content, "logoImageView", QRect(24, 24, 136, 136));
    m_logoImageView->setAlignment(Qt::AlignCenter);
    m_appTitleTextField = addLabel(content, "appTitleTextField", kTitleFrame);
    m_appTitleTextField->setWordWrap(false);
    m_appVersionTextField = addLabel(content, "appVersionTextField", QRect(180, 92, 556, 172));
    m_descriptionField = addLabel(content, "descriptionField", QRect(180, 266, 556, 22));
    m_descriptionField->setText(QStringLiteral("Design it on the canvas, publish it as it looks."));

    // Starts with the same default that WelcomeProductTable::newAction falls back on, so the two
    // agree for products that name no action.
    m_addNewWebsiteButton = addButton("addNewWebsiteButton", QStringLiteral("New Website"),
                                      QRect(180, 296, 268, 52), WelcomeProductTable::kWindowNewAction);
    m_openNewWebsiteButton = addButton("openNewWebsiteButton", QStringLiteral("Open Website..."),
                                       QRect(468, 296, 268, 52), QStringLiteral("openWebsite"));
    QFont mainFont = m_addNewWebsiteButton->font();
    mainFont.setPointSizeF(mainFont.pointSizeF() * 1.3);
    m_addNewWebsiteButton->setFont(mainFont);
    m_openNewWebsiteButton->setFont(mainFont);

    m_startNewButton = addButton("startNewButton", QStringLiteral("Open Page..."), QRect(180, 360, 176, 28),
                                 QStringLiteral("openNewDoc"));
    m_launchURLButton = addButton("launchURLButton", QStringLiteral("Visit Website"),
                                  QRect(370, 360, 176, 28), QStringLiteral("launchAppURL"));
    // The empty action keeps the general click handler silent; the connection below does the work.
    // The promotion button is set up the same way.
    m_iOSButton = addButton("iOSButton", QStringLiteral("Mobile Edition"), QRect(560, 360, 176, 28), {});
    connect(m_iOSButton, &QPushButton::clicked, this, &WelcomeWindowController::launchFAQforIOS);

    m_whatsNewTextField = addLabel(content, "whatsNewTextField", QRect(180, 402, 556, 84));
    m_userGuideButton = addButton("userGuideButton", QStringLiteral("User Guide"), QRect(24, 176, 136, 28),
                                  QStringLiteral("launchUserGuide"));
    m_videoTutorialButton = addButton("videoTutorialButton", QStringLiteral("Video Tutorials"),
                                      QRect(24, 210, 136, 28), QStringLiteral("launchVideoTutorials"));
    m_promoButton = addButton("promoButton", {}, QRect(24, 256, 136, 136), {});
    m_promoButton->setFlat(true);
    m_promoButton->setIconSize(QSize(120, 120));
    connect(m_promoButton, &QPushButton::clicked, this, &WelcomeWindowController::launchPromotionMessage);
}

// The order matters: the welcome note is appended to the version line already in the label,
// product settings may then replace that text and the button titles, and translation comes last so
// that it sees the final titles.
void WelcomeWindowController::windowDidLoad()
{
    const ProductProfile& profile = DataCentre::profile();
    // Deleting a child widget also takes it out of the window. localizeTitles runs later and
    // therefore checks this button before using it.
    if (profile.userGuideFile.isEmpty())
        delete m_userGuideButton.data();
    if (profile.videoTutorialsURL.isEmpty())
        delete m_videoTutorialButton.data();

    m_appTitleTextField->setText(profile.productDisplayName);
    // The first window shows before the other windows' families are looked up; missing, the title's family
    // would be matched by any installed font, a symbol font included.
    ReadableFonts::substituteMissingFamilies({kTitleFont});
    QFont titleFont(kTitleFont);
    titleFont.setPointSize(calcFontSizeToFitRect(profile.productDisplayName, kTitleFont, kTitleFrame));
    m_appTitleTextField->setFont(titleFont);

    m_appVersionTextField->setText(QStringLiteral("Version %1").arg(profile.appVersion));
    // Drawn at the size it shows at: the product's picture at logo size is left for whoever needs it.
    const qreal ratio = devicePixelRatioF();
    // Counts device pixels, rounded up: the 136 wide label at a ratio of 1.5 asks for 204. Setting
    // the ratio on the pixmap makes those 204 pixels cover 136 units again.
    const int side = qCeil(m_logoImageView->width() * ratio);
    QPixmap logo = QPixmap::fromImage(profile.productIcon.imageWithin(side));
    // Without a product picture the label simply stays empty.
    if (!logo.isNull()) {
        logo.setDevicePixelRatio(ratio);
        m_logoImageView->setPixmap(logo);
    }
    // Both values go into one arg call, so a percent sign followed by a digit in the first text is
    // not taken for a place marker when the second is inserted.
    if (!profile.welcomeNote.isEmpty())
        m_appVersionTextField->setText(
            QStringLiteral("%1\n\n%2").arg(m_appVersionTextField->text(), profile.welcomeNote));

    applyProductSettings();

    m_whatsNewTextField->setText(QString::fromLatin1(kWhatsNew).arg(profile.appVersion));
    QPalette palette = m_appVersionTextField->palette();
    palette.setColor(QPalette::WindowText, Qt::darkGray);
    m_appVersionTextField->setPalette(palette);
    localizeTitles();
}

void WelcomeWindowController::applyProductSettings()
{
    const ProductProfile& profile = DataCentre::profile();
    const WelcomeProductTable::Entry entry = WelcomeProductTable::entryFor(profile.productDisplayName);
    const struct {
        QPushButton* button;
        WelcomeProductTable::MainButton setting;
    } mainButtons[] = {{m_addNewWebsiteButton, entry.newButton}, {m_openNewWebsiteButton, entry.openButton}};
    // Title and action are applied separately, and an empty one leaves what buildWindow set.
    for (const auto& main : mainButtons) {
        if (!main.setting.title.isEmpty())
            main.button->setText(main.setting.title);
        if (!main.setting.action.isEmpty())
            setAction(main.button, main.setting.action);
    }

    const WelcomeProductTable::Promotion& promotion = entry.promotion;
    if (!promotion.title.isEmpty()) {
        // Drawn at the size the button shows it: a drawing at logo size costs the launch milliseconds.
        const int shown = qCeil(m_promoButton->iconSize().width() * devicePixelRatioF());
        // Kept in a member because launchPromotionMessage shows the same picture as the alert's
        // icon.
        m_promotionImage = Configurations::productImageNamed(promotion.imageName, shown);
        m_promotionTitle = promotion.title;
        m_promotionMsg = promotion.message;
        m_promotionURL = promotion.url;
        m_promoButton->setIcon(QIcon(QPixmap::fromImage(m_promotionImage)));
        m_promoButton->setToolTip(promotion.title);
    }
    // Without a promotion the button would have nothing to show or do.
    m_promoButton->setVisible(!promotion.title.isEmpty());

    // Runs after the version line and welcome note are set and replaces both. The name is compared
    // exactly and also stands in the product table, so a renamed product has to be changed in both
    // places.
    if (profile.productDisplayName == QLatin1String("Fennick Label Designer Pro"))
        m_appVersionTextField->setText(WelcomeProductTable::labelSheetVersionText(profile.appVersion));
}

// Uses the text now on each button as the lookup key, so a product's "New" is looked up rather
// than the "New Website" it replaced. A second run would look up titles already translated.
void WelcomeWindowController::localizeTitles()
{
    for (QPushButton* button : {m_addNewWebsiteButton, m_openNewWebsiteButton, m_userGuideButton.data()}) {
        if (button)
            button->setText(localizedDefaultString(button->text()));
    }
    setWindowTitle(localizedDefaultString(windowTitle()));
}

int WelcomeWindowController::calcFontSizeToFitRect(const QString& text, const QString& fontName,
                                                   const QRectF& rect)
{
    return FontFitting::calcFontSizeToFitRect(text, fontName, rect);
}

// Uses the texts stored by applyProductSettings, which hides the button when there is no
// promotion. The alert is modal, and the page opens only on its first button.
void WelcomeWindowController::launchPromotionMessage()
{
    Alert alert(Question::Promotion, m_promotionMsg, {m_promotionTitle});
    alert.style = Alert::Informational;
    alert.icon = m_promotionImage;
    if (alert.runModal(this) == Alert::FirstButton)
        Workspace::openURL(QUrl(m_promotionURL));
}

void WelcomeWindowController::launchFAQforIOS()
{
    Workspace::openURL(QUrl(kMobileQuestionsURL));
}
