#include "core/rules/checks/writecheck.h"

#include "core/data/configuration.h"
#include "core/i18n/textpair.h"
#include "core/rules/checks/radiorules.h"
#include "core/support/logging.h"
#include "core/support/promptservice.h"

using namespace Qt::StringLiterals;

namespace WriteCheck {

namespace {

const TextPair kRefusedOne{u"The configuration breaks a rule of the radio; it was not written."_s,
                           u"配置违反了电台的一条规则；未写入。"_s};
const TextPair kRefused{
    u"The configuration breaks the radio's rules in %1 places; it was not written."_s,
    u"配置在 %1 处违反了电台的规则；未写入。"_s};
const TextPair kSecondQuestion{
    u"Write it anyway? The radio may refuse these values or work wrongly with them, and what "
    "it does with them is not known. Write anyway only if you know the radio takes them."_s,
    u"仍然写入吗？电台可能拒绝这些值或因此工作异常，其后果未知。只有确知电台接受这些值时才写入。"_s};
const TextPair kMore{u"… and %1 more"_s, u"……另有 %1 处"_s};
// A message box stays readable: the first faults are listed.
constexpr qsizetype kFaultsShown = 25;

} // namespace

QStringList faultTexts(const Configuration &config, Language language)
{
    return RadioRules::texts(RadioRules::check(config, RadioRules::Scope::Radio), config.settings,
                             language);
}

QString refusedText(qsizetype faults, Language language)
{
    return faults == 1 ? kRefusedOne.text(language) : kRefused.text(language).arg(faults);
}

bool mayWrite(const Configuration &config, PromptService &prompts, Language language)
{
    QStringList faults = faultTexts(config, language);
    if (faults.isEmpty())
        return true;
    qCInfo(lcApp) << "write refused:" << faults.size() << "faults";
    const qsizetype count = faults.size();
    if (count > kFaultsShown) {
        faults = faults.mid(0, kFaultsShown);
        faults << kMore.text(language).arg(count - kFaultsShown);
    }
    const Prompt refused{refusedText(count, language), PromptButtons::WriteAnywayCancel,
                         PromptIcon::Exclamation, faults.join(u'\n')};
    if (prompts.ask(refused) != PromptAnswer::Yes)
        return false;
    const Prompt confirm{kSecondQuestion.text(language),
                         PromptButtons::WriteAnywayCancel,
                         PromptIcon::Exclamation,
                         {}};
    const bool anyway = prompts.ask(confirm) == PromptAnswer::Yes;
    if (anyway)
        qCWarning(lcApp) << "written against the radio's rules at the user's word";
    return anyway;
}

} // namespace WriteCheck
