// The boolean commands' use of the boolean-operation utility.
#include "effects/CDV_VrimBoolOpCommand.h"

#include "document/CDV_VrimDocumentHooks.h"
#include "document/CDV_VrimPage.h"
#include "effects/CDV_VrimObjectUtilsBoolOp.h"

const char* const kSettingAutoSimplify = "auto_simplify";
const char* const kSettingAutoSimplifyThresh = "auto_simplify_thresh";

namespace {

// Undo step names: union, intersection, exclude, front minus back, back minus front.
const int kBoolUndoStringIds[] = {4017, 4018, 4019, 4020, 4021};
// The back-minus-front command offers its inputs with this flag (no effect on the accept test).
const int kBoolBackMinusFrontInputFlags = 4;

}  // namespace

int GetBoolCommandUndoStringId(int command)
{
  if (command < kVrimBoolCommandUnion || command > kVrimBoolCommandBackMinusFront)
    return 0;
  return kBoolUndoStringIds[command];
}

int GetBoolCommandFlags(const CDV_VrimBoolOpSettings& settings)
{
  int flags = kBoolOpReplace;
  if (settings.GetBool(kSettingAutoSimplify, kDefaultAutoSimplify))
    flags |= kBoolOpSimplify;
  return flags;
}

double GetBoolCommandAccuracy(const CDV_VrimBoolOpSettings& settings)
{
  return static_cast<double>(settings.GetInteger(kSettingAutoSimplifyThresh, kDefaultAutoSimplifyThresh)) / 100.0;
}

CDV_VrimObject* RunBoolCommand(CDV_VrimPage* page, const std::vector<CDV_VrimObject*>& topLevelObjects, int command,
                               const CDV_VrimBoolOpSettings& settings, int* status)
{
  if (status)
    *status = 0;
  if (!page || GetBoolCommandUndoStringId(command) == 0)
    return nullptr;
  page->RenumberObjects();
  CDV_VrimObjectUtilsBoolOp op;
  op.AddInputs(topLevelObjects, command == kVrimBoolCommandBackMinusFront ? kBoolBackMinusFrontInputFlags : 0);
  CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
  if (page->GetSelection() && hooks.deselectAll)
    hooks.deselectAll(page->GetSelection());
  const int flags = GetBoolCommandFlags(settings);
  const double accuracy = GetBoolCommandAccuracy(settings);
  CDV_VrimObject* result = nullptr;
  switch (command)
  {
    case kVrimBoolCommandUnion: result = op.Union(flags, accuracy); break;
    case kVrimBoolCommandIntersect: result = op.Intersect(flags, accuracy); break;
    case kVrimBoolCommandExclude: result = op.Exclude(flags, accuracy); break;
    case kVrimBoolCommandFrontMinusBack: result = op.SubtractBackFromFront(flags, accuracy); break;
    default: result = op.SubtractFrontFromBack(flags, accuracy); break;
  }
  if (status)
    *status = op.m_bChanged;
  return result;
}
