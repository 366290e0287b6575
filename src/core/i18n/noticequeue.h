#pragma once

#include <QString>
#include <QStringList>

class PromptService;

// Notices held back until a transfer has ended and its window is gone.
class NoticeQueue
{
public:
    static constexpr int kCapacity = 1001;

    // Stores the text and returns it. A full queue refuses the text (logged).
    QString queue(const QString &text);

    int count() const { return int(m_notices.size()); }

    // One OK-only box per notice, in the order queued; the queue is empty afterwards.
    void showAll(PromptService &prompts);

    void clear() { m_notices.clear(); }

private:
    QStringList m_notices;
};
