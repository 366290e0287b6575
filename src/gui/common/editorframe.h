#pragma once

class QWidget;

// An editor lives in a frame of the main window; closing the editor closes
// that frame (and with it the editor).
namespace EditorFrame {

void close(QWidget &editor);

} // namespace EditorFrame
