#include "effects/CDV_VrimEditLineStyleDialog.h"

#include "ui/CDV_CGContext.h"

namespace {

// Field ids, in field order: dash 1, gap 1 ... dash 4, gap 4.
const int64_t kFieldTags[8] = {DV_FourCC("eDs1"), DV_FourCC("eGp1"), DV_FourCC("eDs2"), DV_FourCC("eGp2"),
                               DV_FourCC("eDs3"), DV_FourCC("eGp3"), DV_FourCC("eDs4"), DV_FourCC("eGp4")};

int64_t FieldValue(CDV_ControlEditBox& field)
{
    int64_t value = 0;
    return field.GetInt(value) ? value : 0;
}

}  // namespace

CDV_VrimControlLineStylePreview::~CDV_VrimControlLineStylePreview() = default;

void CDV_VrimControlLineStylePreview::WrapNative(CDV_NativeView view)
{
    if (view != nullptr)
        WrapNativeView(kVrimLineStylePreviewPeerClassName, view);
}

void CDV_VrimControlLineStylePreview::OnDraw(CDV_NativeGraphicsContext context)
{
    std::unique_ptr<CDV_CGContext> cg = CDV_CGContext::FromNative(context);
    // The painter works in the view's own coordinates: the frame's size from the origin.
    DV_RECT frame;
    if (!cg || !GetFrame(frame))
        return;
    frame = DV_RECT{0, 0, frame.right - frame.left, frame.bottom - frame.top};
    const CDV_VrimLineStyle solid;
    DrawLineStyleCG(m_pStyle ? *m_pStyle : solid, *cg, frame);
}

void CDV_VrimControlLineStylePreview::SetLineStyle(const CDV_VrimLineStyle* style)
{
    m_pStyle = style;
    Redraw();
}

CDV_VrimEditLineStyleDialog::CDV_VrimEditLineStyleDialog(CDV_VrimLineStyleList* registry, CDV_VrimLineStyle* style)
    : m_controlPreview(this), m_pRegistry(registry), m_pStyle(style)
{
}

CDV_VrimEditLineStyleDialog::~CDV_VrimEditLineStyleDialog() = default;

bool CDV_VrimEditLineStyleDialog::AttachControls()
{
    for (int i = 0; i < 8; ++i)
        AttachControl(kFieldTags[i], m_fields[i]);
    AttachControl(kVrimLineStyleTagPreview, &m_controlPreview);
    AttachControl(kVrimLineStyleTagReplace, &m_buttonReplace);
    return true;
}

bool CDV_VrimEditLineStyleDialog::OnInitDialog()
{
    AttachControls();
    DataToControls();
    return true;
}

void CDV_VrimEditLineStyleDialog::DataToControls()
{
    if (!m_pStyle)
        return;
    for (int i = 0; i < 8; ++i)
        m_fields[i]->SetInt(static_cast<int64_t>(m_pStyle->m_dLengths[i]), false);
    CopyLineStyle(m_working, *m_pStyle);
    m_buttonReplace.Enable(m_pStyle->m_bCustom != 0);
    m_controlPreview.SetLineStyle(&m_working);
}

bool CDV_VrimEditLineStyleDialog::ControlsToData()
{
    for (int i = 0; i < 8; ++i)
        m_working.m_dLengths[i] = static_cast<double>(FieldValue(*m_fields[i]));
    return true;
}

void CDV_VrimEditLineStyleDialog::OnEditEnd(int index)
{
    if (index < 0 || index >= 8)
        return;
    m_working.m_dLengths[index] = static_cast<double>(FieldValue(*m_fields[index]));
    m_working.NormalizeDashPattern();
    m_controlPreview.SetLineStyle(&m_working);
}

int64_t CDV_VrimEditLineStyleDialog::OnEndEditing(CDVNS_Control_Impl*, CDVNS_Control_Impl* edited)
{
    for (int i = 0; i < 8; ++i)
        if (edited && m_fields[i]->GetNativePeer() == edited) {
            OnEditEnd(i);
            return 1;
        }
    return 0;
}

int64_t CDV_VrimEditLineStyleDialog::OnCommand(int64_t id, int64_t* result)
{
    (void)result;
    if (id == kDV_EndCancel) {
        EndDialog(kDV_EndCancel);
        return 1;
    }
    if (!m_pStyle)
        return 0;
    if (id == kVrimLineStyleTagReplace) {
        ControlsToData();
        CopyLineStyle(*m_pStyle, m_working);
        EndDialog(kDV_EndOK);
        return 1;
    }
    if (id == kVrimLineStyleTagAdd && m_pRegistry) {
        ControlsToData();
        const double zeros[kVrimDashLengthCount] = {};
        CDV_VrimLineStyle* added = new CDV_VrimLineStyle;
        added->SetLineDashPattern(zeros);
        CopyLineStyle(*added, m_working);
        added->m_bCustom = 1;
        m_pRegistry->Add(added);
        m_pStyle = added;
        m_pRegistry->SaveCustom();
        EndDialog(kDV_EndOK);
        return 1;
    }
    return 0;
}
