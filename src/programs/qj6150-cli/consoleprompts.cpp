#include "programs/qj6150-cli/consoleprompts.h"

#include "core/data/versionmanager.h"
#include "core/i18n/messagetable.h"

#include <array>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// The first line of the version question, in a language.
QString versionQuestionLine(Language language)
{
    const VersionManager versions;
    return versions
        .VersionQuestion(VersionManager::softwareVersion(), VersionManager::softwareVersion(),
                         VersionManager::OtherKind::Firmware, language)
        .section(u"\r\n"_s, 0, 0);
}

// What the command line says instead of a question it answers itself: the
// question's first line is replaced by what happened; the lines after it
// (the versions, say) stay.
QString statementFor(const QString &text, PromptAnswer answer)
{
    struct Statement
    {
        QString question;
        QString said;
    };
    const TextPair noAnswer{u"The radio does not answer: check the cable, the port and that "
                            "the radio is on. The transfer was given up."_s,
                            u"电台没有应答：请检查连接线、端口以及电台是否开机。传输已放弃。"_s};
    const TextPair otherRelease{
        u"Incompatible version: the command line does not start another release."_s,
        u"版本不兼容：命令行不会启动其他版本软件。"_s};
    const std::array statements{
        Statement{MessageTable::text(Message::CheckConnection, Language::English),
                  noAnswer.english},
        Statement{MessageTable::text(Message::CheckConnection, Language::Chinese),
                  noAnswer.chinese},
        Statement{versionQuestionLine(Language::English), otherRelease.english},
        Statement{versionQuestionLine(Language::Chinese), otherRelease.chinese},
    };
    const QString first = text.section(u'\n', 0, 0);
    const QString rest = text.section(u'\n', 1);
    QString said;
    for (const Statement &statement : statements) {
        if (first == statement.question)
            said = statement.said;
    }
    // A question without a statement of its own: what was asked, and the answer taken.
    if (said.isEmpty()) {
        const bool no = answer == PromptAnswer::No;
        said = u"Not asked on the command line, taken as \""_s + (no ? u"No"_s : u"Cancel"_s) +
               u"\": "_s + first;
    }
    return rest.isEmpty() ? said : said + u'\n' + rest;
}

} // namespace

ConsolePrompts::ConsolePrompts() : m_err(stderr) {}

PromptAnswer ConsolePrompts::ask(const Prompt &prompt)
{
    ++m_count;
    const PromptAnswer answer = escapeAnswer(prompt.buttons);
    QString text = prompt.text;
    text.replace(u"\r\n"_s, u"\n"_s);
    // Nothing is asked here: a question is told as the answer taken.
    if (prompt.buttons != PromptButtons::Ok)
        text = statementFor(text, answer);
    m_err << text << '\n';
    if (!prompt.informativeText.isEmpty())
        m_err << prompt.informativeText << '\n';
    m_err.flush();
    return answer;
}

std::optional<QString> ConsolePrompts::chooseFile(const FileRequest &)
{
    return std::nullopt;
}
