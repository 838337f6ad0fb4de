#include "document/core/DocumentUndoManager.h"

#include <QUndoCommand>
#include <QtGlobal>

#include <utility>

namespace {

// Sets a flag for the duration of a scope, also when an action throws.
class FlagScope {
public:
    explicit FlagScope(bool& flag)
        : m_flag(flag)
    {
        m_flag = true;
    }
    ~FlagScope() { m_flag = false; }

private:
    bool& m_flag;
};

} // namespace

class DocumentUndoManager::Group : public QUndoCommand {
public:
    Group(DocumentUndoManager& manager, quint64 serial)
        : m_manager(manager)
        , m_serial(serial)
    {}

    // Unique within the manager, unlike an address, which a later group may take over.
    quint64 serial() const { return m_serial; }

    void add(std::function<void()> undoAction, std::function<void()> redoAction)
    {
        m_actions.emplace_back(std::move(undoAction), std::move(redoAction));
    }

    void undo() override
    {
        FlagScope undoing(m_manager.m_undoing);
        for (auto it = m_actions.rbegin(); it != m_actions.rend(); ++it)
            it->first();
    }

    void redo() override
    {
        // The stack redoes every command it is given; the group's actions have happened already.
        if (!m_pushed) {
            m_pushed = true;
            return;
        }
        FlagScope redoing(m_manager.m_redoing);
        for (auto& action : m_actions)
            action.second();
    }

private:
    DocumentUndoManager& m_manager;
    const quint64 m_serial;
    std::vector<std::pair<std::function<void()>, std::function<void()>>> m_actions;
    bool m_pushed = false;
};

DocumentUndoManager::DocumentUndoManager(QObject* parent)
    : QObject(parent)
{
    // Undo or redo through the stack itself (the window's actions) closes the open group first.
    connect(&m_stack, &QUndoStack::indexChanged, this, [this](int index) {
        if (m_openGroup && index != m_openGroupIndex)
            closeGroup();
        // The stack stands on its new step; the clean state is taken from there.
        for (const std::function<void()>& action : std::exchange(m_afterStep, {}))
            action();
    });
}

DocumentUndoManager::~DocumentUndoManager() = default;

void DocumentUndoManager::registerUndo(std::function<void()> undoAction, std::function<void()> redoAction)
{
    if (!isUndoRegistrationEnabled() || m_undoing || m_redoing)
        return;
    if (!m_openGroup) {
        auto* group = new Group(*this, ++m_groupsMade);
        m_stack.push(group);
        m_openGroup = group;
        m_openGroupIndex = m_stack.index();
        QMetaObject::invokeMethod(this, &DocumentUndoManager::checkpoint, Qt::QueuedConnection);
    }
    m_openGroup->add(std::move(undoAction), std::move(redoAction));
}

void DocumentUndoManager::setActionName(const QString& name)
{
    if (!m_openGroup || m_openGroup->text() == name)
        return;
    m_openGroup->setText(name);
    // The stack announces new texts only when its index moves; the window's actions follow this signal.
    Q_EMIT m_stack.undoTextChanged(name);
}

void DocumentUndoManager::nameUnnamedStep(const QString& name)
{
    if (m_stack.index() == 0)
        return;
    auto* newest = const_cast<QUndoCommand*>(m_stack.command(m_stack.index() - 1));
    if (!newest->text().isEmpty())
        return;
    newest->setText(name);
    Q_EMIT m_stack.undoTextChanged(name);
}

void DocumentUndoManager::undo()
{
    checkpoint();
    m_stack.undo();
}

void DocumentUndoManager::redo()
{
    checkpoint();
    m_stack.redo();
}

void DocumentUndoManager::disableUndoRegistration()
{
    ++m_disableCount;
}

void DocumentUndoManager::enableUndoRegistration()
{
    if (m_disableCount == 0) {
        qWarning("enableUndoRegistration without a matching disableUndoRegistration");
        return;
    }
    --m_disableCount;
}

void DocumentUndoManager::beginUndoGrouping()
{
    if (m_groupingLevel++ == 0)
        closeGroup();
}

void DocumentUndoManager::endUndoGrouping()
{
    if (m_groupingLevel == 0) {
        qWarning("endUndoGrouping without a matching beginUndoGrouping");
        return;
    }
    if (--m_groupingLevel == 0)
        closeGroup();
}

quint64 DocumentUndoManager::openStep() const
{
    return m_openGroup ? m_openGroup->serial() : 0;
}

void DocumentUndoManager::continueStep(quint64 step, const std::function<void()>& work)
{
    Group* group = m_groupingLevel == 0 ? doneGroup(step) : nullptr;
    if (!group) {
        work();
        return;
    }
    // What an earlier command left open ends here; the work's registrations go to its own step alone.
    closeGroup();
    m_openGroup = group;
    m_openGroupIndex = m_stack.index();
    const QString name = group->text();
    work();
    closeGroup();
    // The step keeps the name of the command it is; the window's actions show the newest step's again.
    if (!name.isEmpty() && group->text() != name) {
        group->setText(name);
        Q_EMIT m_stack.undoTextChanged(m_stack.undoText());
    }
}

DocumentUndoManager::Group* DocumentUndoManager::doneGroup(quint64 serial) const
{
    if (serial == 0)
        return nullptr;
    for (int i = m_stack.index() - 1; i >= 0; --i) {
        // Every command on the stack is a group of this manager.
        auto* group = static_cast<Group*>(const_cast<QUndoCommand*>(m_stack.command(i)));
        if (group->serial() == serial)
            return group;
    }
    return nullptr;
}

void DocumentUndoManager::checkpoint()
{
    if (m_groupingLevel == 0)
        closeGroup();
}

void DocumentUndoManager::afterStep(std::function<void()> action)
{
    if (m_undoing || m_redoing)
        m_afterStep.push_back(std::move(action));
    else
        action();
}

void DocumentUndoManager::closeGroup()
{
    m_openGroup = nullptr;
    m_openGroupIndex = -1;
    Q_EMIT checkpointReached();
}

void DocumentUndoManager::removeAllActions()
{
    closeGroup();
    m_stack.clear();
}
