// The thumbnail grid of the monogram dialog's pages: the entries of one library folder as a
// scrolling grid of squares. A click chooses the entry, resting the pointer on a thumbnail shows
// it enlarged, and the page's slider sets the cell size (scale x 100 points).
#pragma once

#include <cstdint>

#include "ui/CDV_ControlScrollView.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_Icon.h"

class CDV_VrimMonogramDialog;

// The grid's view class and its peer (registered by the window layer).
inline constexpr const char* kVrimMonogramThumbViewClass = "CDVNS_VrimMonogramThumbNSView";
inline constexpr const char* kVrimMonogramThumbPeerClass = "CDVNS_VrimMonogramThumbNSViewControl_Impl";
class CDV_VrimMonogramFolder;
class CDV_VrimMonogramSource;
class CDV_VrimControlMonogramThumbnails;

class CDV_VrimControlMonogramThumbScrollView : public CDV_ControlScrollView
{
public:
    explicit CDV_VrimControlMonogramThumbScrollView(CDV_VrimControlMonogramThumbnails* grid) : m_pGrid(grid) {}
    void GetContentSize(int64_t& width, int64_t& height) override;

private:
    CDV_VrimControlMonogramThumbnails* m_pGrid;
};

class CDV_VrimControlMonogramThumbnails : public CDV_ControlScrollViewContent
{
public:
    CDV_VrimControlMonogramThumbnails();
    ~CDV_VrimControlMonogramThumbnails() override;

    bool OnInit() override;
    void WrapNative(CDV_NativeView view) override;
    void OnViewMouseDown(int64_t x, int64_t y, uint64_t flags) override { OnMouseDown(x, y, flags); }
    void OnViewMouseUp(int64_t x, int64_t y, uint64_t flags) override { OnMouseUp(x, y); }
    void OnViewMouseMoved(int64_t x, int64_t y, uint64_t flags) override { OnMouseMove(x, y); }
    void OnViewMouseDragged(int64_t x, int64_t y, uint64_t flags) override { OnMouseMove(x, y); }
    void GetContentSize(int64_t& width, int64_t& height) override;
    void OnDraw(CDV_NativeGraphicsContext context) override;
    void OnViewResized() override;

    // Lays the grid out again (forced: the strip is filled again); with redraw the view redraws.
    virtual void Relayout(bool redraw, bool forceStrip = false);
    virtual void RelayoutAndRedraw() { Relayout(true); }
    virtual int64_t OnMouseDown(int64_t x, int64_t y, uint64_t modifiers);
    virtual bool OnDoubleClick(int64_t x, int64_t y, uint64_t modifiers) { return true; }
    virtual void OnMouseUp(int64_t x, int64_t y);
    virtual void OnMouseMove(int64_t x, int64_t y);
    // Shows the folder's entries (not owned; null shows nothing).
    virtual void ShowFolder(CDV_VrimMonogramFolder* folder);
    virtual int64_t GetHeaderOffset() const { return 0; }
    // The folder's entry at that index, or null.
    virtual CDV_VrimMonogramSource* GetItem(int64_t index) const;
    void SetScale(double scale);

    // The index under the point (view pixels) with its cell's left and top, or -1.
    int64_t HitTest(int64_t x, int64_t y, int64_t* cellLeft = nullptr, int64_t* cellTop = nullptr);

    void SetDialog(CDV_VrimMonogramDialog* dialog) { m_pDialog = dialog; }
    CDV_VrimControlMonogramThumbScrollView& GetScrollView() { return m_ScrollView; }
    int64_t GetCellSize() const;
    int64_t GetColumns() const { return m_nColumns; }
    int64_t GetRows() const { return m_nRows; }
    int64_t GetState() const { return m_nState; }
    CDV_VrimMonogramSource* GetHovered() const { return m_pHovered; }
    CDV_DrawContext& GetGridBuffer() { return m_GridBuffer; }
    bool HasHoverTimer() const { return m_bHoverTimer; }

private:
    void FillStrip(bool force);
    void PaintCleanGrid();
    int64_t EntryCount() const;

    int64_t m_nLastX = 0, m_nLastY = 0;
    CDV_VrimControlMonogramThumbScrollView m_ScrollView{this};
    CDV_VrimMonogramFolder* m_pFolder = nullptr;
    int64_t m_nState = 0;
    CDV_DrawContext m_GridBuffer;
    CDV_DrawContext m_Strip;
    CDV_DrawContext m_CleanGrid;
    CDV_DrawContext m_Item;
    int64_t m_nVisibleWidth = 600, m_nVisibleHeight = 600;
    CDV_Icon m_Holder{128};
    CDV_VrimMonogramSource* m_pHovered = nullptr;
    int64_t m_nHoverLeft = 0, m_nHoverTop = 0;
    int64_t m_nColumns = 0, m_nRows = 0;
    double m_dScale = 0.5;
    int64_t m_nGridWidth = 0;
    bool m_bHoverTimer = false;
    int64_t m_nFirst = -1, m_nCount = 0, m_nVisibleColumns = 0, m_nVisibleRows = 0;
    int64_t m_nContentHeight = 0;
    CDV_VrimMonogramDialog* m_pDialog = nullptr;
};
