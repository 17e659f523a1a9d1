#include "formats/svgtk/CDV_SvgClipPath.h"

#include <atomic>

#include "formats/svgtk/CDV_SvgWriter.h"
#include "foundation/CDV_NumberText.h"

namespace svgtk {

namespace {

// Each kind counts from 1 for the whole run of the program; exports may run on worker threads.
std::atomic<int> s_nextClipPath{1};
std::atomic<int> s_nextMask{1};

}  // namespace

CDV_SvgContainer::~CDV_SvgContainer()
{
  for (CDV_SvgObj* child : m_Children)
    delete child;
}

void CDV_SvgContainer::AddChild(CDV_SvgObj* child)
{
  if (child && child != this)
    m_Children.push_back(child);
}

void CDV_SvgContainer::WriteChildren(CDV_SvgWriter* writer) const
{
  for (CDV_SvgObj* child : m_Children)
    child->Write(writer);
}

void CDV_SvgContainer::WriteContainer(CDV_SvgWriter* writer, const char* tag) const
{
  *writer << '<' << tag << " id=\"";
  writer->WriteEscaped(m_Id);
  *writer << "\">\n";
  WriteChildren(writer);
  *writer << "</" << tag << ">\n";
}

CDV_SvgClipPath::CDV_SvgClipPath()
{
  m_Id = FormatCLocale("CLIP%d", s_nextClipPath.fetch_add(1));
}

void CDV_SvgClipPath::Write(CDV_SvgWriter* writer)
{
  WriteContainer(writer, "clipPath");
}

CDV_SvgMask::CDV_SvgMask()
{
  m_Id = FormatCLocale("MASK%d", s_nextMask.fetch_add(1));
}

void CDV_SvgMask::Write(CDV_SvgWriter* writer)
{
  WriteContainer(writer, "mask");
}

}  // namespace svgtk
