#pragma once

#include "core/i18n/uitext.h"

class ConfigurationDocument;
class LinkImage;
struct Configuration;
struct DataProfile;

namespace ReadCompletion {

// The configuration an image stands for, as a completed read applies it: the
// channel counts cleared, then the image unpacked over `base` (which keeps
// what the radio does not carry).
Configuration configurationOf(const Configuration &base, const LinkImage &image);

// The data step of a completed read: every channel count of both bands is
// cleared (all twelve groups, the radio carries only some of them), the image
// is unpacked into the edited data as one undo step and the band text follows
// the band read. The windows, title and file name are the caller's.
void ApplyReadImage(ConfigurationDocument &document, DataProfile &profile, const LinkImage &image);

// The undo step's name, "Read from Radio".
UiText actionName();

} // namespace ReadCompletion
