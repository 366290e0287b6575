#pragma once

class QLabel;
class QWidget;

// Window layouts are laid out in twips; these place controls accordingly.
namespace TwipsLayout {

// Places `widget` inside its parent; a height of 0 keeps the height the
// widget asks for.
void place(QWidget &widget, int left, int top, int width, int height = 0);

// Labels sit left of their control, their right edge 100 twips before it, so
// the captions line up whatever their length in either language.
void placeLeftOf(QLabel &label, const QWidget &control);

} // namespace TwipsLayout
