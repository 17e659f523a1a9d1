// The seeds of the GSD, FCM, WPC and MTC fuzz targets import into what they were made to hold.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_Path.h"
#include "import/cutfiles/CDV_VrimObjectImporterFcm.h"
#include "import/cutfiles/CDV_VrimObjectImporterGsd.h"
#include "import/cutfiles/CDV_VrimObjectImporterMtc.h"
#include "import/cutfiles/CDV_VrimObjectImporterWpc.h"

namespace fuzz_seeds_test {

namespace {

std::unique_ptr<CDV_VrimObject> ImportSeed(CDV_VrimObjectImporter& importer, const std::string& file)
{
    return std::unique_ptr<CDV_VrimObject>(importer.ImportFile(CDV_Path(std::string(VRIM_FUZZ_CORPUS) + "/" + file), 0));
}

int64_t CountLeaves(CDV_VrimObject* object)
{
    if (object->GetChildCount() == 0)
        return 1;
    int64_t sum = 0;
    for (int64_t i = 0; i < object->GetChildCount(); ++i)
        sum += CountLeaves(object->GetChild(i));
    return sum;
}

}  // namespace

TEST(CutFileSeeds, EachSeedImports)
{
    CDV_VrimObjectImporterGsd gsd;
    std::unique_ptr<CDV_VrimObject> a = ImportSeed(gsd, "fuzz_gsd/shapes.gsd");
    ASSERT_NE(a, nullptr);
    // The arc, the spline holding the rectangle (its box lies inside the spline's), the text
    // (no glyph classes here) and the image.
    ASSERT_EQ(a->GetChildCount(), 4);
    EXPECT_EQ(a->GetChild(1)->GetSubpathCount(), 2);
    EXPECT_EQ(a->GetChild(2)->m_nKind, kVrimKindText);
    EXPECT_EQ(a->GetChild(3)->m_nKind, kVrimKindImage);

    CDV_VrimObjectImporterFcm fcm;
    std::unique_ptr<CDV_VrimObject> b = ImportSeed(fcm, "fuzz_fcm_import/two-paths.fcm");
    ASSERT_NE(b, nullptr);
    EXPECT_GE(b->GetChildCount(), 1);

    CDV_VrimObjectImporterWpc wpc;
    std::unique_ptr<CDV_VrimObject> c = ImportSeed(wpc, "fuzz_wpc/picture.wpc");
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->GetChildCount(), 2);  // the picture and the path after it
    EXPECT_EQ(c->GetChild(0)->GetChildCount(), 2);

    CDV_VrimObjectImporterMtc mtc;
    std::unique_ptr<CDV_VrimObject> d = ImportSeed(mtc, "fuzz_mtc/two-pages.mtc");
    ASSERT_NE(d, nullptr);
    // Page 0: the default layer's shape and the "Cut" layer with its shape; page 1 adds an
    // empty "Cut" layer.
    ASSERT_EQ(d->GetChildCount(), 3);
    EXPECT_EQ(CountLeaves(d.get()), 3);
}

}  // namespace fuzz_seeds_test
