/*
 * Checks the program's fixed texts against their expected English and Chinese wording, and checks
 * that notices wait in a queue until they are shown. MessageTable and Vocabulary are looked up by
 * code and language. UiText is checked as a text whose arguments are translated together with it.
 * NoticeQueue is checked with ScriptedPrompts, which records each prompt instead of showing it.
 */
#include "core/i18n/messagetable.h"
#include "core/i18n/noticequeue.h"
#include "core/i18n/vocabulary.h"
#include "core/support/scriptedprompts.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TstTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void messages_data()
    {
        // The message code is kept as an int column and cast back to Message when each row runs.
        QTest::addColumn<int>("message");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chinese");
        const auto row = [](Message m, const QString &en, const QString &zh) {
            // Each row is named after its English text, so a failing row names its message.
            QTest::newRow(qPrintable(en)) << int(m) << en << zh;
        };
        row(Message::AllDataCleared, u"All data will be cleared."_s, u"所有数据将被清空。"_s);
        row(Message::DataFile, u"Data File"_s, u"数据文件"_s);
        row(Message::FileError, u"file error."_s, u"文件错误。"_s);
        row(Message::CannotOpenPort, u"Cannot Open Communication Port."_s, u"无法打开通信端口。"_s);
        row(Message::ConfirmRead, u"Read data from radio.\r\nDo you wish continue?"_s,
            u"从对讲机读取数据。\r\n是否继续？"_s);
        row(Message::ConfirmWrite, u"Write data to radio.\r\nDo you wish continue?"_s,
            u"向对讲机写入数据。\r\n是否继续？"_s);
        row(Message::UnsavedChanges, u"File has been modify,save it now?"_s,
            u"当前文件已被修改，是否现在保存？"_s);
        row(Message::FileOverwrite, u"file will be Overwrite,Continue?"_s,
            u"文件将被覆盖，是否继续？"_s);
        row(Message::CheckConnection, u"Check Connection. Retry or Cancel?"_s,
            u"检测连接。重试或取消？"_s);
        row(Message::ModelWrong, u"Model type is wrong."_s, u"机型类型错误。"_s);
        row(Message::OkCaption, u"&OK"_s, u"确定(&O)"_s);
        row(Message::CancelCaption, u"&Cancel"_s, u"取消(&C)"_s);
        row(Message::FrequencyOutOfRange, u"Frequency is out of range."_s, u"频率超出范围。"_s);
    }
    void messages()
    {
        QFETCH(int, message);
        QFETCH(QString, english);
        QFETCH(QString, chinese);
        QCOMPARE(MessageTable::text(Message(message), Language::English), english);
        QCOMPARE(MessageTable::text(Message(message), Language::Chinese), chinese);
        // MessageTable gives an empty string for Language::None and no warning is expected, unlike
        // UiText::text below.
        QCOMPARE(MessageTable::text(Message(message), Language::None), QString());
    }

    void completion()
    {
        // Code 1 names the read and 2 the write; 0 matches neither and gives an empty string.
        QCOMPARE(MessageTable::completion(1, Language::English), u"Read Data Completed."_s);
        QCOMPARE(MessageTable::completion(1, Language::Chinese), u"读取数据完成。"_s);
        QCOMPARE(MessageTable::completion(2, Language::English), u"Write Data Completed."_s);
        QCOMPARE(MessageTable::completion(2, Language::Chinese), u"写入数据完成。"_s);
        QCOMPARE(MessageTable::completion(0, Language::English), QString());
    }

    // Arguments are filled in one pass, each in the text's language, and a
    // text no catalogue holds shows its English source.
    void textsTakeTheirArgumentsInTheirLanguage()
    {
        const UiText done = QJ_TR("MessageTable", "Write Data Completed.");
        const UiText pattern = QJ_TR("NoCatalogueHasThis", "%1 then %2 (%1)");
        // Tracing "%1 then %2 (%1)" with "50%2" and done gives "50%2 then Write Data Completed.
        // (50%2)". The "%2" inside the first argument stays as typed because both placeholders are
        // filled together. In Chinese the pattern keeps its English source while done is
        // translated.
        const UiText shown = pattern.arg(u"50%2"_s).arg(done);
        QCOMPARE(shown.text(Language::English), u"50%2 then Write Data Completed. (50%2)"_s);
        QCOMPARE(shown.text(Language::Chinese), u"50%2 then 写入数据完成。 (50%2)"_s);
        // A plain text reads the same in any language, here German.
        QCOMPARE(UiText::plain(u"EU"_s).text(Language::German), u"EU"_s);
        // The ignore also makes the test require this warning: text() with Language::None must log
        // "no language" and return an empty string.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"no language"_s));
        QCOMPARE(done.text(Language::None), QString());
    }

    void vocabulary()
    {
        // onOffName maps 1 to off and 2 to on, and 0 has no name.
        QCOMPARE(Vocabulary::onOffName(1, Language::English), u"OFF"_s);
        QCOMPARE(Vocabulary::onOffName(2, Language::Chinese), u"开"_s);
        QCOMPARE(Vocabulary::onOffName(0, Language::English), QString());
        // powerLevelName takes the language first, the reverse of onOffName; 3 is high, 2 is the
        // middle level and 0 has no name.
        QCOMPARE(Vocabulary::powerLevelName(Language::English, 3), u"High"_s);
        QCOMPARE(Vocabulary::powerLevelName(Language::Chinese, 2), u"中"_s);
        QCOMPARE(Vocabulary::powerLevelName(Language::English, 0), QString());
        // These captions are UiText values, so their language is chosen only when text() is
        // called.
        QCOMPARE(Vocabulary::fileNameLabel().text(Language::Chinese), u"文件名"_s);
        QCOMPARE(Vocabulary::closeCaption().text(Language::Chinese), u"关闭(&C)"_s);
        QCOMPARE(Vocabulary::helpCaption().text(Language::English), u"&Help"_s);
    }

    void noticesWaitAndShowInOrder()
    {
        NoticeQueue queue;
        ScriptedPrompts prompts;
        // queue returns the text it was given, and nothing reaches the prompts before showAll.
        QCOMPARE(queue.queue(u"first"_s), u"first"_s);
        queue.queue(u"second"_s);
        QVERIFY(prompts.prompts().empty());
        // showAll hands the notices to the prompts in the order they were queued.
        queue.showAll(prompts);
        QCOMPARE(prompts.texts(), (QStringList{u"first"_s, u"second"_s}));
        for (const Prompt &p : prompts.prompts()) {
            // Each notice is shown with only an OK button and no icon.
            QCOMPARE(p.buttons, PromptButtons::Ok);
            QCOMPARE(p.icon, PromptIcon::None);
        }
        // Showing empties the queue, so the second showAll below adds no prompt.
        QCOMPARE(queue.count(), 0);
        queue.showAll(prompts);
        QCOMPARE(prompts.prompts().size(), 2u);
    }

    void fullQueueRefusesNotices()
    {
        NoticeQueue queue;
        // The loop queues kCapacity notices with the texts 0 up to kCapacity - 1. The count of
        // 1001 checked below holds only when kCapacity is 1001 and every notice is taken.
        for (int i = 0; i < NoticeQueue::kCapacity; ++i)
            queue.queue(QString::number(i));
        QCOMPARE(queue.count(), 1001);
        // The notice past capacity must be refused with a warning matching "queue full", leaving
        // the count at 1001.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"queue full"_s));
        queue.queue(u"one too many"_s);
        QCOMPARE(queue.count(), 1001);
        ScriptedPrompts prompts;
        queue.showAll(prompts);
        // The last text shown is "1000", the last notice accepted, not the refused one.
        QCOMPARE(prompts.texts().last(), u"1000"_s);
    }
};

QTEST_GUILESS_MAIN(TstTexts)
#include "tst_texts.moc"
