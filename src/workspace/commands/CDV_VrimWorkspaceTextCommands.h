// The workspace's text and layer commands: splitting texts into characters, words or lines,
// text alignment and size, and the windows they open (font preview, text input, layer
// properties, send to layer). The windows themselves are made by whoever installs the window
// maker below; without one the commands open nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "workspace/sections/CDV_VrimLayerDialogs.h"

// The characters typed from now on start a new undo step (a press on the mat ends a run of
// typing even where it leaves the caret as it was; the text tools reach it through their mat
// owner).
void EndTypingRun();

class CDV_Dialog;
class CDV_VrimObject;
class CDV_VrimWorkspaceUI;

// The windows of the text and layer commands, with their layouts and dialog ids.
enum class EDV_WorkspaceTextWindow
{
  FontPreview,      // the selection's fonts side by side
  TextInput,        // text typed into a box instead of on the mat
  LayerProperties,  // the properties of a layer (or of the selection)
  SendToLayer,      // moving the selection to another layer or page
};

inline constexpr int64_t kVrimFontSizeDialogId = 2122;
inline constexpr const char* kVrimTextInputWindowClass = "CDVNS_VrimPropTextInputWindowController";
inline constexpr int64_t kVrimTextInputDialogId = 2242;
// (The layer properties and send-to-layer windows' layouts and ids are the layer windows'.)

// Split flags of the Text menu: "mFSg" characters, "mFSs" words, "mFSl" lines.
inline constexpr int64_t kVrimSplitCharacters = 1;
inline constexpr int64_t kVrimSplitWords = 2;
inline constexpr int64_t kVrimSplitLines = 4;

struct SDV_WorkspaceTextWindowHooks
{
  // A new window of the kind for the workspace (the object: the layer of the layer properties,
  // else null); null when there is no such window. The workspace runs and deletes it.
  std::function<CDV_Dialog*(CDV_VrimWorkspaceUI& workspace, EDV_WorkspaceTextWindow kind, CDV_VrimObject* object)>
      createWindow;
};

void SetWorkspaceTextWindowHooks(const SDV_WorkspaceTextWindowHooks& hooks);
// Whether the installed maker makes a window of the kind (one is made and deleted again; use it
// only for kinds whose construction changes nothing).
bool HasWorkspaceTextWindow(CDV_VrimWorkspaceUI& workspace, EDV_WorkspaceTextWindow kind);
const SDV_WorkspaceTextWindowHooks& GetWorkspaceTextWindowHooks();

// The text-entry-window flag of the text tools (not stored): clicks with a text tool open the
// text input window instead of placing a caret. Off at start.
bool IsTextEntryWindowOn();
void SetTextEntryWindowOn(bool on);

// Whether the text tool was the active tool with a text selection when a font was last applied
// (not stored). Off at start.
bool IsFontAppliedWithTextTool();
void SetFontAppliedWithTextTool(bool on);

// Splits the texts among the objects (texts of kind 8 and text-on-path groups of kind 17; others
// are left alone) by the flag: every character that is not white space (1), every word (2) or
// every line (4) becomes a text of the same class in a new folder "<Text Folder>" beside the
// text, where the characters stood. Straight and vertical texts are split in all three ways;
// texts on a path and arched texts into words only. A text left without characters is deleted.
// Answers the number of texts split.
int64_t SplitTexts(const std::vector<CDV_VrimObject*>& objects, int64_t flags);
