#include "cutters/models/CDV_VrimZeroOffsetValues.h"

#include "cutters/CDV_VrimCutterSettings.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"

void VrimWriteBoolAttribute(CDV_XmlWriter& writer, const char* name, bool value)
{
    writer.WriteString(" ").WriteString(name).WriteString("=\"").WriteBool(value).WriteString("\"");
}

void VrimWriteIntAttribute(CDV_XmlWriter& writer, const char* name, int64_t value)
{
    writer.WriteString(" ").WriteString(name).WriteString("=\"").WriteInt64(value).WriteString("\"");
}

bool VrimReadBoolAttribute(const CDV_XmlAttributeList& attributes, const char* name, bool& field)
{
    CDV_XmlNode value;
    if (!attributes.GetAttribute(name, value))
        return false;
    field = value.GetBoolValue(false);
    return true;
}

bool VrimReadIntAttribute(const CDV_XmlAttributeList& attributes, const char* name, int64_t& field)
{
    CDV_XmlNode value;
    if (!attributes.GetAttribute(name, value))
        return false;
    field = value.GetIntValue(0);
    return true;
}

void TDV_VrimZeroOffsetValues::Reset(uint64_t flags)
{
    m_nWorkX = kDefaultX;
    m_nWorkY = kDefaultY;
    m_bEnableMotor = false;
    if (flags & kVrimDefaultsLaserOffset) {
        m_nCalX = m_nCalXA = kDefaultX;
        m_nCalY = m_nCalYA = kDefaultY;
    }
}

void TDV_VrimZeroOffsetValues::Write(CDV_XmlWriter& writer) const
{
    VrimWriteBoolAttribute(writer, "enable_motor", m_bEnableMotor);
    VrimWriteBoolAttribute(writer, "zo_cal", m_bCalibrated);
    VrimWriteIntAttribute(writer, "zo_calx", m_nCalX);
    VrimWriteIntAttribute(writer, "zo_caly", m_nCalY);
    VrimWriteIntAttribute(writer, "zo_calxa", m_nCalXA);
    VrimWriteIntAttribute(writer, "zo_calya", m_nCalYA);
}

void TDV_VrimZeroOffsetValues::Read(const CDV_XmlAttributeList& attributes)
{
    VrimReadBoolAttribute(attributes, "enable_motor", m_bEnableMotor);
    VrimReadBoolAttribute(attributes, "zo_cal", m_bCalibrated);
    VrimReadIntAttribute(attributes, "zo_calx", m_nCalX);
    VrimReadIntAttribute(attributes, "zo_caly", m_nCalY);
    VrimReadIntAttribute(attributes, "zo_calxa", m_nCalXA);
    VrimReadIntAttribute(attributes, "zo_calya", m_nCalYA);
}
