#include "core/i18n/noticequeue.h"

#include "core/support/logging.h"
#include "core/support/promptservice.h"

QString NoticeQueue::queue(const QString &text)
{
    if (m_notices.size() >= kCapacity) {
        qCWarning(lcI18n) << "notice queue full, notice dropped:" << text;
        return text;
    }
    m_notices.append(text);
    return text;
}

void NoticeQueue::showAll(PromptService &prompts)
{
    // Taken first: a prompt may lead to another notice being queued.
    const QStringList notices = std::exchange(m_notices, {});
    for (const QString &text : notices)
        prompts.tell(text);
}
