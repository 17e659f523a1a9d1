// The bytes a project is saved as: a seeded design of thousands of objects (shapes with names,
// colours, rotations and holes, groups nested two deep, two pages) is written exactly as it
// always was, byte for byte (a fingerprint of the file taken from the writer as it first was).
// Speed work on the writer must leave these files unchanged.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_Path.h"
#include "projectfile/CDV_VrimJurnV6.h"
#include "support/TestSupport.h"

namespace saved_bytes_test {

using vrimtest::ReadBytes;
using vrimtest::TempDir;

namespace {

CDV_VrimObject* SeededShape(std::mt19937& random, int index)
{
    std::uniform_real_distribution<double> place(0.0, 4000.0);
    std::uniform_real_distribution<double> size(0.5, 120.0);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    const double x = place(random), y = place(random), w = size(random), h = size(random);
    shape->GetOwnPathList().AddRoundedRectangle(CDV_Box2d{x, y, x + w, y + h}, w / 7.0, h / 9.0);
    if (random() % 3 == 0)
        shape->GetOwnPathList().AddCircle(CDV_Box2d{x + 0.1, y + 0.3, x + 0.1 + w / 3.0, y + 0.3 + w / 3.0});
    shape->RecomputeBoundsFromPaths();
    char name[32];
    std::snprintf(name, sizeof name, "Shape %d <&\"%d\">", index, index % 7);
    shape->SetName(name);
    shape->SetFillColor(CDV_Color(unit(random), unit(random), unit(random)));
    shape->SetStrokeColor(CDV_Color(unit(random), unit(random), unit(random)));
    if (index % 4 == 1) {
        const double angle = unit(random) * 6.283185307179586;
        const double c = std::cos(angle), s = std::sin(angle);
        const double m[9] = {c, s, 0.0, -s, c, 0.0, x * 0.01, -y * 0.02, 1.0};
        shape->SetMatrix(m, 0);
    }
    return shape;
}

void FillPage(CDV_VrimPage* page, int count, uint32_t seed)
{
    std::mt19937 random(seed);
    for (int i = 0; i < count; ++i) {
        if (i % 10 != 3) {
            page->GetRoot()->AddChild(SeededShape(random, i));
            continue;
        }
        auto* group = new CDV_VrimObjectGroup();
        for (int k = 0; k < 4; ++k)
            group->AddChild(SeededShape(random, i * 10 + k));
        if (i % 50 == 3) {
            auto* inner = new CDV_VrimObjectGroup();
            inner->AddChild(SeededShape(random, i * 100));
            inner->AddChild(SeededShape(random, i * 100 + 1));
            group->AddChild(inner);
        }
        page->GetRoot()->AddChild(group);
    }
    page->RenumberObjects();
}

uint64_t Fingerprint(const std::string& bytes)
{
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

struct WriteCase
{
    uint64_t flags;
    size_t size;
    uint64_t fingerprint;
};

}  // namespace

TEST(SavedBytes, SeededDesignWrittenAsBefore)
{
    // The workspace saves with the page preview asked for and, unless images are embedded,
    // relative image paths; the plain writes ask for no preview.
    const WriteCase cases[] = {
        {kVrimJurnWritePreviewFromPage | kVrimJurnWriteRelative, 5138179u, 0x6c0f0c841fc639b6ull},
        {kVrimJurnWriteNoPreview, 5139283u, 0xabeccf708815965eull},
    };
    // Object ids are written and come from a process-wide counter: start it where a fresh
    // process has it, whatever ran before in this process.
    const int64_t savedNextId = g_nNextObjectId;
    g_nNextObjectId = 1;
    for (const WriteCase& c : cases) {
        TempDir dir;
        const std::string file = dir.File("seeded.jurn6");
        CDV_VrimDocument document(nullptr);
        auto* first = new CDV_VrimPage(&document);
        document.AddPage(first);
        FillPage(first, 2500, 4711u);
        auto* second = new CDV_VrimPage(&document);
        document.AddPage(second);
        FillPage(second, 300, 99u);
        CDV_VrimJurnV6 writer;
        std::srand(12345u);
        ASSERT_TRUE(writer.Write(CDV_Path(file.c_str()), &document, c.flags));
        const std::string bytes = ReadBytes(file);
        EXPECT_EQ(bytes.size(), c.size) << "flags " << c.flags;
        EXPECT_EQ(Fingerprint(bytes), c.fingerprint) << std::hex << Fingerprint(bytes) << " flags " << c.flags;
    }
    g_nNextObjectId = savedNextId;
}

}  // namespace saved_bytes_test
