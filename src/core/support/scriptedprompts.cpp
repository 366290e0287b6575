/*
 * Answers prompts and file requests from queues filled beforehand, and records every request in
 * order so a test can check what was asked. When the answer queue is empty, a prompt gets its
 * buttons' escape answer; when the file queue is empty, a file request is cancelled.
 */
#include "core/support/scriptedprompts.h"

PromptAnswer ScriptedPrompts::ask(const Prompt &prompt)
{
    // The prompt is recorded and shown to the observer before any answer is taken, so both see it
    // even when no answer is queued.
    m_prompts.push_back(prompt);
    if (m_observer)
        m_observer(prompt);
    if (m_answers.empty())
        return escapeAnswer(prompt.buttons);
    const PromptAnswer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

std::optional<QString> ScriptedPrompts::chooseFile(const FileRequest &request)
{
    if (const auto choice = chooseFileAndFilter(request))
        return choice->path;
    return std::nullopt;
}

std::optional<FileChoice> ScriptedPrompts::chooseFileAndFilter(const FileRequest &request)
{
    m_fileRequests.push_back(request);
    if (m_files.empty())
        return std::nullopt;
    const FileAnswer answer = m_files.front();
    m_files.pop_front();
    // A queued cancel uses up its place in the queue just as a choice does.
    if (!answer.chosen)
        return std::nullopt;
    return FileChoice{answer.path, answer.filter};
}

QStringList ScriptedPrompts::texts() const
{
    QStringList result;
    for (const Prompt &prompt : m_prompts)
        result << prompt.text;
    return result;
}

void ScriptedPrompts::clear()
{
    m_answers.clear();
    m_files.clear();
    m_prompts.clear();
    m_fileRequests.clear();
}
