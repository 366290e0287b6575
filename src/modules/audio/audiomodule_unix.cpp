// The sound-card tone output as a module of its own: the program loads it the
// first time a tone is played, so Qt Multimedia and the sound system's
// libraries are not loaded at start-up.
#include "modules/audio/qttoneoutput.h"

extern "C" Q_DECL_EXPORT ToneOutput *qj6150CreateToneOutput()
{
    return new QtToneOutput();
}
