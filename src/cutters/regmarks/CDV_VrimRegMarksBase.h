// The registration-mark set of a cutter sub-model: the values that the settings file keeps for
// it (mark layout, placement, line and mark size, sensor sensitivity, segment reading, job code)
// and the scan kind that the devices read. The mark set classes of the cutter families derive
// from it; the settings records get their sets from a registry keyed by the set's class name,
// which the registration-mark library fills at start-up.
#pragma once

#include <vector>

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/CDV_String.h"

class CDV_VrimCutter;

class CDV_VrimRegMarksBase
{
public:
    explicit CDV_VrimRegMarksBase(CDV_VrimCutter* cutter = nullptr);
    virtual ~CDV_VrimRegMarksBase();

    // The set's start values.
    virtual void SetDefaults();

    CDV_VrimCutter* GetCutter() const { return m_pCutter; }

    // Mark layout (the settings file's t attribute).
    void SetMarkType(int32_t type) { m_nMarkType = type; }
    int32_t GetMarkType() const { return m_nMarkType; }
    // Placement of the marks: 0 "o", 1 "p", 2 "m".
    void SetOffsetType(int32_t type) { m_nOffsetType = type; }
    int32_t GetOffsetType() const { return m_nOffsetType; }
    // Line thickness and mark size (arm length) in millimetres; margin.
    void SetThickness(double value) { m_dThickness = value; }
    double GetThickness() const { return m_dThickness; }
    void SetSize(double value) { m_dSize = value; }
    double GetSize() const { return m_dSize; }
    void SetMargin(double value) { m_dMargin = value; }
    double GetMargin() const { return m_dMargin; }
    void SetSensitivity(int64_t value) { m_nSensitivity = value; }
    int64_t GetSensitivity() const { return m_nSensitivity; }
    // Marks read in segments along x and y, the segment spacings (millimetres) and the segment
    // option of the set.
    void SetUsesSegmentsX(bool value) { m_bUsesSegmentsX = value; }
    bool UsesSegmentsX() const { return m_bUsesSegmentsX; }
    void SetUsesSegmentsY(bool value) { m_bUsesSegmentsY = value; }
    bool UsesSegmentsY() const { return m_bUsesSegmentsY; }
    void SetSegmentX(double value) { m_dSegmentX = value; }
    double GetSegmentX() const { return m_dSegmentX; }
    void SetSegmentY(double value) { m_dSegmentY = value; }
    double GetSegmentY() const { return m_dSegmentY; }
    void SetSegmentScan(bool value) { m_bSegmentScan = value; }
    bool IsSegmentScan() const { return m_bSegmentScan; }
    // The job code printed with the marks.
    void SetUsesBarcode(bool value) { m_bUsesBarcode = value; }
    bool UsesBarcode() const { return m_bUsesBarcode; }
    void SetBarcodeNumber(uint64_t value) { m_nBarcodeNumber = value; }
    uint64_t GetBarcodeNumber() const { return m_nBarcodeNumber; }
    void SetBarcodeText(const char* text) { m_strBarcodeText.Assign(text ? text : ""); }
    const CDV_String& GetBarcodeText() const { return m_strBarcodeText; }
    // Set when the document changed in a way that moves the marks (orientation, page size).
    void SetChanged(uint8_t changed) { m_nChanged = changed; }
    uint8_t GetChanged() const { return m_nChanged; }
    // How the marks are read (1 to 4; set by the print-and-cut dialogs).
    void SetScanKind(int32_t value) { m_nScanKind = value; }
    int32_t GetScanKind() const { return m_nScanKind; }

    // Expected positions of marks 1 to 4 (device units), computed when the marks are laid out,
    // and the positions a scan measured.
    struct MarkPoint
    {
        double x = 0.0;
        double y = 0.0;
    };
    void SetExpectedMark(int index, double x, double y)
    {
        if (index >= 1 && index <= 4)
            m_ptExpected[index - 1] = {x, y};
    }
    MarkPoint GetExpectedMark(int index) const { return index >= 1 && index <= 4 ? m_ptExpected[index - 1] : MarkPoint(); }
    void SetMeasuredMark1(double x, double y) { m_ptMeasured[0] = {x, y}; }
    void SetMeasuredMark2(double x, double y) { m_ptMeasured[1] = {x, y}; }
    void SetMeasuredMark3(double x, double y) { m_ptMeasured[2] = {x, y}; }
    void SetMeasuredMark4(double x, double y) { m_ptMeasured[3] = {x, y}; }
    MarkPoint GetMeasuredMark(int index) const { return index >= 1 && index <= 4 ? m_ptMeasured[index - 1] : MarkPoint(); }
    MarkPoint GetMeasuredMark2() const { return m_ptMeasured[1]; }
    MarkPoint GetMeasuredMark4() const { return m_ptMeasured[3]; }
    // The rectangle spanned by the marks (inches): left, top, right, bottom.
    void SetMarkedArea(double left, double top, double right, double bottom)
    {
        m_rcMarkedArea[0] = left, m_rcMarkedArea[1] = top, m_rcMarkedArea[2] = right, m_rcMarkedArea[3] = bottom;
    }
    void GetMarkedArea(double& left, double& top, double& right, double& bottom) const
    {
        left = m_rcMarkedArea[0], top = m_rcMarkedArea[1], right = m_rcMarkedArea[2], bottom = m_rcMarkedArea[3];
    }
    // The two lists of segment marks (positions along each axis).
    std::vector<double> m_vSegmentMarks1;
    std::vector<double> m_vSegmentMarks2;
    // The number of segment marks of the second list + 1.
    int64_t GetSegmentCount() const { return static_cast<int64_t>(m_vSegmentMarks2.size()) + 1; }

protected:
    CDV_VrimCutter* m_pCutter;
    MarkPoint m_ptExpected[4];
    MarkPoint m_ptMeasured[4];
    double m_rcMarkedArea[4] = {0.0, 0.0, 0.0, 0.0};
    int32_t m_nMarkType = 1;
    int32_t m_nOffsetType = 0;
    double m_dThickness = 0.25;
    double m_dSize = 20.0;
    double m_dMargin = 0.0;
    int64_t m_nSensitivity = 0;
    bool m_bUsesSegmentsX = false;
    bool m_bUsesSegmentsY = false;
    double m_dSegmentX = 0.0;
    double m_dSegmentY = 0.0;
    bool m_bSegmentScan = false;
    bool m_bUsesBarcode = false;
    uint64_t m_nBarcodeNumber = 0;
    CDV_String m_strBarcodeText;
    int32_t m_nScanKind = 0;
    uint8_t m_nChanged = 0;
};

// Makes a new mark set of one class for a cutter; the caller owns it.
using CDV_VrimRegMarksFactory = std::function<CDV_VrimRegMarksBase*(CDV_VrimCutter* cutter)>;

// Registers (or replaces, or with an empty factory removes) the factory of a mark set class.
void RegisterRegMarksClass(const char* className, CDV_VrimRegMarksFactory factory);
// A new set of the named class, or null when no factory is registered for it.
CDV_VrimRegMarksBase* CreateRegMarks(const char* className, CDV_VrimCutter* cutter);
// Removes every registered factory (tests).
void ClearRegMarksClasses();
