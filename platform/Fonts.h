#pragma once

// Maps the typefaces the game names to the free ones installed with it:
// "Comic Sans MS" to Comic Neue, "Arial" to Liberation Sans. Safe to call
// more than once.
void RegisterFontStandIns();
