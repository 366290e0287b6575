/*
 * Sorts key codes typed into a channel cell: the Enter code moves on, the copy, paste and cut
 * codes are dropped, other control codes and the delete code pass through, and only digits and '.'
 * pass among the rest.
 */
#include "editors/channels/cellkeys.h"

namespace CellKeys {

namespace {
constexpr int kEnter = 13;
constexpr int kCopy = 3;
constexpr int kPaste = 22;
constexpr int kCut = 24;
constexpr int kDelete = 127;
} // namespace

Action action(int code)
{
    if (code == kEnter)
        return Action::MoveOn;
    // These three fall inside the control range below, so they must be tested first or they would
    // pass.
    if (code == kCopy || code == kPaste || code == kCut)
        return Action::Drop;
    if ((code >= 0 && code < 32) || code == kDelete)
        return Action::Pass;
    if ((code >= '0' && code <= '9') || code == '.')
        return Action::Pass;
    return Action::Drop;
}

} // namespace CellKeys
