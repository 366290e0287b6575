/*
 * Tests the channel rules of the CB and HF bands with Qt Test. Covered are choosing work channels,
 * storing typed frequencies into group rows, group validity and the work group, filling the
 * channel grid, the detail panel's value lists, undo step names and the cell key filter. Each test
 * builds a fresh Configuration or Session, lays out channels with layOut, calls one rule, then
 * compares the return value, the changed configuration and the prompt texts that ScriptedPrompts
 * collected. Each data-driven test pairs a _data method, which declares named columns and rows,
 * with a method that fetches them by the same names and types.
 */
#include "core/data/defaultdata.h"
#include "core/i18n/messagetable.h"
#include "core/rules/channels/cellkeys.h"
#include "core/rules/channels/channeldetails.h"
#include "core/rules/channels/channelgridfill.h"
#include "core/rules/channels/channelgroups.h"
#include "core/rules/channels/channelstepnames.h"
#include "core/rules/channels/channelstore.h"
#include "core/rules/channels/groupsettings.h"
#include "core/rules/channels/workchannels.h"
#include "core/session/session.h"
#include "core/support/scriptedprompts.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using GroupSettings::GroupValidChange;

namespace {

// Band indices passed as the band argument throughout. groupsAndRows shows that CB lists seven
// named groups and HF six, so expected group names depend on which index a test uses.
constexpr int kCb = 0;
constexpr int kHf = 1;
// The only prompt text storeChannelCell accepts. It is compared as a whole string, once per
// expected warning, so it must match the store's message exactly.
const QString kOutOfRange = u"Frequency is out of range."_s;

using EntryField = qint16 ChannelEntry::*;

// Lays out the channels of a band from a text such as "1:3,12,41 2:5" (group
// 1 holds channels 3, 12 and 41 in that position order, group 2 channel 5);
// every other group is empty. Only the groups in `valid` are valid.
void layOut(Configuration &config, int band, const QString &layout, const QList<int> &valid = {})
{
    // Every group slot up to Model::kGroups is cleared and its validity set from `valid`. A group
    // absent from the layout text therefore ends up empty, and the rest of the band is left
    // untouched.
    for (int g = 1; g <= Model::kGroups; ++g) {
        config.settings.ChannelCount(band, g) = 0;
        config.settings.OptionFeatures.GroupValid(band, g) = valid.contains(g) ? 1 : 0;
    }
    // SkipEmptyParts lets an empty layout such as QString() leave every group empty without
    // parsing anything.
    for (const QString &groupText : layout.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList parts = groupText.split(u':');
        // Each group text must contain a colon, because parts.at(1) is read without a check.
        const int g = parts.at(0).toInt();
        // Channels are appended in text order, so position p holds the p-th number given. Every
        // channel gets the same frequency, which is why gridFill expects "27.06500" in each filled
        // row.
        for (const QString &number : parts.at(1).split(u',', Qt::SkipEmptyParts))
            DefaultData::AppendChannel(config, number.toInt(), band, g, u"27.0650"_s);
    }
}

// Collects Number from positions 1 to the group's count, in position order. Entries past the count
// are ignored, which storedEntries relies on for its stale entry at position 4.
QList<int> numbersOf(const Configuration &config, int band, int group)
{
    QList<int> numbers;
    for (int p = 1; p <= config.channelCount(band, group); ++p)
        numbers << config.channels.at(band, p, group).Number;
    return numbers;
}

// A workspace on the CB band with its limits, as the channel window leaves it.
std::unique_ptr<Session> cbSession()
{
    // Both the profile band and the document's stored Band are set to CB. bandChange shows that
    // the CB limits are 26.965 to 27.405 MHz, which is what makes the store tests reject 26.9 and
    // 27.4051.
    auto ws = std::make_unique<Session>();
    ws->profile.setBandFromNumber(kCb);
    ws->document.unrecorded().settings.Band = kCb;
    return ws;
}

} // namespace

// Registering these types lets QTest columns and QFETCH carry the detail field enum, the
// two-language UiText and a pointer to a qint16 member of ChannelEntry.
Q_DECLARE_METATYPE(ChannelDetails::Field)
Q_DECLARE_METATYPE(UiText)
Q_DECLARE_METATYPE(EntryField)

class TstChannelRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The numbers come back sorted numerically, not by position: 12, 3, 40, 9, 10 lists as 3, 9,
    // 10, 12, 40, with 10 after 9. An empty group and group 13, past the twelve slots, both give
    // an empty list.
    void channelNumberList()
    {
        Configuration config;
        layOut(config, kCb, u"1:12,3,40,9,10"_s, {1});
        QCOMPARE(WorkChannels::channelNumberTexts(config, kCb, 1),
                 (QStringList{u"3"_s, u"9"_s, u"10"_s, u"12"_s, u"40"_s}));
        QVERIFY(WorkChannels::channelNumberTexts(config, kCb, 2).isEmpty());
        QVERIFY(WorkChannels::channelNumberTexts(config, kCb, 13).isEmpty());
    }

    void countingByHalves()
    {
        Configuration config;
        // Group 1 holds 3, 40, 41, group 2 holds 39, 40, group 4 holds 3, and group 3 (channel 5)
        // is left invalid.
        layOut(config, kCb, u"1:3,40,41 2:39,40 3:5 4:3"_s, {1, 2, 4});
        // Counted in group 1 are 3 and 40, so 40 belongs to the low half for this count.
        QCOMPARE(WorkChannels::lowChannelCount(config, kCb, 1), 2); // 40 is a low channel
        // The count comes from the half that the given channel falls in: 7 is low, so 3 and 40
        // count. For 80 only 41 counts.
        QCOMPARE(WorkChannels::sameHalfCount(config, kCb, 1, 7), 2);
        QCOMPARE(WorkChannels::sameHalfCount(config, kCb, 1, 80), 1);
        QCOMPARE(WorkChannels::lowChannelCount(config, kCb, 5), 0);
        // Below 40 only, valid groups only (group 3 is not), and exactly one
        // entry left out: channel 3 of group 1, not channel 3 of group 4.
        QCOMPARE(WorkChannels::otherLowChannelCount(config, kCb, 1, 3), 2);
        // Channel 41 is not low, so nothing is left out and the valid groups' channels below 40
        // all count: 3 in group 1, 39 in group 2 and 3 in group 4.
        QCOMPARE(WorkChannels::otherLowChannelCount(config, kCb, 1, 41), 3);
        // Group 3 is invalid, so its own channel 5 is not among the counted ones and there is none
        // to leave out, which gives 3 again.
        QCOMPARE(WorkChannels::otherLowChannelCount(config, kCb, 3, 5), 3);
    }

    void workChannelCheck_data()
    {
        QTest::addColumn<QString>("channels");
        QTest::addColumn<int>("work");
        QTest::addColumn<int>("expected");
        QTest::newRow("still a channel") << u"1:3,12,41"_s << 12 << 12;
        // The work channel 7 is gone, so the replacement is the first low channel in position
        // order. With 41, 12, 3 that is 12, not the smaller 3.
        QTest::newRow("low channel gone: first low one") << u"1:41,12,3"_s << 7 << 12;
        // There is no fallback to the other half: with no high channel left, 0 comes back even
        // though 3 and 12 remain.
        QTest::newRow("high channel gone, no other high one") << u"1:3,12"_s << 41 << 0;
        // With 60 ahead of 45 in position order, 60 is chosen as the first high channel.
        QTest::newRow("high channel gone: first high one") << u"1:3,60,45"_s << 41 << 60;
        QTest::newRow("40 is in the low half") << u"1:45,40"_s << 12 << 40;
        // Work channel 0 is treated as low, so 7, the first low channel, is chosen over 45.
        QTest::newRow("no channel numbered 0") << u"1:45,7"_s << 0 << 7;
        QTest::newRow("empty group") << QString() << 1 << 0;
    }
    // The rows run on the HF band, so the half rules apply there as on CB.
    void workChannelCheck()
    {
        QFETCH(QString, channels);
        QFETCH(int, work);
        QFETCH(int, expected);
        Configuration config;
        layOut(config, kHf, channels, {1});
        QCOMPARE(WorkChannels::workChannelFor(config, kHf, 1, work), expected);
    }

    // correctWorkChannel writes the choice back. Channel 50 is missing from group 2 and is high,
    // so 41, the first high channel, replaces it.
    void updateWorkChannel()
    {
        const auto ws = cbSession();
        Configuration &config = ws->document.unrecorded();
        layOut(config, kCb, u"2:3,12,41"_s, {2});
        config.settings.OptionFeatures.WorkChannel(kCb, 2) = 50;
        WorkChannels::correctWorkChannel(config, kCb, 2);
        QCOMPARE(config.settings.OptionFeatures.WorkChannel(kCb, 2), 41);
    }

    // Storing a typed frequency into a row of CB group 1.
    void storeChannelCell_data()
    {
        QTest::addColumn<QString>("channels");
        QTest::addColumn<QList<int>>("valid");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QList<int>>("after");
        QTest::addColumn<bool>("stillValid");
        QTest::addColumn<int>("warnings");
        const QList<int> one{1};
        const QList<int> both{1, 2};
        // The outcome is carried as an int in its column. warnings defaults to 0, so only rows
        // that expect the out-of-range prompt pass 1.
        const auto add = [](const char *name, QString channels, QList<int> valid, int row,
                            QString typed, CellStore outcome, QList<int> after, bool stillValid,
                            int warnings = 0) {
            QTest::newRow(name) << channels << valid << row << typed << int(outcome) << after
                                << stillValid << warnings;
        };
        // The row number names the channel, not a position: row 12 appends channel 12 after
        // channel 1.
        add("a frequency in an empty row adds the channel", u"1:1"_s, one, 12, u"27.065"_s,
            CellStore::Added, {1, 12}, true);
        add("a frequency in a used row changes it", u"1:1,12"_s, one, 12, u"27.405"_s,
            CellStore::Changed, {1, 12}, true);
        add("nothing typed into an empty row", u"1:1"_s, one, 12, QString(), CellStore::Unchanged,
            {1}, true);
        add("out of band in an empty row", u"1:1"_s, one, 12, u"26.9"_s, CellStore::Rejected, {1},
            true, 1);
        add("one of two low channels", u"1:1,12,41"_s, one, 12, QString(), CellStore::Removed,
            {1, 41}, true);
        // Channel 40 counts as a low channel of its own group, so with 3 still present it can be
        // removed.
        add("40 beside another low channel", u"1:3,40"_s, one, 40, QString(), CellStore::Removed,
            {3}, true);
        add("27.4051 is warned about; the channel stays", u"1:3,12"_s, one, 12, u"27.4051"_s,
            CellStore::Rejected, {3, 12}, true, 1);
        // Group 2 is valid and has low channel 5, so removing group 1's only low channel succeeds
        // and group 1 loses its validity.
        add("the group's only low channel", u"1:12,41 2:5"_s, both, 12, QString(),
            CellStore::Removed, {41}, false);
        add("a high channel beside the group's one low channel", u"1:12,41 2:5"_s, both, 41,
            QString(), CellStore::Removed, {12}, false);
        // Group 2's only channel is 41, which is high, so no other valid group has a low channel.
        // The removal is refused as Kept, with no prompt.
        add("the band's last low channel stays", u"1:12,41 2:41"_s, both, 12, QString(),
            CellStore::Kept, {12, 41}, true);
        add("letters are warned about; the channel stays", u"1:3,12"_s, one, 12, u"1a"_s,
            CellStore::Rejected, {3, 12}, true, 1);
        add("low channels of invalid groups do not count", u"1:12 2:5"_s, one, 12, QString(),
            CellStore::Kept, {12}, true);
        // Group 9 is valid but is not one of the CB groups the radio has, so its channel 5 does
        // not allow the removal.
        add("low channels of hidden groups do not count", u"1:12 9:5"_s, {1, 9}, 12, QString(),
            CellStore::Kept, {12}, true);
        // For other groups only channels below 40 count, as otherLowChannelCount showed, so 40 in
        // group 2 does not allow the removal.
        add("channel 40 of another group does not count", u"1:12 2:40"_s, both, 12, QString(),
            CellStore::Kept, {12}, true);
        // Only the group's own low channel was counted: the band keeps a valid group.
        add("the band's only valid group stays valid", u"1:12,45"_s, one, 45, QString(),
            CellStore::Removed, {12}, true);
    }
    // A new ChannelStore is built for the single call over the session's document, its prompt sink
    // and language. The result is then checked through data().
    void storeChannelCell()
    {
        QFETCH(QString, channels);
        QFETCH(QList<int>, valid);
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(int, outcome);
        QFETCH(QList<int>, after);
        QFETCH(bool, stillValid);
        QFETCH(int, warnings);
        const auto ws = cbSession();
        layOut(ws->document.unrecorded(), kCb, channels, valid);
        ScriptedPrompts prompts;
        QCOMPARE(int(ChannelStore(ws->document, prompts, ws->settings.language)
                         .storeCell(kCb, 1, row, typed)),
                 outcome);
        QCOMPARE(numbersOf(ws->document.data(), kCb, 1), after);
        // A rejected store must leave every frequency text as layOut wrote it, so the warning came
        // before any write.
        if (outcome == int(CellStore::Rejected)) {
            for (int p = 1; p <= ws->document.data().channelCount(kCb, 1); ++p)
                QCOMPARE(ws->document.data().channels.at(kCb, p, 1).Frequency.text(),
                         u"270650  "_s);
        }
        // Validity reads 1 for valid and 0 otherwise, as layOut stores it.
        QCOMPARE(ws->document.data().settings.OptionFeatures.GroupValid(kCb, 1) == 1, stillValid);
        // QStringList(n, text) holds n copies, so the exact number of warnings is checked. Kept
        // and Removed rows must therefore prompt nothing.
        QCOMPARE(prompts.texts(), QStringList(warnings, kOutOfRange));
    }

    // A group with as many entries as rows (some numbered beyond them) takes no
    // new channel, and says so.
    void fullGroupRefusesAChannel_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("entries");
        QTest::newRow("40-channel group") << 1 << 40;
        QTest::newRow("DE with 80") << 6 << 80;
    }
    void fullGroupRefusesAChannel()
    {
        QFETCH(int, group);
        QFETCH(int, entries);
        const auto ws = cbSession();
        QStringList numbers;
        // Numbers 2 to entries plus 90 give exactly `entries` channels: for 40, that is 39 numbers
        // and then 90. Row 1 is a free number, but the count already equals the group's rows: 40
        // for group 1 and 80 for group 6.
        for (int n = 2; n <= entries; ++n)
            numbers << QString::number(n);
        numbers << u"90"_s;
        layOut(ws->document.unrecorded(), kCb, QString::number(group) + u':' + numbers.join(u','),
               {group});
        ScriptedPrompts prompts;
        QCOMPARE(ChannelStore(ws->document, prompts, ws->settings.language)
                     .storeCell(kCb, group, 1, u"27.065"_s),
                 CellStore::Full);
        // The count is unchanged, and a single exclamation prompt mentions that the group is full.
        QCOMPARE(ws->document.data().channelCount(kCb, group), entries);
        QCOMPARE(prompts.texts().size(), 1);
        QVERIFY(prompts.texts().front().contains(u"full"_s));
        QCOMPARE(prompts.prompts().front().icon, PromptIcon::Exclamation);
    }

    void storedEntries()
    {
        const auto ws = cbSession();
        Configuration &config = ws->document.unrecorded();
        // Group 2 is valid but empty. Channel 41, at position 3, carries Busy 1 and Power 2, and
        // position 4 holds a leftover Cdt beyond the count.
        layOut(config, kCb, u"1:3,12,41"_s, {1, 2});
        config.channels.at(kCb, 3, 1).Busy = 1;
        config.channels.at(kCb, 3, 1).Power = 2;
        config.channels.at(kCb, 4, 1).Cdt = 2; // stale entry beyond the count
        config.settings.OptionFeatures.WorkChannel(kCb, 1) = 12;
        ScriptedPrompts prompts;
        ChannelStore store(ws->document, prompts, ws->settings.language);

        // Removing channel 12, the work channel, pulls channel 41's whole entry up from position 3
        // to 2. The work channel becomes 3, the first remaining low channel.
        store.storeCell(kCb, 1, 12, QString());
        QCOMPARE(numbersOf(config, kCb, 1), (QList<int>{3, 41}));
        QCOMPARE(config.channels.at(kCb, 2, 1).Busy, 1); // the whole entry moved up
        QCOMPARE(config.channels.at(kCb, 2, 1).Power, 2);
        QCOMPARE(config.settings.OptionFeatures.WorkChannel(kCb, 1), 3);

        // The typed 26.9676 is within the CB limits and is stored as the text "269700  ", not as
        // its own digits.
        QCOMPARE(store.storeCell(kCb, 1, 20, u"26.9676"_s), CellStore::Added);
        const ChannelEntry &added = config.channels.at(kCb, 3, 1);
        QCOMPARE(added.Number, 20);
        QCOMPARE(added.InUse, 1);
        QCOMPARE(added.Frequency.text(), u"269700  "_s);
        QCOMPARE(added.Busy, 0);
        // The vacated position 3 kept its old fields after the removal. Adding a channel sets
        // Number, InUse and Frequency and clears Busy, but leaves Power 2 and Cdt 0 as they were.
        QCOMPARE(added.Power, 2); // Cdt and Power stay as the position held them
        QCOMPARE(added.Cdt, 0);

        // Typing into a now used row changes only its frequency text. Across all three stores no
        // prompt was raised.
        store.storeCell(kCb, 1, 20, u"27.065"_s);
        QCOMPARE(config.channels.at(kCb, 3, 1).Frequency.text(), u"270650  "_s);
        QVERIFY(prompts.texts().isEmpty());
    }

    void groupValidChange()
    {
        const auto ws = cbSession();
        Configuration &config = ws->document.unrecorded();
        // Group 1 is the only valid CB group, group 2 holds only high channels and group 3 holds
        // low channel 7.
        layOut(config, kCb, u"1:5 2:41,60 3:7"_s, {1});
        OptionWords &words = config.settings.OptionFeatures;
        words.WorkGroup(kCb) = 1;

        // Clearing the band's only valid group is refused and its flag stays 1.
        QCOMPARE(GroupSettings::setGroupValid(config, kCb, 1, 0), GroupValidChange::Refused);
        QCOMPARE(words.GroupValid(kCb, 1), 1);
        // Groups the radio does not have (CB 8..12, HF 7..12) never count as the other one.
        for (int g = 8; g <= Model::kGroups; ++g)
            words.GroupValid(kCb, g) = 1;
        QCOMPARE(GroupSettings::setGroupValid(config, kCb, 1, 0), GroupValidChange::Refused);
        // layOut here resets only the HF band, so the CB flags set just above are kept.
        layOut(config, kHf, u"1:5"_s, {1, 7, 8, 9, 10, 11, 12});
        QCOMPARE(GroupSettings::setGroupValid(config, kHf, 1, 0), GroupValidChange::Refused);
        QCOMPARE(words.GroupValid(kHf, 1), 1);

        // Once group 3 is valid, group 1 can be cleared. The work group then moves to group 3, the
        // first valid group.
        QCOMPARE(GroupSettings::setGroupValid(config, kCb, 3, 1), GroupValidChange::Stored);
        QCOMPARE(GroupSettings::setGroupValid(config, kCb, 1, 0), GroupValidChange::Stored);
        QCOMPARE(words.GroupValid(kCb, 1), 0);
        QCOMPARE(words.WorkGroup(kCb), 3); // the work group followed the first valid group

        // Group 2 holds only high channels: it is switched on with channel 1.
        words.WorkChannel(kCb, 2) = 60;
        // The test expects NeedsDefaultChannel on the first request and Stored on the repeat,
        // after which it adds the channel itself through addDefaultChannel.
        QCOMPARE(GroupSettings::setGroupValid(config, kCb, 2, 1),
                 GroupValidChange::NeedsDefaultChannel);
        QCOMPARE(GroupSettings::setGroupValid(config, kCb, 2, 1), GroupValidChange::Stored);
        GroupSettings::addDefaultChannel(config, kCb, 2);
        // The default channel 1 is appended after 41 and 60 rather than sorted in, and the work
        // channel 60 is left alone.
        QCOMPARE(numbersOf(config, kCb, 2), (QList<int>{41, 60, 1}));
        QCOMPARE(config.channels.at(kCb, 3, 2).Frequency.text(), u"28145000"_s);
        QCOMPARE(words.WorkChannel(kCb, 2), 60);
    }

    void workGroupRebuild_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<QList<int>>("valid");
        QTest::addColumn<int>("workGroup");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("workGroupAfter");
        // The group names are listed in group order for valid groups only. CB groups 2 and 6 read
        // CE and DE, and a valid work group is kept.
        QTest::newRow("valid work group stays")
            << kCb << QList<int>{2, 6} << 6 << QStringList{u"CE"_s, u"DE"_s} << u"DE"_s << 6;
        // Work group 1 is invalid, so rebuilding picks group 2, the first valid one, and returns
        // its name.
        QTest::newRow("invalid one: first valid group")
            << kCb << QList<int>{2, 6} << 1 << QStringList{u"CE"_s, u"DE"_s} << u"CE"_s << 2;
        // Valid group 9 has no CB name and is not listed, so the work group falls back to 7, IN.
        QTest::newRow("CB group without a name")
            << kCb << QList<int>{7, 9} << 9 << QStringList{u"IN"_s} << u"IN"_s << 7;
        QTest::newRow("HF group 9 is named A")
            << kHf << QList<int>{1, 3} << 9 << QStringList{u"A"_s, u"C"_s} << u"A"_s << 1;
        // With no listed valid group the name is empty and the work group keeps its stored 7.
        QTest::newRow("HF G is never listed")
            << kHf << QList<int>{7} << 7 << QStringList() << QString() << 7;
    }
    void workGroupRebuild()
    {
        QFETCH(int, band);
        QFETCH(QList<int>, valid);
        QFETCH(int, workGroup);
        QFETCH(QStringList, listed);
        QFETCH(QString, shown);
        QFETCH(int, workGroupAfter);
        Configuration config;
        layOut(config, band, QString(), valid);
        config.settings.OptionFeatures.WorkGroup(band) = qint16(workGroup);
        QCOMPARE(GroupSettings::workGroupNames(config, band), listed);
        QCOMPARE(GroupSettings::rebuildWorkGroup(config, band), shown);
        QCOMPARE(config.settings.OptionFeatures.WorkGroup(band), workGroupAfter);
    }

    void groupsAndRows()
    {
        // These are the CB names of groups 1 to 7 in order. Group 3 reads UK and group 6 DE, as
        // the step names below also show.
        QCOMPARE(ChannelGroups::groupList(kCb),
                 (QStringList{u"EU"_s, u"CE"_s, u"UK"_s, u"PL"_s, u"I2"_s, u"DE"_s, u"IN"_s}));
        QCOMPARE(ChannelGroups::groupList(kHf),
                 (QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"F"_s}));
        // rowsOf takes a 0-based list position, so DE, group 6, sits at position 5 and is the only
        // one with 80 rows.
        for (int position = 0; position < 7; ++position)
            QCOMPARE(ChannelGroups::rowsOf(kCb, position), position == 5 ? 80 : 40);
        // Position -1, for no selection, gives 80 rows on CB, while HF position 5 gives 40.
        QCOMPARE(ChannelGroups::rowsOf(kCb, -1), 80);
        QCOMPARE(ChannelGroups::rowsOf(kHf, 5), 40);
        QCOMPARE(ChannelGroups::nextRow(12, 40), 13);
        // nextRow wraps past the last row to 1, and an unset row 0 also moves to row 1.
        QCOMPARE(ChannelGroups::nextRow(40, 40), 1);
        QCOMPARE(ChannelGroups::nextRow(0, 40), 1);
        QCOMPARE(ChannelGroups::channelNumberOf(u"12"_s), 12);
        QCOMPARE(ChannelGroups::channelNumberOf(u"12  "_s), 12);
        // Only the leading digits are read: trailing spaces or a NUL end the number, and a text
        // that starts with letters or is empty gives 0.
        QCOMPARE(ChannelGroups::channelNumberOf(u"12\0 7"_s), 12);
        QCOMPARE(ChannelGroups::channelNumberOf(u"CH1"_s), 0);
        QCOMPARE(ChannelGroups::channelNumberOf(QString()), 0);
    }

    void bandChange()
    {
        Session ws;
        QSignalSpy title(&ws, &Session::titleChanged);
        // showBand updates the document's Band, the profile's band text and limits, and emits
        // titleChanged exactly once. The main title carries the band text in brackets.
        ws.showBand(kCb);
        QCOMPARE(ws.document.data().settings.Band, kCb);
        QCOMPARE(ws.profile.bandText, u"26.9650 - 27.4050 MHz"_s);
        QVERIFY(ws.profile.limits == (BandLimits{26.965, 27.405}));
        QCOMPARE(title.count(), 1);
        QVERIFY(ws.mainTitle().startsWith(u"QJ6150[26.9650 - 27.4050 MHz]"_s));
    }

    void gridFill_data()
    {
        QTest::addColumn<QString>("channels");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("currentChannel");
        QTest::addColumn<QList<int>>("filledRows");
        QTest::addColumn<int>("currentRow"); // -1: none set
        QTest::addColumn<QStringList>("messages");
        const auto told = [](Message message) {
            return QStringList{MessageTable::text(message, Language::English)};
        };
        // Cells are indexed by channel number: channels 12, 3, 40 fill rows 3, 12 and 40. The
        // current channel 3 is row 3.
        QTest::newRow("rows by number, not position")
            << u"1:12,3,40"_s << 40 << 3 << QList<int>{3, 12, 40} << 3 << QStringList();
        // The current row follows the stored current channel even when that row is empty. Current
        // channel 0 yields row 0, not an unset row.
        QTest::newRow("current row without a channel")
            << u"1:12"_s << 40 << 7 << QList<int>{12} << 7 << QStringList();
        QTest::newRow("no current row")
            << u"1:12"_s << 40 << 0 << QList<int>{12} << 0 << QStringList();
        QTest::newRow("empty group") << QString() << 80 << 1 << QList<int>{} << 1 << QStringList();
        // In position order 45 comes before 7 and exceeds the 40 rows, so filling stops there.
        // Only row 3 is filled, and no current row is set.
        QTest::newRow("channel beyond the rows ends the fill")
            << u"1:3,45,7"_s << 40 << 7 << QList<int>{3} << -1 << told(Message::ChannelsBeyondRows);
        // When the channel beyond the rows is the current one, filling goes on past it to row 7,
        // with a different message.
        QTest::newRow("current channel beyond the rows")
            << u"1:3,45,7"_s << 40 << 45 << QList<int>{3, 7} << -1
            << told(Message::ChannelBeyondRows);
        QTest::newRow("current row beyond the rows") << u"1:3"_s << 40 << 41 << QList<int>{3} << -1
                                                     << told(Message::CurrentChannelOutOfRange);
    }
    // fill returns exactly `rows` cells, cell r-1 holding row r, plus an optional current row.
    // Messages go to the prompts passed in.
    void gridFill()
    {
        QFETCH(QString, channels);
        QFETCH(int, rows);
        QFETCH(int, currentChannel);
        QFETCH(QList<int>, filledRows);
        QFETCH(int, currentRow);
        QFETCH(QStringList, messages);
        Configuration config;
        layOut(config, kCb, channels, {1});
        config.settings.CurrentChannel(kCb, 1) = qint16(currentChannel);
        ScriptedPrompts prompts;
        const FrequencyPlan::Rules rules({26.965, 27.405}, prompts, Language::English);
        const ChannelGridFill fill =
            ChannelGridFill::fill(config, kCb, 1, rows, rules, prompts, Language::English);
        QCOMPARE(int(fill.cells.size()), rows);
        for (int r = 1; r <= rows; ++r)
            QCOMPARE(fill.cells[std::size_t(r - 1)],
                     filledRows.contains(r) ? u"27.06500"_s : QString());
        QCOMPARE(fill.currentRow.value_or(-1), currentRow);
        QCOMPARE(prompts.texts(), messages);
    }

    void gridFillShowsStoredTexts()
    {
        Configuration config;
        layOut(config, kCb, u"1:1,2,3,4"_s, {1});
        // Each stored text is set directly, bypassing the typed-value rules, to test how fill
        // shows it.
        config.channels.at(kCb, 1, 1).Frequency.set("26965000");
        config.channels.at(kCb, 2, 1).Frequency.set("FFFFFFFF");
        config.channels.at(kCb, 3, 1).Frequency.set("27O65   ");
        config.channels.at(kCb, 4, 1).Frequency.set("");
        ScriptedPrompts prompts;
        const FrequencyPlan::Rules rules({26.965, 27.405}, prompts, Language::Chinese);
        const ChannelGridFill fill =
            ChannelGridFill::fill(config, kCb, 1, 40, rules, prompts, Language::Chinese);
        // "26965000" is shown with five decimals. "FFFFFFFF" and an empty text show as empty cells
        // without a prompt.
        QCOMPARE(fill.cells[0], u"26.96500"_s);
        QCOMPARE(fill.cells[1], QString());
        // A text holding a letter is shown as "26.965" and raises the single
        // StoredFrequencyNotNumber prompt, in the language given.
        QCOMPARE(fill.cells[2], u"26.965"_s);
        QCOMPARE(fill.cells[3], QString());
        QCOMPARE(prompts.texts(), QStringList{MessageTable::text(Message::StoredFrequencyNotNumber,
                                                                 Language::Chinese)});
    }

    // Each row of the detail panel stores its own field of the channel named
    // by the row, as the value its list entry stands for, and nothing else.
    void detailStore_data()
    {
        QTest::addColumn<ChannelDetails::Field>("field");
        QTest::addColumn<EntryField>("member");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("stored");
        using F = ChannelDetails::Field;
        using E = ChannelEntry;
        // The position is the index in the panel's list and stored is the value written. They
        // match except for roger, whose list skips unusable tone sets.
        QTest::newRow("REP -") << F::Rep << &E::Rep << 2 << 2;
        QTest::newRow("Public ON") << F::Public << &E::Public << 1 << 1;
        QTest::newRow("BUSY ON") << F::Busy << &E::Busy << 1 << 1;
        QTest::newRow("HI-CUT ON") << F::HiCut << &E::HiCut << 1 << 1;
        QTest::newRow("tone type CTCSS") << F::Cdt << &E::Cdt << 1 << 1;
        QTest::newRow("tone type OFF") << F::Cdt << &E::Cdt << 0 << 0;
        QTest::newRow("CTCSS 250.3") << F::CtcIndex << &E::CtcIndex << 37 << 37;
        QTest::newRow("DCS D754N") << F::DcsIndex << &E::DcsIndex << 103 << 103;
        // Sets 1, 2 and 5 are usable: the list reads OFF, 1, 2, 5.
        QTest::newRow("roger, third set listed") << F::Roger << &E::Roger << 3 << 5;
        QTest::newRow("roger OFF") << F::Roger << &E::Roger << 0 << 0;
        QTest::newRow("power High") << F::Power << &E::Power << 2 << 2;
    }
    void detailStore()
    {
        QFETCH(ChannelDetails::Field, field);
        QFETCH(EntryField, member);
        QFETCH(int, position);
        QFETCH(int, stored);
        Configuration config;
        layOut(config, kHf, u"1:4,9"_s, {1});
        // Setting RecycleTimes and a tone's LengthCode makes tone sets 1, 2 and 5 usable, so the
        // roger list reads OFF, 1, 2, 5.
        for (int set : {1, 2, 5}) {
            config.settings.toneSet(set).RecycleTimes = 1;
            config.settings.toneSet(set).Tones[0].LengthCode = 10;
        }
        // Channel 9 is at position 2. Its fields are preset to values that differ from each row's
        // stored value, so every store visibly changes one member.
        ChannelEntry &nine = config.channels.at(kHf, 2, 1);
        nine.Cdt = 2;
        nine.CtcIndex = 17;
        nine.DcsIndex = 80;
        nine.Roger = 2;
        nine.Power = 1;
        nine.Rep = 1;
        const Configuration before = config;

        QVERIFY(ChannelDetails::store(config, kHf, 1, 9, field, position));
        Configuration expected = before;
        expected.channels.at(kHf, 2, 1).*member = qint16(stored);
        // Only the chosen member of that one entry may differ from the copy taken before, and the
        // settings must be untouched.
        QVERIFY(config.channels == expected.channels);
        QVERIFY(config.settings == before.settings);

        // No channel 10, no position past the list: nothing stored.
        QVERIFY(!ChannelDetails::store(config, kHf, 1, 10, field, position));
        // 104 is one past the last DCS entry. Out-of-range positions are refused for every field.
        QVERIFY(!ChannelDetails::store(config, kHf, 1, 9, field, 104));
        QVERIFY(!ChannelDetails::store(config, kHf, 1, 9, field, -1));
        // `nine` still refers to position 2, and the refused stores left the earlier value in
        // place.
        QCOMPARE(int(ChannelDetails::value(nine, field)), stored);
    }

    // A stored value a list lacks has no position (the panel adds it in brackets).
    void detailShownPosition_data()
    {
        QTest::addColumn<ChannelDetails::Field>("field");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("position");
        using F = ChannelDetails::Field;
        // BUSY and power lists end at their last entry, so 7 and 3 have no position. CTCSS
        // positions run from 0 to 37 and DCS from 0 to 103.
        QTest::newRow("BUSY 7") << F::Busy << 7 << -1;
        QTest::newRow("tone type 3") << F::Cdt << 3 << -1;
        QTest::newRow("CTCSS 38") << F::CtcIndex << 38 << -1;
        QTest::newRow("CTCSS -1") << F::CtcIndex << -1 << -1;
        QTest::newRow("DCS 104") << F::DcsIndex << 104 << -1;
        QTest::newRow("DCS 0") << F::DcsIndex << 0 << 0;
        QTest::newRow("power 3") << F::Power << 3 << -1;
        // Only sets 1 and 5 are usable here, giving OFF, 1, 5. Set 5 is therefore at position 2,
        // and the unusable set 3 and set 9 have none.
        QTest::newRow("roger 5, usable") << F::Roger << 5 << 2;
        QTest::newRow("roger 3, unusable") << F::Roger << 3 << -1;
        QTest::newRow("roger 9") << F::Roger << 9 << -1;
    }
    void detailShownPosition()
    {
        QFETCH(ChannelDetails::Field, field);
        QFETCH(int, stored);
        QFETCH(int, position);
        RadioSettings settings;
        // Tone index 3 is the one given a length, so any tone of a set can make it usable.
        for (int set : {1, 5}) {
            settings.toneSet(set).RecycleTimes = 2;
            settings.toneSet(set).Tones[3].LengthCode = 5;
        }
        QCOMPARE(ChannelDetails::shownPosition(field, stored, settings), position);
    }

    void detailLists()
    {
        using F = ChannelDetails::Field;
        RadioSettings settings;
        settings.toneSet(4).RecycleTimes = 1;
        // Set 4 has a pass count and a tone length, so it is usable. Set 6 has a length but a pass
        // count of 0, so it is not.
        settings.toneSet(4).Tones[13].LengthCode = 1;
        settings.toneSet(6).Tones[0].LengthCode = 1; // plays no pass: not usable
        QCOMPARE(ChannelDetails::entries(F::Rep, settings, Language::Chinese),
                 (QStringList{u"关"_s, u"+"_s, u"-"_s}));
        QCOMPARE(ChannelDetails::entries(F::Busy, settings, Language::Chinese),
                 (QStringList{u"关"_s, u"开"_s}));
        QCOMPARE(ChannelDetails::entries(F::Cdt, settings, Language::Chinese),
                 (QStringList{u"关"_s, u"CTCSS"_s, u"DCS"_s}));
        QCOMPARE(ChannelDetails::entries(F::Power, settings, Language::English),
                 (QStringList{u"Low"_s, u"Mid"_s, u"High"_s}));
        QCOMPARE(ChannelDetails::entries(F::Power, settings, Language::Chinese),
                 (QStringList{u"低"_s, u"中"_s, u"高"_s}));
        QCOMPARE(ChannelDetails::entries(F::Roger, settings, Language::English),
                 (QStringList{u"OFF"_s, u"4"_s}));
        // storedValues runs parallel to entries: position i of the list stores storedValues[i].
        QCOMPARE(ChannelDetails::storedValues(F::Roger, settings), (QList<int>{0, 4}));

        const QStringList ctcss = ChannelDetails::entries(F::CtcIndex, settings, Language::English);
        QCOMPARE(ctcss.size(), 38);
        QCOMPARE(ctcss.front(), u"67.0"_s);
        QCOMPARE(ctcss.at(11), u"100.0"_s);
        QCOMPARE(ctcss.at(30), u"192.8"_s);
        QCOMPARE(ctcss.back(), u"250.3"_s);
        const QStringList dcs = ChannelDetails::entries(F::DcsIndex, settings, Language::Chinese);
        QCOMPARE(dcs.size(), 104);
        QCOMPARE(dcs.front(), u"D023N"_s);
        QCOMPARE(dcs.at(16), u"D114N"_s);
        QCOMPARE(dcs.back(), u"D754N"_s);
        // Every code is three octal digits, in rising order, none twice.
        for (qsizetype i = 0; i < dcs.size(); ++i) {
            QVERIFY2(QRegularExpression(u"^D[0-7]{3}N$"_s).match(dcs[i]).hasMatch(),
                     qPrintable(dcs[i]));
            if (i > 0)
                QVERIFY(dcs[i - 1] < dcs[i]);
        }
        for (qsizetype i = 1; i < ctcss.size(); ++i)
            QVERIFY(ctcss[i - 1].toDouble() < ctcss[i].toDouble());

        // The caption comes back in English even when Chinese is asked for.
        QCOMPARE(ChannelDetails::caption(12, Language::Chinese), u"More Information -- CH 12"_s);
        // Only 0 and -1 give true among the values tried here.
        QVERIFY(ChannelDetails::ownBusyHiCut(0));
        QVERIFY(ChannelDetails::ownBusyHiCut(-1));
        QVERIFY(!ChannelDetails::ownBusyHiCut(1));
    }

    // The CTCSS row opens for CTCSS only, the DCS row for DCS only.
    void toneRowsByType_data()
    {
        QTest::addColumn<int>("cdtPosition");
        QTest::addColumn<bool>("ctcss");
        QTest::addColumn<bool>("dcs");
        // With no type selected (-1) or OFF, both tone rows stay closed. Every other row is open
        // whatever the type.
        QTest::newRow("no selection") << -1 << false << false;
        QTest::newRow("OFF") << 0 << false << false;
        QTest::newRow("CTCSS") << 1 << true << false;
        QTest::newRow("DCS") << 2 << false << true;
    }
    void toneRowsByType()
    {
        QFETCH(int, cdtPosition);
        QFETCH(bool, ctcss);
        QFETCH(bool, dcs);
        using F = ChannelDetails::Field;
        QCOMPARE(ChannelDetails::toneRowEnabled(F::CtcIndex, cdtPosition), ctcss);
        QCOMPARE(ChannelDetails::toneRowEnabled(F::DcsIndex, cdtPosition), dcs);
        for (F other : {F::Rep, F::Public, F::Busy, F::HiCut, F::Cdt, F::Roger, F::Power})
            QVERIFY(ChannelDetails::toneRowEnabled(other, cdtPosition));
    }

    // Undo step names say which group was changed: the same edit in two
    // groups reads apart.
    void stepNamesNameTheGroup_data()
    {
        using ChannelDetails::Field;
        QTest::addColumn<UiText>("name");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chinese");
        // Group 3 of CB is UK. The same channel in group 4 reads PL, so undo steps in two groups
        // differ.
        QTest::newRow("frequency") << ChannelStepNames::frequency(kCb, 3, 2)
                                   << u"Frequency of UK CH 2"_s << u"UK 信道 2 频率"_s;
        QTest::newRow("same channel of another group")
            << ChannelStepNames::frequency(kCb, 4, 2) << u"Frequency of PL CH 2"_s
            << u"PL 信道 2 频率"_s;
        // HF group 2 reads B, and the setting's name comes from the field.
        QTest::newRow("setting") << ChannelStepNames::setting(Field::Power, kHf, 2, 40)
                                 << u"Power of B CH 40"_s << u"B 信道 40 功率"_s;
        QTest::newRow("group valid")
            << ChannelStepNames::groupValid(kCb, 6) << u"Group Valid of DE"_s << u"DE 组有效"_s;
        QTest::newRow("work channel")
            << ChannelStepNames::workChannel(kHf, 1) << u"Work CHX of A"_s << u"A 当前工作信道"_s;
        // A group slot only the files have has no name: the band and number say where.
        QTest::newRow("unnamed group") << ChannelStepNames::frequency(kCb, 9, 1)
                                       << u"Frequency of CB 9 CH 1"_s << u"CB 9 信道 1 频率"_s;
        const UiText remove = QJ_TR("ChannelListModel", "Delete");
        // The rows are sorted and consecutive ones merged into a range with an en dash: 5, 3, 4, 7
        // reads 3–5, 7.
        QTest::newRow("rows, a run and a single one")
            << ChannelStepNames::channels(remove, {{kCb, 1, {5, 3, 4, 7}}})
            << u"Delete of EU CH 3–5, 7"_s << u"删除 EU 信道 3–5、7"_s;
        // Each band, group and rows entry gets its own part. Parts are joined with a semicolon,
        // full width in Chinese.
        QTest::newRow("rows of two groups")
            << ChannelStepNames::channels(remove, {{kCb, 1, {40}}, {kCb, 3, {1, 2}}})
            << u"Delete of EU CH 40; UK CH 1–2"_s << u"删除 EU 信道 40；UK 信道 1–2"_s;
    }
    void stepNamesNameTheGroup()
    {
        QFETCH(UiText, name);
        QFETCH(QString, english);
        QFETCH(QString, chinese);
        QCOMPARE(name.text(Language::English), english);
        QCOMPARE(name.text(Language::Chinese), chinese);
    }

    void cellKeys_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("action");
        const int pass = int(CellKeys::Action::Pass);
        const int drop = int(CellKeys::Action::Drop);
        // The codes are raw character codes. Enter (13) moves to the next cell, while digits, the
        // point, Backspace, Escape and 127 pass through.
        QTest::newRow("Enter") << 13 << int(CellKeys::Action::MoveOn);
        QTest::newRow("digit 0") << int('0') << pass;
        QTest::newRow("digit 9") << int('9') << pass;
        QTest::newRow("point") << int('.') << pass;
        QTest::newRow("Backspace") << 8 << pass;
        QTest::newRow("Escape") << 27 << pass;
        QTest::newRow("code 127") << 127 << pass;
        // The copy, paste and cut control codes are dropped, as are any other characters,
        // non-ASCII codes and negative values.
        QTest::newRow("Ctrl+C") << 3 << drop;
        QTest::newRow("Ctrl+V") << 22 << drop;
        QTest::newRow("Ctrl+X") << 24 << drop;
        QTest::newRow("letter") << int('a') << drop;
        QTest::newRow("minus") << int('-') << drop;
        QTest::newRow("comma") << int(',') << drop;
        QTest::newRow("space") << int(' ') << drop;
        QTest::newRow("non-ASCII") << 0x9891 << drop;
        QTest::newRow("negative") << -1 << drop;
    }
    void cellKeys()
    {
        QFETCH(int, code);
        QFETCH(int, action);
        QCOMPARE(int(CellKeys::action(code)), action);
    }
};

// The tests need no GUI application object. The moc include is needed because the Q_OBJECT class
// is defined in this source file.
QTEST_GUILESS_MAIN(TstChannelRules)
#include "tst_channelrules.moc"
