#pragma once

#include <QList>
#include <QObject>

class QLineEdit;
class SKTWindowController;
struct InspectorControls;

// The inspector's link and alternative-text fields show by colour whether what they hold is stored: while
// the user types in either of them or in the page-list search field, the link turns blue and the
// alternative text black; once an edit ends and the binding has stored it, the field turns green.
class LinkFieldStates : public QObject {
    Q_OBJECT

public:
    static inline const QString kLinkEditingColor = QStringLiteral("0000FF");
    static inline const QString kAltTextEditingColor = QStringLiteral("000000");
    static inline const QString kCommittedColor = QStringLiteral("008000");

    LinkFieldStates(SKTWindowController& window, const InspectorControls& controls);

    void controlTextDidChange();
    // The edit ends, so the binding stores the text, and the field shows it is stored.
    void resignHyperLink();
    void resignAltText();

    // Connects the commits after the bindings, so a field is stored before it turns green.
    void connectActions();

private:
    void resign(QLineEdit& field);

    SKTWindowController& m_window;
    const InspectorControls& m_controls;
    QList<QMetaObject::Connection> m_connections;
};
