#pragma once

// What the frequency cell editor does with a typed character code.
namespace CellKeys {

// At most this many characters may be typed into the editor.
constexpr int kMaxLength = 7;

enum class Action {
    MoveOn, // Enter: on to the next row
    Pass,   // digits, ".", Backspace and the other control codes
    Drop,   // everything else, and Ctrl+C, Ctrl+V, Ctrl+X
};

Action action(int code);

} // namespace CellKeys
