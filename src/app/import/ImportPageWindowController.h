#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

class QLineEdit;
class QPushButton;
class SegmentedControl;

// The small window of page import: the web address of a published page, the text encoding it is read
// in, and the Import button.
class ImportPageWindowController : public QWidget {
    Q_OBJECT

public:
    static inline const QString frameAutosaveName = QStringLiteral("Import Page");

    explicit ImportPageWindowController(QWidget* parent = nullptr);

    QLineEdit* urlTextField() const { return m_urlTextField; }
    SegmentedControl* encodingControl() const { return m_encodingControl; }
    QPushButton* importButton() const { return m_importButton; }
    // The text of the last downloaded page.
    const QString& importPage() const { return m_importPage; }
    void setImportPage(const QString& text) { m_importPage = text; }

Q_SIGNALS:
    // The Import button was pressed, or Return anywhere in the window.
    void importRequested();

protected:
    // The frame the user moved or resized the window to is kept for the next run.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QLineEdit* m_urlTextField;
    SegmentedControl* m_encodingControl;
    QPushButton* m_importButton;
    QString m_importPage;
    QRect m_openedAt;
};
