#pragma once

class LinkImage;
class Workspace;

namespace ReadCompletion {

// The data step of a completed read: every channel count of both bands is
// cleared (all twelve groups, the radio carries only some of them), the image
// is unpacked into WorkingData and the band text follows the band read. The
// windows, title and file name are the caller's.
void ApplyReadImage(Workspace &ws, const LinkImage &image);

} // namespace ReadCompletion
