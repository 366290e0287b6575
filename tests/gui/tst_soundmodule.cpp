#include "gui/common/soundcardtoneoutput.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The sound card is a module loaded on the first tone; without it the tones
// are silent (their time is the playback clock's).
class TstSoundModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void missingModulePlaysSilently()
    {
        QTemporaryDir empty;
        SoundCardToneOutput output(empty.path());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"no sound module"_s));
        output.startTone(1000, 30);
        output.startTone(1200, 20); // reported once
        output.silence();
        QVERIFY(!output.load());
    }

    void moduleInTheProgramFolderLoads()
    {
        SoundCardToneOutput output(qEnvironmentVariable("QJ_TEST_PROGRAM_DIR"));
        QVERIFY(output.load());
        if (QMediaDevices::defaultAudioOutput().isNull())
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(u"roger-beep tones play silently"_s));
        output.startTone(1000, 10);
        output.silence();
    }
};

QTEST_MAIN(TstSoundModule)
#include "tst_soundmodule.moc"
