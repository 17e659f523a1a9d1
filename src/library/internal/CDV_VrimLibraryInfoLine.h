// The info line of a library thumbnail pane: the text of the entry under the pointer.
#pragma once

class CDV_ControlStaticText;
class CDV_VrimFileEntry;

// Shows the entry's display text (its title, else its file name) in the pane's info line and
// redraws it; clears the line for no entry. False without an info line.
bool ShowEntryTextInInfoLine(CDV_ControlStaticText* infoLine, const CDV_VrimFileEntry* entry);
