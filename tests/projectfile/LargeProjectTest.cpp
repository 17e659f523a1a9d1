// A large design read back: thousands of seeded shapes, some inside groups nested two deep, come
// back from the file exactly as the reader gave them before it freed each object's elements once
// read (a fingerprint of the tree taken then).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimObjectGroup.h"
#include "document/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_Path.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "projectfile/CDV_VrimJurnV6.h"
#include "support/TestSupport.h"

namespace large_project_test {

using vrimtest::ReadBytes;
using vrimtest::TempDir;

namespace {

CDV_VrimObject* SeededShape(std::mt19937& random)
{
    std::uniform_real_distribution<double> place(0.0, 4000.0);
    std::uniform_real_distribution<double> size(5.0, 120.0);
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    const double x = place(random), y = place(random), w = size(random), h = size(random);
    shape->GetOwnPathList().AddRoundedRectangle(CDV_Box2d{x, y, x + w, y + h}, w / 8.0, h / 8.0);
    if (random() % 3 == 0)
        shape->GetOwnPathList().AddCircle(CDV_Box2d{x + 1.0, y + 1.0, x + 1.0 + w / 4.0, y + 1.0 + w / 4.0});
    shape->RecomputeBoundsFromPaths();
    return shape;
}

// A page of `count` top-level items: mostly shapes, every tenth a group of shapes, every
// fiftieth a group holding a group.
void FillPage(CDV_VrimPage* page, int count, uint32_t seed)
{
    std::mt19937 random(seed);
    for (int i = 0; i < count; ++i) {
        if (i % 10 != 3) {
            page->GetRoot()->AddChild(SeededShape(random));
            continue;
        }
        auto* group = new CDV_VrimObjectGroup();
        for (int k = 0; k < 4; ++k)
            group->AddChild(SeededShape(random));
        if (i % 50 == 3) {
            auto* inner = new CDV_VrimObjectGroup();
            inner->AddChild(SeededShape(random));
            inner->AddChild(SeededShape(random));
            group->AddChild(inner);
        }
        page->GetRoot()->AddChild(group);
    }
}

// A hash of the tree as read: each object's kind, child count and own outline (every point's
// coordinates bit for bit, its type and node kind, each subpath's closing), depth first.
void Mix(uint64_t& h, uint64_t v)
{
    for (int i = 0; i < 8; ++i) {
        h ^= (v >> (8 * i)) & 0xFFu;
        h *= 1099511628211ull;
    }
}

void HashTree(CDV_VrimObject* object, uint64_t& h)
{
    Mix(h, static_cast<uint64_t>(object->m_nKind));
    Mix(h, static_cast<uint64_t>(object->GetChildCount()));
    for (const CDV_VrimSubpath* s : object->GetOwnPathList().m_vecSubpaths) {
        Mix(h, s->m_bClosed ? 1u : 0u);
        for (const CDV_VrimPathPoint* p : s->m_vecPoints) {
            uint64_t x = 0, y = 0;
            std::memcpy(&x, &p->m_dX, 8);
            std::memcpy(&y, &p->m_dY, 8);
            Mix(h, x);
            Mix(h, y);
            Mix(h, static_cast<uint64_t>(p->m_nType));
            Mix(h, p->m_nNodeType);
        }
    }
    for (int64_t i = 0; i < object->GetChildCount(); ++i)
        HashTree(object->GetChild(i), h);
}

}  // namespace

TEST(LargeProject, ThreeThousandObjectsReadAsBefore)
{
    TempDir dir;
    const std::string file = dir.File("large.jurn6");
    {
        CDV_VrimDocument document(nullptr);
        auto* page = new CDV_VrimPage(&document);
        document.AddPage(page);
        FillPage(page, 3000, 8086u);
        CDV_VrimJurnV6 writer;
        std::srand(12345u);
        ASSERT_TRUE(writer.Write(CDV_Path(file.c_str()), &document, kVrimJurnWriteNoPreview));
    }
    CDV_VrimDocument read(nullptr);
    CDV_VrimJurnV6 reader;
    ASSERT_TRUE(reader.Read(CDV_Path(file.c_str()), &read, 0));
    ASSERT_EQ(read.GetPageCount(), 1);
    CDV_VrimObject* root = read.GetCurrentPage()->GetRoot();
    EXPECT_EQ(root->GetChildCount(), 3000);
    uint64_t h = 1469598103934665603ull;
    HashTree(root, h);
    // The page's rectangle, gathered from every object's as they were added.
    const CDV_Box2d& box = root->GetBoundsInternal();
    for (double v : {box.minX, box.minY, box.maxX, box.maxY}) {
        uint64_t bits = 0;
        std::memcpy(&bits, &v, 8);
        Mix(h, bits);
    }
    // Taken from the reader as it was before objects' elements were freed while reading.
    EXPECT_EQ(h, 0x8fa6ef467a2e838cull) << std::hex << h;
}

}  // namespace large_project_test
