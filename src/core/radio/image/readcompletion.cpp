/*
 * Turns a completed read into edited data: the current configuration is copied with every channel
 * count cleared, the image is unpacked over it, and the result sets the band text and replaces the
 * document as one undo step.
 */
#include "core/radio/image/readcompletion.h"

#include "core/data/configurationdocument.h"
#include "core/data/dataprofile.h"
#include "core/radio/image/linkimage.h"
#include "core/radio/image/memoryimage.h"

namespace ReadCompletion {

Configuration configurationOf(const Configuration &base, const LinkImage &image)
{
    Configuration config = base;
    // Without this clearing, groups the image does not fill would keep the channel counts of the
    // data being replaced.
    for (int b = 0; b < Model::kBands; ++b) {
        for (int g = 1; g <= Model::kGroups; ++g)
            config.settings.ChannelCount(b, g) = 0;
    }
    MemoryImage::Unpack(image, config);
    return config;
}

void ApplyReadImage(ConfigurationDocument &document, DataProfile &profile, const LinkImage &image)
{
    const Configuration read = configurationOf(document.data(), image);
    profile.setBandFromNumber(read.settings.Band);
    document.replace(read, actionName());
}

UiText actionName()
{
    return QJ_TR("ReadCompletion", "Read from Radio");
}

} // namespace ReadCompletion
