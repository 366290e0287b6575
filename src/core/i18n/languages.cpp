#include "core/i18n/languages.h"

#include "core/support/numbertext.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Languages {

const std::vector<Info> &all()
{
    // English and Chinese keep the numbers earlier releases store; a language
    // added here gets the next number and needs nothing else in the code.
    static const std::vector<Info> table = [] {
        const std::pair<QString, QString> entries[] = {
            {u"en"_s, u"English"_s}, {u"zh_CN"_s, u"中文"_s},    {u"de"_s, u"Deutsch"_s},
            {u"pl"_s, u"Polski"_s},  {u"it"_s, u"Italiano"_s},   {u"fr"_s, u"Français"_s},
            {u"es"_s, u"Español"_s}, {u"nl"_s, u"Nederlands"_s},
        };
        std::vector<Info> infos;
        for (const auto &[code, name] : entries)
            infos.push_back({Language(qint16(infos.size() + 1)), code, name});
        return infos;
    }();
    return table;
}

const Info &info(Language language)
{
    const auto &table = all();
    const auto it = std::find_if(table.begin(), table.end(),
                                 [language](const Info &i) { return i.language == language; });
    return it == table.end() ? table.front() : *it;
}

std::optional<Language> fromCode(const QString &code)
{
    QString wanted = code.trimmed();
    wanted.replace(u'-', u'_');
    if (wanted.isEmpty())
        return std::nullopt;
    for (const Info &i : all()) {
        if (wanted.compare(i.code, Qt::CaseInsensitive) == 0)
            return i.language;
    }
    // A territory the table does not name: the language alone.
    const QString language = wanted.section(u'_', 0, 0);
    for (const Info &i : all()) {
        if (language.compare(i.code.section(u'_', 0, 0), Qt::CaseInsensitive) == 0)
            return i.language;
    }
    return std::nullopt;
}

Language forLocale(const QLocale &locale)
{
    // Chinese means the simplified Chinese of China here, as the catalogue is.
    if (locale.language() == QLocale::Chinese)
        return locale.territory() == QLocale::China ? Language::Chinese : Language::English;
    return fromCode(QLocale::languageToCode(locale.language())).value_or(Language::English);
}

int currentLanguageValue(Language language)
{
    return language == Language::Chinese ? 2 : 1;
}

std::optional<Language> fromStored(const QString &interfaceLanguage, const QString &currentLanguage)
{
    const auto number = NumberText::toInt16(currentLanguage);
    const std::optional<Language> current = number == 1   ? std::optional(Language::English)
                                            : number == 2 ? std::optional(Language::Chinese)
                                                          : std::nullopt;
    const auto chosen = fromCode(interfaceLanguage);
    // An earlier release that switched the language changed CurrentLanguage
    // only: the code holds while the two agree.
    if (chosen && (!current || currentLanguageValue(*chosen) == int(*number)))
        return chosen;
    return current;
}

} // namespace Languages
