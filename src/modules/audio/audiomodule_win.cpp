// The sound-card tone output as a module of its own: the program loads it the
// first time a tone is played, so the sound system's libraries are not
// loaded at start-up. On Windows it plays through waveOut.
#include "modules/audio/waveouttoneoutput.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT ToneOutput *qj6150CreateToneOutput()
{
    return new WaveOutToneOutput();
}
