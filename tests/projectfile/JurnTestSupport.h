// Shared pieces of the project-file object tests: one object written into a small file, and a
// pen in the program-wide pen sets for a test's lifetime.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "document/CDV_VrimPen.h"
#include "document/CDV_VrimPenSet.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_XmlWriter.h"
#include "projectfile/CDV_VrimJurn.h"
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

}  // namespace jurntest
