// The pen list of the pen colour window: one 24-pixel row per pen of the shown set with a colour
// swatch and the pen's name; a press on a row selects that pen. The list sits in a scroll view
// that scrolls by whole rows.
#pragma once

#include <cstdint>

#include "ui/CDV_ControlScrollView.h"
#include "ui/CDV_DrawContext.h"

class CDV_Dialog;
class CDV_VrimPen;
class CDV_VrimPenSet;

// The peer class of the list's view.
inline constexpr const char* kVrimPenColorsPeerClass = "CDVNS_VrimControlPenColorsNSViewControl_Impl";

class CDV_VrimControlPenColors : public CDV_ControlScrollViewContent
{
public:
    static constexpr int64_t kRowHeight = 24;

    // An empty drawing context, no set, no pen, content width 1.
    explicit CDV_VrimControlPenColors(CDV_Dialog* owner = nullptr);
    ~CDV_VrimControlPenColors() override;

    void WrapNative(CDV_NativeView view) override;
    // Line step 24, a surface of the control's size (each side at least 1), the rows drawn.
    bool OnInit() override;
    int64_t OnSize(int64_t width, int64_t height) override;
    // The content width and the number of pens of the shown set (0 without a set).
    void GetContentSize(int64_t& width, int64_t& height) override;
    void ScrollTo(int64_t x, int64_t y) override;
    void Refresh(bool redraw) override;
    void OnDraw(CDV_NativeGraphicsContext context) override;
    void OnViewMouseDown(int64_t x, int64_t y, uint64_t flags) override;

    // Shows the set with that pen selected and scrolls back to the top.
    void SetPenSet(CDV_VrimPenSet* set, CDV_VrimPen* pen);
    CDV_VrimPen* GetSelectedPen() const { return m_pPen; }
    CDV_VrimPenSet* GetPenSet() const { return m_pSet; }
    // (x, y) in the visible area: the pen of row y / 24 below the first visible row becomes the
    // selected one; nothing changes without a set or below the last pen.
    void SelectAt(int64_t x, int64_t y);
    // Draws the visible rows into the drawing context.
    void Render();
    CDV_DrawContext& GetSurface() { return m_dc; }
    int64_t GetContentWidth() const { return m_nContentWidth; }

private:
    CDV_DrawContext m_dc;
    CDV_Dialog* m_pOwner;
    CDV_VrimPenSet* m_pSet = nullptr;  // not owned
    CDV_VrimPen* m_pPen = nullptr;  // not owned
    int64_t m_nContentWidth = 1;
    int64_t m_nWidth = 0, m_nHeight = 0;
};
