#pragma once

#include "core/rules/tones/toneoutput.h"

#include <QString>
#include <memory>

// The tone output of the program: the sound-card module, loaded on the first
// tone. Without the module the tone's time passes in silence (logged once).
class SoundCardToneOutput : public ToneOutput
{
public:
    static constexpr auto kModuleName = "qj6150audio";

    // The module is looked for in `moduleFolder` (the program's folder when empty).
    explicit SoundCardToneOutput(QString moduleFolder = {});
    ~SoundCardToneOutput() override;

    void startTone(int frequencyHz, int durationMs) override;
    void silence() override;
    bool canSound() override { return load() && m_output->canSound(); }

    // Loads the module if that has not been tried yet; true when it is loaded.
    bool load();

private:
    QString m_moduleFolder;
    bool m_tried = false;
    std::unique_ptr<ToneOutput> m_output;
};
