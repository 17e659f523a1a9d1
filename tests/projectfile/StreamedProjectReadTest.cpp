// A large seeded project read into a new document, parsed as it is read: every object comes back
// exactly as the same reader makes it from the file's tree parsed whole, object by object; a
// damaged copy fails the read, and read into an open document it changes nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_XmlReader.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "projectfile/CDV_VrimJurn.h"
#include "projectfile/CDV_VrimJurnFrontEnd.h"
#include "projectfile/CDV_VrimJurnV6.h"
#include "support/TestSupport.h"

namespace streamed_project_read_test {

namespace {

using vrimtest::ReadBytes;
using vrimtest::TempDir;
using vrimtest::WriteBytes;

constexpr double kPi = 3.14159265358979323846;

CDV_VrimObject* SeededShape(std::mt19937& random, int index)
{
    std::uniform_real_distribution<double> place(0.0, 4000.0);
    std::uniform_real_distribution<double> size(5.0, 120.0);
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    const double x = place(random), y = place(random), w = size(random), h = size(random);
    CDV_VrimPathList& list = shape->GetOwnPathList();
    switch (random() % 3) {
    case 0: list.AddRoundedRectangle(CDV_Box2d{x, y, x + w, y + h}, w / 8.0, h / 8.0); break;
    case 1: list.AddEllipse(CDV_Box2d{x, y, x + w, y + h}); break;
    default: {
        // An open zigzag of lines and curves.
        list.MoveTo(0, x, y);
        const int steps = 3 + static_cast<int>(random() % 20);
        for (int k = 1; k <= steps; ++k) {
            const double px = x + w * k / steps, py = y + ((k % 2) ? h : 0.0);
            if (k % 3)
                list.LineTo(px, py);
            else
                list.CurveTo(px - 1.5, py + 0.25, px - 0.5, py - 0.75, px, py);
        }
        list.EndSubpath(0);
    }
    }
    shape->RecomputeBoundsFromPaths();
    shape->SetName(("Item " + std::to_string(index)).c_str());
    return shape;
}

// One outline of `points` points, long enough that its point text spans many read blocks.
CDV_VrimObject* TracedOutline(int points)
{
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    CDV_VrimPathList& list = shape->GetOwnPathList();
    list.MoveTo(0, 1500.0, 600.0);
    for (int i = 1; i <= points / 2; i++) {
        const double a = 2.0 * kPi * i / (points / 2);
        const double r = 900.0 + 55.5 * std::sin(37.0 * a);
        list.LineTo(1500.0 + r * std::sin(a), 1500.0 - r * std::cos(a));
    }
    list.EndSubpath(1);
    shape->RecomputeBoundsFromPaths();
    return shape;
}

// A page of `count` top-level items: shapes, every seventh a group of three, every fortieth a
// group holding a group, and the traced outline in the middle.
void FillPage(CDV_VrimPage* page, int count, uint32_t seed)
{
    std::mt19937 random(seed);
    int index = 0;
    for (int i = 0; i < count; ++i) {
        if (i == count / 2) {
            page->GetRoot()->AddChild(TracedOutline(20000));
            continue;
        }
        if (i % 7 != 2) {
            page->GetRoot()->AddChild(SeededShape(random, index++));
            continue;
        }
        auto* group = new CDV_VrimObjectGroup();
        for (int k = 0; k < 3; ++k)
            group->AddChild(SeededShape(random, index++));
        if (i % 40 == 2) {
            auto* inner = new CDV_VrimObjectGroup();
            inner->AddChild(SeededShape(random, index++));
            group->AddChild(inner);
        }
        page->GetRoot()->AddChild(group);
    }
}

bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Compares two objects and everything inside them; the first difference is reported with the
// object's path in the tree.
void ExpectSameObject(CDV_VrimObject* expected, CDV_VrimObject* actual, const std::string& where)
{
    ASSERT_EQ(actual->m_nKind, expected->m_nKind) << where;
    ASSERT_STREQ(actual->m_strName.GetBuffer() ? actual->m_strName.GetBuffer() : "",
                 expected->m_strName.GetBuffer() ? expected->m_strName.GetBuffer() : "")
        << where;
    for (int i = 0; i < 9; ++i)
        ASSERT_TRUE(SameBits(actual->GetMatrix()[i], expected->GetMatrix()[i])) << where << " matrix " << i;
    const CDV_Box2d& a = actual->GetBoundsInternal();
    const CDV_Box2d& e = expected->GetBoundsInternal();
    ASSERT_TRUE(SameBits(a.minX, e.minX) && SameBits(a.minY, e.minY) && SameBits(a.maxX, e.maxX) &&
                SameBits(a.maxY, e.maxY))
        << where << " bounds";
    const auto& es = expected->GetOwnPathList().m_vecSubpaths;
    const auto& as = actual->GetOwnPathList().m_vecSubpaths;
    ASSERT_EQ(as.size(), es.size()) << where;
    for (size_t s = 0; s < es.size(); ++s) {
        ASSERT_EQ(as[s]->m_bClosed, es[s]->m_bClosed) << where << " subpath " << s;
        ASSERT_EQ(as[s]->m_vecPoints.size(), es[s]->m_vecPoints.size()) << where << " subpath " << s;
        for (size_t k = 0; k < es[s]->m_vecPoints.size(); ++k) {
            const CDV_VrimPathPoint* p = es[s]->m_vecPoints[k];
            const CDV_VrimPathPoint* q = as[s]->m_vecPoints[k];
            ASSERT_TRUE(SameBits(q->m_dX, p->m_dX) && SameBits(q->m_dY, p->m_dY) &&
                        SameBits(q->m_dBaseX, p->m_dBaseX) && SameBits(q->m_dBaseY, p->m_dBaseY))
                << where << " subpath " << s << " point " << k;
            ASSERT_EQ(q->m_nType, p->m_nType) << where << " point " << k;
            ASSERT_EQ(q->m_nNodeType, p->m_nNodeType) << where << " point " << k;
        }
    }
    ASSERT_EQ(actual->GetChildCount(), expected->GetChildCount()) << where;
    for (int64_t i = 0; i < expected->GetChildCount(); ++i)
        ExpectSameObject(expected->GetChild(i), actual->GetChild(i), where + "/" + std::to_string(i));
}

// The page as the reader's page step makes it from the file parsed whole (the file's tree held
// in full, nothing freed): the reference the streamed read must match.
CDV_VrimPage* ReadPageFromWholeTree(const std::string& file, CDV_VrimDocument& document)
{
    CDV_XmlReader xml;
    CDV_XmlNode node;
    if (!xml.OpenFile(file.c_str()) || !xml.GetRootElement(node))
        return nullptr;
    for (const char* name : {"quorvane", "vrim5_data", "pages", "page"}) {
        CDV_XmlNodeList children;
        node.GetChildren(children);
        CDV_XmlNode child;
        bool found = false;
        for (int i = 0; !found && children.GetItem(i, child); ++i) {
            std::string childName;
            child.GetName(childName);
            found = childName == name;
        }
        if (!found)
            return nullptr;
        node = child;
    }
    auto* page = new CDV_VrimPage(&document);
    CDV_VrimJurnV6 reader;
    if (!reader.ReadPage(page, node)) {
        delete page;
        return nullptr;
    }
    document.AddPage(page);
    return page;
}

class StreamedProjectRead : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* page = new CDV_VrimPage(&m_original);
        m_original.AddPage(page);
        FillPage(page, 4000, 20261217u);
        m_file = m_dir.File("large.jurn6");
        CDV_VrimJurnV6 writer;
        std::srand(4242u);
        ASSERT_TRUE(writer.Write(CDV_Path(m_file.c_str()), &m_original, kVrimJurnWriteNoPreview));
        m_pReference = ReadPageFromWholeTree(m_file, m_reference);
        ASSERT_NE(m_pReference, nullptr);
        ASSERT_EQ(m_pReference->GetRoot()->GetChildCount(), 4000);
    }

    TempDir m_dir;
    CDV_VrimDocument m_original{nullptr};
    CDV_VrimDocument m_reference{nullptr};
    CDV_VrimPage* m_pReference = nullptr;
    std::string m_file;
};

TEST_F(StreamedProjectRead, EveryObjectComesBackAsTheWholeTreeGivesIt)
{
    CDV_VrimDocument read(nullptr);
    CDV_VrimJurnV6 reader;
    reader.SetReadsIntoNewDocument(true);
    ASSERT_TRUE(reader.Read(CDV_Path(m_file.c_str()), &read, 0));
    EXPECT_EQ(reader.GetLastError(), kVrimJurnErrorNone);
    ASSERT_EQ(read.GetPageCount(), 1);
    CDV_VrimObject* root = read.GetCurrentPage()->GetRoot();
    ASSERT_EQ(root->GetChildCount(), 4000);
    ExpectSameObject(m_pReference->GetRoot(), root, "root");
    // The outline in the middle kept all its points.
    EXPECT_EQ(root->GetChild(2000)->GetOwnPathList().GetTotalPointCount(), 10001);
}

TEST_F(StreamedProjectRead, ANewDocumentReadFailsOnDamageFoundAsTheFileIsRead)
{
    const std::string full = ReadBytes(m_file);
    // Cut inside the objects, inside the closing tags behind the body, and a stray byte after it.
    const std::string cases[] = {full.substr(0, full.size() / 3), full.substr(0, full.size() - 3), full + "<"};
    for (const std::string& bytes : cases) {
        const std::string file = m_dir.File("damaged.jurn6");
        WriteBytes(file, bytes);
        CDV_VrimDocument read(nullptr);
        CDV_VrimJurnReader reader;
        reader.SetReadsIntoNewDocument(true);
        EXPECT_FALSE(reader.Read(CDV_Path(file.c_str()), &read, 0)) << bytes.size();
        ASSERT_NE(reader.GetJurn(), nullptr);
        EXPECT_EQ(reader.GetJurn()->GetLastError(), kVrimJurnErrorParse) << bytes.size();
    }
}

TEST_F(StreamedProjectRead, ACutOffCopyReadIntoAnOpenDocumentChangesNothing)
{
    const std::string full = ReadBytes(m_file);
    ASSERT_GT(full.size(), 1000000u);
    CDV_VrimDocument d(nullptr);
    auto* page = new CDV_VrimPage(&d);
    d.AddPage(page);
    page->SetName("Kept");
    page->GetRoot()->AddChild(TracedOutline(10));
    // Cut far beyond the first read block, near the end, and inside the last tag.
    for (size_t cut : {full.size() / 3, full.size() - 5000, full.size() - 3}) {
        const std::string file = m_dir.File("cut.jurn6");
        WriteBytes(file, full.substr(0, cut));
        CDV_VrimJurnV6 jurn;
        EXPECT_FALSE(jurn.Read(CDV_Path(file.c_str()), &d, 0)) << cut;
        EXPECT_EQ(jurn.GetLastError(), kVrimJurnErrorParse) << cut;
        ASSERT_EQ(d.GetPageCount(), 1);
        EXPECT_EQ(d.m_vecPages[0], page);
        EXPECT_STREQ(page->m_strName.GetBuffer(), "Kept");
        EXPECT_EQ(page->GetRoot()->GetChildCount(), 1);
    }
}

}  // namespace

}  // namespace streamed_project_read_test
