// Divide: overlapping objects are cut into their overlap pieces.
//
// DivideAll cuts every selected shape into the pieces of the arrangement (each region covered by
// a different set of shapes becomes its own piece) and puts them in one folder "Divide" in place
// of the inputs. DivideByFirst pairs every other input with the first one: the part outside it
// and the part inside it replace the object in a folder named like it; the first input is then
// removed. The workspace's divide commands run them over the selection (RunDivideCommand).
#pragma once

#include <cstdint>
#include <vector>

#include "effects/CDV_VrimObjectUtilsBase.h"
#include "effects/CDV_VrimObjectUtilsFlatten.h"

class CDV_VrimBoolOpSettings;

// The divide defaults: tolerance 20 hundredths; smooth, remove-cutter and replace set.
void InitDivideParams(DivideParams& params);

class CDV_VrimObjectUtilsDivideBelow : public CDV_VrimObjectUtilsBase
{
public:
    CDV_VrimObjectUtilsDivideBelow() = default;
    ~CDV_VrimObjectUtilsDivideBelow() override;

    // Answers the number of leaves minus 1 (0, nothing changed, with fewer than two leaves).
    int64_t DivideAll(const DivideParams& params);
    // Answers the number of objects divided.
    int64_t DivideByFirst(const DivideParams& params);

    void* m_pReserved = nullptr;  // not used
};

// The two divide commands' localised strings: the undo step and the "nothing divided" message.
constexpr int kDivideUndoStringId = 4105;
constexpr int kDivideNothingStringId = 3227;

// The name of DivideAll's folder.
constexpr const char* kDivideFolderName = "Divide";

// A command's run over a page's top-level objects: divide defaults with the tolerance from
// "auto_simplify_thresh". `all` picks DivideAll, else DivideByFirst. Answers the count (0
// without a page).
int64_t RunDivideCommand(CDV_VrimPage* page, const std::vector<CDV_VrimObject*>& topLevelObjects,
                         const CDV_VrimBoolOpSettings& settings, bool all);
