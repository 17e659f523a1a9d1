// The four-corner envelope: a preview that shows objects inside a quadrilateral whose corners
// start on the corners of the objects' common bounding box, and a window that maps every point of
// the objects from that box onto the quadrilateral when it ends with OK. It works on the objects
// themselves: no effect object, no settings and no undo step of its own.
#pragma once

#include <cstdint>
#include <vector>

#include "document/CDV_VrimControlObjectPreview.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_Dialog.h"

class CDV_VrimObject;

class CDV_VrimControlObjectPerspectivePreview : public CDV_VrimControlObjectPreview
{
public:
    // Corner order: 0 top left, 1 top right, 2 bottom right, 3 bottom left.
    static constexpr int kCornerCount = 4;
    static constexpr double kHandleSize = 8.0;

    // Lays the objects out, puts the corners on their box and redraws.
    virtual void SetObjects(const std::vector<CDV_VrimObject*>* objects, int64_t flags);
    // The dashed quadrilateral and the four handles in grey.
    void DrawOverlay(CDV_DrawContext& context) override;

    // Corners in view pixels.
    const CDV_Point& GetCorner(int index) const { return m_corners[index]; }
    void SetCorner(int index, double x, double y);
    // The 8 x 8 handle of a corner.
    DV_REALRECT GetHandleRect(int index) const;
    // The 3 x 3 projective map (rows, row vectors) from the objects' box onto the corners'
    // quadrilateral in path units. A zero side of the box is skipped (that axis maps to the
    // quadrilateral's first edge); false when the quadrilateral is degenerate.
    bool GetEnvelopeMatrix(double H[9]) const;
    // Box in path units: left, top, width, height.
    const double* GetBox() const { return m_box; }

private:
    double m_box[4] = {0.0, 0.0, 0.0, 0.0};
    CDV_Point m_corners[kCornerCount];
};

class CDV_VrimPerspectiveDialog : public CDV_Dialog
{
public:
    // The objects stay the caller's.
    CDV_VrimPerspectiveDialog(int64_t callerValue, std::vector<CDV_VrimObject*>* objects);
    ~CDV_VrimPerspectiveDialog() override;

    bool OnInitDialog() override;
    void DataToControls() override;
    bool ControlsToData() override { return true; }
    int64_t OnSize(int64_t width, int64_t height) override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    int64_t OnEditEnd(int64_t id) { (void)id; return 0; }

    // Maps every point of the objects (their leaves) through the preview's envelope and
    // refreshes their bounds; false when the envelope is degenerate.
    bool ApplyEnvelope();

    CDV_VrimControlObjectPerspectivePreview m_preview;
    CDV_ControlButton m_buttonOk;
    CDV_ControlButton m_buttonCancel;
    int64_t GetCallerValue() const { return m_nCallerValue; }
    // Extra objects the preview shows; the dialog owns and deletes them.
    std::vector<CDV_VrimObject*> m_vExtraPreview;

private:
    std::vector<CDV_VrimObject*>* m_pObjects = nullptr;  // the caller's
    int64_t m_nCallerValue = 0;
    int64_t m_rcClient[4] = {0, 0, 0, 0};
};
