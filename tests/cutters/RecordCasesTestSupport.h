// The single cases of the sub-models' settings records: records constructed and registered as a
// family does (with or without their built-in presets), their model element written and read,
// the built-in presets' check and the two-tool records' switch to the second tool's presets.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CutterTestSupport.h"
#include "cutters/CDV_VrimBladePreset.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "document/CDV_VrimCutMaterialPreset.h"

namespace recordcases {

inline std::vector<std::string> Numbers(int count)
{
  std::vector<std::string> numbers;
  for (int i = 1; i <= count; ++i)
    numbers.push_back(std::to_string(i));
  return numbers;
}

inline std::string ModelElement(CDV_VrimCutterSettings& settings)
{
  return cuttertest::WriteToString([&](CDV_XmlWriter& writer) { EXPECT_TRUE(settings.WriteModelElement(writer)); });
}

inline void ReadModel(CDV_VrimCutterSettings& settings, const std::string& modelText)
{
  cuttertest::ParsedXml xml("<xml>" + modelText + "</xml>");
  ASSERT_TRUE(xml.Ok());
  ASSERT_TRUE(settings.ReadModelElement(xml.First("model")));
}

// The attribute names of the settings element in the order written.
inline std::vector<std::string> SettingsAttributeNames(const std::string& element)
{
  const size_t start = element.find("<settings");
  const size_t end = element.find('>', start);
  std::vector<std::string> names;
  size_t at = start;
  while ((at = element.find("=\"", at)) != std::string::npos && at < end)
  {
    size_t begin = element.rfind(' ', at) + 1;
    names.push_back(element.substr(begin, at - begin));
    at = element.find('"', at + 2) + 1;
  }
  return names;
}

class RecordCases : public ::testing::Test
{
protected:
  // Constructed, registered and given its presets as a family does.
  template <typename T>
  std::unique_ptr<T> Registered(const char* model)
  {
    auto record = std::make_unique<T>(nullptr, model);
    record->SetDefaults(0xfffff);
    record->RebuildToolData();
    return record;
  }

  template <typename T>
  std::unique_ptr<T> WithPresets(const char* model)
  {
    auto record = Registered<T>(model);
    record->FillAllDefaultBladePresets();
    record->FillAllDefaultMaterialPresets();
    // Listed as the cutter lists them after loading.
    for (int64_t tool = 0; tool < record->m_nToolCount; ++tool)
      record->GetMaterialPresetManagerForTool(tool)->SetListKind(0);
    return record;
  }
};

struct PresetRow
{
  const char* name;
  int32_t type;
  int64_t speed, pressure;
};

inline void ExpectPresets(CDV_VrimCutMaterialPresetManager& manager, const std::vector<PresetRow>& rows)
{
  ASSERT_EQ(manager.GetBuiltInCount(), static_cast<int>(rows.size()));
  for (size_t i = 0; i < rows.size(); ++i)
  {
    CDV_VrimCutMaterialPreset* preset = manager.GetBuiltInPreset(static_cast<int>(i));
    ASSERT_NE(preset, nullptr) << i;
    EXPECT_STREQ(preset->GetName(), rows[i].name) << i;
    EXPECT_EQ(preset->m_nType, rows[i].type) << rows[i].name;
    EXPECT_EQ(preset->m_nSpeed, rows[i].speed) << rows[i].name;
    EXPECT_EQ(preset->m_nPressure, rows[i].pressure) << rows[i].name;
  }
}

// A record of two tools switches to the second tool's presets and back, and has no third.
inline void ExpectSecondToolMirrors(CDV_VrimCutterSettings* record)
{
  CDV_VrimCutMaterialPresetManager* own = &record->m_MaterialPresetsOwn;
  ASSERT_TRUE(record->SetCurrentTool(1));
  EXPECT_NE(record->GetMaterialPresetManager(), own);
  EXPECT_EQ(record->GetMaterialPresetManager(), record->GetMaterialPresetManagerForTool(1));
  EXPECT_EQ(record->GetBladePresetManager(), record->GetBladePresetManagerForTool(1));
  EXPECT_FALSE(record->SetCurrentTool(2));
  ASSERT_TRUE(record->SetCurrentTool(0));
  EXPECT_EQ(record->GetMaterialPresetManager(), own);
  EXPECT_EQ(record->GetBladePresetManager(), &record->m_BladePresetsOwn);
}

}  // namespace recordcases
