#pragma once

// What every window of the game shares, set once after the QApplication is
// made: the window icon. The game sets no application display name, because
// the window system appends it to every window title ("设置 — 算术乐园");
// each window says its own title.
void SetUpApplication();
