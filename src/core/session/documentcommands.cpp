/*
 * Carries out the File menu's commands by ordering the view, the prompts and the data files.
 * Commands that leave the data held (the tool bar's New, Open, Initial Setting, closing, leaving)
 * first go through settleUnsavedChanges, which commits edits and on Yes saves, by Save As when
 * untitled, else after asking about a pair changed on disk. Save confirms the overwrite of the
 * open pair, while Save As asks only when another existing pair would be replaced. Editors are
 * closed before data is loaded, and the channel window is reopened and cascaded afterwards, after
 * a failed open too.
 */
#include "core/session/documentcommands.h"

#include "core/data/datafiles.h"
#include "core/data/defaultdata.h"
#include "core/data/documentview.h"
#include "core/i18n/messagetable.h"
#include "core/session/session.h"
#include "core/support/promptservice.h"
#include "core/support/samefile.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

const UiText kChangedOnDisk =
    QJ_TR("DocumentCommands",
          "was changed by another program since it was opened or saved here.\r\nOverwrite it with "
          "the data shown?");
// Save As onto a pair that is not the one open.
const UiText kAlreadyExists = QJ_TR("DocumentCommands", "already exists. Replace it?");

} // namespace

DocumentCommands::DocumentCommands(Session &workspace, PromptService &prompts, DocumentView &view)
    : m_session(workspace), m_prompts(prompts), m_view(view)
{
}

QString DocumentCommands::fileFilter() const
{
    return MessageTable::text(Message::DataFile, m_session.settings.language) + u" (*.dat)"_s;
}

void DocumentCommands::fileNew()
{
    const Prompt question{MessageTable::text(Message::AllDataCleared, m_session.settings.language),
                          PromptButtons::OkCancel,
                          PromptIcon::Exclamation,
                          {}};
    // File New asks only whether all data may be cleared; unsaved changes are not offered a save
    // here.
    if (m_prompts.ask(question) == PromptAnswer::Ok)
        LoadNewDocument();
}

void DocumentCommands::LoadNewDocument(DefaultData::Recording recording)
{
    // Editors close before the load and the channel window opens after it, then the windows are
    // cascaded.
    m_view.CloseAllEditors();
    m_session.defaults().LoadDefaultData(DefaultData::Kind::New, recording);
    m_view.CaptionWindow();
    m_view.openChannelWindow();
    m_view.Cascade();
}

void DocumentCommands::newDocument()
{
    if (!settleUnsavedChanges())
        return;
    LoadNewDocument();
}

bool DocumentCommands::settleUnsavedChanges()
{
    m_view.commitPendingEdits();
    // With nothing unsaved there is no question and the command goes on.
    if (!m_session.dataFiles().HasUnsavedChanges())
        return true;
    const Prompt question{MessageTable::text(Message::UnsavedChanges, m_session.settings.language),
                          PromptButtons::YesNoCancel,
                          PromptIcon::Exclamation,
                          {}};
    switch (m_prompts.ask(question)) {
    case PromptAnswer::Yes:
        // Yes goes on only when the save happened; No drops the changes; Cancel or any other
        // answer stops the command.
        return saveBeforeLeaving();
    case PromptAnswer::No:
        return true;
    default:
        return false;
    }
}

bool DocumentCommands::saveBeforeLeaving()
{
    // An untitled configuration is saved through Save As, which asks for a name.
    if (m_session.document.isUntitled())
        return fileSaveAs();
    if (!overwriteChangedPair())
        return false;
    return m_session.dataFiles().SaveDataFile(m_session.document.path(), m_prompts);
}

bool DocumentCommands::overwriteChangedPair()
{
    if (!m_session.dataFiles().pairChangedOnDisk())
        return true;
    const Prompt question{u'"' + m_session.document.path() + u"\" "_s +
                              kChangedOnDisk.text(m_session.settings.language),
                          PromptButtons::YesNo,
                          PromptIcon::Exclamation,
                          {}};
    // Only Yes allows the save; No returns false, and so the command that asked stops.
    return m_prompts.ask(question) == PromptAnswer::Yes;
}

void DocumentCommands::fileOpen()
{
    if (!settleUnsavedChanges())
        return;
    // The dialog starts in the folder of the file held.
    const auto path = m_prompts.chooseFile({FileRequest::Kind::Open, fileFilter(),
                                            QFileInfo(m_session.document.path()).absolutePath()});
    if (!path)
        return;
    // A failed open leaves the path (and so the title and Save) on the data held.
    m_view.CloseAllEditors();
    // After a failed open the channel window is reopened and cascaded, but the caption is left as
    // it was.
    const bool opened = m_session.dataFiles().OpenDataFile(*path, m_prompts);
    if (!opened) {
        m_view.openChannelWindow();
        m_view.Cascade();
        return;
    }
    m_view.openChannelWindow();
    m_view.CaptionWindow();
    m_view.Recaption();
    m_view.Cascade();
}

bool DocumentCommands::fileSave()
{
    if (m_session.document.isUntitled())
        return fileSaveAs();
    m_view.commitPendingEdits();
    const Prompt question{
        u'"' + m_session.document.path() + u'"' +
            MessageTable::text(Message::FileOverwrite, m_session.settings.language),
        PromptButtons::OkCancel,
        PromptIcon::Question,
        {}};
    // Save confirms the overwrite every time, then checks for a change on disk; a refusal of
    // either writes nothing and returns false.
    if (m_prompts.ask(question) != PromptAnswer::Ok || !overwriteChangedPair())
        return false;
    return m_session.dataFiles().SaveDataFile(m_session.document.path(), m_prompts);
}

bool DocumentCommands::fileSaveAs()
{
    // The dialog proposes the path of the file held.
    auto path = m_prompts.chooseFile({FileRequest::Kind::Save, fileFilter(),
                                      QFileInfo(m_session.document.path()).absoluteFilePath()});
    if (!path)
        return false;
    // The channel file's name is derived from the last three characters, so a
    // name typed without ".dat" gets it.
    if (!DataFiles::isDataFileName(*path))
        path->append(u".dat"_s);
    // The dialog does not ask (the name may still change above); another pair
    // is replaced, both files at once, only when the user says so.
    if (!replacesOnlyTheOpenPair(*path)) {
        const QString fre = DataFiles::companionPathOf(*path);
        // The question names the .dat file when it exists, else its companion: with only the
        // companion on disk, that is the name shown.
        const QString named = QFileInfo::exists(*path) ? *path : fre;
        const Prompt question{u'"' + named + u"\" "_s +
                                  kAlreadyExists.text(m_session.settings.language),
                              PromptButtons::YesNo,
                              PromptIcon::Exclamation,
                              {}};
        if (m_prompts.ask(question) != PromptAnswer::Yes)
            return false;
    }
    // Edits are committed only once every question has been answered, just before the write.
    m_view.commitPendingEdits();
    return m_session.dataFiles().SaveDataFile(*path, m_prompts);
}

bool DocumentCommands::replacesOnlyTheOpenPair(const QString &datPath) const
{
    const QString fre = DataFiles::companionPathOf(datPath);
    // Neither file existing means nothing is replaced.
    if (!QFileInfo::exists(datPath) && !QFileInfo::exists(fre))
        return true;
    // Otherwise only a titled document whose file is the same as datPath counts as the open pair;
    // an untitled one always leads to the question.
    return !m_session.document.isUntitled() && SameFile::same(datPath, m_session.document.path());
}

void DocumentCommands::initialSetting()
{
    if (!settleUnsavedChanges())
        return;
    m_view.CloseAllEditors();
    // Initial defaults with the default recording, so the load is an undo step.
    m_session.defaults().LoadDefaultData(DefaultData::Kind::Initial);
    m_view.openChannelWindow();
    m_view.Cascade();
}

bool DocumentCommands::confirmClose()
{
    return settleUnsavedChanges();
}

// Same question and answers as confirmClose.
bool DocumentCommands::confirmLeave()
{
    // While a file is being opened the document still names the data held, so
    // a save before leaving goes there.
    return settleUnsavedChanges();
}
