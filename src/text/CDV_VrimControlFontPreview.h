// The font preview dialog: the selected text set in every installed font, as a scrolling grid of
// cells with the font's name under each. Clicking cells picks fonts; OK applies the one picked
// font to the selection; a slider scales the cells; a check box shows only the picked fonts.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlScrollView.h"
#include "ui/CDV_ControlSlider.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_DrawContext.h"

class CDV_VrimFont;
class CDV_VrimObject;
class CDV_VrimFontPreviewDialog;

// The window's layout and dialog id (the workspace's text commands run it).
inline constexpr const char* kVrimFontPreviewWindow = "CDVNS_VrimFontPreviewWindowController";
inline constexpr int64_t kVrimFontPreviewDialogId = 2995;
// The grid's view class and its peer (registered by the window layer).
inline constexpr const char* kVrimFontPreviewViewClass = "CDVNS_VrimFontPreviewNSView";
inline constexpr const char* kVrimFontPreviewPeerClass = "CDVNS_VrimFontPreviewNSViewControl_Impl";

class CDV_VrimControlFontPreview : public CDV_ControlScrollViewContent
{
public:
    CDV_VrimControlFontPreview();
    ~CDV_VrimControlFontPreview() override;

    void SetDialog(CDV_VrimFontPreviewDialog* dialog) { m_pDialog = dialog; }
    // Drops the samples and the picks; with a text (not owned; it must outlive the samples) the
    // sample box becomes its size in pixels and the first min(40, fonts) samples are made.
    void SetSampleText(CDV_VrimObject* text);
    void SetScale(double scale);
    void SetShowSelectedOnly(bool only);
    void ClearSelection();
    // The one picked font and its index; null unless exactly one font is picked.
    CDV_VrimFont* GetSelectedFont(int64_t& index) const;
    // Toggles the font of the cell under the point (visible-area pixels) in the picks.
    int64_t OnMouseDown(int64_t x, int64_t y, uint64_t modifiers);
    // The font index of the cell under the point, or -1.
    int64_t HitTestCell(int64_t x, int64_t y);
    // One pass of layout and paint; with framesOnly only the cell frames are painted.
    void LayoutAndPaint(bool framesOnly);

    bool OnInit() override;
    void WrapNative(CDV_NativeView view) override;
    void OnViewMouseDown(int64_t x, int64_t y, uint64_t flags) override { OnMouseDown(x, y, flags); }
    void OnViewResized() override;
    void GetContentSize(int64_t& width, int64_t& height) override;
    void OnDraw(CDV_NativeGraphicsContext context) override;

    // What the layout worked out (pixels).
    int64_t GetCellWidth() const { return m_nCellWidth; }
    int64_t GetCellHeight() const { return m_nCellHeight; }
    int64_t GetColumnGap() const { return m_nColumnGap; }
    int64_t GetLeftMargin() const { return m_nLeftMargin; }
    int64_t GetColumns() const { return m_nColumns; }
    int64_t GetContentHeight() const { return m_nContentHeight; }
    const std::vector<int64_t>& GetPicks() const { return m_vPicks; }
    bool IsPicksOnly() const { return m_bPicksOnly != 0; }
    // The samples made so far.
    int64_t GetSampleCount() const;
    CDV_VrimObject* GetSample(int64_t index) const;
    CDV_DrawContext& GetDrawContext() { return m_Context; }

private:
    const std::vector<CDV_VrimFont*>& Fonts() const;
    void MakeSamples(int64_t first);
    void PaintCell(int64_t shownIndex, int64_t x, int64_t top, bool framesOnly);
    void Redraw() override;

    std::vector<int64_t> m_vPicks;
    uint8_t m_bPicksOnly = 0;
    int64_t m_nLeftMargin = 10;
    int64_t m_nTopMargin = 10;
    int64_t m_nColumnGap = 16;
    int64_t m_nRowGap = 30;
    int64_t m_nColumns = 1;
    int64_t m_nContentWidth = 400;
    int64_t m_nContentHeight = 1;
    DV_RECT m_SampleBox{0, 0, 100, 100};
    double m_dScale = 1.0;
    int64_t m_nCellWidth = 100;
    int64_t m_nCellHeight = 100;
    int64_t m_nClientWidth = 0;
    int64_t m_nClientHeight = 0;
    CDV_VrimObject* m_pSampleText = nullptr;  // not owned
    std::vector<std::unique_ptr<CDV_VrimObject>> m_vSamples;
    CDV_DrawContext m_Context;
    CDV_VrimFontPreviewDialog* m_pDialog = nullptr;
};

class CDV_VrimFontPreviewDialog : public CDV_Dialog
{
public:
    explicit CDV_VrimFontPreviewDialog(void* workspace);
    ~CDV_VrimFontPreviewDialog() override;

    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override;
    bool ControlsToData() override;
    bool OnInitDialog() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    int64_t OnSize(int64_t width, int64_t height) override;
    void* GetOwner() override { return m_pWorkspace; }

    // The picks changed: 'bChn' is enabled exactly when one font is picked.
    void OnPicksChanged();
    bool IsApplyEnabled() const { return m_bApplyEnabled; }
    CDV_VrimControlFontPreview& GetPreview() { return m_Preview; }

private:
    CDV_VrimControlFontPreview m_Preview;
    CDV_ControlScrollView m_ScrollView;
    CDV_ControlSlider m_Size;
    CDV_ControlCheckBox m_SelectedOnly;
    CDV_ControlButton m_Apply;
    CDV_ControlButton m_Cancel;
    CDV_ControlButton m_DeselectAll;
    DV_RECT m_StartRect;
    void* m_pWorkspace;
    bool m_bApplyEnabled = false;
    bool m_bSelectedOnly = false;
};
