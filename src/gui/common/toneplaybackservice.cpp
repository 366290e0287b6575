/*
 * The members are built in declaration order, so the player is made after the output and pacer it
 * keeps references to.
 */
#include "gui/common/toneplaybackservice.h"

using namespace Qt::StringLiterals;

TonePlaybackService::TonePlaybackService(QObject *parent) : QObject(parent)
{
    setObjectName(u"tonePlayback"_s);
}
