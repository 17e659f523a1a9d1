// The brand record of the Vzk cutters and the base of its model records. Blade offset, overcut
// and cut quality are chosen from fixed lists and kept as list indexes in the tool records; the
// indexes become the "AS" (quality) and "TO" (blade offset) commands the Vzk devices send. A model
// record names its quality scale (two, four or five levels), whether it offers the TCP
// connection and which of the two sensor mark sets it reads (the second also reads a printed job
// code).
#pragma once

#include <memory>

#include "cutters/models/CDV_VrimCutterSettings_Hpgl.h"
#include "cutters/models/CDV_VrimVzkToolLists.h"

class CDV_VrimRegMarksBase;

class CDV_VrimCutterSettings_Vzk : public TDV_VrimVzkToolLists<CDV_VrimCutterSettings_Hpgl>
{
public:
    CDV_VrimCutterSettings_Vzk(CDV_VrimCutter* cutter, const char* modelName);
    ~CDV_VrimCutterSettings_Vzk() override;

    // Only the groups the flags name are reset (the laser default, the model option and the
    // connections on every call).
    void SetDefaults(uint64_t flags) override;
    int64_t GetRegMarkMode() override { return 2; }
    CDV_VrimRegMarksBase* GetRegMarks() override;
    void GetConnectionTypeList(std::vector<int64_t>& types) override;
    void CreateDefaultBladePresets() override;
    void CreateDefaultMaterialPresets() override;

    CDV_VrimRegMarksBase* GetFirstRegMarks() const { return m_pMarks.get(); }
    CDV_VrimRegMarksBase* GetSecondRegMarks() const { return m_pMarks2.get(); }

    // ---- presets, shared with the i-Drell record
    // The three blade presets (the third named by `drawNameId`) and the nine cut material presets
    // of the brand, the fourth made current when `fourthCurrent`.
    static void AddBrandBladePresets(CDV_VrimBladePresetManager* manager, int drawNameId);
    static void AddBrandCutPresets(CDV_VrimCutMaterialPresetManager* manager, bool fourthCurrent);

protected:
    // The quality scale, the TCP connection and the second mark set of a model record.
    void SetModelTraits(int qualityLevels, bool tcp, bool secondMarks);
    // The "Pen" preset held by the draw preset of the record's blade presets.
    void AddPenPreset(CDV_VrimCutMaterialPresetManager* manager, bool current);

    std::unique_ptr<CDV_VrimRegMarksBase> m_pMarks;
    std::unique_ptr<CDV_VrimRegMarksBase> m_pMarks2;
    bool m_bTcpConnection = false;
    bool m_bSecondMarks = false;
};
