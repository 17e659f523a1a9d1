// The golden row of a family as the model list and the catalogue show it (identity, the two
// names, ranges and texts, the USB ids it adds, the model drop list, the registered records with
// the device class at each index, the record outside the list, the margins) and its check. The
// device classes are asked of a `RecordingRegistries` that lives meanwhile.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimCutterFamilies.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "transport/CDV_VrimDevicePort.h"

namespace familyrows {

using Names = std::vector<std::string>;
using Ids = std::vector<std::pair<int64_t, int64_t>>;

struct FamilyGolden
{
  std::function<CDV_VrimCutter*()> make;
  int32_t code;
  const char* fileName;  // the display name member
  const char* shown;     // GetDisplayName
  const char* key;
  int corner;
  int logo;
  int64_t speedMin, speedMax, forceMin, forceMax;  // at index 0
  const char* speedText;                           // FormatSpeed (7) at index 0
  const char* forceText;                           // FormatForce (7)
  Ids addedIds;                                    // AddUsbIds into an empty list
  Names list;                                      // the model drop list
  Names records;                                   // the registered records' model names
  Names devices;                                   // the device class at each registered index
  const char* fallback;                            // the record answered for the indexes 99 and -1
  double margin;                                   // each of the four margins
};

template <class T>
std::function<CDV_VrimCutter*()> Make()
{
  return [] { return new T(); };
}

inline Names Repeat(const char* name, size_t count)
{
  return Names(count, name);
}

inline std::string Text(const CDV_String& s)
{
  return s.GetBuffer() ? s.GetBuffer() : "";
}

inline std::string CurrentRecordName(CDV_VrimCutter& family)
{
  CDV_VrimCutterSettings* settings = family.GetCurrentSettings();
  return settings ? Text(settings->GetModelName()) : "<none>";
}

inline std::string SpeedText(CDV_VrimCutter& family, int64_t value)
{
  CDV_String out;
  family.FormatSpeed(value, out);
  return Text(out);
}

inline std::string ForceText(CDV_VrimCutter& family, int64_t value)
{
  CDV_String out;
  family.FormatForce(value, out);
  return Text(out);
}

// The device class that the family asks for, with the family as the device's cutter.
inline std::string DeviceAsked(CDV_VrimCutter& family)
{
  using cuttertest::RecordingRegistries;
  RecordingRegistries::DevicesAsked().clear();
  EXPECT_EQ(family.CreateDevice(), nullptr);
  if (RecordingRegistries::DevicesAsked().size() != 1)
    return "<" + std::to_string(RecordingRegistries::DevicesAsked().size()) + " devices>";
  EXPECT_EQ(RecordingRegistries::DevicesAsked()[0].second, &family);
  return RecordingRegistries::DevicesAsked()[0].first;
}

inline std::pair<double, double> Flipped(CDV_VrimCutter& family, double x, double y)
{
  family.FlipOrigin(x, y);
  return {x, y};
}

// Where a family's origin flip puts the point (100, 50) on a mat turned by the rotation, with 1016
// units per inch on both axes.
struct FlipCase
{
  std::function<CDV_VrimCutter*()> make;
  int64_t rotation;
  double width, height;
  std::pair<double, double> expected;
};

inline void ExpectOriginFlips(const std::vector<FlipCase>& cases)
{
  for (size_t i = 0; i < cases.size(); ++i)
  {
    const FlipCase& c = cases[i];
    std::unique_ptr<CDV_VrimCutter> family(c.make());
    family->GetCurrentSettings()->m_nUnitsPerInchX = 1016;
    family->GetCurrentSettings()->m_nUnitsPerInchY = 1016;
    SetCutMatTransform(c.rotation, c.width, c.height);
    const auto [x, y] = Flipped(*family, 100.0, 50.0);
    EXPECT_DOUBLE_EQ(x, c.expected.first) << "case " << i;
    EXPECT_DOUBLE_EQ(y, c.expected.second) << "case " << i;
  }
}

// The family answers every column of its row.
inline void ExpectFamilyRow(const FamilyGolden& g)
{
  using cuttertest::SelectingDropList;
  SCOPED_TRACE(g.key);
  std::unique_ptr<CDV_VrimCutter> family(g.make());
  EXPECT_EQ(family->GetCompanyId(), g.code);
  EXPECT_EQ(Text(family->GetDisplayNameMember()), g.fileName);
  CDV_String shown;
  family->GetDisplayName(shown);
  EXPECT_EQ(Text(shown), g.shown);
  EXPECT_EQ(Text(family->GetKey()), g.key);
  EXPECT_EQ(family->GetOriginCorner(), g.corner);
  EXPECT_EQ(family->GetMatLogoKind(), g.logo);
  EXPECT_DOUBLE_EQ(family->m_dMarginLeft, g.margin);
  EXPECT_DOUBLE_EQ(family->m_dMarginRight, g.margin);
  EXPECT_DOUBLE_EQ(family->m_dMarginTop, g.margin);
  EXPECT_DOUBLE_EQ(family->m_dMarginBottom, g.margin);

  int64_t min = -1, max = -1;
  family->GetSpeedRange(min, max);
  EXPECT_EQ(min, g.speedMin);
  EXPECT_EQ(max, g.speedMax);
  family->GetForceRange(min, max);
  EXPECT_EQ(min, g.forceMin);
  EXPECT_EQ(max, g.forceMax);
  EXPECT_EQ(SpeedText(*family, 7), g.speedText);
  EXPECT_EQ(ForceText(*family, 7), g.forceText);
  EXPECT_EQ(family->ForceToDevice(9), 9);
  EXPECT_EQ(family->ForceFromDevice(9), 9);

  EXPECT_EQ(family->CreateUsbIdList(), nullptr);
  CDV_VrimUsbIdList added;
  EXPECT_TRUE(family->AddUsbIds(&added));
  Ids ids;
  for (size_t i = 0; i < added.GetCount(); ++i)
    ids.emplace_back(added.GetItem(i)->m_nVendorId, added.GetItem(i)->m_nProductId);
  EXPECT_EQ(ids, g.addedIds);

  SelectingDropList list;
  list.AddString("old");
  family->FillModelDropList(&list);
  EXPECT_EQ(list.GetItems(), g.list);
  EXPECT_EQ(family->GetSelectedModelIndex(), 0);

  ASSERT_EQ(family->GetSettingsCount(), g.records.size());
  ASSERT_EQ(g.devices.size(), g.records.size());
  for (size_t i = 0; i < g.records.size(); ++i)
  {
    EXPECT_EQ(Text(family->GetSettingsAt(i)->GetModelName()), g.records[i]) << i;
    family->SetSubModelIndex(static_cast<int64_t>(i));
    EXPECT_EQ(CurrentRecordName(*family), g.records[i]) << i;
    EXPECT_EQ(DeviceAsked(*family), g.devices[i]) << i;
  }
  for (int64_t outside : {int64_t{99}, int64_t{-1}})
  {
    family->SetSubModelIndex(outside);
    EXPECT_EQ(CurrentRecordName(*family), g.fallback) << outside;
  }
}

// A brand's catalogue as start-up registers it: with the codes' traits records and the family
// constructors cleared, the supported families hold none of the rows' families; once
// `registerCatalogue` answered true the list holds each, under its key and file name, and a
// second registration answers true too. The codes' traits records stay registered for the caller
// to read; the family constructors are cleared again.
inline void ExpectCatalogueAddsItsFamilies(const std::vector<int32_t>& codes, const std::vector<FamilyGolden>& rows,
                                           const std::function<bool()>& registerCatalogue)
{
  ClearCutterFamilies();
  for (int32_t code : codes)
    UnregisterCutterFamily(code);
  InstallCutterFamilies();
  SetBundleBrandNumber(0);
  CDV_VrimCutterList* without = NewCutterList(4711);
  BuildCutterList(without);
  for (const FamilyGolden& g : rows)
    EXPECT_EQ(FindCutterByKey(without, g.key), nullptr) << g.key;
  ClearCutterList(without, true);

  ASSERT_TRUE(registerCatalogue());
  CDV_VrimCutterList* list = NewCutterList(4712);
  BuildCutterList(list);
  for (const FamilyGolden& g : rows)
  {
    CDV_VrimCutter* family = FindCutterByKey(list, g.key);
    ASSERT_NE(family, nullptr) << g.key;
    EXPECT_EQ(Text(family->GetDisplayNameMember()), g.fileName);
  }
  EXPECT_TRUE(registerCatalogue());
  ClearCutterList(list, true);
  DeleteAllCutterListsForTesting();
  ClearCutterFamilies();
}

// A brand's catalogue whose code already holds another traits record answers false: the code is
// given another record first; the family constructors and the code's record are cleared again.
inline void ExpectCatalogueRefusesATakenCode(int32_t code, const std::function<bool()>& registerCatalogue)
{
  UnregisterCutterFamily(code);
  ASSERT_TRUE(RegisterCutterFamily(code, {.m_bTurnsMat = true}));
  EXPECT_FALSE(registerCatalogue()) << code;
  ClearCutterFamilies();
  UnregisterCutterFamily(code);
}

}  // namespace familyrows
