/*
 * Renders a few shared words and captions. Each is a function-local static UiText built on first
 * use, so the references returned stay valid for the whole run.
 */
#include "core/i18n/vocabulary.h"

using namespace Qt::StringLiterals;

namespace Vocabulary {

QString onOffName(int value, Language language)
{
    static const UiText off = QJ_TR("Vocabulary", "OFF");
    static const UiText on = QJ_TR("Vocabulary", "ON");
    // Value 1 is OFF and 2 is ON, so 0 is not OFF: it gives the empty string, as every other value
    // does.
    switch (value) {
    case 1:
        return off.text(language);
    case 2:
        return on.text(language);
    default:
        return {};
    }
}

// The language comes first here, the reverse of onOffName()'s order.
QString powerLevelName(Language language, int level)
{
    static const UiText low = QJ_TR("Vocabulary", "Low");
    static const UiText mid = QJ_TR("Vocabulary", "Mid");
    static const UiText high = QJ_TR("Vocabulary", "High");
    switch (level) {
    case 1:
        return low.text(language);
    case 2:
        return mid.text(language);
    case 3:
        return high.text(language);
    default:
        return {};
    }
}

const UiText &fileNameLabel()
{
    static const UiText label = QJ_TR("Vocabulary", "File Name");
    return label;
}

const UiText &notSaved()
{
    static const UiText label = QJ_TR("Vocabulary", "(not saved)");
    return label;
}

const UiText &closeCaption()
{
    static const UiText caption = QJ_TR("Vocabulary", "&Close");
    return caption;
}

const UiText &helpCaption()
{
    static const UiText caption = QJ_TR("Vocabulary", "&Help");
    return caption;
}

} // namespace Vocabulary
