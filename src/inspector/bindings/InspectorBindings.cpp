/*
 * Ties the window's controls to its selection by walking the binding table. Each restore makes one
 * proxy that all new bindings share. Both it and the bindings are children of this object, and
 * guarded pointers notice when one goes early.
 */
#include "inspector/bindings/InspectorBindings.h"

#include "document/facade/GraphicSelection.h"
#include "inspector/bindings/ControlBinding.h"
#include "inspector/bindings/SelectionProxy.h"

#include <QWidget>

InspectorBindings::InspectorBindings(QWidget& window)
    : QObject(&window)
    , m_window(window)
{
}

void InspectorBindings::restoreBinding(GraphicSelection* selection, SKTDocument* document)
{
    // Binding again replaces every earlier binding, each by the same row's new one.
    unbindEverything();
    m_proxy = new SelectionProxy(selection, document, this);
    for (const InspectorBindingRow& row : inspectorBindingTable()) {
        auto* control = m_window.findChild<QWidget*>(row.control);
        if (control && ControlBinding::canBind(*control, row.binding))
            m_bindings.append(new ControlBinding(*control, row, *m_proxy, this));
    }
}

void InspectorBindings::unbindEverything()
{
    // Bindings go before the proxy they read from.
    for (const QPointer<ControlBinding>& binding : std::as_const(m_bindings))
        delete binding;
    m_bindings.clear();
    delete m_proxy;
}

int InspectorBindings::boundCount() const
{
    // A binding destroyed elsewhere leaves a null entry, which is not counted.
    return int(std::count_if(m_bindings.begin(), m_bindings.end(),
                             [](const QPointer<ControlBinding>& binding) { return !binding.isNull(); }));
}
