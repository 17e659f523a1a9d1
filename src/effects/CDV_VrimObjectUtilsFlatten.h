// Flatten: every shape is cut back by the shapes drawn in front of it, so that no area is covered
// twice (a cutter would otherwise cut it twice). The workspace's flatten command runs it on the
// selection (RunFlattenCommand).
#pragma once

#include <cstdint>
#include <vector>

#include "effects/CDV_VrimObjectUtilsBase.h"
#include "effects/internal/CDV_VrimObjectUtilsOptions.h"

class CDV_VrimBoolOpSettings;

// The divide options under the name the flatten run uses: tolerance in hundredths and the smooth
// flag (m_bFirstFlag); the two other flags are not read here.
using DivideParams = CDV_VrimObjectUtilsOptions;

class CDV_VrimObjectUtilsFlatten : public CDV_VrimObjectUtilsBase
{
public:
    CDV_VrimObjectUtilsFlatten() = default;
    ~CDV_VrimObjectUtilsFlatten() override;

    // Cuts each leaf by the leaves in front of it whose bounds touch its bounds. Answers the
    // number of leaves that had such leaves in front of them.
    int64_t FlattenInputs(const DivideParams& params);

    void* m_pReserved = nullptr;  // not used
};

// Localised strings of the flatten command: the undo step's name and the "nothing overlaps"
// message.
constexpr int kFlattenUndoStringId = 4109;
constexpr int kFlattenNothingStringId = 3230;

// The command's run over a page's selection: divide defaults, tolerance from
// "auto_simplify_thresh", smooth on. Answers FlattenInputs' count (0 without a page).
int64_t RunFlattenCommand(CDV_VrimPage* page, const std::vector<CDV_VrimObject*>& topLevelObjects,
                          const CDV_VrimBoolOpSettings& settings);
