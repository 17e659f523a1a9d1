// A settings record with two tools whose second tool has preset managers of its own: mirrors of
// the record's material and blade preset managers, which follow their user presets. Selecting a
// tool makes its managers the ones in use; tool 1 is answered the mirrors.
//
// A record that names its tools (SetToolNames) answers them as its tool head list; one whose
// second tool keeps presets of its own (m_bPresetsPerTool) fills the built-in material presets
// into both material preset managers.
#pragma once

#include <utility>

#include "cutters/CDV_VrimBladePresetManager.h"
#include "cutters/CDV_VrimCutMaterialPresetManager.h"

class CDV_ControlDropList;

// Empties the list and adds the two tool names.
void VrimFillTwoToolList(CDV_ControlDropList* list, const char* first, const char* second);

template <typename Base>
class TDV_VrimTwoToolSettings : public Base
{
public:
    template <typename... Args>
    explicit TDV_VrimTwoToolSettings(Args&&... args)
        : Base(std::forward<Args>(args)...), m_MaterialPresets2("", &this->m_MaterialPresetsOwn),
          m_BladePresets2("", &this->m_BladePresetsOwn)
    {
    }

    // The record's own managers are in use again before the mirrors go.
    ~TDV_VrimTwoToolSettings() override
    {
        this->m_pMaterialPresets = &this->m_MaterialPresetsOwn;
        this->m_pBladePresets = &this->m_BladePresetsOwn;
    }

    bool SetCurrentTool(int64_t index) override
    {
        if (!Base::SetCurrentTool(index))
            return false;
        this->m_pMaterialPresets = GetMaterialPresets(index);
        this->m_pBladePresets = GetBladePresets(index);
        return true;
    }

    CDV_VrimBladePresetManager* GetBladePresets(int64_t tool) override
    {
        return tool == 1 ? static_cast<CDV_VrimBladePresetManager*>(&m_BladePresets2) : &this->m_BladePresetsOwn;
    }

    CDV_VrimCutMaterialPresetManager* GetMaterialPresets(int64_t tool) override
    {
        return tool == 1 ? static_cast<CDV_VrimCutMaterialPresetManager*>(&m_MaterialPresets2)
                         : &this->m_MaterialPresetsOwn;
    }

    void FillToolHeadDropList(CDV_ControlDropList* list) override
    {
        if (m_pszFirstTool)
            VrimFillTwoToolList(list, m_pszFirstTool, m_pszSecondTool);
        else
            Base::FillToolHeadDropList(list);
    }

    void CreateDefaultMaterialPresets() override
    {
        if (!m_bPresetsPerTool) {
            Base::CreateDefaultMaterialPresets();
            return;
        }
        this->AddDefaultMaterialPresets(&this->m_MaterialPresetsOwn);
        this->AddDefaultMaterialPresets(&m_MaterialPresets2);
    }

protected:
    void SetToolNames(const char* first, const char* second)
    {
        m_pszFirstTool = first;
        m_pszSecondTool = second;
    }

    CDV_VrimCutMaterialPresetManagerRef m_MaterialPresets2;
    CDV_VrimBladePresetManagerRef m_BladePresets2;
    const char* m_pszFirstTool = nullptr;  // none: the base's tool head list
    const char* m_pszSecondTool = nullptr;
    bool m_bPresetsPerTool = false;
};
