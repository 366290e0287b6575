#include "editors/features/recordingtoneoutput.h"
#include "editors/features/soundcardtoneoutput.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using Step = RecordingToneOutput::Step;

// The sound card is a module loaded on the first tone; without it the tones'
// time still passes, silently.
class TstSoundModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void missingModulePlaysSilently()
    {
        QTemporaryDir empty;
        RecordingToneOutput clock;
        SoundCardToneOutput output(clock, empty.path());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"no sound module"_s));
        output.Beep(1000, 30);
        output.Beep(1200, 20); // reported once
        QCOMPARE(clock.steps(),
                 (std::vector<Step>{RecordingToneOutput::wait(30), RecordingToneOutput::wait(20)}));
        QVERIFY(!output.load());
    }

    void moduleInTheProgramFolderLoads()
    {
        RecordingToneOutput clock;
        SoundCardToneOutput output(clock, qEnvironmentVariable("QJ_TEST_PROGRAM_DIR"));
        QVERIFY(output.load());
        if (QMediaDevices::defaultAudioOutput().isNull())
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(u"roger-beep tones play silently"_s));
        output.Beep(1000, 10);
    }
};

QTEST_MAIN(TstSoundModule)
#include "tst_soundmodule.moc"
