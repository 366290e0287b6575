/*
 * Holds a configuration against the radio's rules before a write. faultTexts turns RadioRules'
 * faults at Radio scope into one line of text each, and refusedText words the refusal by its
 * count. mayWrite puts both into two prompts through the PromptService. It returns true only when
 * there is no fault or when both prompts are answered Yes.
 */
#include "core/rules/checks/writecheck.h"

#include "core/data/configuration.h"
#include "core/i18n/uitext.h"
#include "core/rules/checks/radiorules.h"
#include "core/support/logging.h"
#include "core/support/promptservice.h"

using namespace Qt::StringLiterals;

namespace WriteCheck {

namespace {

const UiText kRefusedOne =
    QJ_TR("WriteCheck", "The configuration breaks a rule of the radio; it was not written.");
const UiText kRefused = QJ_TR(
    "WriteCheck", "The configuration breaks the radio's rules in %1 places; it was not written.");
const UiText kSecondQuestion =
    QJ_TR("WriteCheck",
          "Write it anyway? The radio may refuse these values or work wrongly with them, and what "
          "it does with them is not known. Write anyway only if you know the radio takes them.");
const UiText kMore = QJ_TR("WriteCheck", "… and %1 more");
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
    // One fault takes the sentence without a count; every other count takes the counted one,
    // though mayWrite never passes 0.
    return faults == 1 ? kRefusedOne.text(language) : kRefused.text(language).arg(faults);
}

bool mayWrite(const Configuration &config, PromptService &prompts, Language language)
{
    QStringList faults = faultTexts(config, language);
    if (faults.isEmpty())
        return true;
    qCInfo(lcApp) << "write refused:" << faults.size() << "faults";
    const qsizetype count = faults.size();
    // Only the first 25 texts are listed, followed by a line with the rest's count: 40 faults show
    // 25 lines and "… and 15 more". The title still says 40, because count was taken before the
    // cut.
    if (count > kFaultsShown) {
        faults = faults.mid(0, kFaultsShown);
        faults << kMore.text(language).arg(count - kFaultsShown);
    }
    const Prompt refused{refusedText(count, language), PromptButtons::WriteAnywayCancel,
                         PromptIcon::Exclamation, faults.join(u'\n')};
    // Any answer but Yes ends here with false, and the second question is never asked.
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
