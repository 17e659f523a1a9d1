/*
 * Writes one page of a document as an XML file. Export runs the page's objects through an export
 * processor, opens the writer and writes the mat attributes; WritePageData then builds the layer
 * XML in memory and embeds it as Base64 in an attribute. WriteLayer adds one layer holding one
 * shape for an object with outlines and descends into the children of text objects. The id
 * counters are members that restart with each export, and m_strLayerText keeps the plain layer XML
 * afterwards.
 */
#include "workspace/internal/CDV_VrimObjectExporterVrim2.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "export/CDV_VrimExportOptions.h"
#include "export/CDV_VrimExportProcessor.h"
#include "foundation/CDV_CString.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_Crypto.h"
#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_XmlWriter.h"
#include "projectfile/CDV_VrimJurnV2.h"
#include "ui/CDV_UiTypes.h"

namespace {

constexpr int kOutputFilter = 2;

std::string Escaped(const char* text)
{
  // The escaped buffer is released with free, so the unique_ptr carries that deleter. Null text
  // counts as empty, and a null result becomes an empty string.
  std::unique_ptr<char, decltype(&free)> escaped(XmlEscapeCString(text ? text : ""), &free);
  return escaped ? std::string(escaped.get()) : std::string();
}

// A colour packed as 0xFFBBGGRR, written as an unsigned decimal number.
std::string PackedColor(CDV_Color color)
{
  double red = 0.0, green = 0.0, blue = 0.0;
  color.GetRGB(red, green, blue);
  const auto byte = [](double value) {
    const double clamped = value < 0.0 ? 0.0 : (value > 1.0 ? 1.0 : value);
    // Adding 0.5 before the truncating cast rounds to the nearest step: 0.5 gives 127.5 + 0.5 =
    // 128.
    return static_cast<uint32_t>(clamped * 255.0 + 0.5);
  };
  // Red sits in the lowest byte, so pure red is 0xFF0000FF and is written as 4278190335.
  return UInt64ToText(0xFF000000u | (byte(blue) << 16) | (byte(green) << 8) | byte(red));
}

const char* MatUnitsText(int32_t units)
{
  switch (units) {
    case kVrimUnitsInches:
      return "in";
    case kVrimUnitsMillimetres:
      return "mm";
    case kVrimUnitsCentimetres:
      return "cm";
    default:
      return "";
  }
}

}  // namespace

// A null document or page fails before any member changes. The options may be null; otherwise they
// receive the page size as a side effect, even if the file then cannot be opened.
bool CDV_VrimObjectExporterVrim2::Export(CDV_VrimDocument* document, CDV_VrimPage* page, const CDV_Path& path,
                                         CDV_VrimExportOptions* options)
{
  if (document == nullptr || page == nullptr)
    return false;
  m_pDocument = document;
  m_pPage = page;
  m_pOptions = options;
  m_nNextLayer = 1;
  m_nNextShape = 1;
  m_strLayerText.clear();

  CDV_VrimExportProcessor processor;
  processor.Init();
  CDV_VrimExportProcessOptions processOptions;
  CDV_VrimExportProcessOptions::Init(processOptions);
  processOptions.m_bCrop = 0;
  // The objects must be added before Process runs; WritePageData later collects its output from
  // this same processor.
  processor.AddCuttableObjects(page);
  processor.Process(processOptions);

  double matWidth = 0.0, matHeight = 0.0;
  document->GetMatSize(&matWidth, &matHeight);
  if (options != nullptr) {
    // A vertical mat swaps the sides for the options only: 12 x 24 becomes a page 24 wide and 12
    // high. The file's mat_w and mat_h keep the unswapped values beside mat_orientation.
    const bool vertical = document->m_nOrientation == kVrimOrientationVertical;
    options->m_dPageWidth = vertical ? matHeight : matWidth;
    options->m_dPageHeight = vertical ? matWidth : matHeight;
  }

  CDV_FileTypeInfo fileOptions;
  InitFileTypeInfo(fileOptions);
  fileOptions.m_nFileType = static_cast<uint32_t>(DV_FourCC("pVr2"));
  fileOptions.m_nCreator = static_cast<uint32_t>(DV_FourCC("VRm2"));
  CDV_XmlWriter writer;
  if (!writer.Open(path, fileOptions, true))
    return false;
  // Both numbers are drawn again for each export, so two files of an unchanged page can differ
  // here.
  m_nMatF = RandomInRange(9999, 1000);
  m_nMatC = RandomInRange(9999, 1000);
  std::string head = "<quorvane version_major=\"2\" version_minor=\"44\">\n";
  head += "<vrim2_data mat_w=\"" + DoubleToText(matWidth, 6) + "\" mat_h=\"" + DoubleToText(matHeight, 6);
  head += "\" mat_orientation=\"";
  head += document->m_nOrientation != 0 ? "vertical" : "horizontal";
  head += "\" mat_units=\"";
  head += MatUnitsText(document->m_nMatUnits);
  head += "\" mat_f=\"" + Int64ToText(m_nMatF) + "\" mat_c=\"" + Int64ToText(m_nMatC);
  head += "\" cut_machine=\"duvuvi\" tool_type=\"arrow\" >\n";
  writer.WriteString(head.c_str());
  WritePageData(page, processor, writer);
  writer.WriteString("</vrim2_data>\n</quorvane>\n");
  return writer.Close();
}

void CDV_VrimObjectExporterVrim2::WritePageData(CDV_VrimPage* page, CDV_VrimExportProcessor& processor,
                                                CDV_XmlWriter& writer)
{
  std::vector<CDV_VrimObject*> objects;
  processor.CollectOutput(objects, kOutputFilter);
  const std::string name = Escaped(page->m_strName.GetBuffer());
  // The four values belong to an encoding of the block that this writer does not use: 0 each.
  writer.WriteString(("<page_data name=\"" + name + "\" i=\"0\" j=\"0\" x=\"0\" y=\"0\" />\n").c_str());

  // The layers go to memory first because their byte count is written ahead of the data and the
  // encoder takes the whole text at once.
  CDV_XmlWriterMemory layers;
  CDV_FileTypeInfo layerOptions;
  InitFileTypeInfo(layerOptions);
  layerOptions.m_bHeader = false;
  layers.Open(layerOptions);
  layers.WriteString("<pages current=\"0\">\n");
  layers.WriteString(("<page id=\"1\" name=\"" + name + "\" color=\"" + PackedColor(page->m_clrPage) + "\" >\n").c_str());
  layers.WriteString("<layers>\n");
  for (CDV_VrimObject* object : objects)
    WriteLayer(object, layers);
  layers.WriteString("</layers>\n</page>\n</pages>\n");
  layers.Close();
  m_strLayerText = layers.GetText();

  std::vector<uint8_t> encoded;
  Base64Encode(m_strLayerText.data(), m_strLayerText.size(), encoded);
  // d1 is the length before encoding, not that of d2: 300 bytes of layer XML give d1 = 300 and 400
  // Base64 characters.
  std::string element = "<layers_data d1=\"" + UInt64ToText(m_strLayerText.size()) + "\" d2=\"";
  element.append(encoded.begin(), encoded.end());
  element += "\"/>\n";
  writer.WriteString(element.c_str());
  std::fill(encoded.begin(), encoded.end(), 0);
}

void CDV_VrimObjectExporterVrim2::WriteLayer(CDV_VrimObject* object, CDV_XmlWriter& writer)
{
  if (object == nullptr || object->m_nKind == kVrimKindImage)
    return;
  // A text object gets no layer of its own; each child is written as if it stood alone, through
  // the same checks, and nested texts are resolved by the recursion.
  if (object->m_nKind == kVrimKindText) {
    for (int64_t i = 0; i < object->GetChildCount(); ++i)
      WriteLayer(object->GetChild(i), writer);
    return;
  }
  CDV_VrimPathList* list = object->GetPathList(0xFFFF);
  // Objects without outlines leave before the counters advance, so the written ids run without
  // gaps.
  if (list == nullptr || list->GetSubpathCount() == 0)
    return;
  CDV_Color fill;
  object->GetFillColor(fill);
  const std::string color = PackedColor(fill);
  const std::string name = Escaped(object->m_strName.GetBuffer());
  std::string text = "<layer id=\"" + Int64ToText(m_nNextLayer++) + "\" stype=\"shape\" name=\"" + name +
                     "\" color=\"" + color +
                     "\" selected=\"false\" visible=\"true\" locked=\"true\" expanded=\"false\" >\n<objects>\n";
  text += "<shape id=\"" + Int64ToText(m_nNextShape++) + "\" name=\"" + name + "\" library=\"" +
          Escaped(object->m_strSourceName.GetBuffer()) + "\" fill_type=\"color\" fill_color=\"" + color +
          "\" cutdraw_type=\"cut\" style=\"normal\" selected=\"false\" visible=\"true\" locked=\"true\" "
          "weld=\"false\" perm_group=\"false\" path_object=\"false\" rotate_type=\"angle\" >\n";
  // The identity matrix: the shape adds no movement, scaling or rotation to the outline that
  // follows.
  text += "<transform a=\"1\" b=\"0\" c=\"0\" d=\"0\" e=\"1\" f=\"0\" g=\"0\" h=\"0\" i=\"1\" />\n";
  // The opening tags must reach the writer before WritePathList, which puts the outline straight
  // into the same writer, between them and the closing tags.
  writer.WriteString(text.c_str());
  CDV_VrimJurnV2 outlines;
  outlines.WritePathList(object, writer);
  writer.WriteString("</shape>\n</objects>\n</layer>\n");
}
