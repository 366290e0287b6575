/*
 * Tests that MessageBoxPrompts::ask shows a QMessageBox with the requested buttons, icon, texts
 * and default button, in English and in Chinese, and turns the clicked button into a PromptAnswer.
 * ask() blocks inside the modal box, so a Clicker is armed first. Its timer then runs inside the
 * box's own event loop, where it records what the box shows and clicks the button named by the
 * row. The test compares that record and the returned answer with the row's expected values.
 */
#include "gui/shell/messageboxprompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Clicks the button with `text` in the message box that is about to open, and
// records what the box showed.
struct Clicker
{
    QString text;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString message;
    QString informative;
    QString defaultButton;

    // Must be called before the blocking ask(), because only the box's event loop will run the
    // timer. If no QMessageBox is the active modal widget yet, it schedules itself again 10 ms
    // later, so it keeps polling until the box opens.
    void arm()
    {
        QTimer::singleShot(10, qApp, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box) {
                // Re-arming only queues a new timer and returns, so waiting long does not deepen
                // the stack.
                arm(); // not open yet
                return;
            }
            icon = box->icon();
            message = box->text();
            informative = box->informativeText();
            // With no default button set, defaultButton stays empty, and the row's "enter" value
            // must then be empty too.
            if (box->defaultButton())
                defaultButton = box->defaultButton()->text();
            QAbstractButton *target = nullptr;
            // Buttons are recorded in the box's own order. The test sorts both lists, so only the
            // set of texts is checked.
            for (QAbstractButton *button : box->buttons()) {
                buttons << button->text();
                // Texts are matched exactly, mnemonic ampersand included, so a row's "click" value
                // must be written like "&No".
                if (button->text() == text)
                    target = button;
            }
            if (target)
                target->click();
            else
                box->reject(); // a failure shows in the comparisons, not as a hang
        });
    }
};

} // namespace

// The desktop's message boxes: the buttons and icon asked for, and the answer
// of the button clicked.
class TstMessageBoxes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answers_data()
    {
        QTest::addColumn<int>("buttons");
        // Rows pass 1 for the English boxes and 2 for the Chinese ones; the number goes through
        // languageFromNumber.
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("click");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("enter"); // the default button
        // English boxes use Qt's own button texts.
        QTest::newRow("OK/Cancel, Cancel")
            << int(PromptButtons::OkCancel) << 1 << u"Cancel"_s << int(PromptAnswer::Cancel)
            << QStringList{u"OK"_s, u"Cancel"_s} << u"OK"_s;
        QTest::newRow("Yes/No/Cancel, No")
            << int(PromptButtons::YesNoCancel) << 1 << u"&No"_s << int(PromptAnswer::No)
            << QStringList{u"&Yes"_s, u"&No"_s, u"Cancel"_s} << u"&Yes"_s;
        QTest::newRow("Retry/Cancel, Retry")
            << int(PromptButtons::RetryCancel) << 1 << u"Retry"_s << int(PromptAnswer::Retry)
            << QStringList{u"Retry"_s, u"Cancel"_s} << u"Retry"_s;
        // Enter keeps what would be removed.
        QTest::newRow("Remove/Keep/Cancel, Keep")
            << int(PromptButtons::RemoveKeepCancel) << 1 << u"&Keep them"_s << int(PromptAnswer::No)
            << QStringList{u"&Remove them"_s, u"&Keep them"_s, u"Cancel"_s} << u"&Keep them"_s;
        // Remove answers Yes, just as Keep answers No in the English row.
        QTest::newRow("Chinese Remove/Keep/Cancel, Remove")
            << int(PromptButtons::RemoveKeepCancel) << 2 << u"删除它们(&R)"_s
            << int(PromptAnswer::Yes)
            << QStringList{u"删除它们(&R)"_s, u"保留它们(&K)"_s, u"取消"_s} << u"保留它们(&K)"_s;
        // Enter does not write what the radio may refuse.
        QTest::newRow("Write anyway/Cancel, Write anyway")
            << int(PromptButtons::WriteAnywayCancel) << 1 << u"&Write anyway"_s
            << int(PromptAnswer::Yes) << QStringList{u"&Write anyway"_s, u"Cancel"_s}
            << u"Cancel"_s;
        QTest::newRow("Chinese Write anyway/Cancel, Cancel")
            << int(PromptButtons::WriteAnywayCancel) << 2 << u"取消"_s << int(PromptAnswer::Cancel)
            << QStringList{u"仍然写入(&W)"_s, u"取消"_s} << u"取消"_s;
        QTest::newRow("Chinese OK/Cancel, OK")
            << int(PromptButtons::OkCancel) << 2 << u"确定"_s << int(PromptAnswer::Ok)
            << QStringList{u"确定"_s, u"取消"_s} << u"确定"_s;
        QTest::newRow("Chinese Yes/No, Yes")
            << int(PromptButtons::YesNo) << 2 << u"是(&Y)"_s << int(PromptAnswer::Yes)
            << QStringList{u"是(&Y)"_s, u"否(&N)"_s} << u"是(&Y)"_s;
    }
    void answers()
    {
        QFETCH(int, buttons);
        QFETCH(int, language);
        QFETCH(QString, click);
        QFETCH(int, answer);
        QFETCH(QStringList, shown);
        QFETCH(QString, enter);
        // The language is read through the callback each time the prompts need it; here it always
        // returns the row's language.
        MessageBoxPrompts prompts([language] { return languageFromNumber(language); });
        // Only the text to click is set here; arm() fills every other field from the box.
        Clicker clicker{click, {}, {}, {}, {}, {}};
        clicker.arm();
        // The message uses "\r\n", and the check below expects "\n", so ask() must turn CRLF into
        // LF before showing it.
        const PromptAnswer got =
            prompts.ask({u"Check Connection.\r\nRetry or Cancel?"_s, PromptButtons(buttons),
                         PromptIcon::Question, u"why"_s});
        QCOMPARE(int(got), answer);
        QCOMPARE(clicker.message, u"Check Connection.\nRetry or Cancel?"_s);
        QCOMPARE(clicker.informative, u"why"_s);
        QCOMPARE(clicker.icon, QMessageBox::Question);
        QCOMPARE(clicker.defaultButton, enter);
        QStringList sortedShown = clicker.buttons;
        sortedShown.sort();
        shown.sort();
        QCOMPARE(sortedShown, shown);
    }
};

QTEST_MAIN(TstMessageBoxes)
#include "tst_messageboxes.moc"
