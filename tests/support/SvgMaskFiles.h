// SVG files of masks by luminance, shared by the import's and the exporters' comparisons with
// rsvg-convert: white shows, black hides what lighter shapes before it showed (a hole in a white
// rectangle, a black bar across a white circle, inside a group of the mask), dark shapes over
// nothing show nothing, and a mask of only black hides its element; and a mask of two
// overlapping white shapes over half-transparent paint, used by one element or by two. Header only.
#pragma once

#include <string>

namespace vrimtest {

// The body of a 400 x 300 px drawing.
inline std::string MaskLuminanceSvgBody()
{
  return "<defs><mask id=\"hole\" maskUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"400\" height=\"300\">"
         "<rect x=\"20\" y=\"20\" width=\"160\" height=\"120\" fill=\"white\"/>"
         "<circle cx=\"100\" cy=\"80\" r=\"40\" fill=\"black\"/></mask>"
         "<mask id=\"bar\" maskUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"400\" height=\"300\">"
         "<rect x=\"200\" y=\"20\" width=\"40\" height=\"40\" fill=\"#000\"/>"
         "<g><circle cx=\"300\" cy=\"80\" r=\"60\" fill=\"#fff\"/><rect x=\"220\" y=\"70\" width=\"160\" "
         "height=\"20\" fill=\"#000\"/></g></mask>"
         "<mask id=\"dark\" maskUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"400\" height=\"300\">"
         "<rect x=\"20\" y=\"160\" width=\"360\" height=\"120\" fill=\"#000\"/></mask></defs>"
         "<rect x=\"10\" y=\"10\" width=\"180\" height=\"140\" fill=\"#33c\" mask=\"url(#hole)\"/>"
         "<rect x=\"200\" y=\"10\" width=\"190\" height=\"140\" fill=\"#c33\" mask=\"url(#bar)\"/>"
         "<rect x=\"20\" y=\"160\" width=\"360\" height=\"120\" fill=\"#3c3\" mask=\"url(#dark)\"/>"
         "<rect x=\"40\" y=\"200\" width=\"60\" height=\"40\" fill=\"#000\"/>";
}

// The whole file.
inline std::string MaskLuminanceSvg()
{
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" "
         "height=\"300\">\n" +
         MaskLuminanceSvgBody() + "\n</svg>\n";
}

// The mask of two overlapping white shapes (a rectangle and a circle) with a black hole in the
// rectangle, of a 400 x 300 px drawing.
inline std::string MaskOverlapDefs()
{
  return "<defs><mask id=\"two\" maskUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"400\" "
         "height=\"300\"><rect x=\"30\" y=\"40\" width=\"210\" height=\"180\" fill=\"white\"/>"
         "<circle cx=\"250\" cy=\"150\" r=\"100\" fill=\"white\"/>"
         "<circle cx=\"90\" cy=\"100\" r=\"30\" fill=\"black\"/></mask></defs>\n";
}

// That mask over a half-transparent blue fill: where the shapes overlap, the fill shows once.
inline std::string MaskOverlapSvg()
{
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" "
         "height=\"300\">\n" +
         MaskOverlapDefs() +
         "<rect x=\"10\" y=\"10\" width=\"380\" height=\"280\" fill=\"#0000ff\" fill-opacity=\"0.5\" "
         "mask=\"url(#two)\"/>\n</svg>\n";
}

// The same mask used by two elements: the half-transparent blue fill and, inside the mask's
// white, a red stroke of the default width.
inline std::string MaskSharedSvg()
{
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" "
         "height=\"300\">\n" +
         MaskOverlapDefs() +
         "<rect x=\"10\" y=\"10\" width=\"380\" height=\"280\" fill=\"#0000ff\" fill-opacity=\"0.5\" "
         "mask=\"url(#two)\"/>\n"
         "<rect x=\"130\" y=\"120\" width=\"150\" height=\"70\" fill=\"none\" stroke=\"#ff0000\" "
         "mask=\"url(#two)\"/>\n</svg>\n";
}

}  // namespace vrimtest
