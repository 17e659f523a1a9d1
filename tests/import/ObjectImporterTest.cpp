// The importer base: merging contained shapes, and the registry that runs an importer by kind.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "import/CDV_VrimImportFailure.h"
#include "import/CDV_VrimObjectImporter.h"
#include "support/ScopedObjectImporter.h"
#include "support/TestSupport.h"

namespace object_importer_test {

namespace {

CDV_VrimObjectShape* Rect(double left, double top, double right, double bottom)
{
  CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
  shape->GetOwnPathList().AddRectangle(CDV_Box2d{left, top, right, bottom});
  return shape;
}

int64_t Subpaths(CDV_VrimObject* object)
{
  return object->GetOwnPathList().GetSubpathCount();
}

TEST(ObjectImporter, NewImporterHasNoErrorScale72AndAnswersNothing)
{
  CDV_VrimObjectImporter importer;
  EXPECT_EQ(importer.m_nError, 0);
  EXPECT_EQ(importer.m_dScale, 72.0);
  EXPECT_TRUE(importer.m_SourcePath.IsEmpty());
  EXPECT_EQ(importer.ImportFile(CDV_Path("/tmp/a.svg"), 0), nullptr);
  EXPECT_EQ(importer.ImportPage(CDV_Path("/tmp/a.pdf"), 0, 0), nullptr);
  EXPECT_FALSE(importer.CanImportFile(CDV_Path("/tmp/a.svg")));
  importer.SetSourcePath(CDV_Path("/tmp/b.plt"));
  EXPECT_EQ(importer.m_SourcePath.GetPathString(), "/tmp/b.plt");
}

TEST(ObjectImporter, MergeTwoEqualRectanglesKeepsTheFirst)
{
  CDV_VrimObjectGroup group;
  CDV_VrimObjectShape* first = Rect(0, 0, 10, 10);
  group.AddChild(first);
  group.AddChild(Rect(0, 0, 10, 10));
  CDV_VrimObjectImporter importer;
  ASSERT_TRUE(importer.MergeContainedShapes(&group));
  ASSERT_EQ(group.GetChildCount(), 1);
  EXPECT_EQ(group.GetChild(0), first);
  EXPECT_EQ(Subpaths(first), 2);
}

TEST(ObjectImporter, MergeNestedBoxesGivesOneShapeOfThreeSubpaths)
{
  CDV_VrimObjectGroup group;
  group.AddChild(Rect(20, 20, 30, 30));  // C
  group.AddChild(Rect(0, 0, 100, 100));  // A
  group.AddChild(Rect(10, 10, 50, 50));  // B
  group.AddChild(Rect(200, 0, 210, 10));  // apart
  CDV_VrimObjectImporter importer;
  ASSERT_TRUE(importer.MergeContainedShapes(&group));
  ASSERT_EQ(group.GetChildCount(), 2);
  CDV_VrimObject* outer = group.GetChild(0);
  EXPECT_EQ(Subpaths(outer), 3);
  EXPECT_EQ(outer->GetBounds().maxX, 100.0);
  EXPECT_EQ(Subpaths(group.GetChild(1)), 1);
}

TEST(ObjectImporter, ImagesNeitherMergeNorTakeHoles)
{
  CDV_VrimObjectGroup group;
  auto* image = new CDV_VrimObjectImage();
  group.AddChild(Rect(0, 0, 100, 100));
  group.AddChild(image);
  CDV_VrimObjectImporter importer;
  ASSERT_TRUE(importer.MergeContainedShapes(&group));
  ASSERT_EQ(group.GetChildCount(), 2);
  EXPECT_EQ(group.GetChild(1), image);
  EXPECT_EQ(Subpaths(group.GetChild(0)), 1);
  EXPECT_FALSE(importer.MergeContainedShapes(nullptr));
}

// An importer that records how it was called.
class FakeImporter : public CDV_VrimObjectImporter
{
public:
  static inline std::string s_call;
  static inline int s_mode = 0;  // 0 answers a group, 1 fails with 12, 2 throws

  CDV_VrimObject* ImportFile(const CDV_Path& path, uint64_t flags) override
  {
    s_call = "file " + path.GetPathString() + " " + std::to_string(flags);
    return Answer();
  }
  CDV_VrimObject* ImportPage(const CDV_Path& path, int64_t page, uint64_t flags) override
  {
    s_call = "page " + path.GetPathString() + " " + std::to_string(page) + " " + std::to_string(flags);
    return Answer();
  }

private:
  CDV_VrimObject* Answer()
  {
    if (s_mode == 2)
      throw std::runtime_error("broken");
    if (s_mode == 1)
    {
      m_nError = 12;
      return nullptr;
    }
    return new CDV_VrimObjectGroup();
  }
};

TEST(ObjectImporter, RegistryRunsTheRegisteredEntry)
{
  RegisterObjectImporter("fakefile", [] { return std::make_unique<FakeImporter>(); });
  RegisterObjectImporter("fakepage", [] { return std::make_unique<FakeImporter>(); }, EDV_ImporterEntry::Page);
  int64_t error = 99;
  FakeImporter::s_mode = 0;
  std::unique_ptr<CDV_VrimObject> a(RunObjectImporter("fakefile", CDV_Path("/x/a.plt"), 8, 3, error));
  EXPECT_NE(a, nullptr);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(FakeImporter::s_call, "file /x/a.plt 8");
  std::unique_ptr<CDV_VrimObject> b(RunObjectImporter("fakepage", CDV_Path("/x/b.pdf"), 2, 2, error));
  EXPECT_NE(b, nullptr);
  EXPECT_EQ(FakeImporter::s_call, "page /x/b.pdf 2 2");

  FakeImporter::s_mode = 1;
  EXPECT_EQ(RunObjectImporter("fakefile", CDV_Path("/x/a.eps"), 0, 0, error), nullptr);
  EXPECT_EQ(error, 12);
  FakeImporter::s_mode = 2;
  EXPECT_EQ(RunObjectImporter("fakefile", CDV_Path("/x/a.eps"), 0, 0, error), nullptr);
  EXPECT_EQ(error, -1);
  EXPECT_EQ(RunObjectImporter("nothing", CDV_Path("/x/a.eps"), 0, 0, error), nullptr);
  EXPECT_EQ(error, -1);

  RegisterObjectImporter("fakepage", nullptr);
  EXPECT_EQ(CreateObjectImporter("fakepage"), nullptr);
  EXPECT_NE(CreateObjectImporter("fakefile"), nullptr);
  RegisterObjectImporter("fakefile", nullptr);
}

// A test's stand-in takes the kind for its scope, with the flags and the page of each run and
// the error it sets, and leaves the registry as it found it: the earlier importer and its entry
// back, a kind that had none gone.
TEST(ObjectImporter, AScopedStandInTakesTheKindAndGivesItBack)
{
  RegisterObjectImporter(
      "fakepage", [] { return std::make_unique<FakeImporter>(); }, EDV_ImporterEntry::Page);
  std::vector<std::string> runs;
  {
    vrimtest::ScopedObjectImporter page(
        "fakepage", [&](const CDV_Path& path, int64_t flags, int64_t extra, int64_t& error) -> CDV_VrimObject* {
          runs.push_back(path.GetFileName() + " " + std::to_string(flags) + " " + std::to_string(extra));
          error = 7;
          return nullptr;
        });
    vrimtest::ScopedObjectImporter fresh("fakefresh", [&](const CDV_Path&, int64_t, int64_t, int64_t&) {
      runs.push_back("fresh");
      return static_cast<CDV_VrimObject*>(new CDV_VrimObjectGroup());
    });
    int64_t error = 0;
    EXPECT_EQ(RunObjectImporter("fakepage", CDV_Path("/x/b.pdf"), 0x900, 2, error), nullptr);
    EXPECT_EQ(error, 7);
    std::unique_ptr<CDV_VrimObject> group(RunObjectImporter("fakefresh", CDV_Path("/x/c.svg"), 0, 0, error));
    EXPECT_NE(group, nullptr);
    EXPECT_EQ(error, 0);
  }
  EXPECT_EQ(runs, (std::vector<std::string>{"b.pdf 2304 2", "fresh"}));
  FDV_ObjectImporterFactory factory;
  EDV_ImporterEntry entry = EDV_ImporterEntry::File;
  EXPECT_FALSE(FindObjectImporter("fakefresh", factory, entry));
  ASSERT_TRUE(FindObjectImporter("fakepage", factory, entry));
  EXPECT_EQ(entry, EDV_ImporterEntry::Page);
  int64_t error = 99;
  FakeImporter::s_mode = 0;
  std::unique_ptr<CDV_VrimObject> b(RunObjectImporter("fakepage", CDV_Path("/x/b.pdf"), 2, 3, error));
  EXPECT_NE(b, nullptr);
  EXPECT_EQ(FakeImporter::s_call, "page /x/b.pdf 3 2");
  RegisterObjectImporter("fakepage", nullptr);
}

}  // namespace

}  // namespace object_importer_test

namespace object_importer_test {

// The numbers an imported object may hold: coordinates up to a thousand million inches from the
// origin, objects and strokes up to 100,000 inches across, everything finite. Each case is an
// inch square that stays and a second object that goes or stays; what went is counted, and an
// import of which nothing stays fails.
TEST(ObjectImporter, KeepInRangeLeavesOutObjectsWhoseNumbersTheMatCannotHold)
{
  const double u = GetUnitsPerInch();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct
  {
    const char* what;
    double left, top, right, bottom;  // inches
    double stroke;                    // document units
    bool kept;
  } cases[] = {
      {"at the farthest", 1e9 - 1, 1e9 - 1, 1e9, 1e9, 1, true},
      {"past the farthest", 1e9, 0, 1e9 + 1000, 1, 1, false},
      {"far to the left", -1e9 - 1000, 0, -1e9, 1, 1, false},
      {"the widest", 0, 0, 1e5, 1, 1, true},
      {"wider", 0, 0, 1e5 + 1, 1, 1, false},
      {"higher", 0, 0, 1, 1e5 + 1, 1, false},
      {"a stroke of the widest", 0, 0, 1, 1, 1e5 * u, true},
      {"a wider stroke", 0, 0, 1, 1, 1e5 * u + 1, false},
      {"not a number", nan, 0, 1, 1, 1, false},
      {"infinite", 0, 0, inf, 1, 1, false},
      {"1e300", -1e300, -1e300, 1e300, 1e300, 1, false},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    auto* group = new CDV_VrimObjectGroup();
    group->AddChild(Rect(u, u, 2 * u, 2 * u));
    CDV_VrimObjectShape* other = Rect(c.left * u, c.top * u, c.right * u, c.bottom * u);
    other->SetStrokeType(1);
    other->SetStrokeWidth(c.stroke);
    auto* inner = new CDV_VrimObjectGroup();
    inner->AddChild(other);
    group->AddChild(inner);
    CDV_VrimObjectImporter importer;
    std::unique_ptr<CDV_VrimObject> kept(importer.KeepInRange(group));
    ASSERT_NE(kept, nullptr);
    // A group that only held what went goes with it.
    EXPECT_EQ(kept->GetChildCount(), c.kept ? 2 : 1);
    EXPECT_EQ(importer.m_vLeftOut.size(), c.kept ? 0u : 1u);
    EXPECT_EQ(importer.m_nError, 0);
  }
  // Nothing left: no answer, and the reason.
  auto* group = new CDV_VrimObjectGroup();
  group->AddChild(Rect(0, 0, inf, 1));
  CDV_VrimObjectImporter importer;
  EXPECT_EQ(importer.KeepInRange(group), nullptr);
  EXPECT_EQ(importer.m_nError, kDV_ImportErrorOutOfRange);
  vrimtest::TempDir dir;
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("far.svg"), "<svg/>"));
  EXPECT_EQ(DescribeImportFailure(CDV_Path(dir.File("far.svg")), "*.svg", importer.m_nError),
            "The file \"far.svg\" could not be imported: its coordinates are out of range (infinite, not a number, or "
            "too large for the mat and the cutters).");
}

}  // namespace object_importer_test
