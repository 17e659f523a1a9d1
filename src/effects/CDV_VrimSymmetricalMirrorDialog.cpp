/*
 * Lets the user choose a direction and an axis, then mirrors either copies for a preview or the
 * selection itself. The input preview holds the axis and direction: dragging writes the axis there
 * and shows it in the centre fields, while typed values travel the other way through OnEditEnd.
 * Positions are kept in inches; the mask is built in path units and the fields show the document's
 * unit. Preview and OK both read the fields first, then take the line from GetAxisLine and hand it
 * to the mirror helper. Preview works on clones in m_previewCopies, OK on the page's objects with
 * the undo action.
 */
#include "effects/CDV_VrimSymmetricalMirrorDialog.h"

#include <algorithm>
#include <cstdlib>

#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/CDV_VrimFxWorkspace.h"
#include "effects/internal/CDV_VrimObjectUtilsSymmetricalMirror.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_UiPeerRegistry.h"

const char* const kVrimSymmetricalMirrorControllerName = "CDVNS_VrimSymmetricalMirrorWindowController";

namespace {

constexpr double kAxisReach = 10.0;  // inches beyond the objects
constexpr double kVrimMirrorZoomStep = 0.1;
constexpr double kMaskScale = 10.0;
constexpr double kMaskStrokeWidth = 0.9;
constexpr uint32_t kMaskDrawFlags = 7;
constexpr int64_t kCenterDisplayOption = 6;
constexpr int kMirrorCloneGeometry = 1;
constexpr int kMirrorCloneEveryAttribute = 0xFFFF;

// The order is a contract: the list index is used directly as the direction code, so 0 and 1 move
// a vertical axis and 2 and 3 a horizontal one. A reordered list would choose the wrong mask and
// axis.
const char* const kDirectionNames[] = {"Left to Right", "Right to Left", "Top to Bottom", "Bottom to Top"};

// The factor is the number of units in an inch, so an axis at 2 inches is shown as 50.8 with
// factor 25.4. The maximum and the step are in the shown unit, not in inches.
struct UnitRow
{
    double factor;
    int64_t code;
    double maximum;
    double step;
};

// Inches, millimetres and centimetres.
constexpr UnitRow kUnitRows[] = {{1.0, 1, 100.0, 0.01}, {25.4, 2, 1000.0, 1.0}, {2.54, 3, 1000.0, 0.1}};

// Without a workspace or a document the answer is 0, which is the row for inches.
int64_t DocumentUnits(CDV_VrimFxWorkspace* workspace)
{
    CDV_VrimDocument* document = workspace ? workspace->GetDocument() : nullptr;
    return document ? document->m_nMatUnits : 0;
}

}  // namespace

void DeclareSymmetricalMirrorWindowController()
{
    DeclareNativeControllerClass(kVrimSymmetricalMirrorControllerName, CDV_ControllerKind::Window);
}

// ---- Input preview ----

CDV_VrimControlSymmetricalMirrorObjectPreviewScrollable::CDV_VrimControlSymmetricalMirrorObjectPreviewScrollable() =
    default;

CDV_VrimControlSymmetricalMirrorObjectPreviewScrollable::~CDV_VrimControlSymmetricalMirrorObjectPreviewScrollable() =
    default;

CDV_Box2d CDV_VrimControlSymmetricalMirrorObjectPreviewScrollable::BoxInches() const
{
    return m_rcObjects;
}

// A direction other than 2 or 3 falls to the vertical-axis mask. The result is null until the
// three-argument SetObjects has created the masks.
CDV_VrimObjectShape* CDV_VrimControlSymmetricalMirrorObjectPreviewScrollable::GetActiveMask() const
{
    return (m_nDirection == 2 || m_nDirection == 3) ? m_pMaskH.get() : m_pMaskV.get();
}

void CDV_VrimControlSymmetricalMirrorObjectPreviewScrollable::SetObjects(const std::vector<CDV_VrimObject*>* objects,
                                                                         int flags, bool redraw)
{
    // Cleared first, so that if the base call sets no new box the axis is centred on 0 and not on
    // the former objects.
    m_rcObjects = CDV_Box2d{};
    // Two arguments select the base class's overload; this override adds the axis and the masks on
    // top of it.
    SetObjects(objects, static_cast<int64_t>(flags));
    const CDV_Box2d box = BoxInches();
    m_axisX = (box.minX + box.maxX) / 2.0;
    m_axisY = (box.minY + box.maxY) / 2.0;
    // Both masks are made now though one is shown at a time, so a later change of direction needs
    // nothing but PlaceMask.
    for (std::unique_ptr<CDV_VrimObjectShape>* mask : {&m_pMaskV, &m_pMaskH}) {
        mask->reset(CDV_VrimObjectShape::Create());
        CDV_VrimObjectShape* shape = mask->get();
        shape->SetFillColor(CDV_Color(0, 0, 0));
        shape->SetStrokeColor(CDV_Color(0, 0, 0));
        shape->SetStrokeWidth(kMaskStrokeWidth);
    }
    // Comes after the axis and the masks are set, because it places the active mask from both. The
    // direction itself is kept when the objects change.
    SetDirection(m_nDirection);
    if (!redraw)
        return;
    Redraw();
}

// Rebuilds the active mask as a rectangle with one edge on the axis, reaching over the side to be
// replaced. It must run again whenever the axis, the direction or the objects' box changes.
void CDV_VrimControlSymmetricalMirrorObjectPreviewScrollable::PlaceMask()
{
    CDV_VrimObjectShape* mask = GetActiveMask();
    if (!mask)
        return;
    const double u = GetUnitsPerInch();
    const CDV_Box2d b{m_rcObjects.minX * u, m_rcObjects.minY * u, m_rcObjects.maxX * u, m_rcObjects.maxY * u};
    // Ten times the box, so the mask covers the replaced side wherever the axis stands inside it.
    // For a box of 0 to 4 by 0 to 2 inches, direction 0 and the axis at 2, the rectangle runs from
    // x 2 to 42 and y -9 to 11 inches, each multiplied by u.
    const double w = (b.maxX - b.minX) * kMaskScale;
    const double h = (b.maxY - b.minY) * kMaskScale;
    const double cx = (b.minX + b.maxX) / 2.0, cy = (b.minY + b.maxY) / 2.0;
    CDV_Box2d rect;
    switch (m_nDirection) {
    case 0: rect = CDV_Box2d{m_axisX * u, cy - h / 2, m_axisX * u + w, cy + h / 2}; break;
    case 1: rect = CDV_Box2d{m_axisX * u - w, cy - h / 2, m_axisX * u, cy + h / 2}; break;
    case 2: rect = CDV_Box2d{cx - w / 2, m_axisY * u, cx + w / 2, m_axisY * u + h}; break;
    default: rect = CDV_Box2d{cx - w / 2, m_axisY * u - h, cx + w / 2, m_axisY * u}; break;
    }
    CDV_VrimPathList& list = mask->GetOwnPathList();
    // The shape is reused, so the former rectangle has to go before the new one is added, and the
    // bounds are then taken from the new path.
    list.Clear();
    list.AddRectangle(rect);
    mask->RecomputeBoundsFromPaths();
}

void CDV_VrimControlSymmetricalMirrorObjectPreviewScrollable::SetDirection(int direction)
{
    // Stored before PlaceMask, which picks the mask and its side from it. The axis position stays
    // as it was.
    m_nDirection = direction;
    PlaceMask();
    Redraw();
}

// Takes inches. With a horizontal axis the value is kept for a later change of direction, but the
// mask does not depend on it and is left alone.
void CDV_VrimControlSymmetricalMirrorObjectPreviewScrollable::SetAxisX(double x)
{
    if (x == m_axisX)
        return;
    m_axisX = x;
    if (m_nDirection == 0 || m_nDirection == 1)
        PlaceMask();
    Redraw();
}

void CDV_VrimControlSymmetricalMirrorObjectPreviewScrollable::SetAxisY(double y)
{
    if (y == m_axisY)
        return;
    m_axisY = y;
    if (m_nDirection == 2 || m_nDirection == 3)
        PlaceMask();
    Redraw();
}

// The segment spans the whole box plus the reach at both ends, so it crosses every object in the
// box.
void CDV_VrimControlSymmetricalMirrorObjectPreviewScrollable::GetAxisLine(CDV_Point& outStart, CDV_Point& outEnd) const
{
    const CDV_Box2d box = BoxInches();
    if (m_nDirection == 0 || m_nDirection == 1) {
        double x = m_axisX;
        // An axis exactly on the edge of the kept side has nothing to keep. The line is then moved
        // clear of the outlines: with direction 0, a box from 1 to 5 and the axis at 1, it lies at
        // x = -9. The stored axis does not change.
        if (m_nDirection == 0 && x == box.minX)
            x -= kAxisReach;
        else if (m_nDirection == 1 && x == box.maxX)
            x += kAxisReach;
        outStart = CDV_Point(x, box.minY - kAxisReach);
        outEnd = CDV_Point(x, box.maxY + kAxisReach);
        return;
    }
    double y = m_axisY;
    if (m_nDirection == 2 && y == box.minY)
        y -= kAxisReach;
    else if (m_nDirection == 3 && y == box.maxY)
        y += kAxisReach;
    outStart = CDV_Point(box.minX - kAxisReach, y);
    outEnd = CDV_Point(box.maxX + kAxisReach, y);
}

void CDV_VrimControlSymmetricalMirrorObjectPreviewScrollable::ViewToDocument(double viewX, double viewY, double& outX,
                                                                             double& outY)
{
    // PathFromView answers in path units, the same scale the mask is built in, so the division
    // gives inches.
    const CDV_Point p = PathFromView(viewX, viewY);
    const double u = GetUnitsPerInch();
    outX = p.x / u;
    outY = p.y / u;
}

// A press anywhere in the preview can start a drag; it need not hit the axis. The offset keeps the
// axis from jumping to the pointer: with the axis at 2 and a press at 3 the offset is 1, so
// dragging to 3.5 puts the axis at 2.5.
int64_t CDV_VrimControlSymmetricalMirrorObjectPreviewScrollable::OnLButtonDown(int64_t x, int64_t y, uint64_t)
{
    double dx = 0.0, dy = 0.0;
    ViewToDocument(static_cast<double>(x), static_cast<double>(y), dx, dy);
    m_nDragState = 1;
    m_pressX = x;
    m_pressY = y;
    m_dragOffset = CDV_Point(dx - m_axisX, dy - m_axisY);
    return 1;
}

int64_t CDV_VrimControlSymmetricalMirrorObjectPreviewScrollable::OnLButtonUp(int64_t, int64_t, uint64_t)
{
    m_nDragState = 0;
    return 1;
}

int64_t CDV_VrimControlSymmetricalMirrorObjectPreviewScrollable::OnMouseDragged(int64_t x, int64_t y, uint64_t)
{
    if (m_nDragState == 1) {
        // The press point is not updated while waiting, so small moves add up: the drag starts
        // once the pointer is 3 pixels away in x or y. From then on the threshold is no longer
        // tested.
        if (std::llabs(x - m_pressX) <= kDragThreshold && std::llabs(y - m_pressY) <= kDragThreshold)
            return 0;
        m_nDragState = 2;
    }
    if (m_nDragState != 2)
        return 0;
    double dx = 0.0, dy = 0.0;
    ViewToDocument(static_cast<double>(x), static_cast<double>(y), dx, dy);
    // The axis stays 1 mm inside the box on both sides: at the edge nothing would be kept on
    // one side and every outline would vanish.
    const CDV_Box2d box = BoxInches();
    // A box narrower than two insets, about 0.079 inches, leaves no room between the limits, and
    // std::clamp requires low not above high. The axis then goes to the middle of the box.
    const auto inside = [](double value, double low, double high) {
        return low + kAxisInset <= high - kAxisInset ? std::clamp(value, low + kAxisInset, high - kAxisInset)
                                                     : (low + high) / 2.0;
    };
    if (m_nDirection == 0 || m_nDirection == 1)
        m_axisX = inside(dx - m_dragOffset.x, box.minX, box.maxX);
    else
        m_axisY = inside(dy - m_dragOffset.y, box.minY, box.maxY);
    PlaceMask();
    // The field follows the drag, so that ControlsToData later reads the dragged position back and
    // not an older typed one.
    if (m_pDialog) {
        if (m_nDirection == 0 || m_nDirection == 1)
            m_pDialog->ShowCenterX(m_axisX);
        else
            m_pDialog->ShowCenterY(m_axisY);
    }
    Redraw();
    m_pressX = x;
    m_pressY = y;
    return 1;
}

void CDV_VrimControlSymmetricalMirrorObjectPreviewScrollable::DrawAfterObjects(CDV_DrawContext& context)
{
    // The masks exist even when null was set as the object list, so the list is tested too;
    // otherwise a mask would be drawn over an empty preview.
    CDV_VrimObjectShape* mask = GetActiveMask();
    if (!mask || !GetObjects() || GetObjects()->empty())
        return;
    // The mask is in path units like the objects.
    const double k = kPixelsPerInch / GetUnitsPerInch();
    // The scale turns path units into pixels and must not outlast the mask, hence the save and
    // restore around it.
    context.Save();
    context.Scale(k, k);
    mask->Draw(&context, kMaskDrawFlags, nullptr, nullptr);
    context.Restore();
}

// ---- Dialog ----

CDV_VrimSymmetricalMirrorDialog::CDV_VrimSymmetricalMirrorDialog(CDV_VrimFxWorkspace* workspace,
                                                                 CDV_VrimSelection* selection)
    : CDV_VrimUtilityDialog(workspace, selection)
{
    // The back pointer lets a drag update the centre fields. It stays valid because the preview is
    // a member of this dialog.
    m_controlPreviewInput.m_pDialog = this;
    m_controlPreviewInput.AttachScrollView(&m_scrollPreviewInput);
    m_controlPreviewOutput.AttachScrollView(&m_scrollPreviewOutput);
}

CDV_VrimSymmetricalMirrorDialog::~CDV_VrimSymmetricalMirrorDialog()
{
    // The previews forget the lists without drawing again: the window is gone.
    m_controlPreviewInput.m_pObjects = nullptr;
    m_controlPreviewOutput.m_pObjects = nullptr;
    for (CDV_VrimObject* folder : m_previewCopies)
        delete folder;
    m_previewCopies.clear();
}

bool CDV_VrimSymmetricalMirrorDialog::AttachControls()
{
    AttachControl(kVrimMirrorTagDirection, &m_comboMirror);
    AttachControl(kVrimMirrorTagCenterLine, &m_checkAddCenterLine);
    AttachControl(kVrimMirrorTagCenterX, &m_editCenterX);
    AttachControl(kVrimMirrorTagCenterY, &m_editCenterY);
    AttachControl(kVrimMirrorTagInputScroll, &m_scrollPreviewInput);
    AttachControl(kVrimMirrorTagOutputScroll, &m_scrollPreviewOutput);
    AttachControl(kVrimMirrorTagInputPreview, &m_controlPreviewInput);
    AttachControl(kVrimMirrorTagOutputPreview, &m_controlPreviewOutput);
    m_scrollPreviewInput.SetContent(&m_controlPreviewInput);
    m_scrollPreviewOutput.SetContent(&m_controlPreviewOutput);
    AttachControl(kVrimMirrorTagZoomInInput, &m_buttonZoomInInput);
    AttachControl(kVrimMirrorTagZoomOutInput, &m_buttonZoomOutInput);
    AttachControl(kVrimMirrorTagZoomFitInput, &m_buttonZoomSelectionInput);
    AttachControl(kVrimMirrorTagZoomInOutput, &m_buttonZoomInOutput);
    AttachControl(kVrimMirrorTagZoomOutOutput, &m_buttonZoomOutOutput);
    AttachControl(kVrimMirrorTagZoomFitOutput, &m_buttonZoomSelectionOutput);
    AttachControl(kVrimMirrorTagPreview, &m_buttonPreview);
    AttachControl(kDV_EndOK, &m_buttonOk);
    AttachControl(kDV_EndCancel, &m_buttonCancel);
    return true;
}

bool CDV_VrimSymmetricalMirrorDialog::InitControls()
{
    for (const char* name : kDirectionNames)
        m_comboMirror.AddString(name);
    int64_t unit = DocumentUnits(m_pWorkspace);
    // An unknown unit index uses the row for inches, which also keeps the table access in range.
    if (unit < 0 || unit > 2)
        unit = 0;
    const UnitRow& row = kUnitRows[unit];
    for (CDV_ControlEditBoxMeasure* field : {&m_editCenterX, &m_editCenterY}) {
        field->SetDisplayOption(kCenterDisplayOption);
        field->SetRange(0.0, row.maximum, row.step);
        field->AttachSpinArrows(0.0, row.maximum, row.step);
    }
    return true;
}

// Sets the factor that ShowCenterX, ShowCenterY and OnEditEnd convert with, so it has to run
// before any of them. An index outside 0 to 2 gives the fields the inch code and leaves the factor
// unchanged.
void CDV_VrimSymmetricalMirrorDialog::SetUnits(int64_t unitIndex)
{
    int64_t code = 1;
    if (unitIndex >= 0 && unitIndex <= 2) {
        m_dUnitFactor = kUnitRows[unitIndex].factor;
        code = kUnitRows[unitIndex].code;
    }
    m_editCenterX.SetUnit(code, true);
    m_editCenterY.SetUnit(code, true);
}

// The order matters: the units give the factor, SetObjects then centres the axis, and only after
// that can the fields show it. List entry 0 agrees with the preview's initial direction.
void CDV_VrimSymmetricalMirrorDialog::DataToControls()
{
    SetUnits(DocumentUnits(m_pWorkspace));
    m_comboMirror.SetCurSel(0);
    m_controlPreviewInput.SetObjects(m_pSelection ? &m_pSelection->GetObjects() : nullptr, 0, true);
    ShowCenterX(m_controlPreviewInput.GetAxisX());
    ShowCenterY(m_controlPreviewInput.GetAxisY());
}

void CDV_VrimSymmetricalMirrorDialog::ShowCenterX(double x)
{
    m_editCenterX.SetDouble(0, 3, x * m_dUnitFactor);
}

void CDV_VrimSymmetricalMirrorDialog::ShowCenterY(double y)
{
    m_editCenterY.SetDouble(0, 3, y * m_dUnitFactor);
}

// Moves a typed centre into the preview, converted to inches: 50.8 with factor 25.4 becomes 2. If
// the field gives no number the axis stays where it was, yet the answer is still true, since true
// means that the id is one of the two fields.
bool CDV_VrimSymmetricalMirrorDialog::OnEditEnd(int64_t id)
{
    double value = 0.0;
    if (id == kVrimMirrorTagCenterX) {
        if (m_editCenterX.GetDouble(value) && m_dUnitFactor > 0.0)
            m_controlPreviewInput.SetAxisX(value / m_dUnitFactor);
        return true;
    }
    if (id == kVrimMirrorTagCenterY) {
        if (m_editCenterY.GetDouble(value) && m_dUnitFactor > 0.0)
            m_controlPreviewInput.SetAxisY(value / m_dUnitFactor);
        return true;
    }
    return false;
}

// Reads both fields whether or not their editing has ended, so a value still being typed counts
// when Preview or OK is pressed.
bool CDV_VrimSymmetricalMirrorDialog::ControlsToData()
{
    OnEditEnd(kVrimMirrorTagCenterX);
    OnEditEnd(kVrimMirrorTagCenterY);
    return true;
}

int64_t CDV_VrimSymmetricalMirrorDialog::OnEndEditing(CDVNS_Control_Impl*, CDVNS_Control_Impl* edited)
{
    if (!edited)
        return 0;
    // The window layer reports the native control, so the field is found by comparing peers.
    if (m_editCenterX.GetNativePeer() == edited)
        return OnEditEnd(kVrimMirrorTagCenterX) ? 1 : 0;
    if (m_editCenterY.GetNativePeer() == edited)
        return OnEditEnd(kVrimMirrorTagCenterY) ? 1 : 0;
    return 0;
}

bool CDV_VrimSymmetricalMirrorDialog::OnInitDialog()
{
    AttachControls();
    InitControls();
    DataToControls();
    return true;
}

int CDV_VrimSymmetricalMirrorDialog::SelectedDirection()
{
    const int64_t index = m_comboMirror.GetCurSel();
    // No choice in the list, or an index beyond the four names, counts as 0.
    return index >= 0 && index <= 3 ? static_cast<int>(index) : 0;
}

void CDV_VrimSymmetricalMirrorDialog::OnDirectionChanged()
{
    m_controlPreviewInput.SetDirection(SelectedDirection());
}

void CDV_VrimSymmetricalMirrorDialog::ClearPreviewCopies()
{
    // The output preview is given this very list, so it has to let go of it before the folders are
    // deleted.
    m_controlPreviewOutput.SetObjects(nullptr, 0);
    for (CDV_VrimObject* folder : m_previewCopies)
        delete folder;
    m_previewCopies.clear();
}

// Clones the selection so that the preview run leaves the page's objects alone. Each clone sits
// alone in a folder, and an object that cannot be cloned is left out, so the list can be shorter
// than the selection. Without a selection it ends up empty.
void CDV_VrimSymmetricalMirrorDialog::BuildPreviewCopies()
{
    ClearPreviewCopies();
    if (!m_pSelection)
        return;
    for (CDV_VrimObject* object : m_pSelection->GetObjects()) {
        CDV_VrimObject* copy = object->Clone(kMirrorCloneGeometry, kMirrorCloneEveryAttribute);
        if (!copy)
            continue;
        copy->RecomputeBoundsFromPaths();
        copy->RecomputeBoundsFromChildren();
        CDV_VrimObjectGroupFolder* folder = new CDV_VrimObjectGroupFolder();
        folder->AddChild(copy);
        m_previewCopies.push_back(folder);
    }
}

// Each call starts from fresh clones, so repeated previews do not mirror an already mirrored
// result. No undo action is set, unlike in ApplyMirror, as the copies are not on the page.
void CDV_VrimSymmetricalMirrorDialog::UpdatePreview()
{
    CDV_VrimMirrorOptions options;
    options.m_nDirection = SelectedDirection();
    options.m_bAddCenterLine = m_checkAddCenterLine.GetCheck() == 1 ? 1 : 0;
    BuildPreviewCopies();
    CDV_VrimObjectUtilsSymmetricalMirror mirror;
    mirror.AddInputs(m_previewCopies, 0);
    mirror.BakeTopLevelTransforms(m_previewCopies);
    CDV_Point start, end;
    m_controlPreviewInput.GetAxisLine(start, end);
    mirror.Run(start, end, options);
    // Handed over after the run, so the preview receives the mirrored result.
    m_controlPreviewOutput.SetObjects(&m_previewCopies, 0);
}

bool CDV_VrimSymmetricalMirrorDialog::ApplyMirror()
{
    CDV_VrimMirrorOptions options;
    options.m_nDirection = SelectedDirection();
    options.m_bAddCenterLine = m_checkAddCenterLine.GetCheck() == 1 ? 1 : 0;
    options.m_pUndoAction = m_pUndoAction;
    if (!m_pSelection)
        return true;
    // A copy of the list, not a reference: DeselectAll changes the selection, and the run still
    // needs the objects.
    const std::vector<CDV_VrimObject*> objects = m_pSelection->GetObjects();
    m_pSelection->DeselectAll();
    // The input preview shows the page's objects, which the run changes.
    m_controlPreviewInput.SetObjects(nullptr, 0);
    CDV_VrimObjectUtilsSymmetricalMirror mirror;
    mirror.AddInputs(objects, 0);
    mirror.BakeTopLevelTransforms(objects);
    CDV_Point start, end;
    m_controlPreviewInput.GetAxisLine(start, end);
    mirror.Run(start, end, options);
    if (m_pWorkspace) {
        m_pWorkspace->RedrawMat(0);
        m_pWorkspace->RefreshPanels(0);
    }
    return true;
}

// The copies and the output preview's hold on them go before the dialog is finished. Both Cancel
// and OK end through here.
void CDV_VrimSymmetricalMirrorDialog::EndWithCode(int64_t code)
{
    ClearPreviewCopies();
    Finish(code);
}

int64_t CDV_VrimSymmetricalMirrorDialog::OnCommand(int64_t id, int64_t* /*result*/)
{
    switch (id) {
    case kVrimMirrorTagPreview:
        ControlsToData();
        UpdatePreview();
        return 1;
    case kVrimMirrorTagZoomInInput:
    case kVrimMirrorTagZoomOutInput:
    case kVrimMirrorTagZoomFitInput:
    case kVrimMirrorTagZoomInOutput:
    case kVrimMirrorTagZoomOutOutput:
    case kVrimMirrorTagZoomFitOutput: {
        // The tag gives two things: which preview is meant and what to do. The output's zoom-out
        // tag, for example, selects the output preview and kVrimPreviewZoomOut, and the input
        // preview keeps its view.
        const bool input = id == kVrimMirrorTagZoomInInput || id == kVrimMirrorTagZoomOutInput ||
                           id == kVrimMirrorTagZoomFitInput;
        const int64_t kind = (id == kVrimMirrorTagZoomInInput || id == kVrimMirrorTagZoomInOutput)    ? kVrimPreviewZoomIn
                             : (id == kVrimMirrorTagZoomOutInput || id == kVrimMirrorTagZoomOutOutput) ? kVrimPreviewZoomOut
                                                                                                        : kVrimPreviewZoomObjects;
        CDV_VrimControlObjectPreviewScrollable& preview =
            input ? static_cast<CDV_VrimControlObjectPreviewScrollable&>(m_controlPreviewInput) : m_controlPreviewOutput;
        preview.ZoomPreview(kind, kVrimMirrorZoomStep);
        return 1;
    }
    // The check box is read when a preview or the final run is made, so a change has no effect on
    // the output shown until then.
    case kVrimMirrorTagCenterLine:
        OnCenterLineChanged();
        return 1;
    case kVrimMirrorTagDirection:
        OnDirectionChanged();
        return 1;
    case kDV_EndCancel:
        EndWithCode(kDV_EndCancel);
        return 1;
    case kDV_EndOK:
        // The typed centres have to reach the axis before the run reads it. Cancel skips this step
        // and the run.
        ControlsToData();
        if (ApplyMirror())
            EndWithCode(kDV_EndOK);
        return 1;
    default:
        return 0;
    }
}
