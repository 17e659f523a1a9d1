// Shared pieces of the project-file object tests: one object written into a small file, a pen in
// the program-wide pen sets for a test's lifetime, and the fake glyph, image and fill records that
// the object hooks of the tests make.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "document/fills/CDV_VrimFillSettings.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPen.h"
#include "document/CDV_VrimPenSet.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_XmlWriter.h"
#include "projectfile/CDV_VrimJurn.h"
#include "projectfile/CDV_VrimJurnObjectHooks.h"
#include "support/TestSupport.h"

namespace jurntest {

// Writes the object through the version object into the file at `path`, inside an "objects"
// element; answers the file's bytes.
inline std::string WriteObjectFile(CDV_VrimJurn& jurn, CDV_VrimObject* object, const std::string& path)
{
  CDV_FileTypeInfo info;
  InitFileTypeInfo(info);
  CDV_XmlWriter w;
  EXPECT_TRUE(w.Open(path.c_str(), info, true));
  w.WriteString("<objects>\n");
  jurn.WriteObject(object, w);
  w.WriteString("</objects>");
  EXPECT_TRUE(w.Close());
  return vrimtest::ReadBytes(path);
}

// Adds a set holding one pen of the colour (0x00BBGGRR) to the global pen sets, making the list
// when there is none; takes the set away again (or the list it made) at the end.
class ScopedGlobalPen
{
public:
  ScopedGlobalPen(const char* setName, uint32_t rgb, const char* penName)
  {
    m_pSets = FindPenSetByOwner(nullptr);
    m_bMade = m_pSets == nullptr;
    if (m_bMade)
      m_pSets = CreatePenSetList(nullptr);
    m_pSet = new CDV_VrimPenSet();
    m_pSet->SetName(setName);
    auto* pen = new CDV_VrimPen();
    CDV_Color colour;
    colour.SetFromRgbValue(rgb);
    pen->Set(colour, penName);
    m_pSet->AddPen(pen);
    m_pSets->AddSet(m_pSet);
  }
  ~ScopedGlobalPen()
  {
    if (m_bMade)
      DestroyPenSetList(nullptr);
    else
      m_pSets->RemoveSet(m_pSet->m_nSetId);
  }
  ScopedGlobalPen(const ScopedGlobalPen&) = delete;
  ScopedGlobalPen& operator=(const ScopedGlobalPen&) = delete;

private:
  CDV_VrimPenSetList* m_pSets = nullptr;
  CDV_VrimPenSet* m_pSet = nullptr;
  bool m_bMade = false;
};

// Fake classes of other libraries: a glyph is a shape of kind 5, an image a shape of kind 13.
struct FakeGlyph : CDV_VrimObjectShape
{
  FakeGlyph() { m_nKind = kVrimKindGlyph; }
  int64_t m_nLine = 0;
  CDV_VrimJurnGlyphValues values;
  CDV_VrimJurnFontValues font;
};
struct FakeImage : CDV_VrimObjectShape
{
  FakeImage() { m_nKind = kVrimKindImage; }
  CDV_VrimJurnImageValues values;
  int place = 0;
  std::string file;
  std::string bytes;
  bool placeholder = false;
};
struct FakeRhinestone : CDV_VrimRhinestoneSettings
{
  CDV_VrimJurnRhinestoneValues values;
};
struct FakeLattice : CDV_VrimLatticeSettings
{
  CDV_VrimJurnLatticeValues values;
};

// A pattern-fill record of the tests: the values themselves, behind the opaque record type.
struct FakePattern
{
  CDV_VrimJurnPatternValues values;
};
struct FakePatternObject : CDV_VrimObjectShape
{
  FakePattern pattern;
};
inline CDV_VrimPatternFill* AsRecord(FakePattern* p)
{
  return reinterpret_cast<CDV_VrimPatternFill*>(p);
}
inline FakePattern& AsFake(CDV_VrimPatternFill& r)
{
  return reinterpret_cast<FakePattern&>(r);
}
inline const FakePattern& AsFake(const CDV_VrimPatternFill& r)
{
  return reinterpret_cast<const FakePattern&>(r);
}

}  // namespace jurntest
