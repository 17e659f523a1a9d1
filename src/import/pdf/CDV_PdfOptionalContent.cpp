#include "import/pdf/internal/CDV_PdfOptionalContent.h"

#include <podofo/podofo.h>

#include <string>
#include <vector>

#include "import/pdf/internal/CDV_PdfStreams.h"

using namespace PoDoFo;

namespace {

std::string NameOf(PdfObject* object)
{
  return object && object->IsName() ? object->GetName().GetName() : std::string();
}

// The dictionaries an entry names: one, or those of an array (entries that are none are left out).
std::vector<PdfObject*> DictionariesOf(PdfObject* entry, PdfVecObjects* objects)
{
  std::vector<PdfObject*> found;
  entry = ResolvePdfObject(entry, objects);
  if (entry && entry->IsDictionary())
    found.push_back(entry);
  else if (entry && entry->IsArray())
    for (PdfObject& item : entry->GetArray())
      if (PdfObject* d = ResolvePdfObject(&item, objects); d && d->IsDictionary())
        found.push_back(d);
  return found;
}

}  // namespace

void CDV_PdfOptionalContent::Load(PdfObject* catalog, PdfVecObjects* objects)
{
  m_bBaseOff = false;
  m_on.clear();
  m_off.clear();
  PdfObject* properties = ResolvePdfObject(PdfDictKey(catalog, "OCProperties"), objects);
  PdfObject* configuration = ResolvePdfObject(PdfDictKey(properties, "D"), objects);
  if (!configuration || !configuration->IsDictionary())
    return;
  m_bBaseOff = NameOf(ResolvePdfObject(PdfDictKey(configuration, "BaseState"), objects)) == "OFF";
  for (PdfObject* group : DictionariesOf(PdfDictKey(configuration, "ON"), objects))
    m_on.insert(group);
  for (PdfObject* group : DictionariesOf(PdfDictKey(configuration, "OFF"), objects))
    m_off.insert(group);
}

bool CDV_PdfOptionalContent::IsGroupVisible(const PdfObject* group) const
{
  return m_bBaseOff ? m_on.count(group) != 0 : m_off.count(group) == 0;
}

bool CDV_PdfOptionalContent::IsHidden(PdfObject* content, PdfVecObjects* objects) const
{
  content = ResolvePdfObject(content, objects);
  if (!content || !content->IsDictionary())
    return false;
  const std::string type = NameOf(ResolvePdfObject(PdfDictKey(content, "Type"), objects));
  if (type == "OCG")
    return !IsGroupVisible(content);
  if (type != "OCMD")
    return false;
  // A membership dictionary by its policy over its groups (visibility expressions are not
  // read); one without groups has no effect.
  const std::vector<PdfObject*> groups = DictionariesOf(PdfDictKey(content, "OCGs"), objects);
  if (groups.empty())
    return false;
  size_t visible = 0;
  for (const PdfObject* group : groups)
    visible += IsGroupVisible(group) ? 1 : 0;
  const std::string policy = NameOf(ResolvePdfObject(PdfDictKey(content, "P"), objects));
  bool shown = visible > 0;  // AnyOn, the default
  if (policy == "AllOn")
    shown = visible == groups.size();
  else if (policy == "AnyOff")
    shown = visible < groups.size();
  else if (policy == "AllOff")
    shown = visible == 0;
  return !shown;
}
