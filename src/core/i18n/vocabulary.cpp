#include "core/i18n/vocabulary.h"

using namespace Qt::StringLiterals;

namespace Vocabulary {

QString onOffName(int value, Language language)
{
    static const TextPair off{u"OFF"_s, u"关"_s};
    static const TextPair on{u"ON"_s, u"开"_s};
    switch (value) {
    case 1:
        return off.text(language);
    case 2:
        return on.text(language);
    default:
        return {};
    }
}

QString powerLevelName(Language language, int level)
{
    static const TextPair low{u"Low"_s, u"低"_s};
    static const TextPair mid{u"Mid"_s, u"中"_s};
    static const TextPair high{u"High"_s, u"高"_s};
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

const TextPair &fileNameLabel()
{
    static const TextPair label{u"File Name"_s, u"文件名"_s};
    return label;
}

const TextPair &notSaved()
{
    static const TextPair label{u"(not saved)"_s, u"（未保存）"_s};
    return label;
}

const TextPair &closeCaption()
{
    static const TextPair caption{u"&Close"_s, u"关闭(&C)"_s};
    return caption;
}

const TextPair &helpCaption()
{
    static const TextPair caption{u"&Help"_s, u"帮助(&H)"_s};
    return caption;
}

} // namespace Vocabulary
