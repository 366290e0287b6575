/*
 * Names English and Chinese through a TextPair, which picks the wording by the language the name
 * is shown in. offered() lists both names, and chosen() maps a name back to its language by
 * comparing it with both names in the current language.
 */
#include "core/i18n/languagenames.h"

#include "core/i18n/textpair.h"

using namespace Qt::StringLiterals;

namespace LanguageNames {

QString nameOf(Language named, Language in)
{
    static const TextPair english{u"English"_s, u"英语"_s};
    static const TextPair chinese{u"Chinese"_s, u"中文"_s};
    switch (named) {
    case Language::English:
        return english.text(in);
    case Language::Chinese:
        return chinese.text(in);
    // None, like every language without a case here, gets an empty name.
    case Language::None:
        break;
    }
    return {};
}

QStringList offered(Language current)
{
    // Both everywhere: a Chinese reader on an English system chooses too.
    return {nameOf(Language::English, current), nameOf(Language::Chinese, current)};
}

Language chosen(const QString &name, Language current)
{
    if (name == nameOf(Language::English, current))
        return Language::English;
    if (name == nameOf(Language::Chinese, current))
        return Language::Chinese;
    // A name is matched only in the current language's wording, so a name written in another
    // language gives None.
    return Language::None;
}

} // namespace LanguageNames
