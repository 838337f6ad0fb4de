#pragma once

#include <QList>
#include <QString>

class PageList;
class QWidget;
class SKTDocument;
class VelkNSButton;

// Before the website's pages go out together, exported or published: every form among them whose answers
// have no address to be mailed to is named in one alert, before anything is written or sent. The user opens
// the first one's form settings to fix it, goes on without the addresses, or cancels with everything as it
// was.
class GroupFormCheck {
public:
    enum class Command { Export, Publish };

    // `document` is the window's document, none while the window has none.
    GroupFormCheck(QWidget& window, SKTDocument* const& document, PageList& pages);

    // True when the command may go on: no form lacks an address, or the user chose to go on without.
    bool mayGoOut(Command command);

private:
    struct Form {
        QString documentName;
        QString publishName;
    };
    // The website's forms without a valid response address, in page order: the page shown as the window
    // holds it now, every other as its working copy holds it (outputs take them as stored first).
    QList<Form> formsLackingAddress() const;
    bool lacksAddress(const VelkNSButton& tile) const;
    QString shownDocumentName() const;
    // Opens the form in the window, where it is not the page shown, and its form settings.
    void showFormSettingsOf(const QString& documentName);

    QWidget& m_window;
    SKTDocument* const& m_document;
    PageList& m_pages;
};
