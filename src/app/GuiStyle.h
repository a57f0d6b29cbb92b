#pragma once
// The text style of an immediate-mode label; this engine draws nothing, so only its size is kept.
struct GuiStyle {
    int fontSize = 0;  // points; 0 = the default
};
