/*
 * Grows or shrinks the outlines of the page selection into a shadow shape, shows it live in the
 * page overlay and puts it into the page on OK. Control events store a new value and call
 * UpdatePreview, which has BuildShadow make the shape and then swaps it into the overlay.
 * BuildShadow works from the outlines held in m_offset, so DataToControls or RebuildInputs has to
 * fill that first. m_pShadow links preview, OK and destructor, and its owner changes along the
 * way. The undo action begun in the constructor ends in End, which hands it to the workspace or
 * deletes it.
 */
#include "effects/CDV_VrimShadowLayerDialog.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "document/undo/CDV_UndoAction.h"
#include "document/undo/CDV_UndoActionItem.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/CDV_VrimFxWorkspace.h"
#include "effects/CDV_VrimObjectUtilsBlurTrace.h"
#include "effects/CDV_VrimPathOffsetDialog.h"
#include "foundation/CDV_Resources.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_UiPeerRegistry.h"

const char* const kSettingDefaultShadowSize = "default_shadow_size";

namespace {

constexpr int64_t kShadowInputKindDecimal = 6;
constexpr int64_t kShadowInputKindInteger = 4;
constexpr double kShadowDefaultSize = 0.05;
// The size that replaces the current one, in inches, when the inset box is switched off; switching
// it on goes back to kShadowDefaultSize.
constexpr double kShadowPlainSize = 0.1;
constexpr int kShadowOverlayBelow = 1;
constexpr int kShadowOverlayAbove = 0;
constexpr int kShadowMessageTitle = 10000;
// With print-and-cut on, the shadow gets this draw type and the selected objects get
// kShadowPrintOnly.
constexpr int kShadowCutOnly = 3;
constexpr int kShadowPrintOnly = 4;

// The colour's red, green and blue as whole bytes.
void ShadowColorBytes(CDV_Color color, int& red, int& green, int& blue)
{
    // Rounding, not truncation, keeps a byte stable through the trip to a fraction and back:
    // 135.9999 must give 136 again.
    double r = 0, g = 0, b = 0;
    color.GetRGB(r, g, b);
    red = static_cast<int>(std::lround(r * 255.0));
    green = static_cast<int>(std::lround(g * 255.0));
    blue = static_cast<int>(std::lround(b * 255.0));
}

// Takes byte values that may carry a fraction and drops it: 12.8 becomes 12 / 255.
CDV_Color ShadowColorFromBytes(double red, double green, double blue)
{
    return CDV_Color(std::floor(red) / 255.0, std::floor(green) / 255.0, std::floor(blue) / 255.0);
}

// Compares as whole bytes, so tiny floating point differences between a button's colour and the
// stored one do not count as a change.
bool SameColor(CDV_Color a, CDV_Color b)
{
    int ar, ag, ab, br, bg, bb;
    ShadowColorBytes(a, ar, ag, ab);
    ShadowColorBytes(b, br, bg, bb);
    return ar == br && ag == bg && ab == bb;
}

// Both colours are set in either mode; with outlineOnly the fill type goes to 0 and the stroke
// alone carries the colour.
void PaintShadow(CDV_VrimObject* shadow, const CDV_Color& color, bool outlineOnly)
{
    shadow->SetFillColor(color);
    shadow->SetStrokeColor(color);
    if (outlineOnly)
        shadow->SetFillType(0);
}

}  // namespace

void DeclareShadowLayerWindowController()
{
    DeclareNativeControllerClass(kShadowLayerWindowController, CDV_ControllerKind::Window);
}

CDV_VrimShadowLayerDialog::CDV_VrimShadowLayerDialog(CDV_VrimFxWorkspace* workspace, CDV_VrimPage* page,
                                                     CDV_VrimPathOffsetSettings* settings)
    : m_pPage(page), m_pWorkspace(workspace), m_pSettings(settings)
{
    // These two colours survive only when the selection has mixed fills; otherwise DataToControls
    // replaces them.
    m_color.SetRGB(0x888888);
    m_colorEnd.SetRGB(0x000000);
    // Without a workspace there is no undo action, so m_pUndoAction stays null and later code has
    // to test it.
    if (!m_pWorkspace)
        return;
    m_pWorkspace->FinishTools();
    ResetObjectChangeCounter();
    std::string name;
    if (!LookupLocalizedString(kShadowUndoStringId, name))
        name = kShadowLayerName;
    m_pUndoAction = m_pWorkspace->NewUndoAction(name.c_str(), 0);
    // The state before has to be written now, while no shadow has been inserted; End writes the
    // matching state after.
    if (m_pUndoAction)
        m_pUndoAction->WriteSnapshotBefore(0);
    if (m_pPage)
        m_pPage->RenumberObjects();
}

CDV_VrimShadowLayerDialog::~CDV_VrimShadowLayerDialog()
{
    // Cancel also lands here with a built preview, since its branch empties the overlay but leaves
    // m_pShadow set. A successful OnOK sets the pointer to null, so an inserted shadow is not
    // deleted.
    if (m_pShadow) {
        // Closed without End: the preview still sits in the overlay, which does not own it.
        if (m_pPage)
            m_pPage->ClearOverlayObjects(false);
        delete m_pShadow;
        m_pShadow = nullptr;
    }
    // End leaves this pointer null, so the delete has an effect only when the dialog goes away
    // without End.
    delete m_pUndoAction;
}

// Converts between the inches kept in m_dSize and the units used for offset distances and slider
// positions.
double CDV_VrimShadowLayerDialog::Scale() const
{
    return GetUnitsPerInch();
}

bool CDV_VrimShadowLayerDialog::AttachControls()
{
    AttachControl(kShadowTagSlider, &m_sliderSize);
    AttachControl(kShadowTagSize, &m_editSize);
    AttachControl(kShadowTagBlackout, &m_checkBlackout);
    AttachControl(kShadowTagInset, &m_checkInsetShadow);
    AttachControl(kShadowTagPrintCut, &m_checkPrintCutOutline);
    AttachControl(kShadowTagType, &m_comboShadowType);
    AttachControl(kShadowTagMiterCaption, &m_staticMiter);
    AttachControl(kShadowTagMiter, &m_editMiterLimit);
    AttachControl(kShadowTagOutlineOnly, &m_checkOutlineOnly);
    AttachControl(kShadowTagCount, &m_editCount);
    AttachControl(kShadowTagGap, &m_editDupVariance);
    AttachControl(kShadowTagColor, &m_buttonColor);
    AttachControl(kShadowTagColorEnd, &m_buttonColorEnd);
    AttachControl(kShadowTagTrace, &m_checkTrace);
    m_checkTrace.Show(true);
    return true;
}

bool CDV_VrimShadowLayerDialog::InitControls()
{
    CDV_VrimDocument* document = m_pWorkspace ? m_pWorkspace->GetDocument() : nullptr;
    // Without a document the unit falls back to 0, inches.
    const int64_t unit = document ? document->m_nMatUnits : 0;
    m_editSize.SetDisplayOption(kShadowInputKindDecimal);
    // This range stays in force only for a unit outside 0 to 2; the known units get the range set
    // further down.
    m_sliderSize.SetRange(static_cast<int64_t>(0), static_cast<int64_t>(20), false);
    m_comboShadowType.ResetContent();
    // The order of these entries defines m_nShadowType (0 miter, 1 round, 2 square). BuildShadow
    // and ShowMiterControls rely on it, so a reordered list would pick the wrong corners.
    m_comboShadowType.AddStringId(kShadowStringMiter);
    m_comboShadowType.AddStringId(kShadowStringRound);
    m_comboShadowType.AddStringId(kShadowStringSquare);
    const CDV_VrimDistanceRange range = OffsetDistanceRange(unit);
    m_editSize.SetRange(range.minimum, range.maximum, range.step);
    m_editSize.AttachSpinArrows(range.minimum, range.maximum, range.step);
    // Slider positions are inches times Scale(), so the slider ends at 3 inches whichever unit the
    // size field shows.
    if (unit >= 0 && unit <= 2)
        m_sliderSize.SetRange(static_cast<int64_t>(0), static_cast<int64_t>(3.0 * Scale()), false);
    m_editMiterLimit.SetDisplayOption(kShadowInputKindDecimal);
    m_editMiterLimit.SetRange(0.0, 10.0, 1.0);
    m_editMiterLimit.AttachSpinArrows(0.0, 10.0, 1.0);
    m_editCount.SetDisplayOption(kShadowInputKindInteger);
    m_editCount.SetRange(1.0, 10.0, 1.0);
    m_editCount.AttachSpinArrows(1.0, 10.0, 1.0);
    m_editDupVariance.SetDisplayOption(kShadowInputKindDecimal);
    // The same limits are applied again by the clamps in OnEditEnd and OnOK; change them together.
    m_editDupVariance.SetRange(0.1, 3.0, 0.1);
    m_editDupVariance.AttachSpinArrows(0.1, 3.0, 0.1);
    return true;
}

void CDV_VrimShadowLayerDialog::SetUnits(int64_t unit)
{
    // The factor turns inches into the displayed unit. With a factor of 25.4, a size of 0.05 shows
    // as 1.27, and reading the field divides by 25.4 again.
    m_dUnitFactor = ApplyDistanceUnits(m_editSize, unit, m_dUnitFactor);
}

void CDV_VrimShadowLayerDialog::ShowSize()
{
    // The slider takes whole positions, so the cast drops the fraction: if Scale() is 72, 0.05
    // inches is 3.6 and the slider stands at 3. m_dSize itself keeps the exact value.
    m_sliderSize.SetPos(static_cast<int64_t>(m_dSize * Scale()), true);
    m_editSize.SetDouble(0, 3, m_dSize * m_dUnitFactor);
}

void CDV_VrimShadowLayerDialog::ShowMiterControls()
{
    m_staticMiter.Show(m_nShadowType == 0);
    m_editMiterLimit.Show(m_nShadowType == 0);
}

// With a single ring BuildShadow uses neither the gap nor the end colour, so both controls are
// greyed out.
void CDV_VrimShadowLayerDialog::EnableRingControls()
{
    m_editDupVariance.Enable(m_nCount > 1);
    m_buttonColorEnd.Enable(m_nCount > 1);
}

void CDV_VrimShadowLayerDialog::DataToControls()
{
    CDV_VrimDocument* document = m_pWorkspace ? m_pWorkspace->GetDocument() : nullptr;
    // Comes first because ShowSize multiplies by the factor that this call sets.
    SetUnits(document ? document->m_nMatUnits : 0);
    CDV_VrimSelection* selection = m_pPage ? m_pPage->GetSelection() : nullptr;
    if (selection)
        m_offset.AddInputs(selection->GetObjects(), 3);
    m_dSize = m_pSettings && m_pSettings->HasKey(kSettingDefaultShadowSize)
                  ? m_pSettings->GetDouble(kSettingDefaultShadowSize)
                  : kShadowDefaultSize;
    ShowSize();
    m_comboShadowType.SetCurSel(m_nShadowType);
    ShowMiterControls();
    m_editMiterLimit.SetDouble(0, 2, false, m_dMiterLimit);
    m_editCount.SetInt(m_nCount, false);
    m_editDupVariance.SetDouble(0, 1, false, m_dGap);

    CDV_Color fill;  // black
    // A result of 2 from GetCommonFill is treated as mixed fills; the colours from the constructor
    // then stay.
    const bool mixed = selection && !selection->GetObjects().empty() && selection->GetCommonFill(fill) == 2;
    if (!mixed) {
        int red = 0, green = 0, blue = 0;
        if (selection && !selection->GetObjects().empty())
            ShadowColorBytes(fill, red, green, blue);
        // Black, or an empty selection, is replaced by mid grey, because scaling black would give
        // two black colours. 128 then yields 96 for the start colour and 12 for the end colour.
        if (red == 0 && green == 0 && blue == 0)
            red = green = blue = 128;
        m_color = ShadowColorFromBytes(red * 0.75, green * 0.75, blue * 0.75);
        m_colorEnd = ShadowColorFromBytes(red * 0.1, green * 0.1, blue * 0.1);
    }
    m_buttonColor.SetColor(m_color);
    m_buttonColorEnd.SetColor(m_colorEnd);
    EnableRingControls();
    // BuildShadow reads several of these boxes directly, so they have to be in their starting
    // state before UpdatePreview runs.
    m_checkBlackout.SetCheck(false);
    m_checkPrintCutOutline.SetCheck(false);
    m_checkInsetShadow.SetCheck(false);
    m_checkTrace.SetCheck(false);
    m_checkOutlineOnly.SetCheck(false);
    UpdatePreview();
}

// Takes over size and miter limit only, and stores neither unless both fields can be read. The
// factor test prevents a division by zero; written as a negated comparison, it also rejects NaN.
bool CDV_VrimShadowLayerDialog::ControlsToData()
{
    double size = 0.0, miter = 0.0;
    if (!m_editSize.GetDouble(size) || !m_editMiterLimit.GetDouble(miter) || !(m_dUnitFactor > 0.0))
        return false;
    m_dSize = size / m_dUnitFactor;
    m_dMiterLimit = miter;
    return true;
}

bool CDV_VrimShadowLayerDialog::OnInitDialog()
{
    // The order matters: controls must be attached before they get ranges, and have ranges before
    // they get values. The last call also builds the first preview.
    AttachControls();
    InitControls();
    DataToControls();
    return true;
}

void CDV_VrimShadowLayerDialog::Refresh()
{
    if (ControlsToData())
        UpdatePreview();
}

// Points m_pShadow at newly built objects without freeing the old ones. A caller must save the old
// pointer first, restore it when the result is null, and see that the old shadow is freed
// otherwise.
CDV_VrimObject* CDV_VrimShadowLayerDialog::BuildShadow(bool smooth)
{
    m_pShadow = nullptr;
    PathOffsetParams params;
    InitPathOffsetParams(params);
    // The list index runs opposite to the offset's corner style: 0 becomes 2, 1 stays 1 and 2
    // becomes 0.
    params.m_nCornerStyle = m_nShadowType == 0 ? 2 : (m_nShadowType == 1 ? 1 : 0);
    params.m_dMiterLimit = std::max(0.0, m_dMiterLimit);
    params.m_bOuterOnly = m_checkBlackout.GetCheck() ? 1 : 0;
    params.m_bSpare = m_checkTrace.GetCheck() ? 1 : 0;
    // A negative distance shrinks the outline. With a size of 0.05 and Scale() at 72, the distance
    // is 3.6, or -3.6 for an inset shadow.
    params.m_dDistance = m_dSize * Scale() * (m_checkInsetShadow.GetCheck() ? -1.0 : 1.0);
    params.m_bSmooth = smooth ? 1 : 0;
    params.m_bUnlockedOnly = 1;
    params.m_bVisibleOnly = 1;
    m_pShadow = m_offset.OffsetObject(params);
    if (!m_pShadow)
        return nullptr;
    PaintShadow(m_pShadow, m_color, m_bOutlineOnly != 0);
    // A single ring is returned as it is, without a group around it.
    if (m_nCount <= 1)
        return m_pShadow;

    std::vector<CDV_VrimObject*> rings{m_pShadow};
    double r1, g1, b1, r2, g2, b2;
    m_color.GetRGB(r1, g1, b1);
    m_colorEnd.GetRGB(r2, g2, b2);
    // Each ring is offset from the ring before it, and the distance is multiplied by the gap each
    // time. A first distance of 10 with gap 0.5 and count 3 gives steps of 10, 5 and 2.5, so the
    // edges lie 10, 15 and 17.5 from the input.
    for (int64_t i = 1; i < m_nCount; ++i) {
        CDV_VrimObjectUtilsOffset grow;
        grow.AddInput(rings.back(), 0);
        params.m_dDistance *= m_dGap;
        CDV_VrimObject* ring = grow.OffsetObject(params);
        // The rings made so far are kept, so a shadow may have fewer rings than m_nCount asks for.
        if (!ring)
            break;
        // A ring of one point or none has collapsed. It is not in the list yet, so it has to be
        // deleted here.
        if (ring->CountPoints(true) <= 1) {
            delete ring;
            break;
        }
        // The first ring has the start colour and later ones move towards the end colour: with
        // count 4, t is 0.25, 0.5 and 0.75.
        const double t = static_cast<double>(i) / static_cast<double>(m_nCount);
        const CDV_Color color(std::min(1.0, r1 + t * (r2 - r1)), std::min(1.0, g1 + t * (g2 - g1)),
                              std::min(1.0, b1 + t * (b2 - b1)));
        PaintShadow(ring, color, m_bOutlineOnly != 0);
        rings.push_back(ring);
    }
    // If no further ring could be made, m_pShadow still points at the plain first ring.
    if (rings.size() >= 2) {
        auto* group = new CDV_VrimObjectGroup();
        // Puts the widest ring first in the group in both directions. Growing makes the widest
        // last, so the list is turned round; shrinking makes it first already.
        if (params.m_dDistance > 0.0)
            std::reverse(rings.begin(), rings.end());
        for (CDV_VrimObject* ring : rings)
            group->AddChild(ring);
        m_pShadow = group;
    }
    return m_pShadow;
}

void CDV_VrimShadowLayerDialog::UpdatePreview()
{
    CDV_VrimObject* previous = m_pShadow;
    CDV_VrimObject* shadow = BuildShadow(false);
    // When nothing can be built, the old preview stays on the mat and m_pShadow points at it
    // again. The value that led here remains stored.
    if (!shadow) {
        m_pShadow = previous;
        return;
    }
    if (m_pPage) {
        m_pPage->ClearOverlayObjects(true);  // the overlay owns the previous preview
        // An inset shadow would be hidden under the artwork, so it is shown above; a normal one
        // lies below.
        m_pPage->AddOverlayObject(shadow, m_checkInsetShadow.GetCheck() ? kShadowOverlayAbove : kShadowOverlayBelow,
                                  true);
    } else if (previous != shadow) {
        // Without a page no overlay holds the old preview, so it is freed here.
        delete previous;
    }
    if (m_pWorkspace)
        m_pWorkspace->RedrawMat(0);
}

// Refills m_offset from the current selection and builds nothing, so UpdatePreview has to follow.
void CDV_VrimShadowLayerDialog::RebuildInputs()
{
    m_offset.Reset();
    CDV_VrimSelection* selection = m_pPage ? m_pPage->GetSelection() : nullptr;
    if (!selection)
        return;
    if (m_checkTrace.GetCheck()) {
        CDV_VrimObjectUtilsBlurTrace trace;
        trace.AddInputs(selection->GetObjects(), 0);
        // A null trace leaves m_offset empty; the plain outlines are not used as a substitute.
        if (CDV_VrimObject* traced = trace.BlurTrace())
            m_offset.AddInput(traced, 0);
    } else {
        m_offset.AddInputs(selection->GetObjects(), 0);
    }
}

// Takes over one field after editing and returns 1 if the id is one of its four fields, even when
// the text is unreadable and nothing changes. The preview is rebuilt only for a value that
// differs, so just leaving a field costs nothing.
int64_t CDV_VrimShadowLayerDialog::OnEditEnd(int64_t id)
{
    double value = 0.0;
    if (id == kShadowTagSize) {
        if (m_editSize.GetDouble(value) && m_dUnitFactor > 0.0) {
            const double size = value / m_dUnitFactor;
            m_sliderSize.SetPos(static_cast<int64_t>(size * Scale()), true);
            // Writes the size back so that the text has its regular three decimals.
            m_editSize.SetDouble(0, 3, size * m_dUnitFactor);
            if (size != m_dSize) {
                m_dSize = size;
                UpdatePreview();
            }
        }
        return 1;
    }
    if (id == kShadowTagMiter) {
        if (m_editMiterLimit.GetDouble(value) && value != m_dMiterLimit) {
            m_dMiterLimit = value;
            UpdatePreview();
        }
        return 1;
    }
    if (id == kShadowTagCount) {
        int64_t count = 0;
        if (m_editCount.GetInt(count) && count != m_nCount) {
            m_nCount = count;
            UpdatePreview();
        }
        // Runs even for an unchanged count, which keeps the gap and end colour controls in step
        // with m_nCount.
        EnableRingControls();
        return 1;
    }
    if (id == kShadowTagGap) {
        if (m_editDupVariance.GetDouble(value)) {
            value = std::clamp(value, 0.1, 3.0);
            if (value != m_dGap) {
                m_dGap = value;
                UpdatePreview();
            }
        }
        return 1;
    }
    return 0;
}

// Finds the field by comparing native peers, then passes its tag to OnEditEnd; an unknown control
// returns 0.
int64_t CDV_VrimShadowLayerDialog::OnEndEditing(CDVNS_Control_Impl*, CDVNS_Control_Impl* edited)
{
    if (!edited)
        return 0;
    if (m_editSize.GetNativePeer() == edited)
        return OnEditEnd(kShadowTagSize);
    if (m_editMiterLimit.GetNativePeer() == edited)
        return OnEditEnd(kShadowTagMiter);
    if (m_editCount.GetNativePeer() == edited)
        return OnEditEnd(kShadowTagCount);
    if (m_editDupVariance.GetNativePeer() == edited)
        return OnEditEnd(kShadowTagGap);
    return 0;
}

int64_t CDV_VrimShadowLayerDialog::OnCommand(int64_t id, int64_t* /*result*/)
{
    if (id == kShadowTagColor || id == kShadowTagColorEnd) {
        CDV_ControlColorButton& button = id == kShadowTagColor ? m_buttonColor : m_buttonColorEnd;
        CDV_Color& stored = id == kShadowTagColor ? m_color : m_colorEnd;
        if (!SameColor(button.GetColor(), stored)) {
            stored = button.GetColor();
            UpdatePreview();
        }
        return 1;
    }
    if (id == kShadowTagBlackout) {
        RebuildInputs();
        UpdatePreview();
        return 1;
    }
    if (id == kShadowTagTrace) {
        const uint8_t state = m_checkTrace.GetCheck() ? 1 : 0;
        // m_bTraceOutline remembers the last handled state, so the selection is traced again only
        // after a real change.
        if (state != m_bTraceOutline) {
            RebuildInputs();
            m_bTraceOutline = state;
            UpdatePreview();
        }
        return 1;
    }
    if (id == kShadowTagInset) {
        // Switching inset on or off discards the size the user had set.
        m_dSize = m_checkInsetShadow.GetCheck() ? kShadowDefaultSize : kShadowPlainSize;
        ShowSize();
        UpdatePreview();
        return 1;
    }
    if (id == kShadowTagOutlineOnly) {
        m_bOutlineOnly = m_checkOutlineOnly.GetCheck() ? 1 : 0;
        UpdatePreview();
        return 1;
    }
    if (id == kShadowTagType) {
        const int64_t index = m_comboShadowType.GetCurSel();
        const bool changed = index >= 0 && index != m_nShadowType;
        // A negative index means no entry is selected; the previous type then stays.
        if (index >= 0)
            m_nShadowType = index;
        ShowMiterControls();
        if (changed)
            UpdatePreview();
        return 1;
    }
    if (id == kShadowTagSlider) {
        const double size = static_cast<double>(m_sliderSize.GetPos()) / Scale();
        m_editSize.SetDouble(0, 3, size * m_dUnitFactor);
        if (size != m_dSize) {
            m_dSize = size;
            UpdatePreview();
        }
        return 1;
    }
    if (id == kDV_EndCancel) {
        if (m_pPage)
            m_pPage->ClearOverlayObjects(false);
        End(kDV_EndCancel);
        return 1;
    }
    if (id == kDV_EndOK) {
        OnOK();
        return 1;
    }
    // The print-and-cut box also ends here: OnOK reads its state directly and the preview does not
    // depend on it.
    return 0;
}

// Reads the fields again, because a text may still be in editing when OK arrives. An unreadable
// size, miter limit or count returns with the dialog still open.
void CDV_VrimShadowLayerDialog::OnOK()
{
    double value = 0.0, miter = 0.0;
    int64_t count = 0;
    if (!m_editSize.GetDouble(value) || !(m_dUnitFactor > 0.0))
        return;
    if (!m_editMiterLimit.GetDouble(miter) || !m_editCount.GetInt(count))
        return;
    const double size = value / m_dUnitFactor;
    bool changed = miter != m_dMiterLimit || count != m_nCount;
    m_dMiterLimit = miter;
    m_nCount = count;
    double gap = 0.0;
    if (m_editDupVariance.GetDouble(gap)) {
        gap = std::clamp(gap, 0.1, 3.0);
        if (gap != m_dGap) {
            m_dGap = gap;
            changed = true;
        }
    }
    if (!SameColor(m_buttonColor.GetColor(), m_color)) {
        m_color = m_buttonColor.GetColor();
        changed = true;
    }
    // The end colour matters only with more than one ring, so otherwise it does not force a
    // rebuild.
    if (m_nCount > 1 && !SameColor(m_buttonColorEnd.GetColor(), m_colorEnd)) {
        m_colorEnd = m_buttonColorEnd.GetColor();
        changed = true;
    }
    bool rebuild = true;
    if (size != m_dSize)
        m_dSize = size;
    else if (!changed && m_pShadow)
        rebuild = false;
    CDV_VrimObject* previewed = m_pShadow;
    if (rebuild && !BuildShadow(true)) {
        // The old preview is still in the overlay, so the pointer goes back to it and the user can
        // try other values.
        m_pShadow = previewed;
        ShowMessageBoxId(GetOwner(), kShadowMessageTitle, kShadowStringNoResult);
        return;
    }
    CDV_VrimObject* shadow = m_pShadow;
    shadow->SetName(kShadowLayerName);
    if (m_pPage) {
        // The overlay owns the previews; the shadow to insert is taken out first.
        if (!rebuild)
            m_pPage->ClearOverlayObjects(false);
        else
            m_pPage->ClearOverlayObjects(true);
    }
    CDV_VrimSelection* selection = m_pPage ? m_pPage->GetSelection() : nullptr;
    if (m_checkPrintCutOutline.GetCheck()) {
        if (selection)
            for (CDV_VrimObject* object : selection->GetObjects())
                object->SetCutDrawType(kShadowPrintOnly);
        shadow->SetCutDrawType(kShadowCutOnly);
        shadow->SetFillType(0);
        shadow->SetStrokeType(1);
        CDV_Color grey;
        grey.SetRGB(0x888888);
        shadow->SetStrokeColor(grey);
    }
    if (!m_pPage)
        return;
    // The shadow goes below the first layer of the selection, or relative to the page root when
    // there is none.
    CDV_VrimObject* reference = selection ? selection->GetFirstLayer() : nullptr;
    if (!reference)
        reference = m_pPage->GetRoot();
    bool inserted = false;
    if (m_checkInsetShadow.GetCheck())
        inserted = m_pPage->AddObject(shadow, 0, nullptr);
    else
        inserted = m_pPage->InsertObjectBelow(shadow, reference, 0) == 1;
    if (!inserted)
        return;
    if (m_pUndoAction)
        m_pUndoAction->AddItem(new CDV_UndoActionItem_Vrim_AddLayer(shadow));
    // The page holds the shadow now; a pointer left here would make the destructor delete it.
    m_pShadow = nullptr;
    End(kDV_EndOK);
}

void CDV_VrimShadowLayerDialog::End(int64_t code)
{
    if (code == kDV_EndOK && m_pUndoAction && m_pWorkspace) {
        // The state after is written once the shadow is in the page, and before the workspace
        // takes over the action.
        m_pUndoAction->DeleteTempFile();
        m_pUndoAction->WriteSnapshotAfter(0);
        m_pWorkspace->AddUndoAction(m_pUndoAction);
    } else {
        delete m_pUndoAction;
    }
    // Whether handed over or deleted, the action no longer belongs to the dialog, and null stops
    // the destructor from deleting it again.
    m_pUndoAction = nullptr;
    if (m_pWorkspace) {
        m_pWorkspace->RedrawMat(0);
        m_pWorkspace->RefreshPanels(0);
    }
    EndDialog(code);
}
