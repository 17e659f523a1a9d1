#include "projectfile/CDV_VrimJurnFrontEnd.h"

#include <strings.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <unordered_set>

#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "document/objects/CDV_VrimObjectRange.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "projectfile/CDV_VrimJurn.h"
#include "projectfile/CDV_VrimJurnContext.h"
#include "projectfile/CDV_VrimJurnV6.h"

namespace {
FDV_VrimJurnMaker g_frontEndMakers[8] = {};

struct FrontEndRow
{
  const char* const* extensions;
  int version;
};

const char* const kExt4[] = {"jurn4", "qv4", "wvo4", "kbf4", nullptr};
const char* const kExt5[] = {"jurn5", "qv5", "wvo5", "kbf5", "zkw", "qrtn", "vorlix", "dlix", "spl5", nullptr};
const char* const kExt6[] = {"jurn6", "qv6", "wvo6", "kbf6", "spl6", "qrtn6", nullptr};
const char* const kExt7[] = {"jurn7", "qv7", "wvo7", "kbf7", "spl7", nullptr};
const char* const kExt3[] = {"jurn3", nullptr};
const char* const kExt2[] = {"jurn2", nullptr};
const char* const kExt1[] = {"jurn", nullptr};
// The program writes ".sstate" with version 5, and reads it back with the same version.
const char* const kExtState[] = {"sstate", nullptr};

const FrontEndRow kWriteTable[] = {{kExt4, 4}, {kExt5, 5}, {kExt6, 6}, {kExt3, 3}, {kExt2, 2}, {kExtState, 5}};
const FrontEndRow kReadTable[] = {{kExt4, 4}, {kExt7, 7}, {kExt6, 6}, {kExt5, 5},
                                  {kExt3, 3}, {kExt2, 2}, {kExt1, 1}, {kExtState, 5}};

template <size_t N>
int FrontEndLookup(const FrontEndRow (&table)[N], const char* extension)
{
  if (!extension || !*extension)
    return 0;
  for (const FrontEndRow& row : table)
  {
    for (const char* const* e = row.extensions; *e; ++e)
    {
      if (strcasecmp(*e, extension) == 0)
        return row.version;
    }
  }
  return 0;
}

// The objects each page of a document holds at its top level.
using FrontEndPageObjects = std::map<const CDV_VrimPage*, std::unordered_set<const CDV_VrimObject*>>;

FrontEndPageObjects FrontEndObjectsOf(const CDV_VrimDocument* document)
{
  FrontEndPageObjects objects;
  for (const CDV_VrimPage* page : document->m_vecPages)
  {
    std::unordered_set<const CDV_VrimObject*>& own = objects[page];
    if (CDV_VrimObjectRoot* root = page ? page->GetRoot() : nullptr)
      for (int64_t i = 0; i < root->GetChildCount(); ++i)
        own.insert(root->GetChild(i));
  }
  return objects;
}

void FrontEndCollectTree(CDV_VrimObject* object, std::unordered_set<const CDV_VrimObject*>& out)
{
  out.insert(object);
  for (int64_t i = 0; i < object->GetChildCount(); ++i)
    if (CDV_VrimObject* child = object->GetChild(i))
      FrontEndCollectTree(child, out);
}

// Leaves out of the document's pages the objects the read brought whose numbers the mat and the
// cutters cannot hold (the objects `before` lists were there already), and out of the reading
// context what it kept of them (the pictures to ask for, the selection to make); answers how
// many went.
int64_t FrontEndLeaveOutOfRange(CDV_VrimDocument* document, const FrontEndPageObjects& before,
                                CDV_VrimJurnContext& context)
{
  const CDV_VrimObjectRange range;
  std::unordered_set<const CDV_VrimObject*> gone;
  const auto leaving = [&gone](CDV_VrimObject* object) { FrontEndCollectTree(object, gone); };
  int64_t count = 0;
  for (CDV_VrimPage* page : document->m_vecPages)
  {
    if (!page)
      continue;
    const auto there = before.find(page);
    if (there == before.end())
    {
      count += range.LeaveOutOfPage(page, {}, leaving);
      continue;
    }
    const std::unordered_set<const CDV_VrimObject*>& old = there->second;
    count += range.LeaveOutOfPage(
        page, [&old](CDV_VrimObject* object) { return old.count(object) == 0; }, leaving);
  }
  if (gone.empty())
    return count;
  // A picture only left-out objects showed is not asked for.
  for (auto missing = context.m_mapMissingImages.begin(); missing != context.m_mapMissingImages.end();)
  {
    std::vector<CDV_VrimObject*>& objects = missing->second.objects;
    const size_t had = objects.size();
    objects.erase(std::remove_if(objects.begin(), objects.end(),
                                 [&gone](const CDV_VrimObject* object) { return gone.count(object) != 0; }),
                  objects.end());
    missing = had > 0 && objects.empty() ? context.m_mapMissingImages.erase(missing) : std::next(missing);
  }
  for (CDV_VrimJurnPendingSelect& select : context.m_vecPendingSelection)
    if (gone.count(select.object) != 0)
      select.object = nullptr;
  return count;
}

CDV_VrimJurn* FrontEndMakeV6()
{
  return new CDV_VrimJurnV6();
}

std::string FrontEndExtension(const CDV_Path& path)
{
  CDV_String ext;
  if (!path.CopyExtension(ext))
    return std::string();
  return ext.GetBuffer();
}
}  // namespace

bool RegisterJurnVersion(int version, FDV_VrimJurnMaker maker)
{
  if (version < 1 || version > 7)
    return false;
  g_frontEndMakers[version] = maker;
  return true;
}

CDV_VrimJurn* MakeJurnVersion(int version)
{
  if (version < 1 || version > 7)
    return nullptr;
  if (g_frontEndMakers[version])
    return g_frontEndMakers[version]();
  if (version == 6)
    return FrontEndMakeV6();
  return nullptr;
}

int ChooseJurnWriteVersion(const char* extension)
{
  return FrontEndLookup(kWriteTable, extension);
}

int ChooseJurnReadVersion(const char* extension)
{
  const int version = FrontEndLookup(kReadTable, extension);
  return version ? version : 3;
}

bool IsJurnProjectExtension(const char* extension)
{
  return FrontEndLookup(kReadTable, extension) != 0;
}

std::vector<std::string> ListJurnProjectExtensions()
{
  std::vector<std::string> extensions;
  for (const FrontEndRow& row : kReadTable)
    for (const char* const* e = row.extensions; *e; ++e)
      if (std::find(extensions.begin(), extensions.end(), *e) == extensions.end())
        extensions.emplace_back(*e);
  return extensions;
}

// ---- Writer ----

CDV_VrimJurnWriter::CDV_VrimJurnWriter() = default;

CDV_VrimJurnWriter::~CDV_VrimJurnWriter()
{
  delete m_pJurn;
}

bool CDV_VrimJurnWriter::Write(const CDV_Path& path, CDV_VrimDocument* document, uint64_t writeFlags)
{
  delete m_pJurn;
  m_pJurn = nullptr;
  m_nVersion = ChooseJurnWriteVersion(FrontEndExtension(path).c_str());
  if (m_nVersion == 0)
    return false;
  m_pJurn = MakeJurnVersion(m_nVersion);
  if (!m_pJurn)
    return false;
  return m_pJurn->Write(path, document, writeFlags);
}

int64_t CDV_VrimJurnWriter::GetLastError() const
{
  return m_pJurn ? m_pJurn->GetLastError() : kVrimJurnErrorNoVersion;
}

// ---- Reader ----

CDV_VrimJurnReader::CDV_VrimJurnReader() = default;

CDV_VrimJurnReader::~CDV_VrimJurnReader()
{
  delete m_pJurn;
}

CDV_VrimJurn* CDV_VrimJurnReader::Choose(const CDV_Path& path)
{
  delete m_pJurn;
  m_nVersion = ChooseJurnReadVersion(FrontEndExtension(path).c_str());
  m_pJurn = MakeJurnVersion(m_nVersion);
  return m_pJurn;
}

bool CDV_VrimJurnReader::ProbeHeader(const CDV_Path& path)
{
  CDV_VrimJurn* jurn = Choose(path);
  return jurn && jurn->ProbeHeader(path);
}

bool CDV_VrimJurnReader::Read(const CDV_Path& path, CDV_VrimDocument* document, uint64_t readFlags)
{
  m_Failure = CDV_VrimJurnFailure();
  m_nObjectsLeftOut = 0;
  CDV_VrimJurn* jurn = Choose(path);
  if (jurn)
  {
    jurn->SetReadsIntoNewDocument(m_bNewDocument);
    // A read that replaces pages may make new pages where old ones were: then every object
    // is looked at.
    FrontEndPageObjects before;
    if (document && !(VrimJurnReadContextFlags(readFlags) & kVrimJurnReadReplace))
      before = FrontEndObjectsOf(document);
    if (jurn->Read(path, document, readFlags))
    {
      if (document)
        m_nObjectsLeftOut = FrontEndLeaveOutOfRange(document, before, jurn->GetContext());
      return true;
    }
  }
  m_Failure = DiagnoseJurnFile(path);
  return false;
}

int64_t CDV_VrimJurnReader::GetFormatVersionRead() const
{
  return m_pJurn ? m_pJurn->GetContext().m_nVersionMajor : 0;
}

bool CDV_VrimJurnReader::ReadPreview(const CDV_Path& path, CDV_ImagePng& image)
{
  CDV_VrimJurn* jurn = Choose(path);
  return jurn && jurn->ReadPreview(path, image);
}

bool CDV_VrimJurnReader::ReadSpoolData(const CDV_Path& path, CDV_VrimSpoolRecord& spool)
{
  CDV_VrimJurn* jurn = Choose(path);
  return jurn && jurn->ReadSpoolData(path, spool);
}
