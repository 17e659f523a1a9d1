/*
 * Gives the selection a receding perspective by scaling points about its centre with a factor that
 * depends on their height. The settings hold angle and height, and Calculate copies them into the
 * mapper before the paths are translated. AreSettingsUsable answers whether the mapping is defined
 * over the whole selection, and the dialog asks it before it accepts values or refreshes the
 * preview. Heights are stored in inches; the dialog converts them to and from the shown unit.
 */
#include "effects/fx/CDV_VrimFxTitleCrawl.h"

#include <cmath>

#include "document/objects/CDV_VrimObjectGlobals.h"
#include "effects/internal/fx/CDV_VrimMatrix4.h"

namespace {

// A tangent smaller than this collapses the design onto its centre.
constexpr double kMinimumTangent = 1e-6;

}  // namespace

bool CDV_VrimFxTitleCrawlSettings::SetAngle(double degrees)
{
    if (!std::isfinite(degrees))
        return false;
    // The remainder keeps the sign of the input, so -405 becomes -45.
    double folded = std::fmod(degrees, 360.0);
    if (folded == 0.0)
        folded = 0.0;  // no negative zero
    m_dAngle = folded;
    return true;
}

bool CDV_VrimFxTitleCrawlSettings::SetHeight(double inches)
{
    if (!(inches > 0.0) || !std::isfinite(inches))
        return false;
    m_dHeight = inches;
    return true;
}

CDV_VrimTranslateCurve_StarWars::~CDV_VrimTranslateCurve_StarWars() = default;

double CDV_VrimTranslateCurve_StarWars::GetEyeDistance() const
{
    return std::tan(m_dAngle * kVrimDegreesToRadians) * m_dHeight * g_dUnitsPerInch;
}

bool CDV_VrimTranslateCurve_StarWars::MapPoint(double& outX, double& outY, double x, double y)
{
    const double D = GetEyeDistance();
    const double dy = y - m_centre.y;
    // Only an exact hit on the horizon is refused here; points close to it are flung very far out.
    // AreSettingsUsable is what keeps the horizon away from the selection.
    if (D + dy == 0.0) {
        outX = x;
        outY = y;
        return false;
    }
    // With angle -45 and height 3 inches D is -3 inches: a point 1 inch below the centre gets k =
    // 1.5, one 1 inch above gets 0.75, and the centre line keeps k = 1.
    const double k = D / (D + dy);
    outX = m_centre.x + (x - m_centre.x) * k;
    outY = m_centre.y + dy * k;
    return true;
}

CDV_VrimFxTitleCrawl::~CDV_VrimFxTitleCrawl() = default;

bool CDV_VrimFxTitleCrawl::Calculate()
{
    // The mapper starts with defaults of its own (angle -40, not -45), so the copy has to come
    // before the translation.
    m_mapper.m_dAngle = m_settings.m_dAngle;
    m_mapper.m_dHeight = m_settings.m_dHeight;
    TranslateInputs(m_mapper);
    return true;
}

bool CDV_VrimFxTitleCrawl::AreSettingsUsable()
{
    if (!(std::fabs(std::tan(m_settings.m_dAngle * kVrimDegreesToRadians)) >= kMinimumTangent))
        return false;
    m_mapper.m_dAngle = m_settings.m_dAngle;
    m_mapper.m_dHeight = m_settings.m_dHeight;
    // The horizon is where dy = -D. At -45 degrees and 3 inches it lies 3 inches below the centre,
    // so a selection has to be less than 6 inches tall; a horizon exactly on an edge is refused as
    // well.
    const double horizon = (m_boundsPath.minY + m_boundsPath.maxY) / 2.0 - m_mapper.GetEyeDistance();
    return horizon < m_boundsPath.minY || horizon > m_boundsPath.maxY;
}

// ------------------------------------------------------------------------------ dialog

CDV_VrimFxDialog_TitleCrawl::CDV_VrimFxDialog_TitleCrawl(CDV_VrimFxWorkspace* workspace,
                                                         CDV_VrimSelection* selection)
    : CDV_VrimFxDialog(workspace, selection)
{
    m_nFxKind = kVrimFxKindTitleCrawl;
}

bool CDV_VrimFxDialog_TitleCrawl::AttachControls()
{
    CDV_VrimFxDialog::AttachControls();
    AttachControl(DV_FourCC("eAng"), &m_editAngle);
    AttachControl(DV_FourCC("eHei"), &m_editHeight);
    return true;
}

bool CDV_VrimFxDialog_TitleCrawl::InitControls()
{
    CDV_VrimFxDialog::InitControls();
    AdoptEffect(new CDV_VrimFxTitleCrawl());
    SetUpField(m_editAngle, kVrimFxFieldDecimalSigned, -360.0, 360.0, 1.0);
    SetUpField(m_editHeight, kVrimFxFieldDecimal, 0.01, 100.0, 1.0);
    return true;
}

void CDV_VrimFxDialog_TitleCrawl::ShowHeight()
{
    if (CDV_VrimFxTitleCrawl* fx = GetTitleCrawl())
        m_editHeight.SetDouble(0, 3, false, fx->m_settings.m_dHeight * m_dUnitFactor);
}

void CDV_VrimFxDialog_TitleCrawl::DataToControls()
{
    SetUnits(GetDocumentUnitIndex());
    if (CDV_VrimFxTitleCrawl* fx = GetTitleCrawl())
        m_editAngle.SetDouble(0, 1, false, fx->m_settings.m_dAngle);
    ShowHeight();
    UpdatePreviewIfAuto();
}

bool CDV_VrimFxDialog_TitleCrawl::ControlsToData()
{
    CDV_VrimFxTitleCrawl* fx = GetTitleCrawl();
    if (!fx)
        return true;
    double angle = 0.0;
    if (m_editAngle.GetDouble(angle))
        fx->m_settings.SetAngle(angle);
    double height = 0.0;
    // A height that cannot be read keeps the stored one, while one that is read but refused fails
    // the call.
    if (m_editHeight.GetDouble(height) && !fx->m_settings.SetHeight(height / m_dUnitFactor))
        return false;
    return fx->AreSettingsUsable();
}

int64_t CDV_VrimFxDialog_TitleCrawl::OnEditEnd(int64_t id)
{
    CDV_VrimFxTitleCrawl* fx = GetTitleCrawl();
    if (!fx)
        return 0;
    if (id == m_editAngle.GetId()) {
        double angle = 0.0;
        if (m_editAngle.GetDouble(angle))
            fx->m_settings.SetAngle(angle);
    } else if (id == m_editHeight.GetId()) {
        double height = 0.0;
        if (!m_editHeight.GetDouble(height) || !fx->m_settings.SetHeight(height / m_dUnitFactor))
            return 1;
        ShowHeight();
    } else {
        return 0;
    }
    // New values stay stored even when they are not usable; only the preview is held back. The
    // return value 1 marks an edit of one of the two fields, 0 that of another control.
    if (fx->AreSettingsUsable())
        UpdatePreviewIfAuto();
    return 1;
}

void CDV_VrimFxDialog_TitleCrawl::OnUnitsChanged(int64_t)
{
    // The stored height is in inches and does not change with the unit; only its display does.
    ShowHeight();
}
