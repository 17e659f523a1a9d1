// One row of a family table as the families must answer it, and the check of every answer the
// row names, over the cutter tests' recording registries.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"

namespace familytable {

// One row of the family table as the families must answer it.
struct FamilyRow
{
  std::function<CDV_VrimCutter*()> make;
  int32_t code;
  const char* fileName;   // the display name member
  const char* shownName;  // GetDisplayName
  const char* key;
  const char* device;
  int matLogo;
  int corner;
  int64_t speedMin, speedMax, forceMin, forceMax;
  std::vector<std::string> list;  // the model drop list
  int64_t startIndex;
  const char* startModelName;         // GetModelName after construction
  std::vector<std::string> records;   // the registered records' model names, in order
  const std::type_info& recordClass;  // the class of every registered record
  const char* fallback;               // the record answered for index 99
  int64_t deviceModelIndex;           // at the start index
};

template <class T>
inline std::function<CDV_VrimCutter*()> Make()
{
  return [] { return new T(); };
}

inline std::string ModelName(CDV_VrimCutter& family)
{
  CDV_String name;
  family.GetModelName(name);
  return name.GetBuffer();
}

inline std::string CurrentRecordName(CDV_VrimCutter& family)
{
  CDV_VrimCutterSettings* settings = family.GetCurrentSettings();
  return settings ? settings->GetModelName().GetBuffer() : "<none>";
}

// Every answer of `row`: code, names, key, mat logo, corner, ranges, model list, start index and
// name, device model index, the records and their class, the fallback record and the device class
// asked for.
inline void ExpectFamilyRow(const FamilyRow& row)
{
  using cuttertest::RecordingRegistries;
  using cuttertest::SelectingDropList;
  SCOPED_TRACE(row.fileName);
  std::unique_ptr<CDV_VrimCutter> family(row.make());
  EXPECT_EQ(family->GetCompanyId(), row.code);
  EXPECT_STREQ(family->GetDisplayNameMember().GetBuffer(), row.fileName);
  CDV_String shown;
  family->GetDisplayName(shown);
  EXPECT_STREQ(shown.GetBuffer(), row.shownName);
  EXPECT_STREQ(family->GetKey().GetBuffer(), row.key);
  EXPECT_EQ(family->GetMatLogoKind(), row.matLogo);
  EXPECT_EQ(family->GetOriginCorner(), row.corner);
  int64_t min = 0, max = 0;
  family->GetSpeedRange(min, max);
  EXPECT_EQ(min, row.speedMin);
  EXPECT_EQ(max, row.speedMax);
  family->GetForceRange(min, max);
  EXPECT_EQ(min, row.forceMin);
  EXPECT_EQ(max, row.forceMax);

  SelectingDropList list;
  list.AddString("old");
  family->FillModelDropList(&list);
  EXPECT_EQ(list.GetItems(), row.list);
  EXPECT_EQ(family->GetSelectedModelIndex(), row.startIndex);
  EXPECT_EQ(ModelName(*family), row.startModelName);
  EXPECT_EQ(family->GetDeviceModelIndex(), row.deviceModelIndex);

  ASSERT_EQ(family->GetSettingsCount(), row.records.size());
  for (size_t i = 0; i < row.records.size(); ++i)
  {
    CDV_VrimCutterSettings* record = family->GetSettingsAt(i);
    EXPECT_EQ(record->GetModelName().GetBuffer(), row.records[i]);
    if (row.recordClass != typeid(void))
      EXPECT_TRUE(typeid(*record) == row.recordClass) << i;
  }
  family->SetSubModelIndex(99);
  EXPECT_EQ(CurrentRecordName(*family), row.fallback);

  RecordingRegistries::DevicesAsked().clear();
  EXPECT_EQ(family->CreateDevice(), nullptr);
  ASSERT_EQ(RecordingRegistries::DevicesAsked().size(), 1u);
  EXPECT_EQ(RecordingRegistries::DevicesAsked()[0].first, row.device);
  EXPECT_EQ(RecordingRegistries::DevicesAsked()[0].second, family.get());
}

}  // namespace familytable
