#include "effects/CDV_VrimLatticeDialog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "document/undo/CDV_UndoAction.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/CDV_VrimFxWorkspace.h"
#include "effects/CDV_VrimObjectLattice.h"
#include "effects/CDV_VrimPathOffsetDialog.h"
#include "foundation/CDV_Color.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

constexpr uint32_t kLatticeSurfaceKind = 2;  // a view bitmap
constexpr int kLatticeFillNonZero = 0;
constexpr uint32_t kLatticeWhite = 0xFFFFFFu;
constexpr uint32_t kLatticeInvertBackground = 0x880000u;  // 0x00BBGGRR: dark blue
constexpr uint32_t kLatticeBarFill = 0x000088u;  // dark red
constexpr uint32_t kLatticeBarStroke = 0x0000DDu;  // red
constexpr uint32_t kLatticeDrawFlags = 30;
constexpr int64_t kLatticeMeasureDisplay = 6;
constexpr int64_t kLatticeDegreesDisplay = 3;
constexpr double kLatticeSliderStep = 0.1;  // inches per slider position

// The width and gap fields' range and step in a display unit (0 inches, 1 millimetres, 2
// centimetres); false for other units.
bool LatticeFieldRange(int64_t unit, double& maximum, double& step)
{
    static constexpr double kMaximum[] = {100.0, 1000.0, 1000.0};
    static constexpr double kStep[] = {0.2, 1.0, 0.5};
    if (unit < 0 || unit > 2)
        return false;
    maximum = kMaximum[unit];
    step = kStep[unit];
    return true;
}

std::string LatticeFieldText(CDV_ControlEditBox& field)
{
    char buffer[256] = {};
    return std::string(buffer, field.GetText(buffer, sizeof buffer));
}

std::string FormatTwoDecimals(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%0.2f", value);
    return text;
}

int64_t SliderPositionOf(double inches)
{
    return static_cast<int64_t>(std::lround(inches / kLatticeSliderStep));
}

// The direction mask of a list entry: 2 vertical, 1 horizontal, otherwise both.
int32_t MaskOfEntry(int64_t entry)
{
    return entry == 2 ? 2 : (entry == 1 ? 1 : 3);
}

}  // namespace

int64_t WrapLatticeDegrees(int64_t degrees)
{
    degrees %= 360;
    return degrees < 0 ? degrees + 360 : degrees;
}

// ---------------------------------------------------------------------------------------------
// The preview

CDV_VrimControlLatticePreview::~CDV_VrimControlLatticePreview() = default;

void CDV_VrimControlLatticePreview::WrapNative(CDV_NativeView view)
{
    if (view != nullptr)
        WrapNativeView(kLatticePreviewPeerClass, view);
}

bool CDV_VrimControlLatticePreview::OnInit()
{
    return InitSurface();
}

bool CDV_VrimControlLatticePreview::InitSurface()
{
    int64_t width = 0, height = 0;
    GetClientSize(width, height);
    if (!CreateSurface(width, height))
        return true;
    m_dc.FillAll(kLatticeWhite);
    return true;
}

bool CDV_VrimControlLatticePreview::CreateSurface(int64_t width, int64_t height)
{
    m_nWidth = width;
    m_nHeight = height;
    m_bSurface = width > 0 && height > 0 && m_dc.Create(width, height, kLatticeSurfaceKind);
    if (m_bSurface)
        m_dc.SetFillRule(kLatticeFillNonZero);
    return m_bSurface;
}

void CDV_VrimControlLatticePreview::OnDraw(CDV_NativeGraphicsContext context)
{
    BlitSurface(context);
}

void CDV_VrimControlLatticePreview::BlitSurface(CDV_NativeGraphicsContext context)
{
    if (m_bSurface)
        m_dc.DrawToCGContext(context, m_nWidth, m_nHeight);
}

void CDV_VrimControlLatticePreview::SetLines(const std::vector<CDV_VrimObject*>* lines, bool invert, bool redraw)
{
    int64_t width = 0, height = 0;
    GetClientSize(width, height);
    if (!m_bSurface || width > m_nWidth || height > m_nHeight)
        CreateSurface(std::max(width, m_nWidth), std::max(height, m_nHeight));
    m_pLines = lines;
    if (!m_bSurface)
        return;
    m_dc.FillAll(invert ? kLatticeInvertBackground : kLatticeWhite);
    m_dc.SetLineWidth(1.0);
    Render(invert);
    if (redraw)
        Redraw();
}

void CDV_VrimControlLatticePreview::ClearAndRedraw()
{
    if (m_bSurface)
        m_dc.FillAll(kLatticeWhite);
    Redraw();
}

void CDV_VrimControlLatticePreview::GetContentSize(double& width, double& height)
{
    width = height = 1.0;
    if (m_pLines && m_pLines->size() == 1) {
        m_pLines->front()->GetSize(&width, &height);
    } else if (m_pLines && m_pLines->size() > 1) {
        CDV_Box2d box = m_pLines->front()->GetBounds();
        for (CDV_VrimObject* line : *m_pLines) {
            const CDV_Box2d& b = line->GetBounds();
            box.minX = std::min(box.minX, b.minX);
            box.minY = std::min(box.minY, b.minY);
            box.maxX = std::max(box.maxX, b.maxX);
            box.maxY = std::max(box.maxY, b.maxY);
        }
        width = (box.maxX - box.minX) / g_dUnitsPerInch;
        height = (box.maxY - box.minY) / g_dUnitsPerInch;
    }
    if (width == 0.0)
        width = 1.0;
    if (height == 0.0)
        height = 1.0;
}

void CDV_VrimControlLatticePreview::GetContentPosition(double& x, double& y)
{
    x = y = 0.0;
    if (!m_pLines || m_pLines->empty())
        return;
    m_pLines->front()->GetPosition(&x, &y);
    for (CDV_VrimObject* line : *m_pLines) {
        double lx = 0.0, ly = 0.0;
        line->GetPosition(&lx, &ly);
        x = std::min(x, lx);
        y = std::min(y, ly);
    }
}

void CDV_VrimControlLatticePreview::Render(bool invert)
{
    if (!m_pLines)
        return;
    const double s = g_dUnitsPerInch;
    const double w = static_cast<double>(m_nWidth);
    const double h = static_cast<double>(m_nHeight);
    const double margin = 0.05 * w;
    double cw = 1.0, ch = 1.0, px = 0.0, py = 0.0;
    GetContentSize(cw, ch);
    GetContentPosition(px, py);
    m_dc.Save();
    // Centred in the free area at one object unit a pixel, unscaled.
    m_dc.Translate(margin + (w - 2.0 * margin) / 2.0 - px * s - cw * s / 2.0,
                   margin + (h - 2.0 * margin) / 2.0 - py * s - ch * s / 2.0);
    CDV_Color fill, stroke;
    fill.SetFromRgbValue(invert ? kLatticeWhite : kLatticeBarFill);
    stroke.SetFromRgbValue(kLatticeBarStroke);
    for (CDV_VrimObject* line : *m_pLines)
        line->Draw(&m_dc, kLatticeDrawFlags, &fill, &stroke);
    m_dc.Restore();
}

// ---------------------------------------------------------------------------------------------
// The dialog

CDV_VrimLatticeDialog::CDV_VrimLatticeDialog(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection)
    : m_controlPreview(this), m_pWorkspace(workspace), m_pSelection(selection)
{
    if (CDVNS_Dialog_Impl* peer = CreateDialogPeer(kLatticeWindowPeerClass, this))
        SetPeer(peer);
    InitLatticeSettings(m_settings);
    if (!m_pWorkspace)
        return;
    m_pWorkspace->FinishTools();
    ResetObjectChangeCounter();
    m_pUndoAction = m_pWorkspace->NewUndoAction(kLatticeUndoName, 0);
    if (!m_pUndoAction)
        return;
    m_pUndoAction->WriteSnapshotBefore(0);
    if (m_pSelection)
        m_pSelection->AddAppearanceUndoItems(m_pUndoAction);
    m_pUndoAction->CreateTempFile();
}

CDV_VrimLatticeDialog::~CDV_VrimLatticeDialog()
{
    ClearPreviewLines();
    delete m_pSample;
    delete m_pUndoAction;
}

bool CDV_VrimLatticeDialog::AttachControls()
{
    AttachControl(kLatticeTagLines, &m_comboLineTypes);
    AttachControl(kLatticeTagWidth, &m_editWidth);
    AttachControl(kLatticeTagWidthSlider, &m_sliderWidth);
    AttachControl(kLatticeTagWidthUnit, &m_staticWidthUnit);
    AttachControl(kLatticeTagGap, &m_editGap);
    AttachControl(kLatticeTagGapSlider, &m_sliderGap);
    AttachControl(kLatticeTagGapUnit, &m_staticGapUnit);
    AttachControl(kLatticeTagAngle, &m_editAngle);
    AttachControl(kLatticeTagAngleSlider, &m_sliderAngle);
    AttachControl(kLatticeTagRotation, &m_editRotate);
    AttachControl(kLatticeTagRotationSlider, &m_sliderRotate);
    AttachControl(kLatticeTagInvert, &m_checkInverse);
    AttachControl(kLatticeTagPreview, &m_controlPreview);
    AttachControl(kLatticeTagApplyNow, &m_buttonPreview);
    return true;
}

bool CDV_VrimLatticeDialog::InitControls()
{
    m_comboLineTypes.ResetContent();
    m_comboLineTypes.AddStringId(kLatticeStringBoth);
    m_comboLineTypes.AddStringId(kLatticeStringHorizontal);
    m_comboLineTypes.AddStringId(kLatticeStringVertical);
    for (CDV_ControlEditBoxMeasure* field : {&m_editWidth, &m_editGap}) {
        field->AttachSpinArrows(0.01, 100.0, 0.05);
        field->SetDisplayOption(kLatticeMeasureDisplay);
    }
    for (CDV_ControlEditBox* field : {&m_editAngle, &m_editRotate}) {
        field->AttachSpinArrows(-360.0, 360.0, 5.0);
        field->SetDisplayOption(kLatticeDegreesDisplay);
    }
    m_sliderWidth.SetRange(static_cast<int64_t>(1), static_cast<int64_t>(20), false);
    m_sliderGap.SetRange(static_cast<int64_t>(1), static_cast<int64_t>(20), false);
    m_sliderAngle.SetRange(static_cast<int64_t>(0), static_cast<int64_t>(359), false);
    m_sliderRotate.SetRange(static_cast<int64_t>(0), static_cast<int64_t>(359), false);
    ReadSelectionLattice();
    return true;
}

void CDV_VrimLatticeDialog::ReadSelectionLattice()
{
    if (!m_pSelection || m_pSelection->GetObjects().empty())
        return;
    if (CDV_VrimLatticeSettings* lattice = m_pSelection->GetObjects().front()->GetLatticeFill()) {
        CopyLatticeSettings(m_settings, *lattice);
        m_settings.Clamp();
    }
}

void CDV_VrimLatticeDialog::ShowMeasure(CDV_ControlEditBoxMeasure& field, CDV_ControlSlider& slider, double inches)
{
    slider.SetPos(SliderPositionOf(inches), true);
    field.SetDouble(0, 3, inches * m_dUnitFactor);
    RememberShownLengths();
}

void CDV_VrimLatticeDialog::RememberShownLengths()
{
    m_strWidthShown = LatticeFieldText(m_editWidth);
    m_strGapShown = LatticeFieldText(m_editGap);
}

bool CDV_VrimLatticeDialog::ReadLength(CDV_ControlEditBoxMeasure& field, const std::string& shown, double& inches)
{
    // The text the dialog wrote itself is rounded: reading it back would change the record.
    double value = 0.0;
    if (!(m_dUnitFactor > 0.0) || LatticeFieldText(field) == shown || !field.GetDouble(value))
        return false;
    inches = value / m_dUnitFactor;
    return true;
}

void CDV_VrimLatticeDialog::DataToControls()
{
    CDV_VrimDocument* document = m_pWorkspace ? m_pWorkspace->GetDocument() : nullptr;
    const int64_t unit = document ? document->m_nMatUnits : 0;
    m_dUnitFactor = ApplyDistanceUnits(m_editWidth, unit, m_dUnitFactor);
    ApplyDistanceUnits(m_editGap, unit, m_dUnitFactor);
    double maximum = 0.0, step = 0.0;
    if (LatticeFieldRange(unit, maximum, step)) {
        m_editWidth.SetRange(0.0, maximum, step);
        m_editGap.SetRange(0.0, maximum, step);
    }
    RebuildPreview(false);
    m_staticWidthUnit.SetText("inch", true);
    m_staticGapUnit.SetText("inch", true);
    ShowMeasure(m_editWidth, m_sliderWidth, m_settings.m_dLineWidth);
    m_editWidth.SetText(FormatTwoDecimals(m_settings.m_dLineWidth * m_dUnitFactor).c_str(), false);
    ShowMeasure(m_editGap, m_sliderGap, m_settings.m_dGap);
    RememberShownLengths();
    const int64_t angle = static_cast<int64_t>(m_settings.m_dAngle);
    const int64_t rotation = static_cast<int64_t>(m_settings.m_dRotation);
    m_editAngle.SetInt(angle, false);
    m_sliderAngle.SetPos(WrapLatticeDegrees(angle), true);
    m_editRotate.SetInt(rotation, false);
    m_sliderRotate.SetPos(WrapLatticeDegrees(rotation), true);
    m_checkInverse.SetCheck(m_settings.m_bInvert != 0);
    if (m_settings.m_nLines == 3)
        m_comboLineTypes.SetCurSel(0);
    else if (m_settings.m_nLines & 1)
        m_comboLineTypes.SetCurSel(1);
    else if (m_settings.m_nLines & 2)
        m_comboLineTypes.SetCurSel(2);
}

bool CDV_VrimLatticeDialog::ControlsToData()
{
    double inches = 0.0;
    if (ReadLength(m_editWidth, m_strWidthShown, inches))
        m_settings.m_dLineWidth = inches;
    if (ReadLength(m_editGap, m_strGapShown, inches))
        m_settings.m_dGap = inches;
    int64_t degrees = 0;
    if (m_editAngle.GetInt(degrees))
        m_settings.m_dAngle = static_cast<double>(degrees);
    if (m_editRotate.GetInt(degrees))
        m_settings.m_dRotation = static_cast<double>(degrees);
    m_settings.m_bInvert = m_checkInverse.GetCheck() ? 1 : 0;
    m_settings.m_nLines = MaskOfEntry(m_comboLineTypes.GetCurSel());
    // Widths, gaps and pitches too small to build stay out of the record.
    m_settings.Clamp();
    return true;
}

bool CDV_VrimLatticeDialog::OnInitDialog()
{
    AttachControls();
    InitControls();
    DataToControls();
    return true;
}

void CDV_VrimLatticeDialog::ClearPreviewLines()
{
    for (CDV_VrimObject* line : m_lines)
        delete line;
    m_lines.clear();
}

void CDV_VrimLatticeDialog::RebuildPreview(bool recreate)
{
    if (recreate) {
        delete m_pSample;
        m_pSample = nullptr;
    }
    if (!m_pSample) {
        int64_t cw = 0, ch = 0;
        m_controlPreview.GetClientSize(cw, ch);
        CDV_VrimObjectShape* sample = CDV_VrimObjectShape::Create();
        sample->GetOwnPathList().AddRectangle(CDV_Box2d{0.0, 0.0, static_cast<double>(cw), static_cast<double>(ch)});
        sample->RecomputeBoundsFromPaths();
        m_pSample = sample;
    }
    ClearPreviewLines();
    double x = 0.0, y = 0.0, w = 0.0, h = 0.0;
    m_pSample->GetPosition(&x, &y);
    m_pSample->GetSize(&w, &h);
    if (CDV_VrimObject* vertical = BuildLatticeVerticalLines(m_settings, x, y, w, h))
        m_lines.push_back(vertical);
    if (CDV_VrimObject* horizontal = BuildLatticeHorizontalLines(m_settings, x, y, w, h))
        m_lines.push_back(horizontal);
    m_controlPreview.SetLines(&m_lines, m_settings.m_bInvert != 0, true);
}

void CDV_VrimLatticeDialog::SetWidth(double inches)
{
    m_settings.m_dLineWidth = inches;
    m_settings.Clamp();
    RebuildPreview(false);
}

void CDV_VrimLatticeDialog::SetGap(double inches)
{
    m_settings.m_dGap = inches;
    m_settings.Clamp();
    RebuildPreview(false);
}

void CDV_VrimLatticeDialog::SetAngle(double degrees)
{
    m_settings.m_dAngle = degrees;
    RebuildPreview(false);
}

void CDV_VrimLatticeDialog::SetRotation(double degrees)
{
    m_settings.m_dRotation = degrees;
    RebuildPreview(false);
}

void CDV_VrimLatticeDialog::OnWidthEditEnd()
{
    double inches = 0.0;
    if (!ReadLength(m_editWidth, m_strWidthShown, inches))
        return;
    SetWidth(inches);
    // The field and slider show what the record took.
    ShowMeasure(m_editWidth, m_sliderWidth, m_settings.m_dLineWidth);
}

void CDV_VrimLatticeDialog::OnGapEditEnd()
{
    double inches = 0.0;
    if (!ReadLength(m_editGap, m_strGapShown, inches))
        return;
    SetGap(inches);
    ShowMeasure(m_editGap, m_sliderGap, m_settings.m_dGap);
}

void CDV_VrimLatticeDialog::OnAngleEditEnd()
{
    int64_t degrees = 0;
    if (!m_editAngle.GetInt(degrees))
        return;
    degrees = WrapLatticeDegrees(degrees);
    m_sliderAngle.SetPos(degrees, true);
    m_editAngle.SetInt(degrees, false);
    SetAngle(static_cast<double>(degrees));
}

void CDV_VrimLatticeDialog::OnRotationEditEnd()
{
    int64_t degrees = 0;
    if (!m_editRotate.GetInt(degrees))
        return;
    degrees = WrapLatticeDegrees(degrees);
    m_sliderRotate.SetPos(degrees, true);
    m_editRotate.SetInt(degrees, false);
    SetRotation(static_cast<double>(degrees));
}

void CDV_VrimLatticeDialog::OnWidthSlider()
{
    const double inches = static_cast<double>(m_sliderWidth.GetPos()) * kLatticeSliderStep;
    m_editWidth.SetText(FormatTwoDecimals(inches * m_dUnitFactor).c_str(), false);
    RememberShownLengths();
    SetWidth(inches);
}

void CDV_VrimLatticeDialog::OnGapSlider()
{
    const double inches = static_cast<double>(m_sliderGap.GetPos()) * kLatticeSliderStep;
    m_editGap.SetText(FormatTwoDecimals(inches * m_dUnitFactor).c_str(), false);
    RememberShownLengths();
    SetGap(inches);
}

void CDV_VrimLatticeDialog::OnAngleSlider()
{
    const int64_t position = m_sliderAngle.GetPos();
    m_editAngle.SetText(std::to_string(position).c_str(), false);
    SetAngle(static_cast<double>(position));
}

void CDV_VrimLatticeDialog::OnRotationSlider()
{
    const int64_t position = m_sliderRotate.GetPos();
    m_editRotate.SetText(std::to_string(position).c_str(), false);
    SetRotation(static_cast<double>(position));
}

void CDV_VrimLatticeDialog::OnInvertChanged()
{
    m_settings.m_bInvert = m_checkInverse.GetCheck() ? 1 : 0;
    RebuildPreview(false);
}

void CDV_VrimLatticeDialog::OnLinesChanged()
{
    m_settings.m_nLines = MaskOfEntry(m_comboLineTypes.GetCurSel());
    RebuildPreview(false);
}

void CDV_VrimLatticeDialog::ApplyLatticeToSelection()
{
    if (m_pSelection && !m_pSelection->GetObjects().empty())
        m_pSelection->SetLattice(&m_settings);
}

void CDV_VrimLatticeDialog::ApplyNow()
{
    ControlsToData();
    RebuildPreview(false);
    ApplyLatticeToSelection();
    if (m_pWorkspace)
        m_pWorkspace->RedrawMat(0);
}

void CDV_VrimLatticeDialog::ApplyAndClose()
{
    if (!ControlsToData())
        return;
    ApplyLatticeToSelection();
    if (m_pWorkspace)
        m_pWorkspace->RedrawMat(0);
    End(kDV_EndOK);
}

void CDV_VrimLatticeDialog::End(int64_t code)
{
    if (code == kDV_EndOK && m_pUndoAction && m_pWorkspace) {
        m_pUndoAction->DeleteTempFile();
        m_pUndoAction->WriteSnapshotAfter(0);
        m_pWorkspace->AddUndoAction(m_pUndoAction);
    } else if (m_pUndoAction) {
        if (!m_pUndoAction->HasWriteFailed())
            m_pUndoAction->Undo();
        delete m_pUndoAction;
        if (m_pWorkspace)
            m_pWorkspace->RedrawMat(0);
    }
    m_pUndoAction = nullptr;
    if (m_pWorkspace)
      m_pWorkspace->RefreshPanels(0);
    EndDialog(code);
}

bool CDV_VrimLatticeDialog::OnClose()
{
    End(kDV_EndCancel);
    return true;
}

int64_t CDV_VrimLatticeDialog::OnEditEnd(int64_t id)
{
    switch (id) {
    case kLatticeTagWidth: OnWidthEditEnd(); return 1;
    case kLatticeTagGap: OnGapEditEnd(); return 1;
    case kLatticeTagAngle: OnAngleEditEnd(); return 1;
    case kLatticeTagRotation: OnRotationEditEnd(); return 1;
    default: return 0;
    }
}

int64_t CDV_VrimLatticeDialog::OnEndEditing(CDVNS_Control_Impl*, CDVNS_Control_Impl* edited)
{
    if (!edited)
        return 0;
    if (m_editWidth.GetNativePeer() == edited)
        return OnEditEnd(kLatticeTagWidth);
    if (m_editGap.GetNativePeer() == edited)
        return OnEditEnd(kLatticeTagGap);
    if (m_editAngle.GetNativePeer() == edited)
        return OnEditEnd(kLatticeTagAngle);
    if (m_editRotate.GetNativePeer() == edited)
        return OnEditEnd(kLatticeTagRotation);
    return 0;
}

int64_t CDV_VrimLatticeDialog::OnCommand(int64_t id, int64_t* /*result*/)
{
    switch (id) {
    case kLatticeTagWidthSlider: OnWidthSlider(); return 1;
    case kLatticeTagGapSlider: OnGapSlider(); return 1;
    case kLatticeTagAngleSlider: OnAngleSlider(); return 1;
    case kLatticeTagRotationSlider: OnRotationSlider(); return 1;
    case kLatticeTagInvert: OnInvertChanged(); return 1;
    case kLatticeTagLines: OnLinesChanged(); return 1;
    case kLatticeTagApplyNow: ApplyNow(); return 1;
    case kDV_EndOK: ApplyAndClose(); return 1;
    case kDV_EndCancel: End(kDV_EndCancel); return 1;
    default: return 0;
    }
}
