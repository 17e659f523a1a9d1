// The golden row of a cutter family and its check: identity, model list, the class of every
// record, the record outside the list, the device class and model number per index, ranges,
// texts and USB ids. The device classes are asked of a `RecordingRegistries` that lives meanwhile.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "transport/CDV_VrimDevicePort.h"

namespace cuttertest {

using Names = std::vector<std::string>;
using Classes = std::vector<const std::type_info*>;

struct FamilyGolden
{
  std::function<CDV_VrimCutter*()> make;
  int32_t code;
  const char* name;  // display name: GetDisplayName and the preferences file's name
  const char* key;
  int logo;
  int corner;                                               // at index 0
  int64_t speedMin, speedMax, forceMin, forceMax;           // at index 0
  Names models;                                             // list and records, in order
  Classes classes;                                          // the class of each record, in order
  const char* fallback;                                     // the record of an index outside the list
  Names devices;                                            // per index; one entry: every index
  std::vector<int64_t> modelNumbers;                        // per index; empty: the index itself
  const char* speedText;                                    // FormatSpeed (7)
  const char* forceText;                                    // FormatForce (7)
  std::vector<std::pair<int64_t, int64_t>> ownUsbIds = {};  // the family's own USB ids; empty: none
};

template <class T>
inline std::function<CDV_VrimCutter*()> Make()
{
  return [] { return new T(); };
}

template <class... T>
inline Classes Types()
{
  return {&typeid(T)...};
}

template <class T>
inline Classes Same(size_t count)
{
  return Classes(count, &typeid(T));
}

inline Classes Join(Classes a, const Classes& b)
{
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

inline std::string Text(const CDV_String& s)
{
  return s.GetBuffer() ? s.GetBuffer() : "";
}

inline std::string ModelOf(CDV_VrimCutter& family)
{
  return Text(family.GetCurrentSettings()->GetModelName());
}

// The device class a family asks for at the index.
inline std::string DeviceAt(CDV_VrimCutter& family, int64_t index)
{
  family.SetSubModelIndex(index);
  RecordingRegistries::DevicesAsked().clear();
  EXPECT_EQ(family.CreateDevice(), nullptr);
  const auto& asked = RecordingRegistries::DevicesAsked();
  if (asked.size() != 1)
    return "(" + std::to_string(asked.size()) + " asked)";
  EXPECT_EQ(asked[0].second, &family);
  return asked[0].first;
}

// The family answers every column of its row.
inline void ExpectFamilyAnswersRow(const FamilyGolden& g)
{
  SCOPED_TRACE(g.key);
  std::unique_ptr<CDV_VrimCutter> family(g.make());
  EXPECT_EQ(family->GetCompanyId(), g.code);
  EXPECT_EQ(Text(family->GetKey()), g.key);
  CDV_String shown;
  family->GetDisplayName(shown);
  EXPECT_EQ(Text(shown), g.name);
  EXPECT_EQ(family->GetPrefsFilePath().GetFileName(), std::string(g.name) + ".dat");
  EXPECT_EQ(family->GetMatLogoKind(), g.logo);
  EXPECT_EQ(family->GetOriginCorner(), g.corner);
  int64_t min = -1, max = -1;
  family->GetSpeedRange(min, max);
  EXPECT_EQ(std::make_pair(min, max), std::make_pair(g.speedMin, g.speedMax));
  family->GetForceRange(min, max);
  EXPECT_EQ(std::make_pair(min, max), std::make_pair(g.forceMin, g.forceMax));
  CDV_String text;
  family->FormatSpeed(7, text);
  EXPECT_EQ(Text(text), g.speedText);
  family->FormatForce(7, text);
  EXPECT_EQ(Text(text), g.forceText);

  // Registered records: names and classes in order, each with the family as its cutter.
  ASSERT_EQ(family->GetSettingsCount(), g.models.size());
  ASSERT_EQ(g.classes.size(), g.models.size());
  for (size_t i = 0; i < g.models.size(); ++i)
  {
    CDV_VrimCutterSettings* record = family->GetSettingsAt(i);
    EXPECT_EQ(Text(record->GetModelName()), g.models[i]) << i;
    EXPECT_EQ(typeid(*record), *g.classes[i]) << i;
    EXPECT_EQ(record->GetCutter(), family.get());
    family->SetSubModelIndex(static_cast<int64_t>(i));
    EXPECT_EQ(family->GetCurrentSettings(), record) << i;
  }
  for (int64_t outside : {static_cast<int64_t>(g.models.size()), int64_t{40}, int64_t{-1}})
  {
    family->SetSubModelIndex(outside);
    EXPECT_EQ(ModelOf(*family), g.fallback) << "index " << outside;
  }

  // Device class and model number per index.
  for (size_t i = 0; i < g.models.size(); ++i)
  {
    const std::string expected = g.devices.size() == 1 ? g.devices[0] : g.devices[i];
    EXPECT_EQ(DeviceAt(*family, static_cast<int64_t>(i)), expected) << "index " << i;
    const int64_t number = g.modelNumbers.empty() ? static_cast<int64_t>(i) : g.modelNumbers[i];
    EXPECT_EQ(family->GetDeviceModelIndex(), number) << "index " << i;
  }

  // USB ids: the family's own list (most have none); every family adds the base pair.
  std::unique_ptr<CDV_VrimUsbIdList> own(family->CreateUsbIdList());
  if (!g.ownUsbIds.empty())
  {
    ASSERT_NE(own, nullptr);
    ASSERT_EQ(own->GetCount(), g.ownUsbIds.size());
    for (size_t i = 0; i < g.ownUsbIds.size(); ++i)
      EXPECT_EQ(std::make_pair(own->GetItem(i)->m_nVendorId, own->GetItem(i)->m_nProductId), g.ownUsbIds[i]) << i;
  }
  else
  {
    EXPECT_EQ(own, nullptr);
  }
  CDV_VrimUsbIdList added;
  family->AddUsbIds(&added);
  ASSERT_EQ(added.GetCount(), 1u);
  EXPECT_EQ(added.GetItem(0)->m_nVendorId, 0x0403);
  EXPECT_EQ(added.GetItem(0)->m_nProductId, 0x6001);
}

}  // namespace cuttertest
