/*
 * Checks the undo history of a configuration document in a running session. Each user action must
 * become one named step, and undo and redo must restore the exact bytes a save wrote at that step.
 * The unsaved check must follow the saved state rather than the number of steps. Fixture builds a
 * session on the shipped data and saves to a settings file and its companion channel file, which
 * are compared together as a SavedPair. Other tests cover joined and empty edits, the history
 * limit, step names in two languages and the change signals.
 */
#include "core/data/datafiles.h"
#include "core/data/defaultdata.h"
#include "core/exchange/channelcsv.h"
#include "core/radio/image/linkimage.h"
#include "core/radio/image/memoryimage.h"
#include "core/radio/image/readcompletion.h"
#include "core/rules/channels/channeldetails.h"
#include "core/rules/channels/channelstore.h"
#include "core/rules/options/optioncontrol.h"
#include "core/rules/options/optionfeaturerules.h"
#include "core/rules/tones/rogertonerules.h"
#include "core/session/session.h"
#include "core/support/scriptedprompts.h"
#include "support/testtree.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// What a save wrote: the settings file and its channel file.
struct SavedPair
{
    QByteArray dat;
    QByteArray fre;

    // Two saves are equal only when both files match byte for byte.
    friend bool operator==(const SavedPair &, const SavedPair &) = default;
};

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened still yields a value to compare, a marker, rather than an empty
    // array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A session on the shipped defaults, saving to <base>/pair.dat.
struct Fixture
{
    TestTree tree;
    // The session is created after the release data is installed, in the constructor.
    std::unique_ptr<Session> ws;
    ScriptedPrompts prompts;
    QString dat;

    Fixture()
    {
        // The shipped data must be in the tree before the session starts, since the session starts
        // on it.
        tree.installReleaseData();
        ws = tree.startSession();
        dat = tree.path(u"pair.dat"_s);
    }

    ConfigurationDocument &doc() { return ws->document; }
    // A DataFiles is taken from the session on each call, so save, open and the unsaved check all
    // see the session's current document.
    DataFiles files() { return ws->dataFiles(); }
    bool unsaved() { return files().HasUnsavedChanges(); }

    SavedPair save()
    {
        // A failed save aborts the whole run, because every later comparison would be meaningless.
        if (!files().SaveDataFile(dat, prompts))
            qFatal("cannot save the pair");
        // The channel file's path is derived from the settings file's path.
        return {bytesOf(dat), bytesOf(DataFiles::companionPathOf(dat))};
    }

    // The frequency of channel `row` as the grid shows it.
    QString shownFrequency(int band, int group, int row)
    {
        // channels.at takes band, row and group in that order, unlike this helper's band, group
        // and row.
        const ChannelEntry &e = doc().data().channels.at(band, row, group);
        // The stored text is turned into its displayed form by the rules of that band and group,
        // so that typing it back stores the same value.
        return ws->frequencyRules(prompts, band, group).StoredToDisplay(e.Frequency.text());
    }

    CellStore type(int band, int group, int row, const QString &text)
    {
        // Types the text into the cell the way the grid does, in the session's language, and
        // returns what happened to the cell.
        return ChannelStore(doc(), prompts, ws->settings.language)
            .storeCell(band, group, row, text);
    }

    // One user action changing VoxLevel, named after it.
    void setVox(int value)
    {
        // Each call is one step with options scope; the change is made through edit.config() while
        // edit lives.
        auto edit = doc().edit(UiText::plain(u"Vox "_s + QString::number(value)),
                               DocumentChange::options());
        edit.config().settings.VoxLevel = qint16(value);
    }
};

DocumentChange::Scope scopeAt(const QSignalSpy &spy, qsizetype i)
{
    // Reads the DocumentChange sent as the first argument of the i-th emission and returns its
    // scope.
    return qvariant_cast<DocumentChange>(spy.at(i).at(0)).scope;
}

} // namespace

class TstUndoHistory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every kind of user action, each saved; undo and redo must give back the
    // very files saved at each step, and the unsaved check must agree.
    void mixedActionsSaveTheSameFilesAtEveryStep()
    {
        Fixture s;
        const Configuration start = s.doc().data();
        QCOMPARE(start.settings.Band, 1); // the session starts on HF

        struct Action
        {
            QString name; // the undo step's English name
            std::function<void(Fixture &)> run;
            // File New and Initial Setting make the loaded defaults the data
            // compared with: right after them nothing counts as unsaved.
            bool newBase = false;
        };
        // The order matters: saved[k] and bands[k] hold the state before action k, and the undo
        // and redo loops below walk them by index.
        const std::vector<Action> actions{
            {u"Frequency of A CH 12"_s,
             [](Fixture &s) {
                 // Copies channel 20's shown frequency into channel 12, which already has one, so
                 // the cell is Changed.
                 QCOMPARE(s.type(1, 1, 12, s.shownFrequency(1, 1, 20)), CellStore::Changed);
             }},
            {u"Frequency of A CH 40"_s,
             [](Fixture &s) {
                 // Empty text removes channel 40's frequency.
                 QCOMPARE(s.type(1, 1, 40, QString()), CellStore::Removed);
             }},
            {u"Frequency of A CH 40"_s,
             [](Fixture &s) {
                 // Typing into the now-empty channel 40 adds it again. The step name equals the
                 // removal's name, so only the saved bytes tell these two steps apart.
                 QCOMPARE(s.type(1, 1, 40, s.shownFrequency(1, 1, 3)), CellStore::Added);
             }},
            {u"Busy of CH 7"_s,
             [](Fixture &s) {
                 auto edit =
                     s.doc().edit(UiText::plain(u"Busy of CH 7"_s), DocumentChange::channels(1, 2));
                 // The Busy change is made inside an explicit edit on group 2's channels, so it is
                 // one step named by the edit.
                 QVERIFY(
                     ChannelDetails::store(edit.config(), 1, 2, 7, ChannelDetails::Field::Busy, 1));
             }},
            {u"Beep"_s,
             [](Fixture &s) {
                 const int id = int(OptionControl::BeepTone);
                 const qint16 now = *OptionFeatureRules::storedValue(s.doc().data().settings, id);
                 auto edit = s.doc().edit(UiText::plain(u"Beep"_s), DocumentChange::options());
                 // Toggles the beep: 0 becomes 1 and any other value becomes 0, so the setting
                 // always changes.
                 OptionFeatureRules::store(edit.config().settings, id, now == 0 ? 1 : 0);
             }},
            {u"Tone 1"_s,
             [](Fixture &s) {
                 auto edit = s.doc().edit(UiText::plain(u"Tone 1"_s), DocumentChange::tones());
                 edit.config().settings.toneSet(1).Tones[0] = {123, 7};
                 // References left unusable by the new tone are cleared inside the same edit, so
                 // the tone change and the clearing undo as one step.
                 RogerToneRules::clearUnusableReferences(edit.config());
             }},
            {ChannelCsv::importActionName().text(Language::English),
             [](Fixture &s) {
                 // Group B of HF keeps only its first three channels.
                 const QByteArray csv =
                     ChannelCsv::exportChannels(s.doc().data(), ChannelCsv::Format::Qj, {1, 2});
                 // Keeps the first four lines; the channel count of 3 checked below shows that one
                 // of them is not a channel.
                 const QByteArray kept = csv.split('\n').mid(0, 4).join('\n');
                 const ChannelCsv::ImportResult result = ChannelCsv::importChannels(
                     s.doc().data(), kept, ChannelCsv::Format::Qj, {}, Language::English);
                 QVERIFY2(result.ok, qPrintable(result.errors.join(u'|')));
                 // replace makes the whole imported configuration one step, named after the
                 // import.
                 s.doc().replace(result.config, ChannelCsv::importActionName());
                 QCOMPARE(s.doc().data().channelCount(1, 2), 3);
             }},
            {ReadCompletion::actionName().text(Language::English),
             [start](Fixture &s) {
                 // A radio on the CB band holding other frequencies.
                 Configuration radio = start;
                 // Starts from the data before any action and moves the radio to band 0, so the
                 // read changes the profile's band text as well as the data.
                 radio.settings.Band = 0;
                 // Channel 5 of band 0 gets channel 9's frequency, so the read data differs from
                 // what the session already holds.
                 radio.channels.at(0, 5, 1).Frequency.setText(
                     radio.channels.at(0, 9, 1).Frequency.text());
                 LinkImage image;
                 MemoryImage::PrepareImage(image);
                 MemoryImage::Pack(radio, image);
                 // The configuration is packed into a link image and applied as a finished read
                 // would apply it.
                 ReadCompletion::ApplyReadImage(s.doc(), s.ws->profile, image);
                 QCOMPARE(s.ws->profile.bandText, FrequencyPlan::cbBandText());
             }},
            {DefaultData::actionName(DefaultData::Kind::New).text(Language::English),
             [](Fixture &s) { s.ws->defaults().LoadDefaultData(DefaultData::Kind::New); }, true},
            {u"Frequency of EU CH 2"_s,
             [](Fixture &s) {
                 QCOMPARE(s.type(0, 1, 2, s.shownFrequency(0, 1, 30)), CellStore::Changed);
             }},
            {DefaultData::actionName(DefaultData::Kind::Initial).text(Language::English),
             [](Fixture &s) { s.ws->defaults().LoadDefaultData(DefaultData::Kind::Initial); },
             true},
        };

        // saved[0] and bands[0] record the state before the first action.
        std::vector<SavedPair> saved{s.save()};
        std::vector<QString> bands{s.ws->profile.bandText};
        for (const Action &action : actions) {
            // The index that this action's save will take in saved.
            const int steps = int(saved.size());
            action.run(s);
            // A failed QCOMPARE inside the lambda returns only from the lambda, so the failure is
            // caught here and reported under the action's name.
            QVERIFY2(!QTest::currentTestFailed(), qPrintable(action.name));
            // The action must leave exactly its own step on top of the history.
            QVERIFY2(s.doc().canUndo() && s.doc().undoName().text(Language::English) == action.name,
                     qPrintable(action.name + u" left the step "_s +
                                s.doc().undoName().text(Language::English)));
            // After File New or Initial Setting the loaded defaults become the base for
            // comparison, so nothing is unsaved; after any other action something is.
            QCOMPARE(s.unsaved(), !action.newBase);
            saved.push_back(s.save());
            bands.push_back(s.ws->profile.bandText);
            // Each action must change what a save writes.
            QVERIFY2(saved[steps] != saved[steps - 1], qPrintable(action.name));
            QVERIFY(!s.unsaved());
        }
        // None of the actions may have shown a prompt.
        QVERIFY(s.prompts.texts().isEmpty());

        // Back step by step, saving each state again.
        for (int k = int(actions.size()) - 1; k >= 0; --k) {
            const QString step = actions[std::size_t(k)].name;
            // Undoing action k must restore the state saved before it, both the file bytes and the
            // profile's band text.
            QCOMPARE(s.doc().undoName().text(Language::English), step);
            s.doc().undo();
            QCOMPARE(s.doc().redoName().text(Language::English), step);
            // The last save was of the later state, so after the undo there is again something to
            // save.
            QVERIFY2(s.unsaved(), qPrintable(u"undo of "_s + step));
            QCOMPARE(s.ws->profile.bandText, bands[std::size_t(k)]);
            QVERIFY2(s.save() == saved[std::size_t(k)], qPrintable(u"undo of "_s + step));
            QVERIFY(!s.unsaved());
        }
        QVERIFY(!s.doc().canUndo());

        // And forward again.
        for (std::size_t k = 1; k <= actions.size(); ++k) {
            const QString step = actions[k - 1].name;
            // Redoing action k - 1 must give back saved[k] and bands[k] again.
            QCOMPARE(s.doc().redoName().text(Language::English), step);
            s.doc().redo();
            QVERIFY2(s.unsaved(), qPrintable(u"redo of "_s + step));
            QCOMPARE(s.ws->profile.bandText, bands[k]);
            QVERIFY2(s.save() == saved[k], qPrintable(u"redo of "_s + step));
        }
        QVERIFY(!s.doc().canRedo());

        // Without saving: away from the saved state and back means nothing to save.
        s.doc().undo();
        QVERIFY(s.unsaved());
        while (s.doc().canUndo())
            s.doc().undo();
        while (s.doc().canRedo())
            s.doc().redo();
        QVERIFY(!s.unsaved());
        QVERIFY(s.save() == saved.back());
    }

    void editThenUndoLeavesNothingToSave()
    {
        Fixture s;
        s.save();
        // The new value is one more than the current one, so the edit always changes something.
        s.setVox(s.doc().data().settings.VoxLevel + 1);
        QVERIFY(s.unsaved());
        s.doc().undo();
        // The undo returns to the saved data, so nothing is unsaved even though a step was taken.
        QVERIFY(!s.unsaved());
        s.doc().redo();
        QVERIFY(s.unsaved());
    }

    void openStartsANewHistory()
    {
        Fixture s;
        s.save();
        s.setVox(5);
        s.setVox(6);
        s.doc().undo();
        QVERIFY(s.doc().canUndo() && s.doc().canRedo());
        // The spy starts after the undo, so it records only what the open emits.
        QSignalSpy history(&s.doc(), &ConfigurationDocument::historyChanged);
        // Opening the file that was just saved clears both the undo and the redo history and
        // leaves nothing unsaved.
        QVERIFY(s.files().OpenDataFile(s.dat, s.prompts));
        QVERIFY(!s.doc().canUndo());
        QVERIFY(!s.doc().canRedo());
        QVERIFY(!history.isEmpty());
        QVERIFY(!s.unsaved());
    }

    // The oldest steps go once the history is full; the newest are all kept.
    void historyKeepsTheNewestSteps()
    {
        static_assert(ConfigurationDocument::kHistoryLimit >= 100);
        Fixture s;
        const int limit = ConfigurationDocument::kHistoryLimit;
        // For example, with a limit of 100 there are 120 edits: only 100 can be undone, which
        // leaves VoxLevel at 20, the value set by the 20th edit.
        const int edits = limit + 20;
        for (int v = 1; v <= edits; ++v)
            s.setVox(v);
        int undone = 0;
        while (s.doc().canUndo()) {
            s.doc().undo();
            ++undone;
        }
        QCOMPARE(undone, limit);
        QCOMPARE(s.doc().data().settings.VoxLevel, edits - limit);
        while (s.doc().canRedo())
            s.doc().redo();
        QCOMPARE(s.doc().data().settings.VoxLevel, edits);
    }

    void editsMakeOneStepOrNone()
    {
        Fixture s;
        const qint16 vox = s.doc().data().settings.VoxLevel;

        // An Edit opened inside another joins it: one step, the outer name.
        {
            auto outer = s.doc().edit(UiText::plain(u"Outer"_s), DocumentChange::channels(1, 1));
            outer.config().channels.at(1, 1, 1).Busy = 1;
            // The inner Edit is opened while the outer one is still alive, so its change joins the
            // outer step.
            auto inner = s.doc().edit(UiText::plain(u"Inner"_s), DocumentChange::channels(1, 1));
            inner.config().channels.at(1, 2, 1).Busy = 1;
        }
        QCOMPARE(s.doc().undoName().text(Language::English), u"Outer"_s);
        // A second step is added so the two undos below clear the whole history.
        s.setVox(vox + 1);
        s.doc().undo();
        s.doc().undo();
        QVERIFY(!s.doc().canUndo());
        // One undo restores both channels, so the two changes really formed a single step.
        QCOMPARE(s.doc().data().channels.at(1, 1, 1).Busy, 0);
        QCOMPARE(s.doc().data().channels.at(1, 2, 1).Busy, 0);
        // Redo brings back only the Outer step; the Vox step can still be redone.
        s.doc().redo();
        QCOMPARE(s.doc().data().channels.at(1, 2, 1).Busy, 1);
        QVERIFY(s.doc().canRedo());

        // An Edit that changes nothing, or sets a value it already has, is no
        // step, signals nothing and keeps what can be redone.
        QSignalSpy changed(&s.doc(), &ConfigurationDocument::changed);
        {
            auto edit = s.doc().edit(UiText::plain(u"Nothing"_s), DocumentChange::options());
        }
        // After the undos VoxLevel is back to vox, so this setting changes nothing.
        s.setVox(vox);
        {
            auto edit =
                s.doc().edit(UiText::plain(u"Busy of CH 3"_s), DocumentChange::channels(1, 1));
            // store succeeds, but Busy is already 0 here, so no step is made.
            QVERIFY(ChannelDetails::store(edit.config(), 1, 1, 3, ChannelDetails::Field::Busy, 0));
        }
        // The frequency shown, typed again, though it would store as "257550  ".
        QCOMPARE(s.doc().data().channels.at(1, 12, 1).Frequency.text(), u"25755000"_s);
        // The cell reports Changed, yet the stored text stays as it was and no step is taken.
        QCOMPARE(s.type(1, 1, 12, s.shownFrequency(1, 1, 12)), CellStore::Changed);
        QCOMPARE(s.doc().data().channels.at(1, 12, 1).Frequency.text(), u"25755000"_s);
        // With no new step, Outer stays on top, the Vox step can still be redone and no change was
        // signalled.
        QCOMPARE(s.doc().undoName().text(Language::English), u"Outer"_s);
        QVERIFY(s.doc().canRedo());
        QVERIFY(changed.isEmpty());

        // A new step after an undo ends what could be redone.
        s.setVox(vox + 2);
        QVERIFY(!s.doc().canRedo());
        // With nothing to redo, redoName gives an empty string.
        QCOMPARE(s.doc().redoName().text(Language::English), QString());
    }

    void stepNamesInBothLanguages()
    {
        Fixture s;
        QCOMPARE(s.doc().undoName().text(Language::English), QString());
        QCOMPARE(s.type(1, 1, 12, s.shownFrequency(1, 1, 20)), CellStore::Changed);
        QCOMPARE(s.doc().undoName().text(Language::English), u"Frequency of A CH 12"_s);
        QCOMPARE(s.doc().undoName().text(Language::Chinese), u"A 信道 12 频率"_s);
        // Initial Setting is one step with a name in each language.
        s.ws->defaults().LoadDefaultData(DefaultData::Kind::Initial);
        QCOMPARE(s.doc().undoName().text(Language::Chinese), u"初始化设置"_s);
        // Loading it again replaces the data by the same data: no second step.
        s.ws->defaults().LoadDefaultData(DefaultData::Kind::Initial);
        // Because the reload added no step, one undo goes straight back to the frequency step.
        s.doc().undo();
        QCOMPARE(s.doc().redoName().text(Language::English), u"Initial Setting"_s);
        QCOMPARE(s.doc().undoName().text(Language::Chinese), u"A 信道 12 频率"_s);
    }

    // An edit tells its scope; undo and redo replace everything and say so.
    void undoAndRedoSignalEverything()
    {
        Fixture s;
        QSignalSpy changed(&s.doc(), &ConfigurationDocument::changed);
        QSignalSpy history(&s.doc(), &ConfigurationDocument::historyChanged);
        QCOMPARE(s.type(1, 3, 5, s.shownFrequency(1, 3, 6)), CellStore::Changed);
        // A cell edit sends one change limited to the channels of its band and group, here band 1
        // and group 3.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(qvariant_cast<DocumentChange>(changed.at(0).at(0)),
                 DocumentChange::channels(1, 3));
        s.doc().undo();
        s.doc().redo();
        // The undo and the redo each add one change of scope Everything.
        QCOMPARE(changed.size(), 3);
        QCOMPARE(scopeAt(changed, 1), DocumentChange::Scope::Everything);
        QCOMPARE(scopeAt(changed, 2), DocumentChange::Scope::Everything);
        // The edit, the undo and the redo each signal a history change, three in all.
        QCOMPARE(history.size(), 3);
        // Nothing to undo or redo: no signal.
        s.doc().redo();
        QCOMPARE(changed.size(), 3);
    }
};

QTEST_GUILESS_MAIN(TstUndoHistory)
#include "tst_undohistory.moc"
