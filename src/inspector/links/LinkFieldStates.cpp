/*
 * Recolours the link and alternative-text fields as an edit moves from typing to stored. The
 * constructor wires the typing side, and connectActions wires the end of an edit, which has to
 * happen after the bindings are connected because Qt runs slots in connection order. The controls
 * are held by reference and must outlive this object.
 */
#include "inspector/links/LinkFieldStates.h"

#include "inspector/panel/InspectorControls.h"
#include "profile/services/HexColor.h"
#include "window/SKTWindowController.h"

#include <QLineEdit>

namespace {

void setTextColor(QLineEdit& field, const QString& hex)
{
    QPalette palette = field.palette();
    palette.setColor(QPalette::Text, DataCentre::colorWithHexString(hex));
    field.setPalette(palette);
}

} // namespace

LinkFieldStates::LinkFieldStates(SKTWindowController& window, const InspectorControls& controls)
    : QObject(&window)
    , m_window(window)
    , m_controls(controls)
{
    setObjectName(QStringLiteral("linkFieldStates"));
    QList<QLineEdit*> fields{controls.hyperLinkTextField, controls.altTextField};
    if (QLineEdit* search = window.searchField())
        fields << search;
    // textEdited fires for the user's typing but not for setText, so filling a field from the
    // model leaves its colour alone.
    for (QLineEdit* field : fields)
        connect(field, &QLineEdit::textEdited, this, &LinkFieldStates::controlTextDidChange);
}

void LinkFieldStates::controlTextDidChange()
{
    setTextColor(*m_controls.hyperLinkTextField, kLinkEditingColor);
    setTextColor(*m_controls.altTextField, kAltTextEditingColor);
}

void LinkFieldStates::resignHyperLink()
{
    resign(*m_controls.hyperLinkTextField);
}

void LinkFieldStates::resignAltText()
{
    resign(*m_controls.altTextField);
}

void LinkFieldStates::resign(QLineEdit& field)
{
    // Losing focus can emit editingFinished again and lead back here; by then the field has no
    // focus, so the second pass only recolours it.
    if (field.hasFocus())
        field.clearFocus();
    setTextColor(field, kCommittedColor);
    field.update();
}

void LinkFieldStates::connectActions()
{
    // Dropping the earlier connections first lets this run again without a commit being handled
    // twice.
    for (const QMetaObject::Connection& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections = {
        connect(m_controls.hyperLinkTextField, &QLineEdit::editingFinished, this, &LinkFieldStates::resignHyperLink),
        connect(m_controls.altTextField, &QLineEdit::editingFinished, this, &LinkFieldStates::resignAltText),
    };
}
