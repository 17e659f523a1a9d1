// The stone picture chooser of the rhinestone windows: every entry of the program's stone picture
// list drawn in a grid of 40-point cells, row by row, the chosen entry framed in blue; a click on
// a cell chooses its entry.
#pragma once

#include <cstdint>

#include "ui/CDV_ControlScrollView.h"
#include "ui/CDV_DrawContext.h"

class CDV_VrimFxWorkspace;
class CDV_VrimRhinestoneDialog;
struct CDV_VrimStoneTemplate;
struct CDV_VrimStoneTemplateList;

// The view and peer classes of the chooser (registered by the window layer).
constexpr const char* kVrimStoneChooserViewClass = "CDVNS_VrimRhinestoneStonesNSView";
constexpr const char* kVrimStoneChooserPeerClass = "CDVNS_VrimRhinestoneStonesNSViewControl_Impl";

class CDV_VrimControlRhinestoneStones : public CDV_ControlScrollViewContent
{
public:
    static constexpr int64_t kCellSize = 40;

    CDV_VrimControlRhinestoneStones(CDV_VrimFxWorkspace* workspace = nullptr, CDV_VrimRhinestoneDialog* owner = nullptr);
    ~CDV_VrimControlRhinestoneStones() override;

    void WrapNative(CDV_NativeView view) override;
    // Takes the control's size, makes the surface and renders.
    bool OnInit() override;
    int64_t OnSize(int64_t width, int64_t height) override;
    // The stored width and one row of cells per `columns` entries, so every row can be scrolled to.
    void GetContentSize(int64_t& width, int64_t& height) override;
    void OnDraw(CDV_NativeGraphicsContext context) override;
    void OnViewMouseDown(int64_t x, int64_t y, uint64_t flags) override;

    // Null chooses the list's first entry. With `redraw` the grid is rendered and redrawn.
    virtual void SelectTemplate(CDV_VrimStoneTemplate* entry, bool redraw);
    // A click at (x, y) in view coordinates: the entry of that cell, when there is one, becomes
    // the chosen one; a click beside or below the entries changes nothing. Whether one was chosen.
    virtual bool SelectAt(int64_t x, int64_t y);
    virtual void Render();

    CDV_VrimStoneTemplate* GetSelected() const { return m_pSelected; }
    int64_t GetColumns() const { return m_nColumns; }
    // The list shown; the program's list unless one is given (tests).
    void SetTemplateList(CDV_VrimStoneTemplateList* list) { m_pList = list; }
    CDV_DrawContext& GetSurface() { return m_dc; }
    // The cell rectangle of entry k.
    DV_RECT CellOf(int64_t index) const;

private:
    CDV_VrimStoneTemplateList* List() const;
    void Resize(int64_t width, int64_t height);

    CDV_DrawContext m_dc;
    int64_t m_nHeight = 0;
    int64_t m_nWidth = 400;
    int64_t m_nColumns = 400 / kCellSize;
    bool m_bSurface = false;
    CDV_VrimFxWorkspace* m_pWorkspace;  // not owned
    CDV_VrimRhinestoneDialog* m_pOwner;  // not owned
    CDV_VrimStoneTemplate* m_pSelected = nullptr;  // an entry of the list, not owned
    CDV_VrimStoneTemplateList* m_pList = nullptr;  // not owned
};
