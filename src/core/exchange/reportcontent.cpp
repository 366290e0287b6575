/*
 * Builds the printed report as one HTML string. html() joins a heading table, one section for each
 * band group that is valid or holds channels, the option settings table and the roger-tone table,
 * then wraps them in a document carrying the language code and a small stylesheet. Every table
 * cell passes through row(), which escapes it, and the other captions are escaped where they are
 * joined. All captions come in the single language passed down. Only the first group section is
 * marked first, so every later group starts a new printed page.
 */
#include "core/exchange/reportcontent.h"

#include "core/data/configuration.h"
#include "core/data/groups.h"
#include "core/data/radiogroups.h"
#include "core/data/tonecodes.h"
#include "core/i18n/languages.h"
#include "core/i18n/vocabulary.h"
#include "core/rules/channels/channelcaptions.h"
#include "core/rules/channels/channeldetails.h"
#include "core/rules/channels/channelgroups.h"
#include "core/rules/options/entryboxrules.h"
#include "core/rules/options/optionfeaturecaptions.h"
#include "core/rules/options/optionfeaturerules.h"
#include "core/rules/tones/rogertonerules.h"
#include "core/rules/tones/tonetexts.h"
#include "core/support/numbertext.h"

#include <QFileInfo>
#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;
using ChannelCaptions::Entry;
using ChannelDetails::Field;

namespace ReportContent {

namespace {

// Keys into the caption table of text(). Each key needs an entry there, because the lookup uses
// at() and throws std::out_of_range for a key that is missing.
enum class Text {
    Title,
    FileName,
    Model,
    Band,
    Date,
    Tone,
    Channels,
    Sets,
    Tones,
    Silence,
    Setting,
    Value,
};

QString text(Text id, Language language)
{
    // Built once, on the first call, and shared by every later call.
    static const std::map<Text, UiText> table{
        {Text::Title, QJ_TR("ReportContent", "QJ6150 configuration")},
        {Text::FileName, QJ_TR("ReportContent", "File Name")},
        {Text::Model, QJ_TR("ReportContent", "Model")},
        {Text::Band, QJ_TR("ReportContent", "Band")},
        {Text::Date, QJ_TR("ReportContent", "Date")},
        {Text::Tone, QJ_TR("ReportContent", "Tone")},
        {Text::Channels, QJ_TR("ReportContent", "channels")},
        {Text::Sets, QJ_TR("ReportContent", "Set")},
        {Text::Tones, QJ_TR("ReportContent", "Tones [Hz × ms]")},
        {Text::Silence, QJ_TR("ReportContent", "pause")},
        {Text::Setting, QJ_TR("ReportContent", "Setting")},
        {Text::Value, QJ_TR("ReportContent", "Value")},
    };
    return table.at(id).text(language);
}

QString escaped(const QString &plain)
{
    return plain.toHtmlEscaped();
}

// A value a list lacks is shown as it is, in brackets, so the report never
// hides what the file holds.
QString detail(const ChannelEntry &entry, Field field, const RadioSettings &settings,
               Language language)
{
    // The raw value is fetched first, then shownText turns it into displayed text for these
    // settings and this language.
    return ChannelDetails::shownText(field, ChannelDetails::value(entry, field), settings,
                                     language);
}

QString toneOf(const ChannelEntry &entry)
{
    // An index outside the list is shown as its number in brackets. For example, -1 gives "(-1)",
    // and 60 in a list of 50 gives "(60)".
    const auto indexed = [](const QStringList &list, int index) -> QString {
        return index >= 0 && index < list.size() ? list.at(index)
                                                 : u'(' + QString::number(index) + u')';
    };
    // A Cdt of 1 picks from the CTCSS list by CtcIndex, and 2 picks from the DCS list by DcsIndex.
    // Any other Cdt gives an empty tone cell.
    switch (entry.Cdt) {
    case 1:
        return indexed(ToneCodes::ctcssTones(), entry.CtcIndex);
    case 2:
        return indexed(ToneCodes::dcsCodes(), entry.DcsIndex);
    default:
        return {};
    }
}

// "27.06500" for the stored "270650  "; any other text as it is.
QString frequencyOf(const ChannelEntry &entry)
{
    // The stored text is cleaned and trimmed, so "270650  " becomes "270650" before it is tested.
    const QString stored = FixedText<8>::cleanText(entry.Frequency.text()).trimmed();
    // More than two characters are needed so that digits remain after the point, and "27" stays
    // "27". As a trace, "270650" becomes "27.0650", which converts to 27.065 and is shown with
    // five decimals as "27.06500".
    if (NumberText::isNumeric(stored) && stored.size() > 2) {
        const QString withPoint = stored.left(2) + u'.' + stored.mid(2);
        if (const auto mhz = NumberText::toDouble(withPoint))
            return NumberText::fixed(*mhz, 5);
    }
    // Text that is not numeric, is too short, or fails to convert is shown unchanged.
    return stored;
}

QString row(const QStringList &cells, const QString &tag = u"td"_s)
{
    QString html = u"<tr>"_s;
    // Each cell is escaped and wrapped in the given tag: td for body rows, th for the heading row.
    for (const QString &cell : cells)
        html += u'<' + tag + u'>' + escaped(cell) + u"</"_s + tag + u'>';
    return html + u"</tr>\n"_s;
}

QString table(const QStringList &headings, const QString &rows)
{
    // The heading row goes in thead, apart from the body rows, which is how a printer that repeats
    // table headers finds it.
    return u"<table border=\"1\" cellspacing=\"0\" cellpadding=\"1\" width=\"100%\">\n<thead>"_s +
           row(headings, u"th"_s) + u"</thead>\n<tbody>\n"_s + rows + u"</tbody></table>\n"_s;
}

// "CB EU, HF A": the work group of each band, as the channel window shows it.
QString workGroups(const OptionWords &words)
{
    QStringList groups;
    for (int band = 0; band < Model::kBands; ++band) {
        // A work group without a name is shown as its number in brackets.
        const QString name = Groups::GroupNameOf(band, words.WorkGroup(band));
        // Only the band caption's text up to its first space is kept, then the group name follows
        // it.
        groups << ChannelGroups::bandList().at(band).section(u' ', 0, 0) + u' ' +
                      (name.isEmpty() ? u'(' + QString::number(words.WorkGroup(band)) + u')'
                                      : name);
    }
    return groups.join(u", "_s);
}

QString headingSection(const Heading &heading, const OptionWords &words, Language language)
{
    // A heading with an empty file name shows the vocabulary's not-saved wording in its place.
    const QString file =
        heading.fileName.isEmpty() ? Vocabulary::notSaved().text(language) : heading.fileName;
    QString html = u"<h1>"_s + escaped(text(Text::Title, language)) + u"</h1>\n"_s;
    html += u"<table cellspacing=\"0\" cellpadding=\"2\">\n"_s;
    // Label and value pairs in display order. Each becomes a row with the label in bold in the
    // first cell.
    const std::pair<QString, QString> lines[] = {
        {text(Text::FileName, language), file},
        {text(Text::Model, language), heading.model},
        {text(Text::Band, language), heading.band},
        {ChannelCaptions::text(Entry::WorkGroupLabel, language), workGroups(words)},
        {text(Text::Date, language), heading.date.toString(Qt::ISODate)},
    };
    for (const auto &[label, value] : lines)
        html += u"<tr><td><b>"_s + escaped(label) + u"</b></td><td>"_s + escaped(value) +
                u"</td></tr>\n"_s;
    return html + u"</table>\n"_s;
}

// Positions of a group's channels, in channel-number order.
QList<const ChannelEntry *> channelsOf(const Configuration &config, int band, int group)
{
    QList<const ChannelEntry *> entries;
    // The stored count is clamped to the range 0 to kPositions, so an out-of-range count never
    // reads past the positions. Positions are numbered from 1.
    const int count = std::clamp(config.channelCount(band, group), 0, Model::kPositions);
    for (int p = 1; p <= count; ++p)
        entries << &config.channels.at(band, p, group);
    // A stable sort keeps position order among channels that share a number.
    std::stable_sort(
        entries.begin(), entries.end(),
        [](const ChannelEntry *a, const ChannelEntry *b) { return a->Number < b->Number; });
    return entries;
}

// Every group but the first starts a page of its own, the first goes under the
// heading; a group of up to 40 channels fits one page of A4 or Letter in
// either language.
QString groupSection(const Configuration &config, int band, int group, bool first,
                     Language language)
{
    const RadioSettings &settings = config.settings;
    const OptionWords &words = settings.OptionFeatures;
    const auto caption = [language](Entry entry) {
        return ChannelCaptions::text(entry, language);
    };
    const QList<const ChannelEntry *> entries = channelsOf(config, band, group);
    // The same first-word band caption that workGroups() uses.
    const QString bandName = ChannelGroups::bandList().at(band).section(u' ', 0, 0);
    // The first group section carries no page break, so it stays under the heading. A stored
    // GroupValid of 1 is shown with onOffName(2), and any other value with onOffName(1). The
    // channel count shown is the number of entries listed, so it is the clamped count.
    QString html =
        (first ? u"<h2>"_s : u"<h2 style=\"page-break-before: always\">"_s) + escaped(bandName) +
        u" — "_s + escaped(caption(Entry::GroupLabel)) + u' ' +
        escaped(Groups::GroupNameOf(band, group)) + u"</h2>\n<p>"_s +
        escaped(caption(Entry::GroupValid)) + u": "_s +
        escaped(Vocabulary::onOffName(words.GroupValid(band, group) == 1 ? 2 : 1, language)) +
        u" &nbsp; "_s + escaped(caption(Entry::WorkChannel)) + u": "_s +
        QString::number(words.WorkChannel(band, group)) + u" &nbsp; "_s +
        QString::number(entries.size()) + u' ' + escaped(text(Text::Channels, language)) +
        u"</p>\n"_s;

    QString rows;
    for (const ChannelEntry *entry : entries) {
        // Ten cells, in the same order as the ten headings below. Adding a column means changing
        // both lists together.
        rows += row({QString::number(entry->Number), frequencyOf(*entry),
                     detail(*entry, Field::Cdt, settings, language), toneOf(*entry),
                     detail(*entry, Field::Rep, settings, language),
                     detail(*entry, Field::Public, settings, language),
                     detail(*entry, Field::Busy, settings, language),
                     detail(*entry, Field::HiCut, settings, language),
                     detail(*entry, Field::Roger, settings, language),
                     detail(*entry, Field::Power, settings, language)});
    }
    return html + table({caption(Entry::NumberHeading), caption(Entry::FrequencyHeading),
                         caption(Entry::ToneType), text(Text::Tone, language), caption(Entry::Rep),
                         caption(Entry::Public), caption(Entry::Busy), caption(Entry::HiCut),
                         caption(Entry::Roger), caption(Entry::Power)},
                        rows);
}

QString optionSection(const RadioSettings &settings, Language language)
{
    QString rows;
    // One two-cell row for each setting that shownSettings returns: its caption, then its shown
    // text.
    for (const OptionFeatureRules::ShownSetting &shown :
         OptionFeatureRules::shownSettings(settings, language))
        rows += row({shown.caption, shown.text});
    const QString heading = OptionFeatureCaptions::title().text(language);
    // The option section always starts a new page.
    return u"<h2 style=\"page-break-before: always\">"_s + escaped(heading) + u"</h2>\n"_s +
           table({text(Text::Setting, language), text(Text::Value, language)}, rows);
}

QString toneSetSection(const RadioSettings &settings, Language language)
{
    QString rows;
    for (int set = 1; set <= RogerToneRules::kSets; ++set) {
        const RogerToneSet &tones = settings.toneSet(set);
        QStringList steps;
        for (const RogerTone &tone : tones.Tones) {
            // Steps with a length code of 0 or less are left out of the list.
            if (tone.LengthCode <= 0)
                continue;
            // Codes are shown times ten, and a frequency code of 0 or less is a pause. For
            // example, frequency code 80 with length code 15 gives "800 × 150".
            const QString pitch = tone.FrequencyCode > 0 ? QString::number(tone.FrequencyCode * 10)
                                                         : text(Text::Silence, language);
            steps << pitch + u" × "_s + QString::number(tone.LengthCode * 10);
        }
        // A recycle count of 0 or less is shown as the tone texts' off wording.
        const QString recycle = tones.RecycleTimes > 0 ? QString::number(tones.RecycleTimes)
                                                       : ToneTexts::text(ToneTexts::kOff, language);
        QString number = QString::number(set);
        // A set that usableSet reports as 0 gets onOffName(1) in brackets after its number, as in
        // "3 (…)".
        if (RogerToneRules::usableSet(settings, set) == 0)
            number += u" ("_s + Vocabulary::onOffName(1, language) + u')';
        // The inter-tone time is also shown times ten.
        rows += row({number, recycle, QString::number(tones.InterTime * 10), steps.join(u", "_s)});
    }
    const QString heading = ToneTexts::text(ToneTexts::kTitle, language);
    // No page break here, so the tone sets follow straight after the option settings.
    return u"<h2>"_s + escaped(heading) + u"</h2>\n"_s +
           table({text(Text::Sets, language), ToneTexts::text(ToneTexts::kRecycleTimes, language),
                  ToneTexts::text(ToneTexts::kInterTime, language), text(Text::Tones, language)},
                 rows);
}

} // namespace

QString title(Language language)
{
    return text(Text::Title, language);
}

QString html(const Configuration &config, const Heading &heading, Language language)
{
    QString body = headingSection(heading, config.settings.OptionFeatures, language);
    bool first = true;
    for (int band = 0; band < Model::kBands; ++band) {
        for (int group = 1; group <= RadioGroups::groupsOf(band); ++group) {
            // A group is reported when it is valid or when it holds channels, so an invalid group
            // that still holds channels is shown too.
            if (config.settings.OptionFeatures.GroupValid(band, group) == 1 ||
                config.channelCount(band, group) > 0) {
                body += groupSection(config, band, group, first, language);
                first = false;
            }
        }
    }
    body += optionSection(config.settings, language);
    body += toneSetSection(config.settings, language);
    // The language code's underscore becomes a hyphen for the lang attribute, so "zh_CN" becomes
    // "zh-CN". An unknown language falls back to the first entry of the language table.
    const QString lang = QString(Languages::info(language).code).replace(u'_', u'-');
    return u"<!DOCTYPE html>\n<html lang=\""_s + lang +
           u"\"><head><meta charset=\"utf-8\"><title>"_s + escaped(title(language)) +
           u"</title>\n<style>body { font-size: 8pt; } h1 { font-size: 14pt; } "
           "h2 { font-size: 11pt; } th { background-color: #e8e8e8; }</style></head>\n<body>\n"_s +
           body + u"</body></html>\n"_s;
}

} // namespace ReportContent
