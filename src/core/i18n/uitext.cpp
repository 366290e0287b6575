/*
 * Builds UiTexts and renders them. A plain text is shown as stored. A catalogue text is translated
 * through Catalogues when shown, and its arguments, each rendered in the same language, are then
 * filled into its placeholders.
 */
#include "core/i18n/uitext.h"

#include "core/i18n/catalogues.h"
#include "core/support/logging.h"

#include <cstring>

UiText UiText::plain(const QString &text)
{
    UiText plain;
    plain.m_plain = text;
    return plain;
}

UiText UiText::arg(const UiText &argument) const
{
    UiText with = *this;
    with.m_arguments.push_back(argument);
    return with;
}

namespace {

// %1 .. %99 replaced in one pass, so that an argument holding a "%2" of its
// own is shown as it is.
QString filled(const QString &pattern, const QStringList &arguments)
{
    QString out;
    out.reserve(pattern.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        // %0 is never a placeholder, and at most two digits are read. With twelve arguments "%12"
        // takes the twelfth, but with three it is copied as it stands, not read as %1 then "2".
        // "%123" reads %12 followed by a literal 3.
        if (c == u'%' && i + 1 < pattern.size() && pattern.at(i + 1).isDigit() &&
            pattern.at(i + 1) != u'0') {
            qsizetype end = i + 1;
            int number = 0;
            while (end < pattern.size() && pattern.at(end).isDigit() && end - i <= 2)
                number = number * 10 + pattern.at(end++).digitValue();
            if (number >= 1 && number <= arguments.size()) {
                out += arguments.at(number - 1);
                i = end - 1;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace

QString UiText::text(Language language) const
{
    // A plain text ignores the language, None included.
    if (!m_source)
        return m_plain;
    if (language == Language::None) {
        // Slot 0 of the two-language tables was empty; a caller asking for it is at fault.
        qCWarning(lcI18n) << "text requested for no language:" << m_source;
        return {};
    }
    const QString shown = Catalogues::translate(language, m_context, m_source);
    if (m_arguments.empty())
        return shown;
    QStringList arguments;
    for (const UiText &argument : m_arguments)
        arguments << argument.text(language);
    return filled(shown, arguments);
}

bool operator==(const UiText &a, const UiText &b)
{
    // Equal pointers or equal contents both count, so the same literal stored at two addresses
    // still compares equal.
    const auto same = [](const char *x, const char *y) {
        return x == y || (x && y && std::strcmp(x, y) == 0);
    };
    return same(a.m_context, b.m_context) && same(a.m_source, b.m_source) &&
           a.m_plain == b.m_plain && a.m_arguments == b.m_arguments;
}
