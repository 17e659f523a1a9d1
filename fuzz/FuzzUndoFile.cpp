// Undo item files and page snapshots are read back from the program's temporary folder through
// the version-6 element readers. Each input is replayed as an item file (undo or redo, chosen by
// the size) and as a page snapshot into a fixed document: page 1 holds the shape 10 and the group
// 11 with the shape 12, page 2 the shape 20.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "FuzzInputFile.h"
#include "FuzzJurnHooks.h"
#include "document/undo/CDV_UndoAction.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_Path.h"
#include "projectfile/CDV_VrimJurnUndoIO.h"

namespace {

CDV_VrimObjectShape* FuzzRectangle(int64_t id, double x)
{
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    CDV_VrimPathList& list = shape->GetOwnPathList();
    list.MoveTo(0, x, 1);
    list.LineTo(x + 2, 1);
    list.LineTo(x + 2, 3);
    list.EndSubpath(1);
    shape->RecomputeBoundsFromPaths();
    shape->m_nId = id;
    return shape;
}

}  // namespace

// The document every input is replayed into.
void BuildUndoFuzzDocument(CDV_VrimDocument& document)
{
    auto* first = new CDV_VrimPage(&document);
    document.AddPage(first);
    first->SetId(1);
    first->AddObject(FuzzRectangle(10, 0), 0, nullptr);
    auto* group = new CDV_VrimObjectGroup();
    group->m_nId = 11;
    group->AddChild(FuzzRectangle(12, 4));
    first->AddObject(group, 0, nullptr);
    auto* second = new CDV_VrimPage(&document);
    document.AddPage(second);
    second->SetId(2);
    second->AddObject(FuzzRectangle(20, 8), 0, nullptr);
    document.SetCurrentPageIndex(0);
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    UsePrivateFuzzTempRoot("undo");
    InstallJurnFuzzHooks();
    InstallUndoHooks();
    InstallJurnUndoIO();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInputFile file(data, size);
    if (file.Path().empty())
        return 0;
    CDV_Path path;
    path.SetPath(file.Path());
    CDV_Path folder;
    const std::string& root = UsePrivateFuzzTempRoot("undo");
    folder.SetPath(root.empty() ? std::string("/nonexistent") : root);
    {
        CDV_VrimDocument document(nullptr);
        BuildUndoFuzzDocument(document);
        CDV_UndoAction_Vrim action(&document, "Fuzz", folder, 0, 1);
        action.m_pathItemFile = path;
        action.ReplayItemFile(size % 2);
        action.ReplayPageSnapshot(path);
        action.m_pathItemFile = CDV_Path();  // the input is not the action's to delete
    }
    return 0;
}
