/*
 * Turns an embroidery file into a folder of stroked shapes by letting a format reader call back
 * into the importer. ImportFile creates the folder and calls the format's ReadFile, which hooks a
 * reader up through InitCallbacks and runs it. While it runs, the reader's calls build shapes
 * through the shared m_pShape, m_pFolder and m_nPointCount: NewBlock has to come before the
 * points, colour and EndBlock of a block, which do nothing without a shape. ImportFile then
 * mirrors the folder where the format asks for it and hands it to the caller.
 */
#include "import/CDV_VrimObjectImporterEmbroidery.h"

#include <memory>

#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_Color.h"
#include "import/internal/CDV_FileBrotherPesReader.h"
#include "import/internal/CDV_FileEmbroideryPattern.h"

namespace {

constexpr double kMillimetresPerInch = 25.4;

// Undoes the conversion to void* made in InitCallbacks, so the pointer has to be the base importer
// stored there and nothing else.
CDV_VrimObjectImporterEmbroidery* ImporterOf(void* user)
{
    return static_cast<CDV_VrimObjectImporterEmbroidery*>(user);
}

}  // namespace

CDV_VrimObjectImporterEmbroidery::CDV_VrimObjectImporterEmbroidery() = default;

CDV_VrimObjectImporterEmbroidery::~CDV_VrimObjectImporterEmbroidery() = default;

void CDV_VrimObjectImporterEmbroidery::InitCallbacks(CDV_FileEmbroideryCallbacks& callbacks)
{
    // The callbacks are plain function pointers, which only lambdas without captures convert to,
    // so the importer travels as user data. SetBlockColor takes that pointer last, the others
    // first. The calls are virtual, so an override in a derived importer is reached.
    callbacks.m_pUserData = this;
    callbacks.m_pfnNewBlock = [](void* user) { ImporterOf(user)->NewBlock(); };
    callbacks.m_pfnEndBlock = [](void* user) { ImporterOf(user)->EndBlock(); };
    callbacks.m_pfnSetBlockColor = [](uint32_t color, void* user) { ImporterOf(user)->SetBlockColor(color); };
    callbacks.m_pfnBeginPath = [](void* user, double x, double y) { ImporterOf(user)->BeginPath(x, y); };
    callbacks.m_pfnAddPoint = [](void* user, double x, double y) { ImporterOf(user)->AddPoint(x, y); };
    callbacks.m_pfnEndPath = [](void* user) { ImporterOf(user)->EndPath(); };
}

CDV_VrimObject* CDV_VrimObjectImporterEmbroidery::ImportFile(const CDV_Path& path, uint64_t flags)
{
    m_nImportFlags = flags;
    m_nError = 0;
    m_nPointCount = 0;
    path.CopyFileName(m_FileName);
    // An importer can be run again: a shape pointer left from an earlier import would be tested,
    // and perhaps deleted, by the first NewBlock.
    m_pShape = nullptr;
    m_dScale = GetUnitsPerInch() / kMillimetresPerInch;

    // The unique_ptr owns the folder during the read, while m_pFolder and m_Folders only borrow it
    // for the callbacks.
    auto folder = std::make_unique<CDV_VrimObjectGroupFolder>();
    folder->SetName(m_FileName.GetBuffer());
    m_pFolder = folder.get();
    m_Folders.push_back(m_pFolder);

    const bool read = ReadFile(path);
    // The borrowed pointers are dropped on success and failure alike, because the folder is about
    // to be given away or destroyed.
    m_pShape = nullptr;
    m_pFolder = nullptr;
    m_Folders.pop_back();
    if (!read)
        return nullptr;  // the folder and its shapes go with it

    folder->ReapplyTransform(0);
    if (IsMirrored())
        folder->Scale(4, 1.0, -1.0);
    SetSourcePath(path);
    folder->m_pathSource = path;
    return folder.release();
}

void CDV_VrimObjectImporterEmbroidery::BeginPath(double, double)
{
    m_nPointCount = 0;
}

void CDV_VrimObjectImporterEmbroidery::AddPoint(double x, double y)
{
    if (!m_pShape)
        return;
    // A point 0.5 inch along x lands at 48 units. The count is still 0 for the first point of a
    // run, which therefore moves; the second finds 1 and draws a line.
    CDV_VrimPathList& paths = m_pShape->GetOwnPathList();
    x *= kDV_EmbroideryUnitsPerInch;
    y *= kDV_EmbroideryUnitsPerInch;
    if (m_nPointCount <= 0)
        paths.MoveTo(2, x, y);
    else
        paths.LineTo(x, y);
    ++m_nPointCount;
}

// Nothing to finish here: the next BeginPath resets the count, and EndBlock ends the last subpath.
void CDV_VrimObjectImporterEmbroidery::EndPath() {}

void CDV_VrimObjectImporterEmbroidery::NewBlock()
{
    if (m_pShape && m_pShape->GetSubpathCount() == 0)
    {
        // Detached first, so that the folder keeps no pointer to the deleted shape.
        m_pShape->RemoveFromParent();
        delete m_pShape;
    }
    m_pShape = CDV_VrimObjectShape::Create();
    if (m_pFolder)
        m_pFolder->AddChild(m_pShape);
}

void CDV_VrimObjectImporterEmbroidery::EndBlock()
{
    if (!m_pShape)
        return;
    // m_pShape stays set after this, so a colour that arrives before the next NewBlock still
    // reaches this shape.
    m_pShape->GetOwnPathList().EndSubpath(2);
    m_pShape->SetStrokeWidth(kStrokeWidth);
    m_pShape->SetStrokeMiter(kStrokeMiter);
}

void CDV_VrimObjectImporterEmbroidery::SetBlockColor(uint32_t color)
{
    if (!m_pShape)
        return;
    CDV_Color stroke;
    stroke.SetFromRgbValue(color);
    m_pShape->SetStrokeColor(stroke);
}

bool CDV_VrimObjectImporterPes::ReadFile(const CDV_Path& path)
{
    // PES has a reader class of its own, so it repeats the steps of RunReader instead of passing
    // it a member function.
    CDV_FileBrotherPesReader context;
    InitCallbacks(context);
    const bool done = context.Read(path);
    m_nError = context.m_nStatus;
    return done;
}

bool CDV_VrimObjectImporterEmbroidery::RunReader(bool (CDV_FileEmbroideryReader::*read)(const CDV_Path&),
                                                 const CDV_Path& path)
{
    CDV_FileEmbroideryReader context;
    InitCallbacks(context);
    // The member pointer picks the format, so seven importers share this one body. The status is
    // copied out before the context goes out of scope.
    const bool done = (context.*read)(path);
    m_nError = context.m_nStatus;
    return done;
}

bool CDV_VrimObjectImporterJef::ReadFile(const CDV_Path& path)
{
    return RunReader(&CDV_FileEmbroideryReader::ReadJef, path);
}

bool CDV_VrimObjectImporterDst::ReadFile(const CDV_Path& path)
{
    return RunReader(&CDV_FileEmbroideryReader::ReadDst, path);
}

bool CDV_VrimObjectImporterExp::ReadFile(const CDV_Path& path)
{
    return RunReader(&CDV_FileEmbroideryReader::ReadExp, path);
}

bool CDV_VrimObjectImporterSew::ReadFile(const CDV_Path& path)
{
    return RunReader(&CDV_FileEmbroideryReader::ReadSew, path);
}

bool CDV_VrimObjectImporterVip::ReadFile(const CDV_Path& path)
{
    return RunReader(&CDV_FileEmbroideryReader::ReadVip, path);
}

bool CDV_VrimObjectImporterHus::ReadFile(const CDV_Path& path)
{
    return RunReader(&CDV_FileEmbroideryReader::ReadHus, path);
}

bool CDV_VrimObjectImporterXxx::ReadFile(const CDV_Path& path)
{
    return RunReader(&CDV_FileEmbroideryReader::ReadXxx, path);
}

void RegisterEmbroideryImporters()
{
    // Each factory call makes a new importer, so no folder, shape or count is shared between two
    // importers.
    RegisterObjectImporter("pes", [] { return std::make_unique<CDV_VrimObjectImporterPes>(); });
    RegisterObjectImporter("jef", [] { return std::make_unique<CDV_VrimObjectImporterJef>(); });
    RegisterObjectImporter("dst", [] { return std::make_unique<CDV_VrimObjectImporterDst>(); });
    RegisterObjectImporter("exp", [] { return std::make_unique<CDV_VrimObjectImporterExp>(); });
    RegisterObjectImporter("sew", [] { return std::make_unique<CDV_VrimObjectImporterSew>(); });
    RegisterObjectImporter("vip", [] { return std::make_unique<CDV_VrimObjectImporterVip>(); });
    RegisterObjectImporter("hus", [] { return std::make_unique<CDV_VrimObjectImporterHus>(); });
    RegisterObjectImporter("xxx", [] { return std::make_unique<CDV_VrimObjectImporterXxx>(); });
}
