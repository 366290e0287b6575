/*
 * Turns a configuration text into a Loaded result. The loader's error is always put into words,
 * and only when a configuration came back are the radio rules run over it in file scope. Each
 * fault becomes a notice that starts with the JSON path where it sits. Band-wide faults name the
 * band, while the others say the value was kept as stored, because the loaded configuration is not
 * changed. The configuration and the channel file's trailing bytes are moved into the result last.
 */
#include "core/rules/checks/configurationtext.h"

#include "core/data/configurationjsonloader.h"
#include "core/data/configurationjsonschema.h"
#include "core/i18n/uitext.h"
#include "core/rules/checks/radiorules.h"

using namespace Qt::StringLiterals;

namespace ConfigurationText {

namespace {

using RadioLimits::Field;
using RadioRules::Why;

const UiText kKept = QJ_TR("ConfigurationText", "%1; kept as stored");

QString pathOf(const RadioRules::Fault &fault, const ConfigurationJsonLoader::Result &loaded)
{
    namespace Schema = ConfigurationJsonSchema;
    // Band faults have no single value to point at, so they point at the channel array or at the
    // band's element of the GroupValid array.
    if (fault.why == Why::NoChannel)
        return QString::fromUtf16(Schema::kChannels);
    if (fault.why == Why::NoValidGroup)
        return Schema::element(
            Schema::member(Schema::member(QString::fromUtf16(Schema::kRadioSettings),
                                          QString::fromUtf16(Schema::kOptionFeatures)),
                           RadioLimits::keyOf(Field::GroupValid)),
            fault.band);
    int index = fault.index;
    // A channel fault carries the channel's position within its group, but the path needs the
    // channel's index in the text's channel list. `listed` maps position - 1 to that index for the
    // band's group, and QList::value gives 0 for a position outside the list.
    if (RadioLimits::of(fault.field).record == RadioLimits::Record::Channel) {
        const QList<int> &listed =
            loaded.listed[std::size_t(BandGroupWords::indexOf(fault.band, fault.group))];
        index = listed.value(fault.position - 1);
    }
    return Schema::pathOf(fault.field, fault.band, fault.group, index, fault.tone);
}

} // namespace

Loaded load(QByteArrayView text, Language language)
{
    ConfigurationJsonLoader::Result loaded = ConfigurationJsonLoader::load(text);
    Loaded result;
    result.error = loaded.error.text(language);
    // Without a configuration the result carries only the error and no notices.
    if (!loaded.config)
        return result;
    for (const RadioRules::Fault &fault :
         RadioRules::check(*loaded.config, RadioRules::Scope::Files)) {
        const QString why = RadioRules::reason(fault, loaded.config->settings, language);
        // Band faults read as "path: band: reason", while all others read as "path: reason; kept
        // as stored".
        const bool band = fault.why == Why::NoChannel || fault.why == Why::NoValidGroup;
        result.notices << pathOf(fault, loaded) + u": "_s +
                              (band ? RadioRules::place(fault, language) + u": "_s + why
                                    : kKept.text(language).arg(why));
    }
    result.config = std::move(loaded.config);
    result.channelFileTail = std::move(loaded.channelFileTail);
    return result;
}

} // namespace ConfigurationText
