// The zero-offset calibration and motor switch that the records of several families keep (the
// Zing Orbit's and the MoMo's among them) beside their settings: written as attributes of the
// settings element after the record's own, read back by name (a missing attribute leaves its
// value), and partly reset by SetDefaults.
#pragma once

#include <cstdint>

class CDV_XmlAttributeList;
class CDV_XmlWriter;

struct TDV_VrimZeroOffsetValues
{
    static constexpr int64_t kDefaultX = -1638;
    static constexpr int64_t kDefaultY = 225;

    bool m_bEnableMotor = false;  // enable_motor
    bool m_bCalibrated = false;   // zo_cal
    int64_t m_nCalX = kDefaultX;  // zo_calx, zo_caly
    int64_t m_nCalY = kDefaultY;
    int64_t m_nCalXA = 0;         // zo_calxa, zo_calya
    int64_t m_nCalYA = 0;
    // The working zero offset; no attribute carries it.
    int64_t m_nWorkX = kDefaultX;
    int64_t m_nWorkY = kDefaultY;

    // What every SetDefaults writes: the working offset and the motor off; with the laser-offset
    // group also both calibrated offsets.
    void Reset(uint64_t flags);
    // enable_motor, zo_cal, zo_calx, zo_caly, zo_calxa, zo_calya, in this order.
    void Write(CDV_XmlWriter& writer) const;
    void Read(const CDV_XmlAttributeList& attributes);
};

// ` name="value"` attributes of the extra values.
void VrimWriteBoolAttribute(CDV_XmlWriter& writer, const char* name, bool value);
void VrimWriteIntAttribute(CDV_XmlWriter& writer, const char* name, int64_t value);
// The value of a present attribute; false (the field kept) when missing.
bool VrimReadBoolAttribute(const CDV_XmlAttributeList& attributes, const char* name, bool& field);
bool VrimReadIntAttribute(const CDV_XmlAttributeList& attributes, const char* name, int64_t& field);
