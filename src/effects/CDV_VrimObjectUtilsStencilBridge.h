// Stencil bridges: a narrow strip laid along a dragged line is cut out of the objects it
// touches (so that the parts of a cut stencil stay connected) or welded to them into one shape.
// The stencil-bridge tool runs AddBridge over the selection when the drag ends.
#pragma once

#include <cstdint>
#include <vector>

#include "effects/CDV_VrimObjectUtilsBase.h"

class CDV_VrimObjectShape;

// Settings keys of the tool: the strip's width in inches and the cut-out (true) or weld mode.
extern const char* const kSettingStencilWidth;  // "stencil_width", 0.1
extern const char* const kSettingStencilNegative;  // "stencil_neg", true
constexpr double kDefaultStencilWidth = 0.1;
constexpr bool kDefaultStencilNegative = true;
// The undo step's localised name.
constexpr int kStencilBridgeUndoStringId = 4088;

class CDV_VrimObjectUtilsStencilBridge : public CDV_VrimObjectUtilsBase
{
public:
    CDV_VrimObjectUtilsStencilBridge() = default;
    ~CDV_VrimObjectUtilsStencilBridge() override;

    // The line's ends and the width in inches. Negative: the strip is cut out of every touched
    // input; else the strip and the objects of the first input that touches it are welded into
    // one shape added to the page. Answers the number of objects changed.
    int64_t AddBridge(CDV_VrimPage* page, const CDV_Point& start, const CDV_Point& end, bool negative,
                      double width);
    // The same under the name the tools use.
    int64_t MakeBridges(CDV_VrimPage* page, const CDV_Point& start, const CDV_Point& end, bool negative,
                        double width)
    {
        return AddBridge(page, start, end, negative, width);
    }
    // The recursive steps of the two modes.
    void CutBridge(CDV_VrimObject* object, CDV_VrimObject* strip);
    void CollectTouched(CDV_VrimObject* object, CDV_VrimObject* strip);

    std::vector<CDV_VrimObject*> m_Collected;  // weld mode: touched objects, detached
    int64_t m_nCount = 0;

private:
    // Where a collected object was, so that a weld that gives nothing can put it back.
    struct Origin
    {
        CDV_VrimObject* parent;
        int64_t index;
    };
    std::vector<Origin> m_Origins;
};
