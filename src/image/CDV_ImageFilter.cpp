/*
 * Supplies the do-nothing base behaviour of an image filter, its XML form, and a sharpening filter
 * built on a convolution kernel. Reading passes an element's attributes to the overridable
 * ReadAttributes, while writing emits the name and lets WriteAttributes add more. The typed
 * attribute helpers serve such overrides. Sharpening computes its weights afresh on each call and
 * hands them to ApplyConvolutionKernel.
 */
#include "image/CDV_ImageFilter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "image/CDV_Image.h"
#include "image/CDV_ImageFilterPixels.h"

CDV_ImageFilter::CDV_ImageFilter() = default;

CDV_ImageFilter::~CDV_ImageFilter() = default;

CDV_ImageFilter* CDV_ImageFilter::Clone() const
{
  return new CDV_ImageFilter;
}

bool CDV_ImageFilter::ApplyInPlace(CDV_Image&)
{
  return true;
}

int64_t CDV_ImageFilter::OnControlCommand(int64_t)
{
  return 0;
}

bool CDV_ImageFilter::ReadAttributes(const CDV_XmlAttributeList&)
{
  return true;
}

bool CDV_ImageFilter::WriteAttributes(CDV_XmlWriter&)
{
  return true;
}

bool CDV_ImageFilter::ReadElement(const CDV_XmlNode& element)
{
  CDV_XmlAttributeList attributes;
  // The result of ReadAttributes is ignored, so an element without attributes, or with rejected
  // ones, still counts as read.
  if (element.GetAttributes(attributes) && attributes.GetCount() > 0)
    ReadAttributes(attributes);
  return true;
}

bool CDV_ImageFilter::WriteElement(CDV_XmlWriter& writer)
{
  writer.WriteString("<filter name=\"");
  // The name's closing quote is left to whatever is written next: an attribute helper or the final
  // tag end. An override of WriteAttributes must keep this order and leave its last value
  // unclosed.
  writer.WriteEscapedText(m_strName.c_str(), true);
  WriteAttributes(writer);
  writer.WriteString("\" />\n");
  return true;
}

void CDV_ImageFilter::SetName(const char* name)
{
  m_strName = name ? name : "";
}

bool CDV_ImageFilter::ReadIntAttribute(const CDV_XmlAttributeList& attributes, const char* name,
                                       int64_t& value)
{
  CDV_XmlNode node;
  // When the attribute is absent, value keeps what the caller put there, so a default can be set
  // beforehand.
  if (!attributes.GetAttribute(name, node))
    return false;
  const std::string text = node.GetStdStringValue();
  value = CStringToInt64(text.c_str(), 0);
  return true;
}

bool CDV_ImageFilter::ReadDoubleAttribute(const CDV_XmlAttributeList& attributes,
                                          const char* name, double& value)
{
  CDV_XmlNode node;
  if (!attributes.GetAttribute(name, node))
    return false;
  const std::string text = node.GetStdStringValue();
  value = CStringToDouble(text.c_str());
  return true;
}

void CDV_ImageFilter::WriteIntAttribute(CDV_XmlWriter& writer, const char* name, int64_t value)
{
  // Closes the preceding value's quote; this one's stays open in turn.
  writer.WriteString("\" ");
  writer.WriteString(name);
  writer.WriteString("=\"");
  writer.WriteInt64(value);
}

void CDV_ImageFilter::WriteDoubleAttribute(CDV_XmlWriter& writer, const char* name,
                                           double value)
{
  writer.WriteString("\" ");
  writer.WriteString(name);
  writer.WriteString("=\"");
  writer.WriteDouble(value);
}

CDV_ImageFilterSharpen::CDV_ImageFilterSharpen()
{
  SetName("Sharpen");
}

CDV_ImageFilter* CDV_ImageFilterSharpen::Clone() const
{
  return new CDV_ImageFilterSharpen;
}

bool CDV_ImageFilterSharpen::ApplyInPlace(CDV_Image& image)
{
  if (image.m_nBitsPerPixel != 24 && image.m_nBitsPerPixel != 32)
    return true;
  // The kernel side shrinks to fit small images: 100 x 3 pixels give k = 3.
  const int k = static_cast<int>(std::min<int64_t>({5, image.m_nWidth, image.m_nHeight}));
  if (k <= 0)
    return true;
  const int half = k / 2;
  std::vector<double> weights(static_cast<size_t>(k) * k);
  double sum = 0.0;
  // The second bound matters for even k: with k = 4, half is 2 and u runs from -2 to 1, four
  // values.
  for (int u = -half; u <= half && u + half < k; ++u)
    for (int v = -half; v <= half && v + half < k; ++v)
    {
      const double w = std::exp(-static_cast<double>(u * u + v * v));
      weights[(u + half) * k + (v + half)] = w;
      sum += w;
    }
  // Must follow the loops, since sum includes the centre's own weight of 1. For k = 1 the sole
  // weight becomes -2.
  weights[half * k + half] = -2.0 * sum;
  ApplyConvolutionKernel(image, k, weights.data());
  return true;
}
