// The list of gradient presets in the gradient dialog: one 32-point row per preset of the
// program-wide set with a swatch and the name; a click on a row picks that preset.
#pragma once

#include <cstdint>

#include "ui/CDV_ControlScrollView.h"
#include "ui/CDV_DrawContext.h"

class CDV_VrimGradient;
class CDV_VrimGradientPresetSet;

// The peer class of the list's native view.
constexpr const char* kVrimGradientPresetsPeerClassName = "CDVNS_VrimControlGradientPresetsNSViewControl_Impl";

// Told when the user picks a preset in the list.
class CDV_VrimGradientPresetsListener
{
public:
    virtual ~CDV_VrimGradientPresetsListener() = default;
    virtual void OnPresetPicked(CDV_VrimGradient* preset) = 0;
};

class CDV_VrimControlGradientPresets : public CDV_ControlScrollViewContent
{
public:
    static constexpr int64_t kRowHeight = 32;

    explicit CDV_VrimControlGradientPresets(CDV_VrimGradientPresetsListener* owner = nullptr);
    ~CDV_VrimControlGradientPresets() override;

    void WrapNative(CDV_NativeView view) override;
    // Line step 32, a surface of the visible size, the rows drawn, scrolled to the top.
    bool OnInit() override;
    // The scroll view's visible area changed size: a new surface of that size, rows redrawn.
    void OnViewResized() override;
    int64_t OnSize(int64_t width, int64_t height) override;
    // The row width and the number of rows (one per preset).
    void GetContentSize(int64_t& width, int64_t& height) override;
    void Refresh(bool redraw) override;
    // Copies the visible rows to where the scroll view shows them (redrawn first when the list
    // was scrolled since they were drawn).
    void OnDraw(CDV_NativeGraphicsContext context) override;
    void SetScrollPosition(int64_t position);

    void DrawRows();
    CDV_VrimGradient* GetSelected() const { return m_pSelected; }
    void SetSelected(CDV_VrimGradient* preset);
    // (x, y) in the visible area; rows below the last preset are ignored.
    void OnMouseDown(int64_t x, int64_t y);
    void OnViewMouseDown(int64_t x, int64_t y, uint64_t flags) override;

    // The set listed; the program-wide set unless one is given (tests).
    void SetPresetSet(CDV_VrimGradientPresetSet* set) { m_pSet = set; }
    CDV_DrawContext& GetSurface() { return m_dc; }

private:
    CDV_VrimGradientPresetSet* Presets() const;

    CDV_DrawContext m_dc;
    int64_t m_nRowWidth = 1;
    int64_t m_nWidth = 0, m_nHeight = 0;
    int64_t m_nDrawnFirst = 0;  // the first row the surface holds
    CDV_VrimGradientPresetsListener* m_pOwner;
    CDV_VrimGradient* m_pSelected = nullptr;
    CDV_VrimGradientPresetSet* m_pSet = nullptr;
};
