#pragma once

#include "core/support/promptservice.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

// A prompt service for tests and unattended runs: answers come from a queue
// (or the box's escape answer when the queue is empty) and every prompt is
// recorded in order.
class ScriptedPrompts : public PromptService
{
public:
    PromptAnswer ask(const Prompt &prompt) override;
    std::optional<QString> chooseFile(const FileRequest &request) override;
    std::optional<FileChoice> chooseFileAndFilter(const FileRequest &request) override;

    void queueAnswer(PromptAnswer answer) { m_answers.push_back(answer); }
    // A file chosen under the request's filter number `filter`.
    void queueFile(const QString &path, int filter = 0) { m_files.push_back({true, path, filter}); }
    void queueFileCancel() { m_files.push_back({false, {}, 0}); }

    // Called with each prompt before it is answered, for checks made at that moment.
    void setObserver(std::function<void(const Prompt &)> observer)
    {
        m_observer = std::move(observer);
    }

    const std::vector<Prompt> &prompts() const { return m_prompts; }
    QStringList texts() const;
    const std::vector<FileRequest> &fileRequests() const { return m_fileRequests; }
    qsizetype pendingAnswers() const { return qsizetype(m_answers.size()); }
    void clear();

private:
    std::deque<PromptAnswer> m_answers;
    struct FileAnswer
    {
        bool chosen = false;
        QString path;
        int filter = 0;
    };
    std::deque<FileAnswer> m_files;
    std::vector<Prompt> m_prompts;
    std::vector<FileRequest> m_fileRequests;
    std::function<void(const Prompt &)> m_observer;
};
