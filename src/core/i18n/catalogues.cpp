/*
 * Loads Qt translation catalogues lazily and keeps them per language in one process-wide state
 * guarded by a mutex. translate() asks for a language's translator, which is loaded from the
 * folder on the first request and then cached. A failed load is cached as null, so it is warned
 * about once and later texts fall back to the English source. setFolder() empties the cache, so
 * the next request loads from the new folder.
 */
#include "core/i18n/catalogues.h"

#include "core/i18n/languages.h"
#include "core/support/logging.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QTranslator>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace Catalogues {

namespace {

// Shared by the whole process, as Qt's own translators are; the backups'
// thread never asks for a text, but a lock costs nothing here.
struct State
{
    QMutex mutex;
    QString folder;
    // A catalogue tried once: loaded, or null when there is none.
    std::map<Language, std::unique_ptr<QTranslator>> loaded;
};

State &state()
{
    // A function-local static, built on first use; the language makes its initialisation
    // thread-safe.
    static State s;
    return s;
}

QString fileName(Language language)
{
    // No ".qm" suffix is needed here, because QTranslator::load tries the name with ".qm"
    // appended. available() adds the suffix itself.
    return u"qj6150_"_s + Languages::info(language).code;
}

QTranslator *catalogue(State &s, Language language)
{
    const auto it = s.loaded.find(language);
    if (it != s.loaded.end())
        return it->second.get();
    auto translator = std::make_unique<QTranslator>();
    // With no folder set, no load is tried and the language caches a null translator.
    if (s.folder.isEmpty() || !translator->load(fileName(language), s.folder)) {
        qCWarning(lcI18n).noquote() << "no catalogue" << fileName(language) << "in" << s.folder;
        translator.reset();
    }
    // The translator, or null, is stored under the language, so later calls return the cached
    // result without loading again.
    return (s.loaded[language] = std::move(translator)).get();
}

} // namespace

void setFolder(const QString &folder)
{
    State &s = state();
    const QMutexLocker lock(&s.mutex);
    // Setting the same folder again keeps the loaded catalogues.
    if (s.folder == folder)
        return;
    s.folder = folder;
    s.loaded.clear();
}

QString folder()
{
    State &s = state();
    const QMutexLocker lock(&s.mutex);
    return s.folder;
}

QString translate(Language language, const char *context, const char *source)
{
    QString text;
    // English and None never touch a catalogue.
    if (language != Language::English && language != Language::None) {
        State &s = state();
        const QMutexLocker lock(&s.mutex);
        if (QTranslator *translator = catalogue(s, language))
            text = translator->translate(context, source);
    }
    // An empty translation counts as missing, so the source text is returned instead.
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

bool available(Language language)
{
    if (language == Language::English)
        return true;
    State &s = state();
    const QMutexLocker lock(&s.mutex);
    // Only checks that the file exists; it does not load it, so a catalogue that fails to load
    // still counts as available.
    return !s.folder.isEmpty() &&
           QFileInfo::exists(QDir(s.folder).filePath(fileName(language) + u".qm"_s));
}

} // namespace Catalogues
