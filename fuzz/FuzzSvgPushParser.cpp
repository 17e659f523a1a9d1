// Imported SVG files are fed to the push parser in chunks. The record gets the document layer's
// own CSS style sheets for both kinds of style text (CDATA sections and <style> elements) and
// handlers that switch the element style text on and off as the SVG reader does, so the class
// rules are parsed and then looked up for every class attribute met. The first byte sets the
// chunk size, so that element, CDATA and character boundaries fall anywhere.
#include <strings.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "document/CDV_SvgPushParser.h"
#include "document/CDV_VrimSvgStyleSheet.h"

namespace {

std::vector<std::string> g_classes;

CDV_SvgSaxContext* Record(void* userData)
{
  return static_cast<CDV_SvgSaxContext*>(userData);
}

void OnStart(void* userData, const char* name, const char** attributes)
{
  CDV_SvgSaxContext* r = Record(userData);
  r->SetElementName(name);
  for (const char** a = attributes; a && a[0] && a[1]; a += 2)
    if (strcasecmp(a[0], "class") == 0 && g_classes.size() < 64)
      g_classes.emplace_back(a[1]);
  if (strcasecmp(name, "style") == 0 && r->m_pElementStyleSheet)
  {
    r->m_pElementStyleSheet->BeginText(kDV_SvgSaxStyleTextCapacity);
    r->m_nStyleTextMode = kDV_SvgStyleTextElement;
  }
}

void OnEnd(void* userData, const char* name)
{
  CDV_SvgSaxContext* r = Record(userData);
  if (strcasecmp(name, "style") == 0 && r->m_nStyleTextMode == kDV_SvgStyleTextElement)
  {
    r->m_pElementStyleSheet->ParseText();
    r->m_nStyleTextMode = kDV_SvgStyleTextNone;
  }
}

CDV_SvgSaxStyleSheet* NewCdataSheet()
{
  return new CDV_VrimSvgStyleSheet;
}

CDV_SvgSaxStyleSheet* NewElementSheet(void*)
{
  return new CDV_VrimSvgStyleSheet;
}

// Every class attribute met, looked up in both sheets.
size_t LookUpClasses(CDV_SvgSaxContext& context)
{
  size_t total = 0;
  for (CDV_SvgSaxStyleSheet* sheet : {context.m_pCdataStyleSheet, context.m_pElementStyleSheet})
  {
    auto* css = static_cast<CDV_VrimSvgStyleSheet*>(sheet);
    if (!css)
      continue;
    for (const std::string& name : g_classes)
      if (const char* style = css->GetClassStyle(name.c_str()))
        total += std::char_traits<char>::length(style);
  }
  return total;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size == 0)
    return 0;
  const size_t chunkSize = 1 + data[0] % 64 * 128;  // 1 byte up to about 8 kB
  ++data;
  --size;
  CDV_SvgSaxHooks hooks;
  hooks.m_pStartElement = OnStart;
  hooks.m_pEndElement = OnEnd;
  // The record's own character handler hands style text to the sheet of the current mode.
  hooks.m_pNewCdataStyleSheet = NewCdataSheet;
  hooks.m_pNewElementStyleSheet = NewElementSheet;
  SetSvgSaxHooks(&hooks);
  g_classes.clear();

  CDV_SvgSaxContext context;
  context.Init(nullptr);
  if (context.Begin() == kDV_SvgSaxOk)
  {
    const char* bytes = reinterpret_cast<const char*>(data);
    size_t done = 0;
    while (done < size)
    {
      const size_t chunk = std::min(chunkSize, size - done);
      if (context.Feed(bytes + done, static_cast<int32_t>(chunk)) != kDV_SvgSaxOk)
        break;
      done += chunk;
    }
    context.Finish();
  }
  static volatile size_t sink = 0;
  sink = sink + LookUpClasses(context);
  context.Release();
  SetSvgSaxHooks(nullptr);
  return 0;
}
