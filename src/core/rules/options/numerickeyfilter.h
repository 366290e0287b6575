#pragma once

// Which typed characters the numeric entry boxes keep: digits and the decimal
// point, and the editing control codes (Backspace, Enter, ...). Cut, copy and
// paste are refused so that a box only ever holds what was typed into it.
namespace NumericKeyFilter {

constexpr int kCtrlC = 3;
constexpr int kCtrlV = 22;
constexpr int kCtrlX = 24;

bool passes(int characterCode);

} // namespace NumericKeyFilter
