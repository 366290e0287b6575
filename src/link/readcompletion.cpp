/*
 * Zeroes the channel count of every group, numbered 1 to kGroups, in each band before unpacking.
 * settings refers into WorkingData, so the band is set from the unpacked values.
 */
#include "link/readcompletion.h"

#include "app/workspace.h"
#include "link/linkimage.h"
#include "link/memoryimage.h"

namespace ReadCompletion {

void ApplyReadImage(Workspace &ws, const LinkImage &image)
{
    RadioSettings &settings = ws.WorkingData.settings;
    for (int b = 0; b < Model::kBands; ++b) {
        for (int g = 1; g <= Model::kGroups; ++g)
            settings.ChannelCount(b, g) = 0;
    }
    MemoryImage::Unpack(image, ws.WorkingData);
    ws.setBandFromNumber(settings.Band);
}

} // namespace ReadCompletion
