// The document: defaults, mat and material, zoom, pages, orientation and the cutter's cut area.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <unistd.h>

#include "DocumentTestFakes.h"
#include "ObjectTestShapes.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "foundation/CDV_TempFolder.h"
#include "support/TestSupport.h"

namespace document_test {

using vrimtest::FakeAction;
using vrimtest::FakeCutter;
using vrimtest::NewRect;
using vrimtest::ScopedDocumentFakes;

namespace {

// A document with pages named A, B, C ... (in that order).
void AddNamedPages(CDV_VrimDocument& document, const char* names)
{
    // Makes one page for each character of the string. The document takes the pages over, and the
    // last one added is the current page afterwards.
    for (const char* p = names; *p; ++p) {
        CDV_VrimPage* page = new CDV_VrimPage(&document);
        const char name[2] = {*p, 0};
        page->SetName(name);
        document.AddPage(page);
    }
}

// Page names run together without a separator, which is clear here because the names are single
// letters.
std::string PageNames(const CDV_VrimDocument& document)
{
    std::string names;
    for (const CDV_VrimPage* page : document.m_vecPages)
        names += page->m_strName.GetBuffer();
    return names;
}

}  // namespace

TEST(Document, DefaultsOfANewDocument)
{
    // The number comes from a global counter that other tests advance, so it is reset to make the
    // first document number 1.
    g_nLastDocumentNumber = 0;
    CDV_VrimDocument document(nullptr);
    EXPECT_EQ(document.m_nNumber, 1);
    EXPECT_STREQ(document.m_strName.GetBuffer(), "Untitled");
    EXPECT_EQ(document.GetPageCount(), 0);
    EXPECT_EQ(document.GetCurrentPage(), nullptr);
    double w = 0, h = 0;
    document.GetMatSize(&w, &h);
    EXPECT_EQ(w, 12.0);
    EXPECT_EQ(h, 12.0);
    document.GetMaterialSize(&w, &h);
    EXPECT_EQ(w, 12.0);
    EXPECT_EQ(h, 12.0);
    EXPECT_EQ(document.m_nOrientation, kVrimOrientationVertical);
    EXPECT_EQ(document.m_nMatUnits, kVrimUnitsInches);
    EXPECT_EQ(document.m_dZoom, 1.0);
    EXPECT_EQ(document.m_toolData.GetKind(), kVrimToolArrow);
    // Without a cutter there are no margins, so the cut area reaches to the edges of the mat.
    EXPECT_EQ(document.GetCutAreaRight(), 12.0);
    EXPECT_EQ(document.GetCutAreaBottom(), 12.0);

    CDV_VrimDocument next(nullptr);
    EXPECT_EQ(next.m_nNumber, 2);
}

TEST(Document, MatSizeLimits)
{
    CDV_VrimDocument document(nullptr);
    // Raw sizes are thousandths of a unit, allowed from 1000 to 1200000 inclusive. These two calls
    // miss the range by one at either end.
    EXPECT_FALSE(document.SetMatSizeRaw(999, 12000));
    EXPECT_FALSE(document.SetMatSizeRaw(12000, 1200001));
    int64_t w = 0, h = 0;
    document.GetMatSizeRaw(&w, &h);
    // The width is still the default, so a refused size changes nothing, even when just one of its
    // two values was out of range.
    EXPECT_EQ(w, 12000);
    EXPECT_TRUE(document.SetMatSizeRaw(1000, 1200000));
    // Setting the mat sets the material to the same size, and the cut area follows as well:
    // 1200000 thousandths give a bottom of 1200.
    document.GetMaterialSizeRaw(&w, &h);
    EXPECT_EQ(w, 1000);
    EXPECT_EQ(h, 1200000);
    EXPECT_EQ(document.GetCutAreaBottom(), 1200.0);
    // The material never exceeds the mat.
    EXPECT_FALSE(document.SetMaterialSizeRaw(1001, 5000));
    // The same lower limit of 1000 applies to the material. With the mat 1000 wide, 1000 is the
    // one width that passes.
    EXPECT_FALSE(document.SetMaterialSizeRaw(999, 5000));
    EXPECT_TRUE(document.SetMaterialSizeRaw(1000, 5000));
    EXPECT_TRUE(document.SetMatSize(24.5, 12.25));
    double uw = 0, uh = 0;
    document.GetOrientedMatSize(&uw, &uh);
    EXPECT_EQ(uw, 12.25);  // exchanged: the document is vertical
    EXPECT_EQ(uh, 24.5);
}

TEST(Document, ThousandthsConversions)
{
    struct Case {
        int64_t thousandths;
        double units;
    };
    const Case cases[] = {{12000, 12.0}, {1, 0.001}, {12345, 12.345}, {-1500, -1.5}};
    // Exact comparison of doubles is intended: the conversion must give the same double as the
    // literal, 12345 to 12.345 for example.
    for (const Case& c : cases)
        EXPECT_EQ(CDV_VrimDocument::ThousandthsToUnits(c.thousandths), c.units) << c.thousandths;
    // The fraction is cut off toward zero, not rounded: 12.3456 gives 12345, and -1.9999 gives
    // -1999, not -2000.
    EXPECT_EQ(CDV_VrimDocument::UnitsToThousandths(12.3456), 12345);
    EXPECT_EQ(CDV_VrimDocument::UnitsToThousandths(-1.9999), -1999);
    // NaN needs its own answer, because converting it to an integer is undefined in C++.
    EXPECT_EQ(CDV_VrimDocument::UnitsToThousandths(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(Document, ZoomRangeExcludesItsBounds)
{
    struct Case {
        double zoom;
        bool accepted;
    };
    const Case cases[] = {{0.01, false}, {100.0, false}, {0.011, true}, {99.9, true},
                          {std::numeric_limits<double>::quiet_NaN(), false}};
    for (const Case& c : cases) {
        // A fresh document for each row, so that a refused zoom can be recognised by the default
        // of 1.0 still being there.
        CDV_VrimDocument document(nullptr);
        EXPECT_EQ(document.SetZoom(c.zoom), c.accepted) << c.zoom;
        EXPECT_EQ(document.m_dZoom, c.accepted ? c.zoom : 1.0) << c.zoom;
    }
}

TEST(Document, MovePageLandsBeforeThePageThatWasAtTheTarget)
{
    struct Case {
        int64_t from, to;
        bool result;
        const char* order;
    };
    // A source outside the list counts as 0, so -1 to 2 gives the same order as 0 to 2, and 5 to 0
    // leaves the order alone but answers true. A target past the end means the last place: 0 to 9
    // gives BCA. Equal positions are the one refused case.
    const Case cases[] = {
        {0, 2, true, "BAC"}, {2, 0, true, "CAB"}, {5, 0, true, "ABC"},
        {1, 1, false, "ABC"}, {-1, 2, true, "BAC"}, {0, 9, true, "BCA"},
    };
    for (const Case& c : cases) {
        CDV_VrimDocument document(nullptr);
        AddNamedPages(document, "ABC");
        CDV_VrimPage* current = document.GetCurrentPage();
        EXPECT_EQ(document.MovePage(c.from, c.to), c.result) << c.from << "->" << c.to;
        EXPECT_EQ(PageNames(document), c.order) << c.from << "->" << c.to;
        // The selection sticks to the page itself, so it survives a move of that page or of its
        // neighbours.
        EXPECT_EQ(document.GetCurrentPage(), current);
    }
}

TEST(Document, DeletingPages)
{
    ScopedDocumentFakes fakes;
    // Page 0 of three: the former page 1 becomes current; page 2 of three: page 1.
    {
        CDV_VrimDocument document(nullptr);
        AddNamedPages(document, "ABC");
        // The last page, C, is current before this call. Deleting A makes B current all the same,
        // so the choice depends on the deleted position and not on the earlier selection.
        EXPECT_TRUE(document.DeletePage(document.m_vecPages[0], nullptr));
        EXPECT_STREQ(document.GetCurrentPage()->m_strName.GetBuffer(), "B");
    }
    {
        CDV_VrimDocument document(nullptr);
        AddNamedPages(document, "ABC");
        EXPECT_TRUE(document.DeletePage(document.m_vecPages[2], nullptr));
        EXPECT_STREQ(document.GetCurrentPage()->m_strName.GetBuffer(), "B");
        // The page was built with this document but never added to it. Membership in the page list
        // decides, not the constructor argument.
        CDV_VrimPage stranger(&document);
        EXPECT_FALSE(document.DeletePage(&stranger, nullptr));
    }
    // The only page with an undo action: one new, empty, current page.
    {
        CDV_VrimDocument document(nullptr);
        AddNamedPages(document, "A");
        CDV_VrimPage* only = document.m_vecPages[0];
        // Records the undo items it is given, which lets the test check their kinds and their
        // order.
        FakeAction action;
        EXPECT_TRUE(document.DeletePage(only, action.Get()));
        ASSERT_EQ(document.GetPageCount(), 1);
        // The old page is still referred to by the undo item, so the document must continue with a
        // different page object.
        EXPECT_NE(document.m_vecPages[0], only);
        EXPECT_EQ(document.GetCurrentPage(), document.m_vecPages[0]);
        EXPECT_TRUE(document.m_vecPages[0]->IsEmpty());
        // Deleting the sole page is recorded as two steps, the deletion first and then the new
        // empty page.
        ASSERT_EQ(action.items.size(), 2u);
        EXPECT_EQ(action.items[0].kind, kVrimUndoDeletePage);
        EXPECT_EQ(action.items[0].page, only);
        EXPECT_EQ(action.items[1].kind, kVrimUndoAddPage);
    }
    // Without one: no page is left. A page of another document is refused.
    {
        CDV_VrimDocument document(nullptr);
        AddNamedPages(document, "A");
        CDV_VrimPage stranger(&document);
        EXPECT_FALSE(document.DeletePage(&stranger, nullptr));
        EXPECT_EQ(document.GetPageCount(), 1);
        // With no undo action there is no replacement page, and the document may end up empty.
        // Code that uses the current page must expect null.
        EXPECT_TRUE(document.DeletePage(document.m_vecPages[0], nullptr));
        EXPECT_EQ(document.GetPageCount(), 0);
        EXPECT_EQ(document.GetCurrentPage(), nullptr);
        EXPECT_FALSE(document.DeletePage(nullptr, nullptr));
    }
}

TEST(Document, PageLookupAndReplacement)
{
    CDV_VrimDocument document(nullptr);
    AddNamedPages(document, "ABC");
    CDV_VrimPage* b = document.m_vecPages[1];
    EXPECT_EQ(document.FindPageById(b->GetId()), b);
    // Page B is made current on purpose, so that the replacement below also has to take over the
    // selection.
    document.SetCurrentPageIndex(1);
    int64_t index = -1, count = 0;
    document.GetCurrentPageIndex(&index, &count);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(count, 3);
    // An index past the end is ignored and the selection stays where it was.
    document.SetCurrentPageIndex(7);
    EXPECT_EQ(document.GetCurrentPage(), b);

    CDV_VrimPage* replacement = new CDV_VrimPage(&document);
    replacement->SetName("X");
    // The new page takes the place of the old one in the order, giving AXC, and becomes current
    // because the old page was.
    EXPECT_TRUE(document.ReplacePageById(replacement, b->GetId()));
    EXPECT_EQ(PageNames(document), "AXC");
    EXPECT_EQ(document.GetCurrentPage(), replacement);
    CDV_VrimPage* unused = new CDV_VrimPage(&document);
    // No page has this id, so the replacement is refused. The page then still belongs to the test,
    // which deletes it.
    EXPECT_FALSE(document.ReplacePageById(unused, 999));
    delete unused;

    // Removes X, the current page. Another page must become current, which the last check
    // confirms.
    EXPECT_TRUE(document.DeletePageAt(1));
    EXPECT_FALSE(document.DeletePageAt(5));
    EXPECT_EQ(PageNames(document), "AC");
    EXPECT_NE(document.GetCurrentPage(), nullptr);
}

TEST(Document, RotatingTheContentToHorizontal)
{
    CDV_VrimDocument document(nullptr);
    CDV_VrimPage* page = new CDV_VrimPage(&document);
    document.AddPage(page);
    CDV_VrimObject* o = NewRect(1, 2, 3, 1);
    page->AddObject(o, 0, nullptr);
    // A quarter turn on the default 12 by 12 mat. The new left is the old top, 2, and the new top
    // is 12 - (1 + 3) = 8; width and height change places.
    document.SetOrientation(kVrimOrientationHorizontal, true);
    EXPECT_EQ(document.m_nOrientation, kVrimOrientationHorizontal);
    EXPECT_NEAR(o->GetLeft(), 2.0, 1e-9);
    EXPECT_NEAR(o->GetTop(), 8.0, 1e-9);
    EXPECT_NEAR(o->GetWidth(), 1.0, 1e-9);
    EXPECT_NEAR(o->GetHeight(), 3.0, 1e-9);
    // And back to vertical: (H - (top + h), left).
    document.SetOrientation(kVrimOrientationVertical, true);
    // Worked through: 12 - (8 + 3) = 1 and the old left, 2, so the turn back restores the starting
    // position.
    EXPECT_NEAR(o->GetLeft(), 1.0, 1e-9);
    EXPECT_NEAR(o->GetTop(), 2.0, 1e-9);
    // Without rotation only the orientation changes.
    document.SetOrientation(kVrimOrientationHorizontal, false);
    EXPECT_NEAR(o->GetLeft(), 1.0, 1e-9);
}

TEST(Document, CutAreaAndOriginComeFromTheCurrentCutter)
{
    ScopedDocumentFakes fakes;
    CDV_VrimDocument document(nullptr);
    document.SetMatSize(12.0, 24.0);
    double x = -1, y = -1;
    // With no cutter the origin is 0, 0. The variables start at -1 to show that both are written.
    document.GetCutterOriginPoint(&x, &y);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);

    FakeCutter cutter;
    cutter.margins[0] = 0.25;
    cutter.margins[1] = 0.5;
    cutter.margins[2] = 0.75;
    cutter.margins[3] = 1.0;
    fakes.SetCutter(&cutter);
    // The cut area is stored, not computed on reading, so it has to be updated after the cutter or
    // its margins change.
    document.UpdateCutArea();
    EXPECT_EQ(document.GetCutAreaLeft(), 0.25);
    // The margins are in the order left, right, top, bottom. Right and bottom are measured from
    // the far edge: 12 - 0.5 = 11.5 and 24 - 1 = 23.
    EXPECT_EQ(document.GetCutAreaRight(), 11.5);
    EXPECT_EQ(document.GetCutAreaTop(), 0.75);
    EXPECT_EQ(document.GetCutAreaBottom(), 23.0);

    struct Case {
        int corner;
        int orientation;
        double x, y;
    };
    // Columns are corner, orientation, x and y. Orientation 0 uses the mat as 12 by 24, and
    // orientation 1 uses it turned, as 24 by 12. A corner at (x, y) moves to (24 - y, x): corner 2
    // goes from (12, 24) to (0, 12). An unknown corner such as 7 falls back to 0, 0.
    const Case cases[] = {
        {0, 0, 0, 24}, {0, 1, 0, 0},   {1, 0, 0, 0},   {1, 1, 24, 0},
        {2, 0, 12, 24}, {2, 1, 0, 12}, {3, 0, 12, 0}, {3, 1, 24, 12}, {7, 0, 0, 0},
    };
    for (const Case& c : cases) {
        cutter.corner = c.corner;
        // Written to the field directly, because SetOrientation would also flag the registration
        // marks and spoil the count checked below.
        document.m_nOrientation = c.orientation;
        document.GetCutterOriginPoint(&x, &y);
        EXPECT_EQ(x, c.x) << c.corner << "/" << c.orientation;
        EXPECT_EQ(y, c.y) << c.corner << "/" << c.orientation;
    }

    // A change of orientation flags the cutter's registration marks.
    document.m_nOrientation = kVrimOrientationVertical;
    // The orientation is already vertical, so this is no change and the marks stay unflagged.
    document.SetOrientation(kVrimOrientationVertical, false);
    EXPECT_EQ(cutter.marksChanged, 0);
    document.SetOrientation(kVrimOrientationHorizontal, false);
    EXPECT_EQ(cutter.marksChanged, 1);
}

TEST(Document, ContentIds)
{
    CDV_VrimDocument document(nullptr);
    // Starts with a leftover id to show that the call empties the vector first, even when the
    // document has no pages.
    std::vector<uint32_t> ids = {9};
    document.CollectContentIds(ids, 2);
    EXPECT_TRUE(ids.empty());
    AddNamedPages(document, "AB");
    CDV_VrimObject* a = NewRect(0, 0, 1, 1);
    a->AddIdA(7, true);
    a->AddIdA(3, true);
    document.m_vecPages[0]->AddObject(a, 0, nullptr);
    CDV_VrimObject* b = NewRect(0, 0, 1, 1);
    b->AddIdA(3, true);
    document.m_vecPages[1]->AddObject(b, 0, nullptr);
    // Mode 0 gathers from all pages. The ids 7 and 3 on page A and 3 on page B come out as 3, 7:
    // sorted and without duplicates.
    document.CollectContentIds(ids, 0);
    EXPECT_EQ(ids, (std::vector<uint32_t>{3, 7}));
    document.CollectContentIds(ids, 2);  // the current page is the last added
    // Mode 2 looks at the current page alone, so the 7 on page A is missing.
    EXPECT_EQ(ids, (std::vector<uint32_t>{3}));
}

TEST(Document, TheAutosaveFileBelongsToThisDocumentAndProcess)
{
    vrimtest::TempDir dir;
    // The cache folder is redirected before the documents are made, because the autosave path
    // already exists after construction.
    vrimtest::ScopedEnv cache("XDG_CACHE_HOME", dir.Str());
    CDV_VrimDocument first(nullptr);
    CDV_VrimDocument second(nullptr);
    EXPECT_EQ(first.m_nAutosaveNumber, static_cast<int64_t>(getpid()));
    const std::string a = first.m_pathAutosave.GetPathString();
    const std::string b = second.m_pathAutosave.GetPathString();
    EXPECT_NE(a, b);
    EXPECT_TRUE(IsInsidePrivateTempRoot(a));
    // The process id keeps two running programs apart, and the document number keeps documents
    // within one program apart.
    EXPECT_EQ(first.m_pathAutosave.GetFileName(),
              "_vrimauto_" + std::to_string(getpid()) + "_" + std::to_string(first.m_nNumber));

    // Resetting one document deletes its own file and leaves the other's alone.
    ASSERT_TRUE(vrimtest::WriteBytes(a, "one"));
    ASSERT_TRUE(vrimtest::WriteBytes(b, "two"));
    first.ResetToDefaults();
    EXPECT_FALSE(first.m_pathAutosave.FileExists());
    EXPECT_TRUE(second.m_pathAutosave.FileExists());

    const CDV_Path folder(dir.File("undo"));
    // Moves the autosave path into the given folder, which is how a document's autosave can lie
    // beside its undo data.
    second.SetAutosaveName(folder);
    EXPECT_EQ(second.m_pathAutosave.GetDirectoryString(), dir.File("undo"));
    // Called while XDG_CACHE_HOME still points into the test's own folder; the variable and the
    // folder are released when the test ends.
    RemoveProgramTempFolder();
}

TEST(Document, NameAndFile)
{
    CDV_VrimDocument document(nullptr);
    // The document's name is taken from the file name without folder and extension; the space in
    // it is kept.
    document.SetFilePath(CDV_Path("/some/where/Card design.vrim"));
    EXPECT_STREQ(document.m_strName.GetBuffer(), "Card design");
    // Name and path are reset together, so that an untitled document does not keep pointing at the
    // old file.
    document.ResetNameAndPath();
    EXPECT_STREQ(document.m_strName.GetBuffer(), "Untitled");
    EXPECT_TRUE(document.m_pathFile.IsEmpty());
}

}  // namespace document_test
