/*
 * Loads the sound module on first use and forwards tones to the ToneOutput that its exported
 * factory creates. The load is tried once; later calls only report whether it worked, so a missing
 * module is logged a single time.
 */
#include "gui/common/soundcardtoneoutput.h"

#include "core/support/logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

using CreateToneOutput = ToneOutput *(*)();

SoundCardToneOutput::SoundCardToneOutput(QString moduleFolder)
    : m_moduleFolder(std::move(moduleFolder))
{
}

SoundCardToneOutput::~SoundCardToneOutput() = default;

bool SoundCardToneOutput::load()
{
    if (m_tried)
        return m_output != nullptr;
    m_tried = true;
    const QString folder =
        m_moduleFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_moduleFolder;
    // The module stays loaded for the rest of the run.
    QLibrary module(QDir(folder).filePath(QString::fromLatin1(kModuleName)));
    const auto create =
        reinterpret_cast<CreateToneOutput>(module.resolve("qj6150CreateToneOutput"));
    // A missing file and a missing factory symbol both land here, and the loader's reason goes
    // into the log.
    if (!create) {
        qCWarning(lcEditors).noquote()
            << "roger-beep tones play silently: no sound module:" << module.errorString();
        return false;
    }
    // The created output is owned here. A factory that returns null also counts as no module, with
    // no log line.
    m_output.reset(create());
    return m_output != nullptr;
}

void SoundCardToneOutput::startTone(int frequencyHz, int durationMs)
{
    // Without the module the tone's time passes in silence.
    if (load())
        m_output->startTone(frequencyHz, durationMs);
}

void SoundCardToneOutput::silence()
{
    // Silence does not try a load, so it never brings in the module.
    if (m_output)
        m_output->silence();
}
