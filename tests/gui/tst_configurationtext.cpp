// File → Export Configuration as Text and Import Configuration from Text: the
// export loads back unchanged, an import is one undo step, and a refused one
// names the JSON path and changes nothing.

#include "core/data/configurationjson.h"
#include "core/data/datafiles.h"
#include "core/session/session.h"
#include "gui/shell/mainwindow.h"
#include "support/guisession.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Entry = MainCaptions::Entry;

// Each slot builds its own GuiSession, so no document, file tree or queued prompt carries over
// from one test to the next.
class TstConfigurationText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Changes one field, saves that copy as JSON, imports it through the menu action, then checks
    // that a single Undo brings back the whole document.
    void importIsOneUndoStep()
    {
        GuiSession s;
        Configuration edited = s.ws->document.data();
        const int band = edited.settings.Band;
        // `2 - Power` mirrors the value about 1: a power of 0 becomes 2 and a power of 2 becomes
        // 0. Only `edited`, a local copy, is changed; the document is not.
        edited.channels.at(band, 1, 1).Power = qint16(2 - edited.channels.at(band, 1, 1).Power);
        s.tree.writeFile(u"edited.json"_s, ConfigurationJson::toText(edited));
        // The document was never touched, so this snapshot is the state that Undo must restore.
        const Configuration original = s.ws->document.data();

        // The queued path is the answer to the file prompt that the import opens, so the test
        // never waits on a dialog.
        s.prompts.queueFile(s.tree.path(u"edited.json"_s));
        s.window->action(Entry::ImportConfigurationText)->trigger();
        QCOMPARE(s.ws->document.data().channels.at(band, 1, 1).Power,
                 edited.channels.at(band, 1, 1).Power);
        QVERIFY(s.ws->dataFiles().HasUnsavedChanges());
        // The Undo caption names the import, which shows that it was recorded as one command.
        QCOMPARE(s.window->action(Entry::Undo)->text(), u"&Undo Import Configuration from Text"_s);
        s.window->action(Entry::Undo)->trigger();
        QVERIFY(s.ws->document.data() == original);
        // Nothing older is left to undo, so the import added exactly one step.
        QVERIFY(!s.ws->document.canUndo());
    }

    void refusedImportChangesNothing()
    {
        GuiSession s;
        const Configuration original = s.ws->document.data();
        QByteArray text = ConfigurationJson::toText(original);
        // `"Power": ` is 9 characters. Replacing 10 characters also drops the first digit of the
        // value, and a string goes in its place. indexOf finds the first Power in the text, which
        // is why the message names Channels[0].
        text.replace(text.indexOf("\"Power\": "), 10, "\"Power\": \"High\"");
        s.tree.writeFile(u"bad.json"_s, text);
        s.prompts.queueFile(s.tree.path(u"bad.json"_s));
        s.window->action(Entry::ImportConfigurationText)->trigger();
        const Prompt &shown = s.prompts.prompts().back();
        QCOMPARE(shown.icon, PromptIcon::Exclamation);
        // The refusal names the file and the JSON path of the field, and it says what type was
        // expected and what type was found.
        QCOMPARE(shown.informativeText,
                 u"bad.json:\nChannels[0].Power: expected a whole number, found a text"_s);
        // Both the data and the undo history are unchanged, so a refused import applies nothing at
        // all.
        QVERIFY(s.ws->document.data() == original);
        QVERIFY(!s.ws->document.canUndo());
    }

    // A value no window offers is imported as written, and said.
    void oddValueIsKeptAndSaid()
    {
        GuiSession s;
        QByteArray text = ConfigurationJson::toText(s.ws->document.data());
        // The same 10-character splice writes the number 9, which is a whole number but not one of
        // the offered choices.
        text.replace(text.indexOf("\"Power\": "), 10, "\"Power\": 9");
        s.tree.writeFile(u"odd.json"_s, text);
        s.prompts.queueFile(s.tree.path(u"odd.json"_s));
        s.window->action(Entry::ImportConfigurationText)->trigger();
        const Prompt &shown = s.prompts.prompts().back();
        QCOMPARE(shown.text, u"The configuration text was imported. Values the windows do not "
                             "offer were kept as written; the radio may not take them."_s);
        QCOMPARE(shown.informativeText,
                 u"odd.json:\nChannels[0].Power: 9 is not one of the values the windows offer "
                 "(Low, Mid, High); kept as stored"_s);
        QCOMPARE(s.ws->document.data().channels.at(0, 1, 1).Power, 9); // the first listed
        // Unlike the refused import, a kept import is applied and can be undone.
        QVERIFY(s.ws->document.canUndo());
    }

    // What the export writes is what a save would: importing it changes no
    // field the user edits.
    void exportLoadsBackUnchanged()
    {
        GuiSession s;
        const QString path = s.tree.path(u"out"_s);
        s.prompts.queueFile(path);
        // The export writes to the chosen path with ".json" added, which is why the import below
        // queues `path + ".json"`.
        s.window->action(Entry::ExportConfigurationText)->trigger();
        QCOMPARE(s.prompts.texts().back(), u"The configuration was exported as text."_s);
        s.prompts.queueFile(path + u".json"_s);
        s.window->action(Entry::ImportConfigurationText)->trigger();
        // If the round trip had changed any user-edited field, the import would leave the document
        // with unsaved changes.
        QVERIFY(!s.ws->dataFiles().HasUnsavedChanges());
    }
};

QTEST_MAIN(TstConfigurationText)
#include "tst_configurationtext.moc"
