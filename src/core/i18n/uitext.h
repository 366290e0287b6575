#pragma once

#include "core/i18n/language.h"

#include <QString>
#include <vector>

// A text the user reads, as the code knows it: its English source and the
// context its catalogue files it under (the window or table that shows it).
// It is put into a language only when shown, so a text kept (an undo step's
// name, say) follows a switch of the language. Arguments replace %1, %2, ...
// in order, each in the language of the text.
//
// Texts are written with QJ_TR, which lupdate reads as QT_TRANSLATE_NOOP (see
// docs/translating.md). A count is an argument; a text about a count is
// written so that it reads well with any number ("Channels written: %1").
class UiText
{
public:
    UiText() = default;
    UiText(const char *context, const char *source) : m_context(context), m_source(source) {}
    // A text shown as it is in every language (a number, a name, a path).
    static UiText plain(const QString &text);

    UiText arg(const UiText &argument) const;
    UiText arg(const QString &argument) const { return arg(plain(argument)); }
    UiText arg(qint64 number) const { return arg(plain(QString::number(number))); }

    QString text(Language language) const;
    QString operator()(Language language) const { return text(language); }

    bool isEmpty() const { return !m_source && m_plain.isEmpty(); }
    const char *context() const { return m_context; }
    const char *source() const { return m_source; }

    friend bool operator==(const UiText &a, const UiText &b);

private:
    const char *m_context = nullptr;
    const char *m_source = nullptr;
    QString m_plain;
    std::vector<UiText> m_arguments;
};

#define QJ_TR(context, source) ::UiText(context, source)
