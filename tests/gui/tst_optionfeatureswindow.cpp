/*
 * GUI tests of OptionFeaturesWindow inside a GuiSession. They check that it opens once, shows
 * stored option values without writing any, and stores a list entry's number when it is picked.
 * They also check that typed numeric entries are filtered and are committed on leaving the box or
 * by the write command. Finally they cover the labels and layout in both languages and the roger
 * list following the tone designer. Each test builds its own session, writes RadioSettings through
 * settingsOf before opening the window, and then checks both the widgets and the stored fields.
 */
#include "core/rules/options/optionfeaturerules.h"
#include "core/session/session.h"
#include "gui/common/numericentrybox.h"
#include "gui/common/twips.h"
#include "gui/editors/optionfeatureswindow.h"
#include "gui/editors/tonedesignerwindow.h"
#include "gui/shell/mainwindow.h"
#include "support/guisession.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

OptionFeaturesWindow *openWindow(GuiSession &s)
{
    // openEditor hands back a QWidget; the cast yields null if the editor is some other widget
    // type.
    return qobject_cast<OptionFeaturesWindow *>(s.window->openEditor(Editor::OptionFeatures));
}

// Focus changes need an active window.
bool activate(GuiSession &s)
{
    s.window->show();
    s.window->activateWindow();
    // Returns false if the main window does not become active within the default wait, and callers
    // QVERIFY that.
    return QTest::qWaitForWindowActive(s.window.get());
}

// Types into a box as the user does: focus (which selects the text), erase, type.
void typeInto(QLineEdit &box, const QString &text)
{
    // A single Backspace erases everything only because gaining focus selected the whole text.
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClicks(&box, text);
}

QStringList entries(const QComboBox &list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.itemText(i);
    return texts;
}

RadioSettings &settingsOf(GuiSession &s)
{
    // Returns a reference, so tests write straight into the settings the window reads and stores
    // to.
    return s.ws->document.unrecorded().settings;
}

} // namespace

class TstOptionFeaturesWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensOnceFromTheMenuAndTheTree()
    {
        GuiSession s;
        // Opened once from the menu action and again from the third child of the tree's first
        // top-level item. The count of 1 below shows the second request reused the same window.
        s.window->action(MainCaptions::Entry::OptionFeatures)->trigger();
        s.window->activateTreeItem(s.window->tree()->topLevelItem(0)->child(2));
        QWidget *w = s.window->findEditor(Editor::OptionFeatures);
        QVERIFY(qobject_cast<OptionFeaturesWindow *>(w));
        QCOMPARE(s.window->openEditors().count(w), 1);
        QCOMPARE(w->windowTitle(), u"Optional Features"_s);
    }

    void showsStoredValuesAndStoresNothingWhileOpening()
    {
        GuiSession s;
        RadioSettings &rs = settingsOf(s);
        // A value a list lacks shows in brackets: Mon 40 shows "(40)" and MicType 9 shows "(9)".
        // Tot 20 shows "600s", VoxTime 8 shows "9", and FinMode 2 shows "T", the third of
        // OFF/R/T/R&T.
        rs.OptionFeatures[OptionWord::Mon] = 40;
        rs.OptionFeatures[OptionWord::Tot] = 20;
        rs.OptionFeatures[OptionWord::SwrProtect] = 5;
        rs.OptionFeatures[OptionWord::Asq] = 5;
        rs.OptionFeatures[OptionWord::FinMode] = 2;
        rs.VoxTime = 8;
        rs.MicType = 9;
        // The whole struct is copied so that any write made while opening can be caught by one
        // comparison.
        const RadioSettings before = rs;

        OptionFeaturesWindow *w = openWindow(s);
        QCOMPARE(w->list(OptionControl::Mon)->currentText(), u"(40)"_s);
        QCOMPARE(w->list(OptionControl::Tot)->currentText(), u"600s"_s);
        QCOMPARE(w->list(OptionControl::VoxTime)->currentText(), u"9"_s);
        QCOMPARE(w->list(OptionControl::MicType)->currentText(), u"(9)"_s);
        QCOMPARE(w->list(OptionControl::FinMode)->currentText(), u"T"_s);
        QVERIFY(w->checkBox(OptionControl::SwrProtect)->isChecked());
        QVERIFY(!w->checkBox(OptionControl::Asq)->isChecked());
        // The SWR and battery fields were not set above, so these are the session's starting
        // values.
        QCOMPARE(w->swrMaxBox()->text(), u"16.0"_s);
        QCOMPARE(w->batteryMinBox()->text(), u"9.7"_s);
        QCOMPARE(w->batteryMaxBox()->text(), u"16.8"_s);
        QVERIFY(rs == before);

        // The refresh the tone designer sends changes nothing either.
        w->refillRogerChoices();
        QVERIFY(rs == before);

        // Mon stays 40 until the user picks a MON entry; picking the bracketed
        // one again stores nothing.
        QComboBox *mon = w->list(OptionControl::Mon);
        // Emitting activated with the current index acts like the user picking the bracketed entry
        // again.
        Q_EMIT mon->activated(mon->currentIndex());
        QCOMPARE(rs.OptionFeatures[OptionWord::Mon], 40);
        // setCurrentIndex alone stores the new entry number, 0 for the first entry, without an
        // activated signal.
        mon->setCurrentIndex(0);
        QCOMPARE(rs.OptionFeatures[OptionWord::Mon], 0);
        // Neither opening nor picking showed any prompt.
        QVERIFY(s.prompts.prompts().empty());
    }

    // The entry of every list and what it stores: tst_optionfeaturerules.
    void picksStoreTheEntryNumber_data()
    {
        QTest::addColumn<int>("control");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("stored");
        QTest::newRow("TOT 600s") << int(OptionControl::Tot) << u"600s"_s << 20;
    }
    void picksStoreTheEntryNumber()
    {
        QFETCH(int, control);
        QFETCH(QString, entry);
        QFETCH(int, stored);
        GuiSession s;
        RadioSettings &rs = settingsOf(s);
        // Tot starts at 5, away from the row's 20, so the pick must really write the field.
        rs.OptionFeatures[OptionWord::Tot] = 5;
        rs.VoxTime = 5;
        OptionFeaturesWindow *w = openWindow(s);
        QComboBox *list = w->list(OptionControl(control));
        list->setCurrentIndex(list->findText(entry));
        QCOMPARE(list->currentText(), entry);
        // storedValue reads back the field this control writes, as the entry number.
        QCOMPARE(OptionFeatureRules::storedValue(rs, control), std::optional<qint16>(stored));
    }

    // A list and a check box each write their control's field and nothing else
    // (every control's field: tst_optionfeaturerules).
    void oneControlChangesOneField_data()
    {
        QTest::addColumn<int>("control");
        QTest::addColumn<int>("offset");
        // The field offsets in toBytes(): 588 + 2 * 63 = 714 for MON and 588 + 2 * 60 = 708 for
        // ASQ. Each field takes two bytes, so only the offset and offset + 1 may differ.
        QTest::newRow("MON") << int(OptionControl::Mon) << 588 + 2 * 63;
        QTest::newRow("ASQ") << int(OptionControl::Asq) << 588 + 2 * 60;
    }
    void oneControlChangesOneField()
    {
        QFETCH(int, control);
        QFETCH(int, offset);
        GuiSession s;
        OptionFeaturesWindow *w = openWindow(s);
        const QByteArray before = settingsOf(s).toBytes();
        if (QComboBox *list = w->list(OptionControl(control)))
            list->setCurrentIndex((list->currentIndex() + 1) % list->count());
        else
            w->checkBox(OptionControl(control))->toggle();
        const QByteArray after = settingsOf(s).toBytes();
        QList<int> changed;
        for (int i = 0; i < before.size(); ++i) {
            if (before[i] != after[i])
                changed << i;
        }
        // An edit that changed no byte would pass the offset check vacuously.
        QVERIFY(!changed.isEmpty());
        for (int i : changed)
            QVERIFY2(i == offset || i == offset + 1, qPrintable(QString::number(i)));
    }

    // The entry is committed on leaving the box (what each text stores:
    // tst_optionfeaturerules).
    void swrThresholdEntry_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("stored");
        // Values are stored in tenths (16.0 is 160), and a typed 25 is brought down to 20.0, which
        // stores 200.
        QTest::newRow("25") << u"25"_s << u"20.0"_s << 200;
    }
    void swrThresholdEntry()
    {
        QFETCH(QString, typed);
        GuiSession s;
        QVERIFY(activate(s));
        OptionFeaturesWindow *w = openWindow(s);
        NumericEntryBox *box = w->swrMaxBox();
        box->setFocus();
        QVERIFY(box->hasFocus());
        // Gaining focus selects the whole shown text.
        QCOMPARE(box->selectedText(), u"16.0"_s);
        typeInto(*box, typed);
        QCOMPARE(settingsOf(s).OptionFeatures[OptionWord::SwrMax], 160); // not before leaving
        // Moving focus to another control is what commits the typed entry.
        w->list(OptionControl::FinMode)->setFocus();
        QTEST(box->text(), "shown");
        QTEST(int(settingsOf(s).OptionFeatures[OptionWord::SwrMax]), "stored");
    }

    void batteryLimitsChangePlaces()
    {
        GuiSession s;
        QVERIFY(activate(s));
        OptionFeaturesWindow *w = openWindow(s);
        // 18 is above the current maximum of 16.8. On leaving, the box's 18 becomes the maximum,
        // brought down to 17.0, and the old maximum 16.8 moves to the minimum: 168 and 170 in
        // tenths.
        typeInto(*w->batteryMinBox(), u"18"_s);
        w->batteryMaxBox()->setFocus();
        QCOMPARE(w->batteryMinBox()->text(), u"16.8"_s);
        QCOMPARE(w->batteryMaxBox()->text(), u"17.0"_s);
        QCOMPARE(settingsOf(s).OptionFeatures[OptionWord::BatteryMin], 168);
        QCOMPARE(settingsOf(s).OptionFeatures[OptionWord::BatteryMax], 170);
    }

    void entryBoxesTakeDigitsAndAPointOnly()
    {
        GuiSession s;
        QVERIFY(activate(s));
        OptionFeaturesWindow *w = openWindow(s);
        NumericEntryBox *box = w->swrMaxBox();
        // Typed keys are filtered one by one: from "a-,1.5x" only the digits and the point remain,
        // giving "1.5".
        typeInto(*box, u"a-,1.5x"_s);
        QCOMPARE(box->text(), u"1.5"_s);
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), u"1."_s);
        QGuiApplication::clipboard()->setText(u"99"_s);
        // A pasted "99" is refused whole, so the text stays "1.".
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->text(), u"1."_s);
        // A key press carrying the text 中 but no key code must be refused too.
        QKeyEvent chinese(QEvent::KeyPress, 0, Qt::NoModifier, u"中"_s);
        QCoreApplication::sendEvent(box, &chinese);
        QCOMPARE(box->text(), u"1."_s);
        QTest::keyClicks(box, u"4"_s);
        QCOMPARE(box->text(), u"1.4"_s);

        // Text that no key typed meets the same filter: a paste by the middle
        // button or a drop inserts it, an input method commits it.
        box->insert(u"16.0abcXYZ"_s);
        QCOMPARE(box->text(), u"1.4"_s);
        QInputMethodEvent composed;
        composed.setCommitString(u"7x"_s);
        QCoreApplication::sendEvent(box, &composed);
        QCOMPARE(box->text(), u"1.4"_s);
        w->list(OptionControl::FinMode)->setFocus();
        // The remaining "1.4" is committed as 14 tenths.
        QCOMPARE(int(settingsOf(s).OptionFeatures[OptionWord::SwrMax]), 14);
    }

    // The write command stores what is still being typed.
    void writeCommitsTheEntryBeingTyped()
    {
        GuiSession s;
        QVERIFY(activate(s));
        OptionFeaturesWindow *w = openWindow(s);
        typeInto(*w->swrMaxBox(), u"25"_s);
        // Commits while focus is still inside the box, with the same bringing down of 25 to 20.0
        // as on leaving.
        s.window->commitPendingEdits();
        QCOMPARE(w->swrMaxBox()->text(), u"20.0"_s);
        QCOMPARE(settingsOf(s).OptionFeatures[OptionWord::SwrMax], 200);
    }

    void captionsInBothLanguages_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("finMode");
        QTest::addColumn<QString>("voxLevel");
        QTest::addColumn<QString>("close");
        QTest::newRow("English") << int(Language::English) << u"Optional Features"_s
                                 << QStringList{u"OFF"_s, u"R"_s, u"T"_s, u"R&T"_s}
                                 << u"Vox Level"_s << u"&Close"_s;
        QTest::newRow("Chinese") << int(Language::Chinese) << u"可选功能"_s
                                 << QStringList{u"关"_s, u"R"_s, u"T"_s, u"R&T"_s} << u"声控等级"_s
                                 << u"关闭(&C)"_s;
    }
    void captionsInBothLanguages()
    {
        QFETCH(int, language);
        GuiSession s;
        s.ws->settings.language = Language(language);
        OptionFeaturesWindow *w = openWindow(s);
        QTEST(w->windowTitle(), "title");
        QTEST(entries(*w->list(OptionControl::FinMode)), "finMode");
        // CoarseMode offers the same entries as FinMode.
        QTEST(entries(*w->list(OptionControl::CoarseMode)), "finMode");
        QTEST(w->labelOf(w->list(OptionControl::VoxLevel))->text(), "voxLevel");
        QTEST(w->closeButton()->text(), "close");
        // These two labels read the same in both languages.
        QCOMPARE(w->labelOf(w->batteryMinBox())->text(), u"Min[V]"_s);
        QCOMPARE(w->labelOf(w->list(OptionControl::PublicHiCut))->text(), u"HI-CUT"_s);

        // Every label ends 100 twips left of its control, whatever its text.
        const int gap = Twips::toPixelsX(100, *w);
        QList<const QWidget *> controls{w->swrMaxBox(), w->batteryMinBox(), w->batteryMaxBox()};
        for (OptionControl c :
             {OptionControl::Mon, OptionControl::Tot, OptionControl::PublicBusy,
              OptionControl::PublicHiCut, OptionControl::PublicRoger, OptionControl::PublicPower,
              OptionControl::VoxLevel, OptionControl::VoxTime, OptionControl::MicType,
              OptionControl::RxNrBypass, OptionControl::TxNrBypass, OptionControl::FinMode,
              OptionControl::CoarseMode})
            controls << w->list(c);
        for (const QWidget *control : controls) {
            const QLabel *label = w->labelOf(control);
            // Label and control share a parent, so their x coordinates can be compared directly.
            QCOMPARE(label->parentWidget(), control->parentWidget());
            QCOMPARE(label->x() + label->width() + gap, control->x());
            // Nothing is clipped by its frame or by the window.
            const QRect inside = control->parentWidget()->contentsRect();
            QVERIFY(inside.contains(control->geometry()));
            QVERIFY(label->x() >= 0);
            // The control's bottom edge, in window coordinates, must fit within the window's
            // preferred height.
            QVERIFY(control->mapTo(w, QPoint(0, control->height())).y() <= w->sizeHint().height());
        }
        QVERIFY(w->closeButton()->geometry().bottom() < w->sizeHint().height());
    }

    // The public channel's roger beep and power: a stored value the list
    // lacks shows in brackets and stays until another entry is picked; the
    // roger list follows the usable tone sets, and a set switched off is
    // cleared from the public channel.
    void publicRogerBeepAndPower()
    {
        GuiSession s;
        RadioSettings &rs = settingsOf(s);
        // Neither 7 nor 4 is an entry of its list, so both show in brackets.
        rs.OptionFeatures[OptionWord::PublicRoger] = 7;
        rs.OptionFeatures[OptionWord::PublicPower] = 4;
        const RadioSettings before = rs;
        OptionFeaturesWindow *w = openWindow(s);
        QComboBox *roger = w->list(OptionControl::PublicRoger);
        QComboBox *power = w->list(OptionControl::PublicPower);
        QCOMPARE(entries(*roger),
                 (QStringList{u"OFF"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"(7)"_s}));
        QCOMPARE(roger->currentText(), u"(7)"_s);
        QCOMPARE(entries(*power), (QStringList{u"Low"_s, u"Mid"_s, u"High"_s, u"(4)"_s}));
        QCOMPARE(power->currentText(), u"(4)"_s);
        QCOMPARE(w->labelOf(roger)->text(), u"Roger beep"_s);
        // Picking the bracketed entry again stores nothing.
        power->setCurrentIndex(0);
        power->setCurrentIndex(3);
        QCOMPARE(rs.OptionFeatures[OptionWord::PublicPower], 0);
        rs.OptionFeatures[OptionWord::PublicPower] = 4;
        QVERIFY(rs == before);

        roger->setCurrentIndex(roger->findText(u"3"_s));
        QCOMPARE(rs.OptionFeatures[OptionWord::PublicRoger], 3);
        // High is the third entry, so it stores 2.
        power->setCurrentIndex(power->findText(u"High"_s));
        QCOMPARE(rs.OptionFeatures[OptionWord::PublicPower], 2);

        auto *designer =
            qobject_cast<ToneDesignerWindow *>(s.window->openEditor(Editor::ToneDesigner));
        designer->tabs()->setCurrentIndex(2);
        // With recycle list index 0 on the designer's third tab, set 3 leaves the roger list. The
        // public channel's roger was 3, so it falls back to OFF and stores 0.
        designer->recycleList()->setCurrentIndex(0);
        QCOMPARE(entries(*roger), (QStringList{u"OFF"_s, u"1"_s, u"2"_s, u"4"_s, u"5"_s}));
        QCOMPARE(roger->currentText(), u"OFF"_s);
        QCOMPARE(rs.OptionFeatures[OptionWord::PublicRoger], 0);
        // Switching back to index 1 does not restore the cleared pick.
        designer->recycleList()->setCurrentIndex(1);
        QCOMPARE(roger->currentText(), u"OFF"_s);
        // None of these changes showed a prompt.
        QVERIFY(s.prompts.prompts().empty());
    }
};

QTEST_MAIN(TstOptionFeaturesWindow)
#include "tst_optionfeatureswindow.moc"
