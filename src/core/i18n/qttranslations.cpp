#include "core/i18n/qttranslations.h"

#include "core/support/logging.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

using namespace Qt::StringLiterals;

namespace QtTranslations {

namespace {

// One translator for the whole run, installed at most once.
struct State
{
    std::unique_ptr<QTranslator> chinese;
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
    if (language != Language::Chinese) {
        if (s.installed)
            QCoreApplication::removeTranslator(s.chinese.get());
        s.installed = false;
        return false;
    }
    if (s.installed)
        return true;
    if (!s.chinese) {
        auto translator = std::make_unique<QTranslator>();
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (!translator->load(u"qtbase_zh_CN"_s, folder)) {
            qCInfo(lcI18n) << "Qt's Chinese translation is not installed in" << folder;
            return false;
        }
        s.chinese = std::move(translator);
    }
    s.installed = QCoreApplication::installTranslator(s.chinese.get());
    return s.installed;
}

} // namespace QtTranslations
