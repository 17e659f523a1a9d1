// Where the sampling tools hand what they picked: the eyedropper gives the fill and the stroke
// of the object under the pointer to the properties' appearance section, the replace-colour
// tool gives its fill to the replace-colour footer section. The application connects them at
// start-up; tests put fakes in. An empty entry takes nothing.
#pragma once

#include <functional>

class CDV_UndoAction;
class CDV_VrimMatOwner;
class CDV_VrimObject;

// The parts and modes of an eyedropper sample.
constexpr int kDV_DropperPartFill = 0;
constexpr int kDV_DropperPartStroke = 1;
constexpr int kDV_DropperApply = 1;    // the sample goes to the selected objects
constexpr int kDV_DropperPreview = 2;  // the section only shows what would be taken

struct SDV_ToolSampleHooks
{
  // One part of the eyedropper's sample for the workspace `owner`. A null object clears that
  // part's preview (x and y, inches, are where the pointer was). In apply mode the section
  // records its appearance items in `action` (never null then).
  std::function<void(CDV_VrimMatOwner* owner, CDV_VrimObject* object, int part, int mode, double x, double y,
                     CDV_UndoAction* action)>
      takeDropperSample;
  // The picked object's fill becomes the replace-colour section's source fill.
  std::function<void(CDV_VrimMatOwner* owner, CDV_VrimObject* object)> setReplaceColorSource;
};

SDV_ToolSampleHooks& GetToolSampleHooks();
