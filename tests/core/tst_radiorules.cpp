// The radio's limits and rules through every way in: the text format's load
// keeps what breaks them and says so, the CSV import and the Channel List
// paste refuse it, the check before a write refuses it, and a read clamps an
// option into its limits.

#include "core/data/configurationjson.h"
#include "core/data/datafiles.h"
#include "core/data/frequencyplan.h"
#include "core/data/groups.h"
#include "core/data/radiogroups.h"
#include "core/exchange/channelcsv.h"
#include "core/radio/image/imagelayout.h"
#include "core/radio/image/linkimage.h"
#include "core/radio/image/memoryimage.h"
#include "core/rules/channels/channellistrows.h"
#include "core/rules/checks/configurationtext.h"
#include "core/rules/checks/radiorules.h"
#include "core/rules/checks/writecheck.h"
#include "support/testtree.h"

#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;
using RadioLimits::Field;

namespace {

// Each way is its own bit so a row can combine them; Load | Write, for example, is 3.
enum Way : int { Load = 1, Write = 2, Import = 4, Paste = 8, Read = 16 };

// Bands are indexed from 0 (CB 0, HF 1) and groups from 1, matching the loops in base().
constexpr int kCb = 0;
constexpr int kHf = 1;
constexpr int kEu = 1;
constexpr int kDe = 6;

// The shipped CB configuration as File Open takes it, with all eight roger
// beep sets usable (so that every set can be chosen in a list). Only CB EU
// keeps all its channels; the other groups of the radio keep three, the
// files' own groups none.
Configuration base()
{
    // Built once as a function-local static; base() returns it by value, so every test edits its
    // own copy. The tree, and the files read from it, last only while the lambda runs.
    static const Configuration config = [] {
        TestTree tree;
        tree.installReleaseData();
        DataFiles::PairContents pair =
            DataFiles::readPair(tree.path(u"Z100/Init/0_QJ615_New.dat"_s), Language::English);
        // Every test depends on this configuration, so a failed read stops the run.
        if (!pair.error.isEmpty())
            qFatal("factory file: %s", qPrintable(pair.error));
        DataFiles::takeOpened(pair.config.settings);
        for (int b = 0; b < Model::kBands; ++b) {
            for (int g = 1; g <= Model::kGroups; ++g) {
                qint16 &count = pair.config.settings.ChannelCount(b, g);
                // Groups the radio has no channels for keep none, CB EU keeps 40 and every other
                // group keeps 3. std::min never raises a count, so CB DE with 80 channels is cut
                // to 3.
                const int kept = RadioGroups::channelsOf(b, g) == 0 ? 0
                                 : b == kCb && g == kEu             ? 40
                                                                    : 3;
                count = qint16(std::min<int>(count, kept));
            }
        }
        for (int set = 1; set <= RadioSettings::kToneSetCount; ++set) {
            RogerToneSet &tones = pair.config.settings.toneSet(set);
            // Each unusable set is replaced by a single tone repeated once, so every set from 1 to
            // kToneSetCount can be picked in a list.
            if (!tones.isUsable())
                tones = {{RogerTone{100, 10}}, 1, 0};
        }
        return pair.config;
    }();
    return config;
}

// Where a field is set: a channel, group or band field in (band, group); a
// tone set's and a weather channel's in the first; a channel's number in the
// group's last channel, so that no other channel has the number.
struct Spot
{
    // Band and group default to CB EU, so a row that names only the field edits that group.
    Field field;
    int band = kCb;
    int group = kEu;
};

void put(Configuration &config, const Spot &at, int value)
{
    RadioSettings &s = config.settings;
    // The field's record in RadioLimits decides where the value goes. Every channel field except
    // Number goes to channel 1. Tone-set and tone fields go to tone set 1, and weather fields to
    // weather channel 1.
    switch (RadioLimits::of(at.field).record) {
    case RadioLimits::Record::Channel: {
        // For Number the position is the group's channel count, the last kept channel. In CB EU
        // that is channel 40, so setting it to 40 collides with no other and 41 breaks only the
        // range.
        const int position = at.field == Field::Number ? config.channelCount(at.band, at.group) : 1;
        RadioLimits::valueOf(config.channels.at(at.band, position, at.group), at.field) =
            qint16(value);
        return;
    }
    case RadioLimits::Record::ToneSet:
    case RadioLimits::Record::Tone:
        RadioLimits::valueOf(s.toneSet(1), at.field) = qint16(value);
        return;
    case RadioLimits::Record::Weather:
        RadioLimits::valueOf(s.weather(1), at.field) = qint16(value);
        return;
    default:
        // Any other field is read through its band and group.
        RadioLimits::valueOf(s, at.field, at.band, at.group) = qint16(value);
    }
}

// What a load of the configuration's text says: its notices, or why it was refused.
QStringList loadSays(const Configuration &config)
{
    // The configuration is turned into its text form and loaded back, as the text format's load
    // would take a saved file.
    const ConfigurationText::Loaded loaded =
        ConfigurationText::load(ConfigurationJson::toText(config), Language::English);
    // On success the notices are returned, and on refusal a one-item list holding the error. An
    // empty result therefore means the load accepted the data without remark.
    return loaded.config ? loaded.notices : QStringList{loaded.error};
}

QStringList importSays(const Configuration &config, const QString &csv)
{
    // Only the errors are returned; an empty list means the merge took every row.
    const ChannelCsv::ImportResult result =
        ChannelCsv::importChannels(config, csv.toUtf8(), ChannelCsv::Format::Qj, {},
                                   Language::English, ChannelCsv::Mode::Merge);
    return result.errors;
}

QString pasteSays(const Configuration &config, const QString &rows)
{
    // The rows are pasted into CB EU, starting at channel 1.
    return ChannelListRows::parsePaste(rows, config, {kCb, kEu, 1}, Language::English).error;
}

using Breaker = std::function<void(Configuration &)>;

} // namespace

// QTest columns can hold only registered metatypes, so the spot and the breaking edit need these
// declarations.
Q_DECLARE_METATYPE(Spot)
Q_DECLARE_METATYPE(Breaker)

class TstRadioRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What the program ships and makes keeps the radio's rules.
    void factoryConfigurationKeepsTheRules()
    {
        // Both pairs of shipped files are checked with the files' scope, and a failure message
        // lists every fault found.
        TestTree tree;
        tree.installReleaseData();
        for (const QString &name :
             {u"0_QJ615_New.dat"_s, u"1_QJ615_New.dat"_s, u"0_QJ615.dat"_s, u"1_QJ615.dat"_s}) {
            const DataFiles::PairContents pair =
                DataFiles::readPair(tree.path(u"Z100/Init/"_s + name), Language::English);
            QVERIFY2(pair.error.isEmpty(), qPrintable(name));
            const auto faults = RadioRules::check(pair.config, RadioRules::Scope::Files);
            QVERIFY2(faults.empty(),
                     qPrintable(name + u": "_s +
                                RadioRules::texts(faults, pair.config.settings, Language::English)
                                    .join(u'\n')));
        }
        // The trimmed configuration with its filled tone sets also loads without a notice, so
        // every test starts from data that keeps the rules.
        QVERIFY(loadSays(base()).isEmpty());
    }

    // For each limited field, the highest value accepted and the lowest
    // refused (or, at a lower limit, the lowest accepted and the highest
    // refused), through every way in that can give the field a value. A way
    // not listed takes both values: the load and the write check are always
    // asked, so a field only the files keep is one the write lets through.
    void bounds_data()
    {
        QTest::addColumn<Spot>("spot");
        QTest::addColumn<int>("accepted");
        QTest::addColumn<int>("refused");
        QTest::addColumn<int>("ways");
        QTest::addColumn<QString>("csv");   // a data line, %1 the value
        QTest::addColumn<QString>("paste"); // a row for CB EU channel 1, %1 the value
        QTest::addColumn<int>("address");   // the option's byte in the image, for a read

        // The load and the write check run for every row, so most rows name both.
        const int lw = Load | Write;
        // Rows without an import, paste or read path leave the CSV line, the paste row and the
        // address at their empty defaults.
        const auto row = [](const char *name, Spot spot, int accepted, int refused, int ways,
                            const QString &csv = {}, const QString &paste = {}, int address = 0) {
            QTest::newRow(name) << spot << accepted << refused << ways << csv << paste << address;
        };
        // The radio's groups: channels 1..40, DE 1..80.
        row("Number EU", {Field::Number}, 40, 41, lw | Import, u"CB,EU,%1,27.405"_s);
        row("Number DE", {Field::Number, kCb, kDe}, 80, 81, lw | Import, u"CB,DE,%1,26.955"_s);
        row("Number HF A", {Field::Number, kHf, 1}, 40, 41, lw | Import, u"HF,A,%1,27.965"_s);
        row("WorkChannel EU", {Field::WorkChannel}, 40, 41, lw);
        row("WorkChannel DE", {Field::WorkChannel, kCb, kDe}, 80, 81, lw);
        // A group only the files keep never reaches the radio.
        row("WorkChannel CB 9", {Field::WorkChannel, kCb, 9}, 80, 81, Load);
        row("CurrentChannel", {Field::CurrentChannel}, 80, 81, Load);
        row("CurrentGroup", {Field::CurrentGroup}, 12, 13, Load);
        row("WorkGroup CB", {Field::WorkGroup}, 7, 8, lw);
        row("WorkGroup HF", {Field::WorkGroup, kHf}, 6, 7, Load);
        row("GroupValid", {Field::GroupValid}, 1, 2, lw);
        // A channel's settings.
        row("CtcIndex", {Field::CtcIndex}, 37, 38, lw);
        row("DcsIndex", {Field::DcsIndex}, 103, 104, lw);
        row("Busy", {Field::Busy}, 1, 2, lw);
        row("HiCut", {Field::HiCut}, 1, 2, lw);
        row("Public", {Field::Public}, 1, 2, lw);
        row("Rep", {Field::Rep}, 2, 3, lw);
        row("Cdt", {Field::Cdt}, 2, 3, lw);
        row("Power", {Field::Power}, 2, 3, lw);
        // Roger is the twelfth CSV column after the heading's eleven, and the eleventh
        // tab-separated field of a pasted row.
        row("Roger", {Field::Roger}, 8, 9, lw | Import | Paste, u"CB,EU,1,26.965,,,,,,,,%1"_s,
            u"EU\t1\t26.96500\t\t\t\t\t\t\t\t%1"_s);
        row("InUse", {Field::InUse}, 1, 2, Load);
        // The settings: the band shown, and what the option window offers.
        row("Band", {Field::Band}, 1, 2, lw);
        row("Mon", {Field::Mon}, 32, 33, lw | Read, {}, {}, ImageLayout::kMon);
        row("Tot", {Field::Tot}, 20, 21, lw | Read, {}, {}, ImageLayout::kTot);
        row("PublicRoger", {Field::PublicRoger}, 8, 9, lw | Read, {}, {},
            ImageLayout::kPublicRoger);
        row("PublicPower", {Field::PublicPower}, 2, 3, lw | Read, {}, {},
            ImageLayout::kPublicPower);
        row("BatteryMin", {Field::BatteryMin}, 170, 171, lw | Read, {}, {},
            ImageLayout::kBatteryMin);
        // At a lower limit the accepted value is the higher one. The loop treats as refused only
        // the value equal to refused, so the order of the pair does not matter.
        row("BatteryMin, lower", {Field::BatteryMin}, 90, 89, lw | Read, {}, {},
            ImageLayout::kBatteryMin);
        row("BatteryMax", {Field::BatteryMax}, 170, 171, lw | Read, {}, {},
            ImageLayout::kBatteryMax);
        row("BatteryMax, lower", {Field::BatteryMax}, 90, 89, lw | Read, {}, {},
            ImageLayout::kBatteryMax);
        row("SwrMax", {Field::SwrMax}, 200, 201, lw | Read, {}, {}, ImageLayout::kSwrMax);
        row("SwrMax, lower", {Field::SwrMax}, 12, 11, lw | Read, {}, {}, ImageLayout::kSwrMax);
        row("VoxLevel", {Field::VoxLevel}, 9, 10, lw | Read, {}, {}, ImageLayout::kVoxLevel);
        row("VoxTime", {Field::VoxTime}, 8, 9, lw | Read, {}, {}, ImageLayout::kVoxTime);
        row("RxComp", {Field::RxComp}, 1, 2, lw | Read, {}, {}, ImageLayout::kRxComp);
        row("TxGate", {Field::TxGate}, 1, 2, lw | Read, {}, {}, ImageLayout::kTxGate);
        row("MicType", {Field::MicType}, 1, 2, lw | Read, {}, {}, ImageLayout::kMicType);
        row("RxNrBypass", {Field::RxNrBypass}, 5, 6, lw | Read, {}, {}, ImageLayout::kRxNrBypass);
        row("TxNrBypass", {Field::TxNrBypass}, 5, 6, lw | Read, {}, {}, ImageLayout::kTxNrBypass);
        row("FinMode", {Field::FinMode}, 3, 4, lw | Read, {}, {}, ImageLayout::kFinMode);
        row("FinStep", {Field::FinStep}, 2, 3, lw | Read, {}, {}, ImageLayout::kFinStep);
        row("CoarseMode", {Field::CoarseMode}, 3, 4, lw | Read, {}, {}, ImageLayout::kCoarseMode);
        // The tag of each of these rows is the field's key from RadioLimits.
        for (Field bit : {Field::ShowSqlLevel, Field::ShowVolLevel, Field::ShowMicLevel,
                          Field::ExtensionBand, Field::BeepTone, Field::Asq, Field::SwrProtect,
                          Field::PublicBusy, Field::PublicHiCut})
            row(qPrintable(RadioLimits::keyOf(bit)), {bit}, 1, 2, lw);
        // Words the radio does not keep.
        row("TvSignalHold", {Field::TvSignalHold}, 1, 2, Load);
        row("ShowVswrOnTx", {Field::ShowVswrOnTx}, 1, 2, Load);
        row("PublicSwitch", {Field::PublicSwitch}, 1, 2, Load);
        row("WeatherSqlLevel", {Field::WeatherSqlLevel}, 9, 10, Load);
        row("WeatherSqlLevel, lower", {Field::WeatherSqlLevel}, 1, 0, Load);
        row("RogerToneRef", {Field::RogerToneRef}, 8, 9, Load);
        row("CurrentWeatherChannel", {Field::CurrentWeatherChannel}, 31, 32, Load);
        // A roger-beep set and its tones, as the tone designer offers them.
        row("RecycleTimes", {Field::RecycleTimes}, 10, 11, lw);
        row("InterTime", {Field::InterTime}, 255, 256, lw);
        row("FrequencyCode", {Field::FrequencyCode}, 255, 256, lw);
        row("FrequencyCode, lower", {Field::FrequencyCode}, 40, 39, lw);
        row("LengthCode", {Field::LengthCode}, 255, 256, lw);
        // A weather channel.
        row("weather InUse", {Field::WeatherInUse}, 1, 2, Load);
        row("ExtraSwitch", {Field::ExtraSwitch}, 1, 2, Load);
        row("Bandwidth", {Field::Bandwidth}, 1, 2, Load);
    }
    void bounds()
    {
        QFETCH(Spot, spot);
        QFETCH(int, accepted);
        QFETCH(int, refused);
        QFETCH(int, ways);
        QFETCH(QString, csv);
        QFETCH(QString, paste);
        QFETCH(int, address);
        // Each value starts from a fresh copy of base(), so the refused value is never checked on
        // top of the accepted one.
        for (const int value : {accepted, refused}) {
            const bool refuse = value == refused;
            Configuration config = base();
            put(config, spot, value);
            const QString what = u"%1 = %2: "_s.arg(RadioLimits::keyOf(spot.field)).arg(value);

            const QStringList load = loadSays(config);
            // The load must speak exactly when the value is refused and the row lists Load. For
            // example, WorkChannel CB 9 at 81 makes the load complain while the write check stays
            // quiet.
            QVERIFY2(load.isEmpty() != (refuse && (ways & Load)),
                     qPrintable(what + u"load: "_s + load.join(u'|')));
            const QStringList write = WriteCheck::faultTexts(config, Language::English);
            QVERIFY2(write.isEmpty() != (refuse && (ways & Write)),
                     qPrintable(what + u"write: "_s + write.join(u'|')));
            if (ways & Import) {
                const QString heading = u"Band,Group,Channel,Frequency,ToneType,CTCSS,DCS,Rep,"
                                        "Public,Busy,HiCut,Roger\r\n"_s;
                // The import runs on a fresh base() rather than the edited configuration, because
                // the CSV line brings the value itself.
                const QStringList errors = importSays(base(), heading + csv.arg(value) + u"\r\n"_s);
                QVERIFY2(errors.isEmpty() != refuse,
                         qPrintable(what + u"import: "_s + errors.join(u'|')));
            }
            if (ways & Paste) {
                const QString error = pasteSays(base(), paste.arg(value));
                QVERIFY2(error.isEmpty() != refuse, qPrintable(what + u"paste: "_s + error));
            }
            if (ways & Read) {
                Configuration read = base();
                LinkImage image;
                // base() is packed into a prepared image and then the option's single byte is
                // overwritten, so the read sees the value exactly as the radio would hold it.
                // Values above 255 would not fit in one byte; the read rows stay at or below 201.
                MemoryImage::PrepareImage(image);
                MemoryImage::Pack(read, image);
                image.set(address, quint8(value));
                MemoryImage::Unpack(image, read);
                const qint16 got = RadioLimits::valueOf(read.settings, spot.field);
                // An accepted value must read back unchanged, and a refused one must come back as
                // something else.
                QVERIFY2((got == value) != refuse,
                         qPrintable(what + u"read: "_s + QString::number(got)));
            }
        }
    }

    // A channel's frequency lies in its group's plan: the plan's edges and
    // the raster point beyond them, in every way in.
    void frequencyBounds_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("accepted"); // MHz as typed
        QTest::addColumn<QString>("refused");
        // Each row pairs an edge of the group's plan with the first frequency beyond it; EU's top
        // 27.405 is accepted and 27.410 refused.
        QTest::newRow("EU top") << kCb << kEu << u"27.405"_s << u"27.410"_s;
        QTest::newRow("EU bottom") << kCb << kEu << u"26.965"_s << u"26.960"_s;
        QTest::newRow("PL bottom") << kCb << 4 << u"26.960"_s << u"26.955"_s;
        QTest::newRow("DE bottom") << kCb << kDe << u"26.565"_s << u"26.560"_s;
        QTest::newRow("UK top") << kCb << 3 << u"27.99125"_s << u"28.00125"_s;
        QTest::newRow("HF top") << kHf << 1 << u"28.305"_s << u"28.310"_s;
        QTest::newRow("HF bottom") << kHf << 1 << u"25.615"_s << u"25.610"_s;
    }
    void frequencyBounds()
    {
        QFETCH(int, band);
        QFETCH(int, group);
        QFETCH(QString, accepted);
        QFETCH(QString, refused);
        const QString bandName = band == kCb ? u"CB"_s : u"HF"_s;
        const QString groupName = Groups::GroupNameOf(band, group);
        for (const QString &mhz : {accepted, refused}) {
            const bool refuse = mhz == refused;
            Configuration config = base();
            // The typed MHz text is turned into the stored form and written to channel 1 of the
            // group.
            config.channels.at(band, 1, group)
                .Frequency.setText(FrequencyPlan::FrequencyToStored(mhz));
            QVERIFY2(loadSays(config).isEmpty() != refuse, qPrintable(mhz));
            QVERIFY2(WriteCheck::faultTexts(config, Language::English).isEmpty() != refuse,
                     qPrintable(mhz));
            // The CSV and the paste use the group's display name, and both run on a fresh base().
            const QString csv =
                u"Band,Group,Channel,Frequency\r\n%1,%2,1,%3\r\n"_s.arg(bandName, groupName, mhz);
            QVERIFY2(importSays(base(), csv).isEmpty() != refuse, qPrintable(mhz));
            const QString paste = groupName + u"\t1\t"_s + mhz;
            QVERIFY2(ChannelListRows::parsePaste(paste, base(), {band, group, 1}, Language::English)
                             .error.isEmpty() != refuse,
                     qPrintable(mhz));
        }
    }

    // Configurations no window lets through, and what each way in makes of
    // them: the load keeps them and says where, the write check refuses them
    // naming group, channel, field, value and why, the import and the paste
    // refuse the rows that would bring them in (or the rows that would keep
    // them). An empty verdict: the way cannot give the configuration.
    void brokenConfigurations_data()
    {
        // The load and write columns must match exactly. The import column only has to begin the
        // first error, and the paste column only has to appear somewhere in the error. An empty
        // CSV or paste skips that way.
        QTest::addColumn<Breaker>("breakIt");
        QTest::addColumn<QStringList>("load");
        QTest::addColumn<QStringList>("write");
        QTest::addColumn<QString>("csv"); // applied to the broken configuration
        QTest::addColumn<QString>("import");
        QTest::addColumn<QString>("paste"); // applied to the broken configuration
        QTest::addColumn<QString>("pasted");
        using Edit = Breaker;
        // Each edit writes raw stored text into CB EU channel 1's frequency, bypassing the
        // conversion from typed MHz.
        const auto frequency = [](const char *stored) {
            return Edit(
                [stored](Configuration &c) { c.channels.at(kCb, 1, kEu).Frequency.set(stored); });
        };
        // The plan text shown in the messages for CB EU.
        const QString plan = u"26.965–27.405 MHz every 5 kHz"_s;

        QTest::newRow("frequency 99999999")
            << frequency("99999999")
            << QStringList{u"Channels[0].Frequency: 99.999999 MHz is not a frequency of the "
                           "group's plan (%1); kept as stored"_s.arg(plan)}
            << QStringList{u"CB EU CH 1: Frequency: 99.999999 MHz is not a frequency of the "
                           "group's plan (%1)"_s.arg(plan)}
            << u"Band,Group,Channel,Frequency\r\nCB,EU,1,99.999999\r\n"_s
            << u"line 2, column 4 (Frequency): 99.999999 MHz is outside the plan of group EU"_s
            << u"EU\t1\t99.999999"_s
            << u"Row 1, column Frequency: 99.999999 MHz is outside the group's frequency plan."_s;
        // For a blank frequency only the position prefix of the import error is compared, and
        // there is no paste row.
        QTest::newRow("blank frequency")
            << frequency("")
            << QStringList{u"Channels[0].Frequency: the channel has no frequency; kept as stored"_s}
            << QStringList{u"CB EU CH 1: Frequency: the channel has no frequency"_s}
            << u"Band,Group,Channel,Frequency\r\nCB,EU,1,\r\n"_s
            << u"line 2, column 4 (Frequency): "_s << QString() << QString();
        // A stored frequency containing a point is refused by the load and the write check; no CSV
        // or paste row is given for it.
        QTest::newRow("frequency with a point")
            << frequency("27.065")
            << QStringList{u"Channels[0].Frequency: \"27.065\" is not a frequency; kept as stored"_s}
            << QStringList{u"CB EU CH 1: Frequency: \"27.065\" is not a frequency"_s} << QString()
            << QString() << QString() << QString();
        QTest::newRow("channel 40 renumbered 60")
            << Edit([](Configuration &c) { c.channels.at(kCb, 40, kEu).Number = 60; })
            << QStringList{u"Channels[39].Number: 60 is outside the group's channels (1 … 40); "
                           "kept as stored"_s}
            << QStringList{u"CB EU CH 60: CH No.: 60 is outside the group's channels (1 … 40)"_s}
            << u"Band,Group,Channel,Frequency\r\nCB,EU,60,27.405\r\n"_s
            << u"line 2, column 3 (Channel): "_s << QString() << QString();
        QTest::newRow("no channel 1, two channels 2")
            << Edit([](Configuration &c) { c.channels.at(kCb, 1, kEu).Number = 2; })
            << QStringList{u"Channels[1].Number: two channels of the group have the number 2; "
                           "kept as stored"_s}
            << QStringList{u"CB EU CH 2: CH No.: two channels of the group have the number 2"_s}
            << u"Band,Group,Channel,Frequency\r\nCB,EU,2,26.965\r\nCB,EU,2,26.975\r\n"_s
            << u"line 3, column 3 (Channel): "_s << QString() << QString();
        QTest::newRow("work channel 60 in a group of 40")
            << Edit([](Configuration &c) { c.settings.OptionFeatures.WorkChannel(kCb, kEu) = 60; })
            << QStringList{u"RadioSettings.OptionFeatures.WorkChannel[0][0]: 60 is outside the "
                           "group's channels (1 … 40); kept as stored"_s}
            << QStringList{u"CB EU: Work CHX: 60 is outside the group's channels (1 … 40)"_s}
            << QString() << QString() << QString() << QString();
        // Zeroing every band-group channel count empties both bands, so the load and the write
        // check each report CB and HF.
        QTest::newRow("empty channel list")
            << Edit([](Configuration &c) {
                   for (int i = 0; i < BandGroupWords::kCount; ++i)
                       c.settings.ChannelCount.atIndex(i) = 0;
               })
            << QStringList{u"Channels: CB: the band has no channel; the radio needs at least one"_s,
                           u"Channels: HF: the band has no channel; the radio needs at least one"_s}
            << QStringList{u"CB: the band has no channel; the radio needs at least one"_s,
                           u"HF: the band has no channel; the radio needs at least one"_s}
            << QString() << QString() << QString() << QString();
        // With every group of both bands marked invalid, each band gets its own fault.
        QTest::newRow("every group invalid")
            << Edit([](Configuration &c) {
                   for (int b = 0; b < Model::kBands; ++b) {
                       for (int g = 1; g <= Model::kGroups; ++g)
                           c.settings.OptionFeatures.GroupValid(b, g) = 0;
                   }
               })
            << QStringList{u"RadioSettings.OptionFeatures.GroupValid[0]: CB: no group of the band "
                           "is valid; the radio needs at least one"_s,
                           u"RadioSettings.OptionFeatures.GroupValid[1]: HF: no group of the band "
                           "is valid; the radio needs at least one"_s}
            << QStringList{u"CB: no group of the band is valid; the radio needs at least one"_s,
                           u"HF: no group of the band is valid; the radio needs at least one"_s}
            << QString() << QString() << QString() << QString();
        QTest::newRow("TOT 999")
            << Edit([](Configuration &c) { c.settings.OptionFeatures[OptionWord::Tot] = 999; })
            << QStringList{u"RadioSettings.OptionFeatures.Tot: 999 is not one of the values the "
                           "windows offer (Off, 30s … 600s); kept as stored"_s}
            << QStringList{u"TOT: 999 is not one of the values the windows offer (Off, 30s … "
                           "600s)"_s}
            << QString() << QString() << QString() << QString();
        // A row that leaves the channel's own power leaves it as it is: refused too.
        QTest::newRow("power 3")
            << Edit([](Configuration &c) { c.channels.at(kCb, 1, kEu).Power = 3; })
            << QStringList{u"Channels[0].Power: 3 is not one of the values the windows offer "
                           "(Low, Mid, High); kept as stored"_s}
            << QStringList{u"CB EU CH 1: Power: 3 is not one of the values the windows offer "
                           "(Low, Mid, High)"_s}
            << u"Band,Group,Channel,Frequency\r\nCB,EU,1,26.965\r\n"_s
            << u"line 2: Power: 3 is not one of the values the windows offer (Low, Mid, High)"_s
            << u"EU\t1\t26.96500"_s
            << u"Row 1, column Power: 3 is not one of the values the windows offer (Low, Mid, "
               "High)."_s;
    }
    void brokenConfigurations()
    {
        QFETCH(Breaker, breakIt);
        QFETCH(QStringList, load);
        QFETCH(QStringList, write);
        QFETCH(QString, csv);
        QFETCH(QString, import);
        QFETCH(QString, paste);
        QFETCH(QString, pasted);
        // A row for channel 1 that has no Power column keeps the channel's power of 3, so the
        // import and the paste refuse it as well.
        Configuration config = base();
        breakIt(config);
        QCOMPARE(loadSays(config), load);
        QCOMPARE(WriteCheck::faultTexts(config, Language::English), write);
        if (!csv.isEmpty()) {
            const QStringList errors = importSays(config, csv);
            // Only the first import error is compared, by its prefix, so later errors may follow
            // it.
            QVERIFY2(!errors.isEmpty() && errors.front().startsWith(import),
                     qPrintable(errors.join(u'|')));
        }
        if (!paste.isEmpty()) {
            const QString error = pasteSays(config, paste);
            QVERIFY2(error.contains(pasted), qPrintable(error));
        }
    }

    // The faults are told in the interface language.
    void faultsInChinese()
    {
        Configuration config = base();
        config.channels.at(kCb, 1, kEu).Power = 3;
        // The same power fault as in the English rows, written in Chinese, including the field
        // name and the list of offered values.
        QCOMPARE(WriteCheck::faultTexts(config, Language::Chinese),
                 QStringList{u"CB EU CH 1: 功率: 3 不是窗口提供的值（低, 中, 高）"_s});
        QCOMPARE(WriteCheck::refusedText(1, Language::Chinese),
                 u"配置违反了电台的一条规则；未写入。"_s);
    }
};

QTEST_MAIN(TstRadioRules)
#include "tst_radiorules.moc"
