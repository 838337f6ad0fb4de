#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

class QLabel;
class QPushButton;
class QToolButton;

// The share window: a window-modal panel of large icon buttons offering the running product's ways to pass a
// finished design on, with a label the opener fills and a close button. Which buttons show, in which order
// and under which titles depends only on the product's display name. Posting to outside sites (Facebook,
// Twitter, Messages, Air Drop) has no service here and is not offered.
class ShareWindowController : public QDialog {
    Q_OBJECT

public:
    static constexpr int kButtonSize = 100;
    static constexpr int kButtonSpacing = 30;
    static constexpr int kButtonsPerRow = 4;

    explicit ShareWindowController(QWidget* parent = nullptr);

    QToolButton* launchInSafariButton() const { return button(QStringLiteral("launchInSafariButton")); }
    QToolButton* sendToEmailButton() const { return button(QStringLiteral("sendToEmailButton")); }
    QToolButton* sendToClipBoardButton() const { return button(QStringLiteral("sendToClipBoardButton")); }
    QToolButton* sendImageToClipBoardButton() const
    {
        return button(QStringLiteral("sendImageToClipBoardButton"));
    }
    QToolButton* rateAppButton() const { return button(QStringLiteral("rateAppButton")); }
    QToolButton* saveAsPNGButton() const { return button(QStringLiteral("saveAsPNGButton")); }
    QToolButton* saveAsJPEGButton() const { return button(QStringLiteral("saveAsJPEGButton")); }
    QToolButton* saveAsPDFButton() const { return button(QStringLiteral("saveAsPDFButton")); }
    QToolButton* saveAllPDFPagesButton() const { return button(QStringLiteral("saveAllPDFPagesButton")); }
    QToolButton* saveAllPDFPagesFastButton() const { return button(QStringLiteral("saveAllPDFPagesFastButton")); }
    QPushButton* closeButton() const { return m_closeButton; }
    QLabel* labelTextField() const { return m_labelTextField; }
    QWidget* mainView() const { return m_mainView; }

    // The product's buttons in order; none for a product without a list.
    const QList<QToolButton*>& shareButtonList() const { return m_shareButtonList; }
    // The outlet names of the product's buttons, in order.
    static QStringList shareButtonNames(const QString& productDisplayName);

    // Places the product's buttons in the main view, four to a row, 130 points apart, in list order.
    void placeButtons();
    // Every button calls its operation (a slot without arguments) on the target when clicked, and the close
    // button the target's hideShareWindowControllerPanel.
    void setTarget(QObject* target);

private:
    QToolButton* button(const QString& name) const;
    void windowDidLoad();

    QList<QToolButton*> m_buttons;
    QList<QToolButton*> m_shareButtonList;
    QPushButton* m_closeButton;
    QLabel* m_labelTextField;
    QWidget* m_mainView;
};
