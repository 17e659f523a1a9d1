// The list of gradient presets in the gradient dialog: one 32-point row per preset of the
// program-wide set with a swatch and the name; a click on a row picks that preset.
#pragma once

#include <cstdint>

#include "ui/CDV_ControlScrollView.h"
#include "ui/CDV_DrawContext.h"

class CDV_VrimGradient;
class CDV_VrimGradientPresetSet;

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

    // Line step 32, a surface of the control's size, the rows drawn, scrolled to the top.
    bool OnInit() override;
    int64_t OnSize(int64_t width, int64_t height) override;
    // The row width and the number of rows (one per preset).
    void GetContentSize(int64_t& width, int64_t& height) override;
    void Refresh(bool redraw) override;
    void OnDraw(CDV_NativeGraphicsContext context) override;
    void SetScrollPosition(int64_t position);

    void DrawRows();
    CDV_VrimGradient* GetSelected() const { return m_pSelected; }
    void SetSelected(CDV_VrimGradient* preset);
    // (x, y) in the visible area; rows below the last preset are ignored.
    void OnMouseDown(int64_t x, int64_t y);

    // The set listed; the program-wide set unless one is given (tests).
    void SetPresetSet(CDV_VrimGradientPresetSet* set) { m_pSet = set; }
    CDV_DrawContext& GetSurface() { return m_dc; }

private:
    CDV_VrimGradientPresetSet* Presets() const;

    CDV_DrawContext m_dc;
    int64_t m_nRowWidth = 1;
    int64_t m_nWidth = 0, m_nHeight = 0;
    CDV_VrimGradientPresetsListener* m_pOwner;
    CDV_VrimGradient* m_pSelected = nullptr;
    CDV_VrimGradientPresetSet* m_pSet = nullptr;
};
