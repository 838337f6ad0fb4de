#pragma once

#include <QDialog>

class QPushButton;
class VelkNSTextField;

// A small window holding one link: the text field and the button that applies it, whose receiver the
// caller connects. A page document of the website dropped on the field leaves the name it is published as.
class HyperLinkWindowController : public QDialog {
    Q_OBJECT

public:
    explicit HyperLinkWindowController(QWidget* parent = nullptr);

    VelkNSTextField* linkTextbox() const { return m_linkTextbox; }
    QPushButton* saveLinkButton() const { return m_saveLinkButton; }

private:
    VelkNSTextField* m_linkTextbox;
    QPushButton* m_saveLinkButton;
};
