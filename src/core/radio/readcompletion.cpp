/*
 * Applies an image read from the radio to the open document as one replace named by actionName(),
 * then sets the session's band from the band the image holds.
 */
#include "core/radio/readcompletion.h"

#include "core/data/configurationdocument.h"
#include "core/data/sessionstate.h"
#include "core/radio/linkimage.h"
#include "core/radio/memoryimage.h"

namespace ReadCompletion {

void ApplyReadImage(ConfigurationDocument &document, SessionState &session, const LinkImage &image)
{
    Configuration read = document.data();
    RadioSettings &settings = read.settings;
    // Every channel count starts at zero, so only the counts Unpack sets remain; groups are
    // numbered from 1 to kGroups.
    for (int b = 0; b < Model::kBands; ++b) {
        for (int g = 1; g <= Model::kGroups; ++g)
            settings.ChannelCount(b, g) = 0;
    }
    MemoryImage::Unpack(image, read);
    session.setBandFromNumber(settings.Band);
    document.replace(read, actionName());
}

TextPair actionName()
{
    return {QStringLiteral("Read from Radio"), QStringLiteral("从对讲机读取数据")};
}

} // namespace ReadCompletion
