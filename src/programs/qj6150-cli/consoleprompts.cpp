#include "programs/qj6150-cli/consoleprompts.h"

#include "core/data/versionmanager.h"
#include "core/i18n/languages.h"
#include "core/i18n/messagetable.h"
#include "core/support/logging.h"

#include <cstdio>
#include <vector>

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
QString statementFor(const QString &text)
{
    struct Statement
    {
        QString question;
        QString said;
    };
    const UiText otherRelease = QJ_TR(
        "ConsolePrompts", "Incompatible version: the command line does not start another release.");
    std::vector<Statement> statements;
    for (const Languages::Info &language : Languages::all()) {
        statements.push_back(
            {versionQuestionLine(language.language), otherRelease.text(language.language)});
    }
    const QString first = text.section(u'\n', 0, 0);
    const QString rest = text.section(u'\n', 1);
    QString said;
    for (const Statement &statement : statements) {
        if (first == statement.question)
            said = statement.said;
    }
    // Any other question is not repeated: the command tells what happened
    // once it has ended ("the radio does not answer", ...).
    if (said.isEmpty())
        return {};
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
    // Nothing is asked here: a question is told as what it means, or not at all.
    if (prompt.buttons != PromptButtons::Ok) {
        text = statementFor(text);
        if (text.isEmpty()) {
            qCInfo(lcApp).noquote() << "not asked on the command line:" << prompt.text;
            return answer;
        }
    }
    m_err << text << '\n';
    if (!prompt.informativeText.isEmpty() && prompt.buttons == PromptButtons::Ok)
        m_err << prompt.informativeText << '\n';
    m_err.flush();
    return answer;
}

std::optional<QString> ConsolePrompts::chooseFile(const FileRequest &)
{
    return std::nullopt;
}
