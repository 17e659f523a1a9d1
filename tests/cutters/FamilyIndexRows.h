// The golden row of a family with its index walk (identity, device, corner, logo, ranges, value
// texts, USB ids, model list, and for each index set the record, its model number and the device
// class asked for) and its check. The device classes are asked of a `RecordingRegistries` that
// lives meanwhile.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "transport/CDV_VrimDevicePort.h"
#include "ui/CDV_ControlDropList.h"

namespace indexrows {

using Ids = std::vector<std::pair<int64_t, int64_t>>;
using Names = std::vector<std::string>;

// An index set with SetSubModelIndex, the record's model name it answers and the model number
// the device gets.
struct IndexCase
{
  int64_t index;
  const char* record;
  int64_t model;
};

struct FamilyGolden
{
  CDV_VrimCutter* (*make)();
  int32_t code;
  const char* fileName;  // the per-cutter preferences file
  const char* shown;     // GetDisplayName
  const char* key;
  const char* device;
  int corner;  // as built
  int logo;
  int64_t speedMin, speedMax, forceMin, forceMax;  // as built
  const char* speedText;                           // FormatSpeed (7)
  const char* forceText;                           // FormatForce (7)
  Ids addedIds;                                    // AddUsbIds into an empty list
  Names models;                                    // the model drop list
  const char* modelName;                           // GetModelName as built
  std::vector<IndexCase> indexes;
};

template <class T>
CDV_VrimCutter* Make()
{
  return new T();
}

inline std::string Text(const CDV_String& s)
{
  return s.GetBuffer() ? s.GetBuffer() : "";
}

inline std::string ModelName(CDV_VrimCutter& family)
{
  CDV_String name;
  family.GetModelName(name);
  return Text(name);
}

inline Names DropList(CDV_VrimCutter& family)
{
  CDV_ControlDropListDummy list;
  list.AddString("left over", false);
  family.FillModelDropList(&list);
  return list.GetItems();
}

inline std::pair<int64_t, int64_t> SpeedRange(CDV_VrimCutter& family)
{
  int64_t min = -1, max = -1;
  family.GetSpeedRange(min, max);
  return {min, max};
}

inline std::pair<int64_t, int64_t> ForceRange(CDV_VrimCutter& family)
{
  int64_t min = -1, max = -1;
  family.GetForceRange(min, max);
  return {min, max};
}

inline std::pair<double, double> Flip(CDV_VrimCutter& family, double x, double y)
{
  family.FlipOrigin(x, y);
  return {x, y};
}

// The family answers every column of its row and every index of its walk.
inline void ExpectFamilyRow(const FamilyGolden& g)
{
  using cuttertest::RecordingRegistries;
  std::unique_ptr<CDV_VrimCutter> family(g.make());
  SCOPED_TRACE(g.key);
  EXPECT_EQ(family->GetCompanyId(), g.code);
  EXPECT_EQ(Text(family->GetKey()), g.key);
  CDV_String shown;
  family->GetDisplayName(shown);
  EXPECT_EQ(Text(shown), g.shown);
  EXPECT_EQ(family->GetPrefsFilePath().GetFileName(), g.fileName);
  EXPECT_EQ(family->GetOriginCorner(), g.corner);
  EXPECT_EQ(family->GetMatLogoKind(), g.logo);
  EXPECT_EQ(SpeedRange(*family), std::make_pair(g.speedMin, g.speedMax));
  EXPECT_EQ(ForceRange(*family), std::make_pair(g.forceMin, g.forceMax));
  CDV_String text;
  family->FormatSpeed(7, text);
  EXPECT_EQ(Text(text), g.speedText);
  family->FormatForce(7, text);
  EXPECT_EQ(Text(text), g.forceText);
  EXPECT_EQ(ModelName(*family), g.modelName);

  // No family of these has a list of its own; AddUsbIds adds its ids.
  std::unique_ptr<CDV_VrimUsbIdList> own(family->CreateUsbIdList());
  EXPECT_EQ(own, nullptr);
  CDV_VrimUsbIdList added;
  EXPECT_TRUE(family->AddUsbIds(&added));
  Ids ids;
  for (size_t i = 0; i < added.GetCount(); ++i)
    ids.emplace_back(added.GetItem(i)->m_nVendorId, added.GetItem(i)->m_nProductId);
  EXPECT_EQ(ids, g.addedIds);

  EXPECT_EQ(DropList(*family), g.models);
  for (size_t i = 0; i < family->GetSettingsCount(); ++i)
    EXPECT_EQ(family->GetSettingsAt(i)->GetCutter(), family.get());

  for (const IndexCase& c : g.indexes)
  {
    family->SetSubModelIndex(c.index);
    CDV_VrimCutterSettings* record = family->GetCurrentSettings();
    ASSERT_NE(record, nullptr) << "index " << c.index;
    EXPECT_EQ(Text(record->GetModelName()), c.record) << "index " << c.index;
    EXPECT_EQ(record->GetCutter(), family.get());
    EXPECT_EQ(family->GetDeviceModelIndex(), c.model) << "index " << c.index;
    RecordingRegistries::DevicesAsked().clear();
    EXPECT_EQ(family->CreateDevice(), nullptr);
    const std::vector<std::pair<std::string, CDV_VrimCutter*>> asked = {{g.device, family.get()}};
    EXPECT_EQ(RecordingRegistries::DevicesAsked(), asked) << "index " << c.index;
  }
}

// The supported list, built from the registered families, holds each row's family.
inline void ExpectListHoldsRows(const std::vector<FamilyGolden>& rows)
{
  DeleteAllCutterListsForTesting();
  CDV_VrimCutterList* list = NewCutterList(kVrimSupportedCutterList);
  BuildCutterList(list);
  for (const FamilyGolden& g : rows)
  {
    CDV_VrimCutter* found = FindCutterByKey(list, g.key);
    ASSERT_NE(found, nullptr) << g.key;
    EXPECT_EQ(found->GetCompanyId(), g.code) << g.key;
    EXPECT_EQ(Text(found->GetDisplayNameMember()) + ".dat", g.fileName) << g.key;
  }
  DeleteAllCutterListsForTesting();
}

}  // namespace indexrows
