// The configuration as JSON text: a dump loads back to the same pair, byte for
// byte, and a text that is not a configuration is refused with its JSON path.

#include "core/data/configurationjson.h"
#include "core/data/configurationjsonloader.h"
#include "core/data/datafiles.h"
#include "support/testtree.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr qint16 kMin = std::numeric_limits<qint16>::min();
constexpr qint16 kMax = std::numeric_limits<qint16>::max();

// The two files of a pair as a save writes them.
struct PairBytes
{
    QByteArray dat;
    QByteArray fre;
};

PairBytes pairOf(const Configuration &config)
{
    return {config.settings.toBytes(), DataFiles::channelFileBytes(config, Model::kGroups)};
}

ConfigurationJsonLoader::Result reload(const Configuration &config)
{
    return ConfigurationJsonLoader::load(ConfigurationJson::toText(config));
}

// A configuration far from any default: every field of the settings record at
// a value of its own (identification and unused words included, texts with NUL,
// padding and bytes above 127, doubles no decimal number keeps), and full
// groups whose channels run through each channel field's whole range.
Configuration everyFieldConfiguration()
{
    Configuration c;
    RadioSettings &s = c.settings;
    s.DataVersion.setRaw("V123");
    s.Band = 1;
    s.CurrentGroup = {12, 0};
    for (int i = 0; i < BandGroupWords::kCount; ++i)
        s.CurrentChannel.atIndex(i) = qint16(i * 3 % 81);
    const double doubles[] = {0.0,
                              -0.0,
                              162.55,
                              1e-310,
                              std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::max(),
                              0.1 + 0.2};
    for (int k = 1; k <= RadioSettings::kWeatherChannelCount; ++k) {
        WeatherChannel &w = s.weather(k);
        w.InUse = qint16(k % 2);
        w.FrequencyMHz = doubles[std::size_t(k) % std::size(doubles)];
        w.ExtraSwitch = k == 1 ? kMin : k == 2 ? kMax : qint16(-k);
        w.Bandwidth = qint16((k / 2) % 2);
    }
    FileIdentityRecord &id = s.FileIdentity;
    id.ModelText.setRaw(QByteArray("Q\0\xff\x7f \x01", 7));
    id.ModelCode = kMin;
    id.BandFlag = kMax;
    id.CreationDate.setRaw("1999\xe9\0 9");
    id.SoftwareVersion.setRaw(QByteArray("\0\0\0\0\0", 5));
    id.ModelText2.setRaw("  x  \"");
    id.BandFlag2 = -1;
    id.LetterCode = 0x7f00;
    OptionWords &o = s.OptionFeatures;
    for (int w = 0; w < OptionWords::kWords; ++w)
        o.word(w) = qint16(w % 2 ? -w * 401 : w * 409);
    for (int b = 0; b < Model::kBands; ++b) {
        for (int g = 1; g <= Model::kGroups; ++g) {
            o.GroupValid(b, g) = qint16((b + g) % 2);
            o.WorkChannel(b, g) = qint16((g * 7 - b) % 81);
        }
        o.WorkGroup(b) = qint16(b * 12);
    }
    o.CurrentWeatherChannel() = 32;
    for (int t = 1; t <= RadioSettings::kToneSetCount; ++t) {
        RogerToneSet &set = s.toneSet(t);
        for (int i = 0; i < RogerToneSet::kTones; ++i)
            set.Tones[std::size_t(i)] = {qint16(t * 100 - i), qint16(i == 3 ? kMin : i)};
        set.RecycleTimes = qint16(t == 1 ? kMax : t);
        set.InterTime = qint16(-t);
    }
    s.VoxLevel = kMin;
    s.VoxTime = kMax;
    s.RxComp = 1;
    s.TxGate = 2;
    s.MicType = 3;
    s.RxNrBypass = 4;
    s.TxNrBypass = 5;

    // Channels in three groups: two full ones and one of a single channel.
    const char *frequencies[] = {"270650  ", "27065000",        "FFFFFFFF",
                                 "",         "2\0\0\0\0\0\0\0", "28015   "};
    int n = 0;
    for (const auto &[band, group, count] :
         {std::tuple{0, 1, 80}, std::tuple{1, 12, 80}, std::tuple{1, 3, 1}}) {
        s.ChannelCount(band, group) = qint16(count);
        for (int p = 1; p <= count; ++p, ++n) {
            ChannelEntry &e = c.channels.at(band, p, group);
            e.Number = qint16(81 - p);
            e.InUse = qint16(n % 2);
            e.Frequency.setRaw(QByteArray(frequencies[n % 6], n % 6 == 3 ? 0 : 8));
            e.CtcIndex = qint16(n % 38);
            e.DcsIndex = qint16(103 - n % 104);
            e.Busy = qint16(n / 2 % 2);
            e.HiCut = qint16(n / 4 % 2);
            e.Rep = qint16(n % 3);
            e.Cdt = qint16(n / 3 % 3);
            e.Public = qint16(n / 8 % 2);
            e.Roger = qint16(n % 9);
            e.Power = qint16(n / 9 % 3);
        }
    }
    return c;
}

// The dump of a small configuration with one value changed through `edit`.
QByteArray edited(const std::function<void(QJsonObject &)> &edit)
{
    Configuration c;
    c.settings.DataVersion.set("Z100");
    c.settings.ChannelCount(0, 1) = 2;
    for (int p = 1; p <= 2; ++p) {
        c.channels.at(0, p, 1).Number = qint16(p);
        c.channels.at(0, p, 1).Frequency.set("270650");
    }
    QJsonObject json = ConfigurationJson::toJson(c);
    edit(json);
    return QJsonDocument(json).toJson();
}

// Sets the value at a path of keys and list indexes.
void put(QJsonObject &json, const QStringList &path, const QJsonValue &value)
{
    const std::function<QJsonValue(QJsonValue, int)> at = [&](QJsonValue node, int i) {
        if (i == path.size())
            return value;
        bool isIndex = false;
        const int index = path.at(i).toInt(&isIndex);
        if (isIndex) {
            QJsonArray array = node.toArray();
            array[index] = at(array.at(index), i + 1);
            return QJsonValue(array);
        }
        QJsonObject object = node.toObject();
        object[path.at(i)] = at(object.value(path.at(i)), i + 1);
        return QJsonValue(object);
    };
    json = at(json, 0).toObject();
}

// A data file pair as the fuzz target of data files reads its input: a flags
// byte (bit 1: the settings file is exactly a record), two bytes of the
// settings file's length otherwise, then both files' bytes.
struct CorpusPair
{
    QString name;
    QByteArray dat;
    QByteArray fre;
};

CorpusPair fromSeed(const QString &name, const QByteArray &seed)
{
    const auto flags = quint8(seed.at(0));
    const qsizetype datSize = flags & 2 ? RadioSettings::kFileSize
                                        : (quint8(seed.at(1)) | quint8(seed.at(2)) << 8) % 2048;
    const QByteArray files = seed.mid(3);
    return {name, files.left(datSize), files.mid(std::min(datSize, files.size()))};
}

// The corpus of the data file fuzzer: the shipped default pairs, which the
// fuzz run starts from, and the committed seeds (odd values, channel files
// with bytes past their channels or too short, a version of no release).
std::vector<CorpusPair> fuzzCorpus(const TestTree &tree)
{
    std::vector<CorpusPair> corpus;
    const QDir init(tree.path(u"Z100/Init"_s));
    for (const QString &name : init.entryList({u"*.dat"_s}))
        corpus.push_back({name, tree.readFile(u"Z100/Init/"_s + name),
                          tree.readFile(u"Z100/Init/"_s + DataFiles::companionPathOf(name))});
    const QDir seeds(QStringLiteral(QJ_FUZZ_SEEDS));
    for (const QString &name : seeds.entryList(QDir::Files)) {
        QFile file(seeds.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            corpus.push_back(fromSeed(name, file.readAll()));
    }
    return corpus;
}

// The pair with one 16-bit word changed to an odd value, for each word of
// one record of every kind in the settings file (the view state, a weather
// channel, the file identity, the option words, a tone set and the settings
// after it) and of the first two channels.
std::vector<CorpusPair> mutations(const CorpusPair &pair)
{
    using L = RadioSettingsLayout;
    static const qint16 odd[] = {-1, 3, 13, 41, 81, 104, 255, 256, 999, 32767, -32768};
    const std::pair<qsizetype, qsizetype> records[] = {
        {L::kCurrentGroup, L::kChannelCount},
        {L::kWeatherChannels, L::kWeatherChannels + WeatherChannel::kFileSize},
        {L::kFileIdentity, L::kFileIdentity + FileIdentityRecord::kFileSize},
        {L::kOptionFeatures, L::kRogerToneSets + RogerToneSet::kFileSize},
        {L::kVoxLevel, L::kSize},
    };
    std::vector<CorpusPair> mutated;
    int n = 0;
    const auto mutate = [&](bool channels, qsizetype at) {
        CorpusPair m = pair;
        QByteArray &bytes = channels ? m.fre : m.dat;
        const qint16 value = odd[std::size_t(n++) % std::size(odd)];
        bytes[at] = char(value & 0xFF);
        bytes[at + 1] = char((value >> 8) & 0xFF);
        m.name += (channels ? u" .fre@"_s : u" .dat@"_s) + QString::number(at);
        mutated.push_back(std::move(m));
    };
    for (const auto &[from, to] : records) {
        for (qsizetype at = from; at + 1 < to && at + 1 < pair.dat.size(); at += 2)
            mutate(false, at);
    }
    for (qsizetype at = 0; at + 1 < std::min<qsizetype>(pair.fre.size(), 2 * 30); at += 2)
        mutate(true, at);
    return mutated;
}

} // namespace

class TstConfigurationJson : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The shipped default pairs, read as stored, dumped and loaded back.
    void factoryFilesRoundTrip()
    {
        TestTree tree;
        tree.installReleaseData();
        const QDir init(tree.path(u"Z100/Init"_s));
        const QStringList files = init.entryList({u"*.dat"_s});
        QVERIFY(files.size() >= 2);
        for (const QString &name : files) {
            const QString dat = init.filePath(name);
            const DataFiles::PairContents pair = DataFiles::readPair(dat, Language::English);
            QVERIFY2(pair.error.isEmpty() && pair.channelProblem.isEmpty(), qPrintable(name));
            const auto loaded = reload(pair.config);
            QVERIFY2(loaded.config, qPrintable(name + u": "_s + loaded.error.text(Language::English)));
            const PairBytes bytes = pairOf(*loaded.config);
            QCOMPARE(bytes.dat, tree.readFile(u"Z100/Init/"_s + name));
            QCOMPARE(bytes.fre, tree.readFile(u"Z100/Init/"_s + DataFiles::companionPathOf(name)));
        }
    }

    // Every pair of the data file fuzzer's corpus, and each with a word made
    // odd: its text loads back to the same two files, byte for byte, or the
    // pair has no text (it cannot be opened, or its channel file is short).
    void dumpLoadIsExactOverTheCorpus()
    {
        TestTree tree;
        tree.installReleaseData();
        std::vector<CorpusPair> corpus = fuzzCorpus(tree);
        QVERIFY(corpus.size() >= 4 + 5);
        // The seed of odd values gets more of them.
        const auto odd =
            std::ranges::find(corpus, u"odd-values-and-tail.seed"_s, &CorpusPair::name);
        QVERIFY(odd != corpus.end());
        std::ranges::move(mutations(*odd), std::back_inserter(corpus));
        const QString dat = tree.path(u"pair.dat"_s);
        bool refused = false;
        bool tail = false;
        for (const CorpusPair &pair : corpus) {
            tree.writeFile(u"pair.dat"_s, pair.dat);
            tree.writeFile(u"pair.fre"_s, pair.fre);
            const DataFiles::PairText text = DataFiles::pairText(dat, Language::English);
            if (!text.error.isEmpty()) {
                refused = true;
                continue;
            }
            const ConfigurationJsonLoader::Result loaded = ConfigurationJsonLoader::load(text.text);
            QVERIFY2(loaded.config, qPrintable(pair.name + u": "_s + loaded.error.text(Language::English)));
            QVERIFY2(loaded.config->settings.toBytes() == pair.dat, qPrintable(pair.name));
            QVERIFY2(DataFiles::channelFileBytes(*loaded.config, Model::kGroups) +
                             loaded.channelFileTail ==
                         pair.fre,
                     qPrintable(pair.name));
            tail = tail || !loaded.channelFileTail.isEmpty();
        }
        QVERIFY(refused && tail); // the corpus holds both kinds
    }

    void everyFieldRoundTrip()
    {
        const Configuration original = everyFieldConfiguration();
        const QByteArray text = ConfigurationJson::toText(original);
        const auto loaded = ConfigurationJsonLoader::load(text);
        QVERIFY2(loaded.config, qPrintable(loaded.error.text(Language::English)));
        const PairBytes want = pairOf(original);
        const PairBytes got = pairOf(*loaded.config);
        QCOMPARE(got.dat, want.dat);
        QCOMPARE(got.fre, want.fre);
        // And the text of what was loaded is the text it came from.
        QCOMPARE(ConfigurationJson::toText(*loaded.config), text);
    }

    // Keys in the records' order, each channel a block of lines of its own:
    // one changed field is one changed line.
    void oneChangeIsOneLine()
    {
        Configuration c = everyFieldConfiguration();
        const QList<QByteArray> before = ConfigurationJson::toText(c).split('\n');
        c.channels.at(1, 5, 12).Power = 2 - c.channels.at(1, 5, 12).Power;
        const QList<QByteArray> after = ConfigurationJson::toText(c).split('\n');
        QCOMPARE(after.size(), before.size());
        QList<QByteArray> changed;
        for (qsizetype i = 0; i < before.size(); ++i) {
            if (before.at(i) != after.at(i))
                changed << after.at(i).trimmed();
        }
        QCOMPARE(changed.size(), 1);
        QVERIFY(changed.front().startsWith("\"Power\": "));
        QVERIFY(before.at(1).trimmed().startsWith("\"FormatVersion\""));
    }

    void refusals_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("error");
        const auto set = [](const QStringList &path, const QJsonValue &value) {
            return edited([&](QJsonObject &json) { put(json, path, value); });
        };
        QTest::newRow("wrong type")
            << set({u"Channels"_s, u"1"_s, u"Power"_s}, u"High"_s)
            << u"Channels[1].Power: expected a whole number, found a text"_s;
        QTest::newRow("word beyond 16 bits")
            << set({u"RadioSettings"_s, u"VoxLevel"_s}, 40000)
            << u"RadioSettings.VoxLevel: 40000 is outside -32768..32767"_s;
        QTest::newRow("fraction") << set({u"RadioSettings"_s, u"Band"_s}, 0.5)
                                  << u"RadioSettings.Band: 0.5 is not a whole number"_s;
        QTest::newRow("group beyond the slots") << set({u"Channels"_s, u"1"_s, u"group"_s}, 13)
                                                << u"Channels[1].group: 13 is outside 1..12"_s;
        QTest::newRow("band the model has not") << set({u"RadioSettings"_s, u"Band"_s}, 2)
                                                << u"RadioSettings.Band: 2 is outside 0..1"_s;
        QTest::newRow("text too long")
            << set({u"RadioSettings"_s, u"FileIdentity"_s, u"ModelText"_s}, u"QJ6150XX"_s)
            << u"RadioSettings.FileIdentity.ModelText: \"QJ6150XX\" is longer than 7 characters"_s;
        QTest::newRow("not a byte")
            << set({u"RadioSettings"_s, u"FileIdentity"_s, u"CreationDate"_s}, u"2026€"_s)
            << u"RadioSettings.FileIdentity.CreationDate: '€' is not a single-byte character "
               "(U+0000..U+00FF)"_s;
        QTest::newRow("no data version")
            << set({u"RadioSettings"_s, u"DataVersion"_s}, u"X100"_s)
            << u"RadioSettings.DataVersion: \"X100\" is not a data version such as \"Z100\""_s;
        QTest::newRow("list too short")
            << set({u"RadioSettings"_s, u"OptionFeatures"_s, u"WorkChannel"_s, u"1"_s},
                   QJsonArray{1, 2})
            << u"RadioSettings.OptionFeatures.WorkChannel[1]: expected 12 elements, found 2"_s;
        QTest::newRow("weather bits")
            << set({u"RadioSettings"_s, u"WeatherChannels"_s, u"4"_s, u"FrequencyMHz"_s}, u"0x12"_s)
            << u"RadioSettings.WeatherChannels[4].FrequencyMHz: expected a number or \"0x\" and "
               "16 hex digits, found a text"_s;
        QTest::newRow("missing key") << edited([](QJsonObject &json) {
            QJsonArray channels = json[u"Channels"_s].toArray();
            QJsonObject channel = channels.at(1).toObject();
            channel.remove(u"Roger"_s);
            channels[1] = channel;
            json[u"Channels"_s] = channels;
        }) << u"Channels[1].Roger: missing"_s;
        QTest::newRow("unknown key")
            << set({u"RadioSettings"_s, u"Powr"_s}, 1) << u"RadioSettings.Powr: not a known key"_s;
        QTest::newRow("count in the file is not trusted")
            << set({u"RadioSettings"_s, u"ChannelCount"_s}, QJsonArray{})
            << u"RadioSettings.ChannelCount: not a known key"_s;
        QTest::newRow("format version") << set({u"FormatVersion"_s}, 2)
                                        << u"FormatVersion: this program reads version 1 only"_s;
        QTest::newRow("too many channels in a group") << edited([](QJsonObject &json) {
            QJsonArray channels;
            const QJsonObject one = json[u"Channels"_s].toArray().at(0).toObject();
            for (int i = 0; i < 81; ++i)
                channels.append(one);
            json[u"Channels"_s] = channels;
        }) << u"Channels[80]: band 0 group 1 already holds 80 channels, as many as a group can"_s;
        QTest::newRow("too many channels") << edited([](QJsonObject &json) {
            QJsonArray channels;
            for (int i = 0; i < 1921; ++i)
                channels.append(0);
            json[u"Channels"_s] = channels;
        }) << u"Channels: 1921 channels; a configuration holds at most 1920"_s;
        // QJsonDocument would keep the last of two equal keys.
        const QByteArray text = edited([](QJsonObject &) {});
        const auto twice = [&text](const QByteArray &key, const QByteArray &again) {
            QByteArray doubled = text;
            const qsizetype at = doubled.indexOf(QByteArray("\"").append(key).append("\": "));
            return doubled.insert(at, again + ",\n");
        };
        QTest::newRow("key given twice")
            << twice("Tot", "\"Tot\": 5")
            << u"RadioSettings.OptionFeatures.Tot: the key is given twice (lines 142 and 143)"_s;
        QTest::newRow("key given twice, once escaped")
            << twice("Tot", "\"\\u0054ot\": 0")
            << u"RadioSettings.OptionFeatures.Tot: the key is given twice (lines 142 and 143)"_s;
        QTest::newRow("channel key given twice")
            << twice("Roger", "\"Roger\": 0")
            << u"Channels[0].Roger: the key is given twice (lines 15 and 16)"_s;
        QTest::newRow("top-level key given twice")
            << twice("Channels", "\"Channels\": []")
            << u"Channels: the key is given twice (lines 2 and 3)"_s;
        QTest::newRow("channel file tail not hex")
            << set({u"ChannelFileTail"_s}, u"0g"_s)
            << u"ChannelFileTail: expected the bytes as pairs of hex digits"_s;
        QTest::newRow("channel file tail of half a byte")
            << set({u"ChannelFileTail"_s}, u"abc"_s)
            << u"ChannelFileTail: expected the bytes as pairs of hex digits"_s;
        QTest::newRow("not JSON") << QByteArray("{\n  \"FormatVersion\": 1,\n  oops\n}")
                                  << u"not JSON: line 3, column "_s; // then the parser's reason
        QTest::newRow("a list, not an object")
            << QByteArray("[]") << u"expected an object, found a list"_s;
        QTest::newRow("huge file") << QByteArray(ConfigurationJsonLoader::kMaxBytes + 1, ' ')
                                   << u"larger than 4194304 bytes: not a configuration"_s;
    }
    void refusals()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, error);
        const ConfigurationJsonLoader::Result result = ConfigurationJsonLoader::load(text);
        QVERIFY(!result.config);
        const QString shown = result.error.text(Language::English);
        QVERIFY2(shown == error || (error.endsWith(u' ') && shown.startsWith(error)),
                 qPrintable(shown));
    }

    // The fixture of the table loads as it stands.
    void unchangedFixtureLoads()
    {
        const auto result = ConfigurationJsonLoader::load(edited([](QJsonObject &) {}));
        QVERIFY2(result.config, qPrintable(result.error.text(Language::English)));
        QCOMPARE(result.config->settings.ChannelCount(0, 1), 2);
    }
};

QTEST_MAIN(TstConfigurationJson)
#include "tst_configurationjson.moc"
