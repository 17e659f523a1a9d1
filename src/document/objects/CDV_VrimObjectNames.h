// The words with which the project files store an object's cut action, style and shadow type.
// Getters answer null for values outside the tables; parsers answer -1 for unknown words (exact
// letter case).
#pragma once

// "cut", "draw", "score", "printcut_cut", "printcut_print", "colorlayerkey_cut", "flexcut",
// "flexcutvzk", "creasing", "none" for 0 to 9. Action 7 is written "flexcutvzk"; the reader also
// takes the older word "flexcutgcc".
const char* GetCutActionName(int action);
int ParseCutActionName(const char* word);

// "normal", "shadow", "blackout", "shadow_blackout", "mixed" for 0 to 4.
const char* GetStyleName(int style);
int ParseStyleName(const char* word);

// "straight", "rounded", "pointed" for 0 to 2.
const char* GetShadowTypeName(int type);
int ParseShadowTypeName(const char* word);
