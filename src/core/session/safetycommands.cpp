/*
 * Commands around backups. store() builds a BackupStore from the configured backup count at each
 * call; openBackup opens a backup pair as File Open would and then marks the document untitled as
 * "new.dat"; compareWith reads a chosen pair and lists its differences from the document's data.
 */
#include "core/session/safetycommands.h"

#include "core/data/datafiles.h"
#include "core/data/documentview.h"
#include "core/i18n/messagetable.h"
#include "core/session/session.h"
#include "core/support/promptservice.h"

#include <QDir>

using namespace Qt::StringLiterals;

SafetyCommands::SafetyCommands(Session &workspace, PromptService &prompts, DocumentView &view)
    : m_session(workspace), m_prompts(prompts), m_view(view)
{
}

BackupStore SafetyCommands::store() const
{
    // Built at each call, so a changed backup count in the settings takes effect at once.
    return BackupStore::forSetting(m_session.settings.ini.backupCount());
}

bool SafetyCommands::openBackup(const QString &datPath)
{
    m_view.CloseAllEditors();
    // On failure the editors are already closed and the channel window is not reopened here.
    if (!m_session.dataFiles().OpenDataFile(datPath, m_prompts))
        return false;
    // A backup is kept as it is: saving it asks for a name of its own.
    m_session.document.setFile(u"new.dat"_s, true);
    m_view.openChannelWindow();
    m_view.CaptionWindow();
    m_view.Recaption();
    m_view.Cascade();
    return true;
}

std::optional<SafetyCommands::Comparison> SafetyCommands::compareWith()
{
    m_view.commitPendingEdits();
    const QString filter =
        MessageTable::text(Message::DataFile, m_session.settings.language) + u" (*.dat)"_s;
    const auto path = m_prompts.chooseFile(
        {FileRequest::Kind::Open, filter,
         QDir(store().folder()).exists() ? store().folder() : QDir::homePath()});
    if (!path)
        return std::nullopt;
    const DataFiles::PairContents other = DataFiles::readPair(*path, m_session.settings.language);
    // A pair that cannot be read is shown with its error and detail, and no comparison is
    // returned.
    if (!other.error.isEmpty()) {
        m_prompts.ask({other.error, PromptButtons::Ok, PromptIcon::None, other.detail});
        return std::nullopt;
    }
    // The document's data is the first side of the comparison and the chosen pair the second.
    return Comparison{*path, other.config,
                      ConfigurationDiff::compare(m_session.document.data(), other.config,
                                                 m_session.settings.language)};
}
