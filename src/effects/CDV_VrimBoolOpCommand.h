// What the workspace's five boolean commands hand to the boolean-operation utility: the flags and
// accuracy from the application settings, the names of their undo steps, and one run over a
// page's selection. Selecting the result and recording the undo step stay with the workspace.
#pragma once

#include <cstdint>
#include <vector>

class CDV_VrimObject;
class CDV_VrimPage;

// The application settings the commands read. The application's settings record implements it;
// tests use fakes.
class CDV_VrimBoolOpSettings
{
public:
    virtual ~CDV_VrimBoolOpSettings() = default;
    virtual bool GetBool(const char* key, bool defaultValue) const = 0;
    virtual int64_t GetInteger(const char* key, int64_t defaultValue) const = 0;
};

// The setting keys and their defaults.
extern const char* const kSettingAutoSimplify;  // "auto_simplify": results are refitted
extern const char* const kSettingAutoSimplifyThresh;  // "auto_simplify_thresh": hundredths of a unit
constexpr bool kDefaultAutoSimplify = true;
constexpr int64_t kDefaultAutoSimplifyThresh = 10;

enum EVrimBoolCommand : int
{
    kVrimBoolCommandUnion = 0,
    kVrimBoolCommandIntersect = 1,
    kVrimBoolCommandExclude = 2,
    kVrimBoolCommandFrontMinusBack = 3,
    kVrimBoolCommandBackMinusFront = 4,
};

// The localised string that names the command's undo step (4017 to 4021); 0 for an unknown
// command.
int GetBoolCommandUndoStringId(int command);
// Flag 1 (replace the inputs), plus 2 when "auto_simplify" is on.
int GetBoolCommandFlags(const CDV_VrimBoolOpSettings& settings);
// "auto_simplify_thresh" / 100.
double GetBoolCommandAccuracy(const CDV_VrimBoolOpSettings& settings);

// Renumbers the page's objects, offers the selection's top-level objects to a boolean-operation
// utility, clears the page's selection and runs the command's operation with the settings' flags
// and accuracy. Answers the result (already in the page), or null; `status`, when given, receives
// the utility's status after the run (kVrimUtilsStatusFailed when the outlines could not be
// combined).
CDV_VrimObject* RunBoolCommand(CDV_VrimPage* page, const std::vector<CDV_VrimObject*>& topLevelObjects, int command,
                               const CDV_VrimBoolOpSettings& settings, int* status = nullptr);
