/*
 * Keeps at most one Qt translator installed, for the language last applied. state() holds it for
 * the whole run, and apply() swaps it out when the language changes.
 */
#include "core/i18n/qttranslations.h"

#include "core/i18n/languages.h"
#include "core/support/logging.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

using namespace Qt::StringLiterals;

namespace QtTranslations {

namespace {

// One translator of Qt's own texts for the whole run, of the language shown.
struct State
{
    std::unique_ptr<QTranslator> translator;
    Language language = Language::English;
    bool installed = false;
};

State &state()
{
    static State s;
    return s;
}

} // namespace

bool apply(Language language)
{
    State &s = state();
    if (s.installed && s.language == language)
        return true;
    // The old translator is removed from the application before reset() deletes it, since the
    // application holds only its pointer.
    if (s.installed)
        QCoreApplication::removeTranslator(s.translator.get());
    s.installed = false;
    s.translator.reset();
    s.language = language;
    // English needs no Qt translation, so nothing is installed and the result is false.
    if (language == Language::English)
        return false;
    auto translator = std::make_unique<QTranslator>();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QString name = u"qtbase_"_s + Languages::info(language).code;
    // A failed load leaves installed false with the language recorded, so a later call for the
    // same language tries to load it again.
    if (!translator->load(name, folder)) {
        qCInfo(lcI18n) << "Qt's own translation" << name << "is not installed in" << folder;
        return false;
    }
    s.translator = std::move(translator);
    s.installed = QCoreApplication::installTranslator(s.translator.get());
    return s.installed;
}

} // namespace QtTranslations
