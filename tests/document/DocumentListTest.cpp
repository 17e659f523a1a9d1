// The document list of a workspace: untitled numbering, adding, closing and ordering documents.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DocumentTestFakes.h"
#include "document/CDV_VrimDataList.h"
#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"

namespace document_list_test {

using vrimtest::FakeUndoManager;
using vrimtest::ScopedDocumentFakes;

namespace {

// A list (for a key of its own) holding documents with the given names.
CDV_VrimDataList* ListWithNames(const void* key, const std::vector<std::string>& names)
{
    CDV_VrimDataList* list = CDV_VrimDataList::Create(key);
    for (const std::string& name : names) {
        CDV_VrimDocument* document = new CDV_VrimDocument(nullptr);
        document->SetName(name.c_str());
        // Flags of 0 leave the given name in place. The list takes the document over, so the tests
        // delete just the list.
        list->AddDocument(document, 0);
    }
    return list;
}

// Joins the names with commas in list order, so that one string comparison checks both which
// documents remain and where they stand.
std::string Names(const CDV_VrimDataList& list)
{
    std::string names;
    for (const CDV_VrimDocument* d : list.m_vecDocuments)
        names += std::string(names.empty() ? "" : ",") + d->m_strName.GetBuffer();
    return names;
}

}  // namespace

TEST(DocumentList, UntitledNumbersFillTheFirstGap)
{
    struct Case {
        std::vector<std::string> names;
        const char* next;
    };
    // The lowest unused number wins, not the highest plus one: with 1 and 3 taken the answer is 2,
    // and with just 7 taken it is 1. The number counts wherever it stands in a name, so "My
    // Untitled-2 copy" occupies 2, while "Untitled-x" has no number and occupies none.
    const Case cases[] = {
        {{}, "Untitled-1"},
        {{"Untitled-1", "Untitled-3"}, "Untitled-2"},
        {{"Untitled-1", "Untitled-2"}, "Untitled-3"},
        {{"Untitled-7"}, "Untitled-1"},
        {{"Untitled-1", "My Untitled-2 copy", "Card"}, "Untitled-3"},
        {{"Untitled-x", "Untitled-1"}, "Untitled-2"},
    };
    // The address of this variable serves as the key, which makes it unique to the running test.
    int key = 0;
    for (const Case& c : cases) {
        CDV_VrimDataList* list = ListWithNames(&key, c.names);
        CDV_String name;
        list->MakeUntitledName(name);
        EXPECT_STREQ(name.GetBuffer(), c.next);
        // The list has to go before the next round, because Create returns null while another list
        // holds the same key.
        delete list;
    }
}

TEST(DocumentList, OneListPerKey)
{
    int key = 0;
    CDV_VrimDataList* list = CDV_VrimDataList::Create(&key);
    ASSERT_NE(list, nullptr);
    // A second Create does not hand out the existing list; Find does that. Deleting the list also
    // takes it out of the lookup, so the key can be used again.
    EXPECT_EQ(CDV_VrimDataList::Create(&key), nullptr);
    EXPECT_EQ(CDV_VrimDataList::Find(&key), list);
    delete list;
    EXPECT_EQ(CDV_VrimDataList::Find(&key), nullptr);
}

TEST(DocumentList, AddedDocumentsGetTheUndoLimitAndTheirAutosaveInTheUndoFolder)
{
    // The fakes must exist before the first document is made. The casts to FakeUndoManager below
    // rely on the documents having received fake undo managers.
    ScopedDocumentFakes fakes;
    int key = 0;
    CDV_VrimDataList* list = CDV_VrimDataList::Create(&key);
    CDV_VrimDocument* first = new CDV_VrimDocument(nullptr);
    // The undo folder is set before AddDocument, since that call is what places the autosave file
    // in it.
    reinterpret_cast<FakeUndoManager*>(first->m_pUndoManager)->folder.SetPath("/run/undo1");
    EXPECT_TRUE(list->AddDocument(first, kVrimAddDocumentUntitled));
    EXPECT_EQ(first->m_pOwnerList, list);
    EXPECT_STREQ(first->m_strName.GetBuffer(), "Untitled-1");
    // The limit of 500 is handed over by AddDocument and not by the document's constructor
    // arguments.
    EXPECT_EQ(reinterpret_cast<FakeUndoManager*>(first->m_pUndoManager)->limit, 500);
    EXPECT_EQ(first->m_pathAutosave.GetDirectoryString(), "/run/undo1");
    EXPECT_EQ(list->GetCurrentDocument(), first);

    CDV_VrimDocument* second = new CDV_VrimDocument(nullptr);
    // The keep-current flag affects the selection alone: the second document is still numbered and
    // given its undo limit, while the first stays current.
    EXPECT_TRUE(list->AddDocument(second, kVrimAddDocumentUntitled | kVrimAddDocumentKeepCurrent));
    EXPECT_STREQ(second->m_strName.GetBuffer(), "Untitled-2");
    EXPECT_EQ(reinterpret_cast<FakeUndoManager*>(second->m_pUndoManager)->limit, 500);
    EXPECT_EQ(list->GetCurrentDocument(), first);
    EXPECT_FALSE(list->AddDocument(nullptr, 0));
    delete list;
}

TEST(DocumentList, ClosingMovesTheCurrentDocumentToTheNeighbour)
{
    int key = 0;
    struct Case {
        int close;    // index of the closed document
        int current;  // index of the current document before
        const char* left;
        const char* now;  // name of the current document afterwards, "" for none
    };
    // The new current position is one before the closed document, or 0 if the first was closed,
    // whatever was current earlier. In the last row C is current and A is closed, which makes B
    // current at position 0.
    const Case cases[] = {
        {0, 0, "B,C", "B"},
        {2, 2, "A,B", "B"},
        {1, 0, "A,C", "A"},  // a document that is not current still moves the current one
        {0, 2, "B,C", "B"},
    };
    for (const Case& c : cases) {
        CDV_VrimDataList* list = ListWithNames(&key, {"A", "B", "C"});
        list->SelectDocumentAt(c.current);
        // Documents are closed by their number, not by their position, so the position from the
        // table is translated first.
        EXPECT_TRUE(list->CloseDocument(list->m_vecDocuments[c.close]->m_nNumber));
        EXPECT_EQ(Names(*list), c.left);
        // An ASSERT, because the next line dereferences the pointer.
        ASSERT_NE(list->GetCurrentDocument(), nullptr);
        EXPECT_STREQ(list->GetCurrentDocument()->m_strName.GetBuffer(), c.now);
        // No document has the number -1, so this is refused and the list stays as it is.
        EXPECT_FALSE(list->CloseDocument(-1));
        delete list;
    }
    CDV_VrimDataList* list = ListWithNames(&key, {"A"});
    EXPECT_TRUE(list->CloseDocument(list->m_vecDocuments[0]->m_nNumber));
    // Closing the last document leaves the list usable but with no current document. A further
    // close then answers false.
    EXPECT_EQ(list->GetCurrentDocument(), nullptr);
    EXPECT_FALSE(list->CloseDocument(1));
    delete list;
}

TEST(DocumentList, MovingAndSelectingDocuments)
{
    int key = 0;
    CDV_VrimDataList* list = ListWithNames(&key, {"A", "B", "C"});
    CDV_VrimDocument* current = list->GetCurrentDocument();
    // The document lands in front of the one that stood at the target: A goes before C, which
    // gives B, A, C.
    EXPECT_TRUE(list->MoveDocument(0, 2));
    EXPECT_EQ(Names(*list), "B,A,C");
    EXPECT_FALSE(list->MoveDocument(1, 1));
    // A source position outside the list is treated as 0. Moving the first document to the front
    // changes no order, yet the call still answers true, unlike a move between equal positions.
    EXPECT_TRUE(list->MoveDocument(5, 0));
    EXPECT_EQ(Names(*list), "B,A,C");
    // The current document is remembered as a document and not as a position, so moving others
    // around it does not change it.
    EXPECT_EQ(list->GetCurrentDocument(), current);

    // An index outside the list gives null, both past the end and below zero.
    EXPECT_EQ(list->SelectDocumentAt(3), nullptr);
    EXPECT_EQ(list->SelectDocumentAt(-1), nullptr);
    EXPECT_EQ(list->SelectDocumentAt(0)->m_strName.GetBuffer(), std::string("B"));
    list->m_vecDocuments[2]->SetFilePath(CDV_Path("/a/Design.vrim"));
    // Paths are compared with regard to case, so "design.vrim" does not find "Design.vrim".
    EXPECT_EQ(list->SelectDocumentByPath(CDV_Path("/a/design.vrim")), nullptr);
    EXPECT_EQ(list->SelectDocumentByPath(CDV_Path("/a/Design.vrim")), list->m_vecDocuments[2]);
    // A successful lookup by path also makes the document current; it is more than a search.
    EXPECT_EQ(list->GetCurrentDocument(), list->m_vecDocuments[2]);

    list->SetInsertPoint(1.5, 2.5);
    double x = 0, y = 0;
    list->GetInsertPoint(&x, &y);
    EXPECT_EQ(x, 1.5);
    EXPECT_EQ(y, 2.5);
    delete list;
}

}  // namespace document_list_test
