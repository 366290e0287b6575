/*
 * Imports and exports the whole configuration as JSON text. An import reads the file through
 * ImportFile within the loader's limit, lets ConfigurationText::load check and build it, passes
 * its settings through DataFiles::takeOpened as an open does, and replaces the document in one
 * step; values kept as written are listed afterwards, capped in number. An export copies the
 * document's data, refreshes its settings through the bytes a save would write, and writes the
 * text with SafeFile once ExportFile has settled the name and any overwrite.
 */
#include "core/session/configurationtextcommands.h"

#include "core/data/configurationjson.h"
#include "core/data/configurationjsonloader.h"
#include "core/data/datafiles.h"
#include "core/data/documentview.h"
#include "core/i18n/messagetable.h"
#include "core/rules/checks/configurationtext.h"
#include "core/session/exportfile.h"
#include "core/session/importfile.h"
#include "core/session/session.h"
#include "core/support/logging.h"
#include "core/support/promptservice.h"
#include "core/support/safefile.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

const UiText kTextFile = QJ_TR("ConfigurationTextCommands", "Configuration text");
const UiText kTextRefused = QJ_TR("ConfigurationTextCommands",
                                  "The configuration text was not imported. Nothing was changed.");
const UiText kTextExported =
    QJ_TR("ConfigurationTextCommands", "The configuration was exported as text.");
const UiText kTextImportName = QJ_TR("ConfigurationTextCommands", "Import Configuration from Text");
const UiText kTextKeptOdd =
    QJ_TR("ConfigurationTextCommands",
          "The configuration text was imported. Values the windows do not offer were kept as "
          "written; the radio may not take them.");
const UiText kMoreNotices = QJ_TR("ConfigurationTextCommands", "… and %1 more");
// A message box stays readable: the first notices are listed.
constexpr qsizetype kNoticesShown = 25;

} // namespace

ConfigurationTextCommands::ConfigurationTextCommands(Session &workspace, PromptService &prompts,
                                                     DocumentView &view)
    : m_session(workspace), m_prompts(prompts), m_view(view)
{
}

QString ConfigurationTextCommands::filter() const
{
    return m_session.settings.text(kTextFile) + u" (*.json)"_s;
}

void ConfigurationTextCommands::importText()
{
    m_view.commitPendingEdits();
    // As for channel lists, the limit is one byte over the loader's maximum, so an over-long file
    // still reaches the loader longer than its maximum.
    if (const auto file = ImportFile::choose(m_session, m_prompts, filter(),
                                             ConfigurationJsonLoader::kMaxBytes + 1))
        importBytes(file->path, file->bytes);
}

bool ConfigurationTextCommands::importBytes(const QString &path, const QByteArray &bytes)
{
    ConfigurationText::Loaded loaded = ConfigurationText::load(bytes, m_session.settings.language);
    // Without a configuration the document is untouched; the reason is shown under the file's
    // name.
    if (!loaded.config) {
        qCInfo(lcApp) << "configuration text refused:" << path << loaded.error;
        m_prompts.ask({m_session.settings.text(kTextRefused), PromptButtons::Ok,
                       PromptIcon::Exclamation,
                       QFileInfo(path).fileName() + u":\n"_s + loaded.error});
        return false;
    }
    // Taken as an open takes a pair; the band shown follows the text's.
    Configuration &config = *loaded.config;
    // Applied to the loaded copy before the replace, so the document takes the adjusted settings
    // in the same undo step.
    DataFiles::takeOpened(config.settings);
    m_session.document.replace(config, kTextImportName);
    // Kept as written, and said: the check before a write names them again.
    if (!loaded.notices.isEmpty()) {
        const qsizetype count = loaded.notices.size();
        // Only the first kNoticesShown notices are listed: 30 notices show 25 and "… and 5 more";
        // 25 or fewer are all shown with no extra line.
        QStringList shown = loaded.notices.mid(0, kNoticesShown);
        if (count > kNoticesShown)
            shown << m_session.settings.text(kMoreNotices).arg(count - kNoticesShown);
        m_prompts.ask({m_session.settings.text(kTextKeptOdd), PromptButtons::Ok,
                       PromptIcon::Exclamation,
                       QFileInfo(path).fileName() + u":\n"_s + shown.join(u'\n')});
    }
    // Notices do not make the import fail: it was applied either way.
    return true;
}

void ConfigurationTextCommands::exportText()
{
    m_view.commitPendingEdits();
    const auto path = ExportFile::choose(m_session, m_prompts, filter(), u".json"_s);
    if (!path)
        return;
    // What a save would write: the identification fields and data version
    // refreshed, so that the text and a saved pair's dump agree.
    Configuration config = m_session.document.data();
    // The settings are rebuilt from the bytes a save would write, on the copy only, so the
    // document itself is not changed by an export.
    config.settings =
        RadioSettings::fromBytes(DataFiles::settingsFileBytes(config, m_session.profile.modelName));
    // A failed write is reported as a file error, and no success message follows.
    if (const auto failure = SafeFile::write(*path, ConfigurationJson::toText(config))) {
        m_prompts.ask({MessageTable::text(Message::FileError, m_session.settings.language),
                       PromptButtons::Ok, PromptIcon::None, failure->text()});
        return;
    }
    m_prompts.ask(
        {m_session.settings.text(kTextExported), PromptButtons::Ok, PromptIcon::None, *path});
}
