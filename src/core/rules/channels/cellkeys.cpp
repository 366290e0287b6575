/*
 * Enter (code 13) moves on; codes the numeric key filter passes go through, and the rest are
 * dropped.
 */
#include "core/rules/channels/cellkeys.h"

#include "core/rules/options/numerickeyfilter.h"

namespace CellKeys {

namespace {
constexpr int kEnter = 13;
} // namespace

Action action(int code)
{
    if (code == kEnter)
        return Action::MoveOn;
    return NumericKeyFilter::passes(code) ? Action::Pass : Action::Drop;
}

} // namespace CellKeys
