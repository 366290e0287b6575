#pragma once

#include "core/i18n/language.h"

#include <QStringList>

// Names of the two interface languages, written in the interface language.
namespace LanguageNames {

QString nameOf(Language named, Language in); // nameOf(English, Chinese) is "英语"

// The languages offered, named in the current one.
QStringList offered(Language current);

// The language a chosen name stands for; None when it is neither name.
Language chosen(const QString &name, Language current);

} // namespace LanguageNames
