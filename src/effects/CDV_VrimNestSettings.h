// The nesting dialog's settings. A setter that rejects a value answers false and changes
// nothing; a setter that changes a value marks the settings dirty.
#pragma once

#include <cstdint>

class CDV_VrimObject;

class CDV_VrimNestSettings
{
public:
    bool SetFit(int64_t fit);  // rejects more than 100 (and less than 0)
    bool SetSpacing(double inches);  // rejects less than 0
    bool SetRotations(int64_t count);  // rejects less than 0
    bool SetSheetWidth(double inches);  // rejects 0 and less
    bool SetSheetHeight(double inches);  // rejects 0 and less
    void SetUngroup(bool on) { SetFlag(m_bUngroup, on); }
    void SetHoles(bool on) { SetFlag(m_bHoles, on); }
    void SetConcave(bool on) { SetFlag(m_bConcave, on); }
    void SetNewPage(bool on) { SetFlag(m_bNewPage, on); }
    void SetByColor(bool on) { SetFlag(m_bByColor, on); }
    void SetSelectedOnly(bool on) { SetFlag(m_bSelectedOnly, on); }

    int64_t m_nFit = 10;  // up to 19 a convex outline, from 20 on a concave one
    double m_dSpacing = 0.1;  // inches kept between parts
    int64_t m_nRotations = 4;
    uint8_t m_bUngroup = 0;
    uint8_t m_bHoles = 0;
    uint8_t m_bConcave = 0;
    uint8_t m_bNewPage = 0;
    uint8_t m_bByColor = 0;
    uint8_t m_bSelectedOnly = 0;
    double m_dSheetWidth = 1.0;  // inches
    double m_dSheetHeight = 1.0;
    CDV_VrimObject* m_pSheetObject = nullptr;  // not owned
    uint8_t m_bDirty = 0;

private:
    void SetFlag(uint8_t& flag, bool on);
};
