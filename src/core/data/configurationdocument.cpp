/*
 * Holds the working configuration together with undo and redo stacks of whole configuration
 * copies. An Edit's constructor and destructor bracket each change through beginEdit and endEdit.
 * Nested Edits only merge their change scopes; the outermost one takes the snapshot and pushes a
 * single step if the data changed. replace also stores the file path, untitled flag and disk stamp
 * in its step. Undo and redo swap that stored file state with the document's own, so undoing a
 * replacement names the earlier file again.
 */
#include "core/data/configurationdocument.h"

ConfigurationDocument::ConfigurationDocument(QObject *parent) : QObject(parent)
{
    // Registers DocumentChange with the meta-type system so it can be passed as a signal argument.
    qRegisterMetaType<DocumentChange>();
}

void ConfigurationDocument::setFile(const QString &path, bool untitled)
{
    if (path == m_path && untitled == m_untitled)
        return;
    m_path = path;
    m_untitled = untitled;
    Q_EMIT fileChanged();
}

ConfigurationDocument::Edit::Edit(ConfigurationDocument &document, const UiText &name,
                                  const DocumentChange &change)
    : m_document(document)
{
    m_document.beginEdit(name, change);
}

ConfigurationDocument::Edit::~Edit()
{
    m_document.endEdit();
}

void ConfigurationDocument::beginEdit(const UiText &name, const DocumentChange &change)
{
    // The increment happens after the test. The first Edit sees depth 0 and takes the snapshot; a
    // nested one only widens the change scope and keeps the outer name.
    if (m_editDepth++ > 0) {
        m_editChange = m_editChange.mergedWith(change);
        return;
    }
    m_before = std::make_unique<Configuration>(m_working);
    m_editName = name;
    m_editChange = change;
}

void ConfigurationDocument::endEdit()
{
    if (--m_editDepth > 0)
        return;
    // The copy is held only while an edit is made.
    std::unique_ptr<Configuration> before = std::move(m_before);
    // An edit that leaves the data equal to the snapshot adds no step, keeps the redo stack and
    // emits nothing.
    if (m_working == *before)
        return;
    pushUndo({std::move(*before), m_editName, nullptr});
    // A new change leaves the redo steps with no path back to them, so they are dropped.
    m_redo.clear();
    Q_EMIT changed(m_editChange);
    Q_EMIT historyChanged();
}

void ConfigurationDocument::pushUndo(Step step)
{
    m_undo.push_back(std::move(step));
    // With 101 steps, the erase removes the first one and keeps the newest 100.
    if (m_undo.size() > std::size_t(kHistoryLimit))
        m_undo.erase(m_undo.begin(), m_undo.end() - kHistoryLimit);
}

void ConfigurationDocument::replace(const Configuration &config, const UiText &name)
{
    Q_ASSERT(m_editDepth == 0);
    if (config == m_working)
        return;
    pushUndo(
        {m_working, name, std::make_unique<FileState>(FileState{m_path, m_untitled, m_diskStamp})});
    m_redo.clear();
    m_working = config;
    Q_EMIT changed(DocumentChange::everything());
    Q_EMIT historyChanged();
}

void ConfigurationDocument::reset(const Configuration &config)
{
    Q_ASSERT(m_editDepth == 0);
    m_working = config;
    m_undo.clear();
    m_redo.clear();
    Q_EMIT changed(DocumentChange::everything());
    Q_EMIT historyChanged();
}

UiText ConfigurationDocument::undoName() const
{
    return m_undo.empty() ? UiText{} : m_undo.back().name;
}

UiText ConfigurationDocument::redoName() const
{
    return m_redo.empty() ? UiText{} : m_redo.back().name;
}

void ConfigurationDocument::undo()
{
    if (m_undo.empty() || m_editDepth > 0)
        return;
    Step step = std::move(m_undo.back());
    m_undo.pop_back();
    // The swap moves the current configuration into the step, so the same step, pushed onto redo,
    // can restore it.
    std::swap(step.config, m_working);
    if (step.file)
        swapFile(*step.file);
    m_redo.push_back(std::move(step));
    Q_EMIT changed(DocumentChange::everything());
    Q_EMIT historyChanged();
}

void ConfigurationDocument::redo()
{
    if (m_redo.empty() || m_editDepth > 0)
        return;
    Step step = std::move(m_redo.back());
    m_redo.pop_back();
    std::swap(step.config, m_working);
    if (step.file)
        swapFile(*step.file);
    // pushUndo applies the history limit again, so a redo at the limit drops the oldest undo step.
    pushUndo(std::move(step));
    Q_EMIT changed(DocumentChange::everything());
    Q_EMIT historyChanged();
}

void ConfigurationDocument::swapFile(FileState &other)
{
    // fileChanged fires only when the path or the untitled flag differs. A stamp that differs is
    // swapped without a signal.
    const bool renamed = other.path != m_path || other.untitled != m_untitled;
    std::swap(other.path, m_path);
    std::swap(other.untitled, m_untitled);
    std::swap(other.stamp, m_diskStamp);
    if (renamed)
        Q_EMIT fileChanged();
}

void ConfigurationDocument::clearHistory()
{
    if (m_undo.empty() && m_redo.empty())
        return;
    m_undo.clear();
    m_redo.clear();
    Q_EMIT historyChanged();
}
