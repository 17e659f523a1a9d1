// SVG files made here, imported with the program's importer and measured against rsvg-convert's
// picture of the same file at the same scale: the filled areas (strokes removed) within an
// intersection over union of 0.98, 97 % of the cut-line pixels within 2 px of the other side's
// lines (hairlines on both sides), and the drawn size right to 0.5 %. The files cover the
// constructs drawing programs write: units and viewBox, transforms and nested groups, arcs and
// curves, holes and fill rules, clip paths, gradients, pictures, text, markers, patterns, uses
// of symbols and style sheets. Every test skips itself when rsvg-convert is not installed.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "settings/CDV_VrimApplicationSettings.h"
#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_Crypto.h"
#include "foundation/CDV_Path.h"
#include "import/svg/CDV_VrimObjectImporterSvg.h"
#include "import/svg/SvgTextLayoutScope.h"
#include "support/SvgFidelityFiles.h"
#include "support/SvgMaskFiles.h"
#include "support/SvgShapeFiles.h"
#include "support/TestSupport.h"
#include "support/oracle/OracleCompare.h"
#include "support/oracle/OracleRenderers.h"
#include "text/CDV_VrimTextObjectRegistration.h"
#include "text/CDV_VrimTextRegistration.h"
#include "document/fills/CDV_VrimObjectPattern.h"

namespace svg_import_oracle_test {

using namespace vrimoracle;

namespace {

constexpr double kDpi = 150.0;

// A PNG of w x h opaque pixels in two colours (a picture the files embed).
std::string PngDataUri(int w, int h)
{
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0.2, 0.5, 0.9);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.9, 0.8, 0.1);
  cairo_rectangle(cr, 0, 0, w / 2.0, h / 2.0);
  cairo_fill(cr);
  cairo_destroy(cr);
  const std::string bytes = PngBytesOf(surface);
  cairo_surface_destroy(surface);
  return "data:image/png;base64," + Base64EncodeToString(bytes.data(), bytes.size());
}

std::string Svg(const std::string& rootAttributes, const std::string& body)
{
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
         "xmlns:xlink=\"http://www.w3.org/1999/xlink\" " +
         rootAttributes + ">\n" + body + "\n</svg>\n";
}

struct SvgCase
{
  const char* name;
  std::string text;
  // The file whose hairlines the cut lines are measured against, when they are not the file's
  // own strokes (empty: the file itself).
  std::string cutText;
  double pixelsPerInch = kDpi;
  // The file the renderer draws in the file's place, where it does not read all of it (empty:
  // the file itself).
  std::string renderedText;
  // The renderer's style sheet for the filled picture when it is not kOracleFillCss (a stroke
  // painted with a pattern is part of the filled area: the program fills its outline).
  const char* fillCss = nullptr;
  // A margin (px) around the drawing in both pictures, so that what its viewport cuts away is
  // seen to be cut away (the renderer draws the file as a nested svg of the same attributes on a
  // larger page).
  double margin = 0.0;
  // The number of objects the import makes when it is known: one for each thing the renderer
  // draws, and a group and its clip path where a clip cuts part of it away (-1: not counted).
  int64_t objects = -1;
};

// The case of a root element and body on a page `margin` px larger on every side than the root's
// width and height (px).
SvgCase MarginCase(const char* name, double width, double height, const std::string& rootAttributes,
                   const std::string& body, double margin = 60.0)
{
  SvgCase c{
      name,
      Svg("width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" " + rootAttributes, body)};
  c.renderedText =
      Svg("width=\"" + std::to_string(width + 2 * margin) + "\" height=\"" + std::to_string(height + 2 * margin) + "\"",
          "<g transform=\"translate(" + std::to_string(margin) + " " + std::to_string(margin) + ")\"><svg width=\"" +
              std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" " + rootAttributes + ">" + body +
              "</svg></g>");
  c.margin = margin;
  return c;
}

void PrintTo(const SvgCase& c, std::ostream* out)
{
  *out << c.name;
}

// Markers as the renderer draws them: on paths, lines, polylines and polygons only, at every
// vertex, turned, scaled, placed and clipped by the marker's attributes; each one drawn makes
// its shapes and nothing else.
SvgCase MarkerCase(const char* name, const std::string& body, int64_t objects)
{
  const std::string defs =
      "<defs><marker id=\"dot\" markerWidth=\"10\" markerHeight=\"10\" refX=\"5\" refY=\"5\" "
      "markerUnits=\"userSpaceOnUse\"><circle cx=\"5\" cy=\"5\" r=\"5\" fill=\"#c33\"/></marker>"
      "<marker id=\"square\" markerWidth=\"10\" markerHeight=\"10\" refX=\"5\" refY=\"5\" "
      "markerUnits=\"userSpaceOnUse\"><rect width=\"10\" height=\"10\" fill=\"#33c\"/></marker>"
      "<marker id=\"arrow\" viewBox=\"0 0 10 10\" refX=\"1\" refY=\"5\" markerWidth=\"5\" markerHeight=\"5\" "
      "orient=\"auto\"><path d=\"M0 0 L10 5 L0 10 z\" fill=\"#3c3\"/></marker></defs>";
  SvgCase c{name, Svg("width=\"400\" height=\"300\"", defs + body)};
  c.objects = objects;
  return c;
}

void AddMarkerCases(std::vector<SvgCase>& cases)
{
  // Every kind of segment: the directions at the ends of curves and arcs are their tangents.
  // Several subpaths, closed back to their starts: the renderer puts a mid marker at the start
  // of each segment after the first, so the end of a subpath that a move follows has none.
  cases.push_back(MarkerCase(
      "marker_path_segments",
      "<path d=\"M20 40 L120 40 L160 80 Q200 20 240 60 C260 100 300 20 330 50 A30 30 0 0 1 380 60\" "
      "stroke=\"#000\" fill=\"none\" stroke-width=\"2\" marker-start=\"url(#arrow)\" marker-mid=\"url(#arrow)\" "
      "marker-end=\"url(#arrow)\"/>"
      "<path d=\"M40 200 A60 40 0 0 0 160 180 A30 30 0 1 1 220 240\" stroke=\"#000\" fill=\"none\" "
      "stroke-width=\"3\" marker-mid=\"url(#arrow)\" marker-end=\"url(#arrow)\"/>"
      "<path d=\"M20 120 L60 120 M80 120 L120 120 Z M140 120 L180 140 L150 160 Z\" stroke=\"#000\" fill=\"none\" "
      "marker-start=\"url(#dot)\" marker-mid=\"url(#square)\" marker-end=\"url(#dot)\"/>",
      7 + 3 + 8));
  // Lines, polylines and polygons (a polygon's last vertex is its first again).
  cases.push_back(MarkerCase("marker_basic_shapes",
                             "<line x1=\"20\" y1=\"40\" x2=\"200\" y2=\"80\" stroke=\"#000\" stroke-width=\"2\" "
                             "marker-start=\"url(#dot)\" marker-end=\"url(#arrow)\"/>"
                             "<polyline points=\"20,150 80,110 140,150 200,110\" stroke=\"#000\" fill=\"none\" "
                             "marker-start=\"url(#square)\" marker-mid=\"url(#dot)\" marker-end=\"url(#square)\"/>"
                             "<polygon points=\"240,60 360,60 360,200 240,200\" stroke=\"#000\" fill=\"#ccc\" "
                             "stroke-width=\"2\" marker-start=\"url(#dot)\" marker-mid=\"url(#arrow)\" "
                             "marker-end=\"url(#square)\"/>",
                             3 + 5 + 6));
  // Rectangles, circles, ellipses and text take no markers; a group passes its markers on to
  // the paths in it.
  cases.push_back(MarkerCase("marker_other_elements",
                             "<rect x=\"20\" y=\"20\" width=\"60\" height=\"40\" fill=\"#ccc\" "
                             "marker-start=\"url(#dot)\" marker-mid=\"url(#dot)\" marker-end=\"url(#dot)\"/>"
                             "<circle cx=\"140\" cy=\"40\" r=\"20\" fill=\"#ccc\" marker-start=\"url(#dot)\" "
                             "marker-end=\"url(#dot)\"/>"
                             "<ellipse cx=\"220\" cy=\"40\" rx=\"30\" ry=\"20\" fill=\"#ccc\" "
                             "marker-start=\"url(#dot)\" marker-end=\"url(#dot)\"/>"
                             "<text x=\"280\" y=\"60\" font-family=\"DejaVu Sans\" font-size=\"40\" "
                             "marker-start=\"url(#dot)\" marker-end=\"url(#dot)\">Ab</text>"
                             "<g marker-start=\"url(#dot)\" marker-end=\"url(#square)\"><path d=\"M20 150 L200 150\" "
                             "stroke=\"#000\"/><rect x=\"240\" y=\"130\" width=\"100\" height=\"40\" fill=\"#ccc\"/>"
                             "</g>",
                             // The text makes its three objects as it does without markers.
                             3 + 3 + 1 + 3 + 1));
  // Turned along the path, the start turned back, or at a fixed angle.
  cases.push_back(MarkerCase(
      "marker_orient",
      "<defs><marker id=\"back\" viewBox=\"0 0 10 10\" refX=\"1\" refY=\"5\" markerWidth=\"5\" markerHeight=\"5\" "
      "orient=\"auto-start-reverse\"><path d=\"M0 0 L10 5 L0 10 z\" fill=\"#33c\"/></marker>"
      "<marker id=\"fixed\" viewBox=\"0 0 10 10\" refX=\"1\" refY=\"5\" markerWidth=\"5\" markerHeight=\"5\" "
      "orient=\"45\"><path d=\"M0 0 L10 5 L0 10 z\" fill=\"#c33\"/></marker></defs>"
      "<path d=\"M20 60 L120 60 L160 100\" stroke=\"#000\" fill=\"none\" stroke-width=\"3\" "
      "marker-start=\"url(#arrow)\" marker-mid=\"url(#arrow)\" marker-end=\"url(#arrow)\"/>"
      "<path d=\"M220 60 L320 60 L360 100\" stroke=\"#000\" fill=\"none\" stroke-width=\"3\" "
      "marker-start=\"url(#back)\" marker-mid=\"url(#back)\" marker-end=\"url(#back)\"/>"
      "<path d=\"M60 200 L160 200 L200 240\" stroke=\"#000\" fill=\"none\" stroke-width=\"3\" "
      "marker-start=\"url(#fixed)\" marker-mid=\"url(#fixed)\" marker-end=\"url(#fixed)\"/>",
      3 * 4));
  // Scaled by the stroke width, or in the user space of the path.
  cases.push_back(MarkerCase(
      "marker_units",
      "<defs><marker id=\"user\" viewBox=\"0 0 10 10\" refX=\"1\" refY=\"5\" markerWidth=\"12\" markerHeight=\"12\" "
      "orient=\"auto\" markerUnits=\"userSpaceOnUse\"><path d=\"M0 0 L10 5 L0 10 z\" fill=\"#33c\" "
      "stroke-width=\"0.2\"/></marker></defs>"
      "<path d=\"M20 60 L200 60\" stroke=\"#000\" stroke-width=\"6\" marker-start=\"url(#arrow)\" "
      "marker-end=\"url(#user)\"/>"
      "<path d=\"M20 160 L200 160\" stroke=\"#000\" stroke-width=\"1.5\" marker-start=\"url(#arrow)\" "
      "marker-end=\"url(#user)\"/>"
      "<g transform=\"translate(240 100) scale(1.5)\"><path d=\"M0 0 L60 40\" stroke=\"#000\" stroke-width=\"4\" "
      "marker-start=\"url(#arrow)\" marker-end=\"url(#user)\"/></g>",
      3 * 3 + 1));
  // A viewBox fitted into the marker's box by its preserveAspectRatio. The renderer clips a
  // marker with a viewBox to the viewBox, so a circle that fills the viewBox shows whole where
  // slice makes the viewBox larger than the box.
  cases.push_back(MarkerCase(
      "marker_viewbox_aspect",
      "<defs><marker id=\"meet\" viewBox=\"0 0 10 10\" refX=\"5\" refY=\"5\" markerWidth=\"40\" "
      "markerHeight=\"12\" preserveAspectRatio=\"xMinYMin meet\" markerUnits=\"userSpaceOnUse\"><rect "
      "width=\"10\" height=\"10\" fill=\"#c33\"/></marker>"
      "<marker id=\"stretch\" viewBox=\"0 0 10 10\" refX=\"5\" refY=\"5\" markerWidth=\"40\" markerHeight=\"12\" "
      "preserveAspectRatio=\"none\" markerUnits=\"userSpaceOnUse\"><rect width=\"10\" height=\"10\" "
      "fill=\"#33c\"/></marker>"
      "<marker id=\"slice\" viewBox=\"0 0 10 10\" refX=\"5\" refY=\"5\" markerWidth=\"40\" markerHeight=\"12\" "
      "preserveAspectRatio=\"xMidYMid slice\" markerUnits=\"userSpaceOnUse\"><circle cx=\"5\" cy=\"5\" r=\"5\" "
      "fill=\"#3c3\"/></marker>"
      "<marker id=\"right\" viewBox=\"0 0 10 10\" refX=\"5\" refY=\"5\" markerWidth=\"40\" markerHeight=\"12\" "
      "preserveAspectRatio=\"xMaxYMid meet\" markerUnits=\"userSpaceOnUse\"><circle cx=\"5\" cy=\"5\" r=\"5\" "
      "fill=\"#cc3\"/></marker></defs>"
      "<path d=\"M60 60 L300 60\" stroke=\"#000\" marker-start=\"url(#meet)\" marker-end=\"url(#stretch)\"/>"
      "<path d=\"M60 180 L300 180\" stroke=\"#000\" marker-start=\"url(#slice)\" marker-end=\"url(#right)\"/>",
      3 + 3));
  // The reference point is the point placed on the vertex.
  cases.push_back(
      MarkerCase("marker_ref_point",
                 "<defs><marker id=\"corner\" markerWidth=\"20\" markerHeight=\"14\" markerUnits=\"userSpaceOnUse\">"
                 "<rect x=\"1\" y=\"1\" width=\"18\" height=\"12\" fill=\"#c33\"/></marker>"
                 "<marker id=\"far\" markerWidth=\"20\" markerHeight=\"14\" refX=\"18\" refY=\"-10\" "
                 "markerUnits=\"userSpaceOnUse\" overflow=\"visible\"><rect width=\"20\" height=\"14\" fill=\"#33c\"/>"
                 "</marker></defs>"
                 "<path d=\"M60 60 L300 60 L300 200\" stroke=\"#000\" fill=\"none\" marker-start=\"url(#corner)\" "
                 "marker-mid=\"url(#far)\" marker-end=\"url(#corner)\"/>",
                 4));
  // Clipped to the marker's box unless its overflow is visible: most of a large drawing is cut
  // away, a drawing wholly outside the box shows nothing, an empty box draws nothing.
  cases.push_back(MarkerCase(
      "marker_overflow",
      "<defs><marker id=\"big\" markerWidth=\"16\" markerHeight=\"16\" markerUnits=\"userSpaceOnUse\">"
      "<circle r=\"40\" fill=\"#cc3\"/><rect x=\"-30\" y=\"-30\" width=\"20\" height=\"20\" fill=\"#c33\"/></marker>"
      "<marker id=\"shown\" markerWidth=\"16\" markerHeight=\"16\" markerUnits=\"userSpaceOnUse\" "
      "overflow=\"visible\"><circle r=\"40\" fill=\"#3cc\"/></marker>"
      "<marker id=\"away\" markerWidth=\"10\" markerHeight=\"10\" markerUnits=\"userSpaceOnUse\">"
      "<circle cx=\"40\" cy=\"40\" r=\"10\" fill=\"#000\"/></marker>"
      "<marker id=\"empty\" markerWidth=\"0\" markerHeight=\"10\" markerUnits=\"userSpaceOnUse\" "
      "overflow=\"visible\"><rect width=\"10\" height=\"10\" fill=\"#000\"/></marker></defs>"
      "<path d=\"M60 80 L260 80\" stroke=\"#000\" marker-start=\"url(#big)\" marker-end=\"url(#shown)\"/>"
      "<path d=\"M60 220 L260 220\" stroke=\"#000\" marker-start=\"url(#away)\" marker-mid=\"url(#away)\" "
      "marker-end=\"url(#empty)\"/>",
      1 + 3 + 1 + 1));
  // Stock markers as a drawing program writes them: no size of their own (3 by 3 of the stroke
  // width), their overflow visible in the style, the shape in a turned and scaled group about the
  // reference point, arrows by orient auto on both ends.
  cases.push_back(MarkerCase(
      "marker_stock_overflow_style",
      "<defs><marker id=\"ArrowL\" orient=\"auto\" refX=\"0\" refY=\"0\" style=\"overflow:visible;\">"
      "<path d=\"M0 0 L5 -5 L-12.5 0 L5 5 Z\" style=\"fill-rule:evenodd;stroke:#000;stroke-width:1pt\" "
      "transform=\"scale(0.8) translate(12.5 0)\"/></marker>"
      "<marker id=\"DotM\" orient=\"auto\" refX=\"0\" refY=\"0\" style=\"overflow:visible\"><g "
      "transform=\"scale(0.4) translate(7.4 1)\"><circle cx=\"-7.4\" cy=\"-1\" r=\"8\" style=\"fill:#c33\"/></g>"
      "</marker></defs>"
      "<path d=\"M40 60 L300 60\" style=\"stroke:#000;stroke-width:4;marker-end:url(#ArrowL)\"/>"
      "<path d=\"M40 160 L200 200 L300 140\" style=\"fill:none;stroke:#000;stroke-width:3;marker-start:url(#DotM);"
      "marker-mid:url(#DotM);marker-end:url(#ArrowL)\"/>",
      // Each path and arrow, each dot with its group.
      2 + 1 + 2 * 2 + 1));
  // display does not apply to the marker element (nor to a group around it), only to its content.
  cases.push_back(MarkerCase(
      "marker_display_none",
      "<defs><marker id=\"hidden\" display=\"none\" markerWidth=\"10\" markerHeight=\"10\" refX=\"5\" refY=\"5\" "
      "markerUnits=\"userSpaceOnUse\"><circle cx=\"5\" cy=\"5\" r=\"5\" fill=\"#33c\"/></marker>"
      "<g display=\"none\"><marker id=\"inHidden\" markerWidth=\"10\" markerHeight=\"10\" refX=\"5\" refY=\"5\" "
      "markerUnits=\"userSpaceOnUse\"><circle cx=\"5\" cy=\"5\" r=\"5\" fill=\"#c3c\"/></marker></g>"
      "<marker id=\"hiddenContent\" markerWidth=\"10\" markerHeight=\"10\" refX=\"5\" refY=\"5\" "
      "markerUnits=\"userSpaceOnUse\"><circle cx=\"5\" cy=\"5\" r=\"5\" fill=\"#3c3\" display=\"none\"/>"
      "</marker></defs>"
      "<path d=\"M40 80 L200 80 L300 80\" stroke=\"#000\" marker-start=\"url(#hidden)\" "
      "marker-mid=\"url(#hiddenContent)\" marker-end=\"url(#inHidden)\"/>",
      3));
  // References to nothing, or to what is no marker, draw nothing; the path stays.
  cases.push_back(MarkerCase("marker_missing_reference",
                             "<defs><rect id=\"notMarker\" width=\"10\" height=\"10\"/></defs>"
                             "<path d=\"M40 80 L200 80 L300 160\" stroke=\"#000\" fill=\"none\" "
                             "marker-start=\"url(#missing)\" marker-mid=\"url(#notMarker)\" "
                             "marker-end=\"url(#dot)\"/>",
                             2));
  // The marker shorthand in a style sheet and inherited from a group; none on a child.
  cases.push_back(MarkerCase("marker_style_sheet",
                             "<style>.m{marker:url(#dot)} path.a{marker-end:url(#square)}</style>"
                             "<path d=\"M20 40 L120 40 L160 80\" class=\"m\" stroke=\"#000\" fill=\"none\"/>"
                             "<path d=\"M220 40 L320 40\" class=\"a m\" stroke=\"#000\"/>"
                             "<g style=\"marker:url(#dot)\"><path d=\"M20 160 L120 160\" stroke=\"#000\"/>"
                             "<path d=\"M160 160 L260 160\" stroke=\"#000\" marker-start=\"none\"/></g>",
                             4 + 3 + 1 + 3 + 2));
  // A path of no length still has its vertices, one without a stroke too, a lone move none.
  cases.push_back(MarkerCase("marker_zero_length_unstroked",
                             "<path d=\"M40 60 L40 60\" stroke=\"#000\" marker-start=\"url(#dot)\" "
                             "marker-end=\"url(#dot)\"/>"
                             "<path d=\"M100 60\" stroke=\"#000\" marker-start=\"url(#square)\"/>"
                             "<path d=\"M160 60 L300 60\" stroke=\"none\" marker-start=\"url(#dot)\" "
                             "marker-end=\"url(#square)\"/>"
                             "<path d=\"M60 160 Z\" stroke=\"#000\" marker-start=\"url(#dot)\"/>",
                             // The line of no length stays a path as it does without markers.
                             1 + 2 + 0 + 1 + 2 + 1));
  // One marker used by a thousand paths: a path and a marker shape each.
  {
    std::string body = "<g stroke=\"#000\" marker-end=\"url(#dot)\">";
    for (int i = 0; i < 1000; ++i)
    {
      const int x = 12 + (i % 40) * 9, y = 10 + (i / 40) * 11;
      body += "<path d=\"M" + std::to_string(x) + " " + std::to_string(y) + " h4\"/>";
    }
    cases.push_back(MarkerCase("marker_thousand_uses", body + "</g>", 1 + 2000));
  }
}

// The generator: one file per construct.
std::vector<SvgCase> MakeCases()
{
  std::vector<SvgCase> cases;
  const std::string shapes =
      "<rect x=\"20\" y=\"20\" width=\"120\" height=\"80\" fill=\"#c33\"/>"
      "<rect x=\"160\" y=\"20\" width=\"120\" height=\"80\" rx=\"20\" ry=\"12\" fill=\"#3c3\"/>"
      "<circle cx=\"340\" cy=\"60\" r=\"40\" fill=\"#33c\"/>"
      "<ellipse cx=\"80\" cy=\"190\" rx=\"60\" ry=\"35\" fill=\"#cc3\"/>"
      "<polygon points=\"160,150 280,150 250,230 190,230\" fill=\"#3cc\"/>"
      "<line x1=\"300\" y1=\"150\" x2=\"380\" y2=\"230\" stroke=\"#000\" stroke-width=\"2\"/>"
      "<polyline points=\"20,260 80,280 140,250 200,285\" fill=\"none\" stroke=\"#000\"/>";
  // Units: a pixel and a unitless length are 1/96 inch.
  cases.push_back({"pixels", Svg("width=\"400\" height=\"300\"", shapes)});
  cases.push_back({"pixels_px", Svg("width=\"400px\" height=\"300px\"", shapes)});
  cases.push_back(
      {"millimetres_viewbox", Svg("width=\"105.833mm\" height=\"79.375mm\" viewBox=\"0 0 400 300\"", shapes)});
  cases.push_back({"inches_points", Svg("width=\"4.1667in\" height=\"225pt\" viewBox=\"0 0 400 300\"", shapes)});
  cases.push_back({"viewbox_only", Svg("viewBox=\"0 0 400 300\"", shapes)});
  cases.push_back({"percent_size", Svg("width=\"100%\" height=\"100%\" viewBox=\"0 0 400 300\"", shapes)});
  cases.push_back({"viewbox_scaled_offset", Svg("width=\"400\" height=\"300\" viewBox=\"-40 -30 200 150\"",
                                                "<rect x=\"-30\" y=\"-20\" width=\"60\" height=\"40\" fill=\"#c33\"/>"
                                                "<circle cx=\"100\" cy=\"70\" r=\"40\" fill=\"#33c\"/>")});
  cases.push_back(
      {"lengths_with_units", Svg("width=\"5in\" height=\"3in\"",
                                 "<rect x=\"10mm\" y=\"0.25in\" width=\"1.5in\" height=\"72pt\" fill=\"#c33\"/>"
                                 "<circle cx=\"3in\" cy=\"1in\" r=\"1.5cm\" fill=\"#33c\"/>"
                                 "<rect x=\"50%\" y=\"60%\" width=\"25%\" height=\"30%\" fill=\"#3c3\"/>")});
  // Transforms and nested groups.
  cases.push_back(
      {"transforms",
       Svg("width=\"400\" height=\"300\"",
           "<g transform=\"translate(40 30)\"><rect width=\"60\" height=\"40\" fill=\"#c33\"/>"
           "<g transform=\"rotate(30 100 20)\"><rect x=\"80\" y=\"0\" width=\"80\" height=\"30\" fill=\"#3c3\"/>"
           "<g transform=\"scale(1.5 0.8)\"><circle cx=\"120\" cy=\"100\" r=\"25\" fill=\"#33c\"/></g></g>"
           "<g transform=\"skewX(20)\"><rect x=\"20\" y=\"150\" width=\"70\" height=\"50\" fill=\"#cc3\"/></g>"
           "<path transform=\"matrix(0.9 0.3 -0.2 1.1 200 120)\" d=\"M0 0 L80 0 L40 60 Z\" fill=\"#3cc\"/></g>")});
  // Arcs and curves, absolute and relative.
  cases.push_back(
      {"arcs", Svg("width=\"400\" height=\"300\"",
                   "<path d=\"M40 150 A60 60 0 0 1 160 150 Z\" fill=\"#c33\"/>"
                   "<path d=\"M200 100 a50 30 30 1 0 100 40 z\" fill=\"#3c3\"/>"
                   "<path d=\"M60 260 A40 20 0 1 1 140 260 A40 20 0 0 0 60 260 Z\" fill=\"#33c\"/>"
                   "<path d=\"M250 250 a20 20 0 0 0 40 0 a20 20 0 0 0 40 0\" fill=\"none\" stroke=\"#000\"/>")});
  cases.push_back(
      {"curves", Svg("width=\"400\" height=\"300\"",
                     "<path d=\"M20 120 C40 20 120 20 140 120 S240 220 260 120 Q300 40 340 120 T380 120 V200 "
                     "H20 Z\" fill=\"#c33\"/>"
                     "<path d=\"m40 240 c20 -30 60 -30 80 0 s60 30 80 0 q20 -30 40 0 t40 0 h40 v40 h-280 z\" "
                     "fill=\"#33c\"/>")});
  // Holes and fill rules.
  cases.push_back({"holes", Svg("width=\"400\" height=\"300\"",
                                "<path d=\"M20 20 H180 V180 H20 Z M60 60 V140 H140 V60 Z\" fill=\"#c33\"/>"
                                "<path fill-rule=\"evenodd\" d=\"M220 20 H380 V180 H220 Z M260 60 H340 V140 H260 Z\" "
                                "fill=\"#33c\"/>"
                                "<path d=\"M100 200 h80 v80 h-80 z M120 220 v40 h40 v-40 z\" fill=\"#3c3\"/>")});
  cases.push_back({"fill_rules",
                   Svg("width=\"400\" height=\"300\"",
                       "<polygon points=\"100,20 159,200 5,90 195,90 41,200\" fill=\"#c33\" fill-rule=\"nonzero\"/>"
                       "<polygon points=\"300,20 359,200 205,90 395,90 241,200\" fill=\"#33c\" fill-rule=\"evenodd\"/>"
                       "<g fill-rule=\"evenodd\"><path d=\"M40 220 h120 v70 h-120 z M60 235 h80 v40 h-80 z\" "
                       "fill=\"#3c3\"/></g>")});
  // Clip paths.
  cases.push_back(
      {"clip_paths",
       Svg("width=\"400\" height=\"300\"",
           "<defs><clipPath id=\"round\"><circle cx=\"100\" cy=\"100\" r=\"70\"/></clipPath>"
           "<clipPath id=\"tri\"><path d=\"M220 40 L380 40 L300 200 Z\"/></clipPath></defs>"
           "<g clip-path=\"url(#round)\"><rect x=\"20\" y=\"20\" width=\"100\" height=\"100\" fill=\"#c33\"/>"
           "<rect x=\"100\" y=\"100\" width=\"100\" height=\"100\" fill=\"#3c3\"/></g>"
           "<rect clip-path=\"url(#tri)\" x=\"200\" y=\"100\" width=\"200\" height=\"150\" fill=\"#33c\"/>")});
  // Clip paths in the units of the clipped element's box: the unit square is its box (in its
  // own space, scaled and moved with it), the clip path's own transform acting first.
  cases.push_back(
      {"clip_box_units",
       Svg("width=\"400\" height=\"300\"",
           "<defs><clipPath id=\"disc\" clipPathUnits=\"objectBoundingBox\"><circle cx=\".5\" cy=\".5\" "
           "r=\".45\"/></clipPath><clipPath id=\"corner\" clipPathUnits=\"objectBoundingBox\" "
           "transform=\"rotate(10)\"><rect width=\".6\" height=\".6\"/></clipPath>"
           "<clipPath id=\"tri\" clipPathUnits=\"objectBoundingBox\"><path d=\"M0 0 H1 L.5 1 Z\"/></clipPath>"
           "</defs><rect x=\"20\" y=\"20\" width=\"160\" height=\"100\" fill=\"#c33\" clip-path=\"url(#disc)\"/>"
           "<g clip-path=\"url(#corner)\"><rect x=\"220\" y=\"20\" width=\"80\" height=\"60\" fill=\"#3c3\"/>"
           "<circle cx=\"330\" cy=\"110\" r=\"40\" fill=\"#33c\"/></g>"
           "<g transform=\"translate(30 150) scale(1.4 0.9)\"><rect width=\"110\" height=\"120\" fill=\"#cc3\" "
           "clip-path=\"url(#tri)\"/></g>"
           "<ellipse cx=\"300\" cy=\"230\" rx=\"70\" ry=\"40\" fill=\"#3cc\" clip-path=\"url(#disc)\" "
           "transform=\"translate(-10 5) scale(1.1)\"/>")});
  // A clip path whose content is no shape, text or use of one (a group, a switch, a use of a
  // symbol or of nothing) clips everything away.
  cases.push_back(
      {"clip_without_shapes",
       Svg("width=\"400\" height=\"300\"",
           "<defs><symbol id=\"s\"><rect width=\"400\" height=\"300\"/></symbol><rect id=\"r\" x=\"200\" "
           "y=\"150\" width=\"150\" height=\"100\"/>"
           "<clipPath id=\"group\"><g><rect width=\"400\" height=\"300\"/></g></clipPath>"
           "<clipPath id=\"switch\"><switch><rect width=\"400\" height=\"300\"/></switch></clipPath>"
           "<clipPath id=\"symbol\"><use xlink:href=\"#s\"/></clipPath>"
           "<clipPath id=\"nothing\"><use xlink:href=\"#none\"/></clipPath>"
           "<clipPath id=\"shape\"><use xlink:href=\"#r\"/><use xlink:href=\"#none\"/></clipPath></defs>"
           "<rect x=\"20\" y=\"20\" width=\"150\" height=\"100\" fill=\"#c33\" clip-path=\"url(#group)\"/>"
           "<rect x=\"200\" y=\"20\" width=\"150\" height=\"100\" fill=\"#3c3\" clip-path=\"url(#switch)\"/>"
           "<g clip-path=\"url(#symbol)\"><rect x=\"20\" y=\"150\" width=\"150\" height=\"100\" fill=\"#33c\"/>"
           "</g><circle cx=\"100\" cy=\"200\" r=\"30\" fill=\"#cc3\" clip-path=\"url(#nothing)\"/>"
           "<rect x=\"180\" y=\"130\" width=\"200\" height=\"150\" fill=\"#3cc\" clip-path=\"url(#shape)\"/>")});
  // Clip paths, masks, gradients and patterns defined after the elements that use them (the
  // attributes after such a reference count as well).
  cases.push_back(
      {"forward_references",
       Svg("width=\"400\" height=\"300\"",
           "<rect x=\"10\" y=\"10\" width=\"180\" height=\"130\" clip-path=\"url(#c)\" fill=\"#c33\"/>"
           "<rect x=\"210\" y=\"10\" width=\"180\" height=\"130\" fill=\"url(#g)\"/>"
           "<rect x=\"10\" y=\"160\" width=\"180\" height=\"130\" mask=\"url(#m)\" fill=\"#33c\"/>"
           "<rect x=\"210\" y=\"160\" width=\"180\" height=\"130\" fill=\"url(#p)\" stroke=\"url(#g)\"/>"
           "<defs><clipPath id=\"c\"><circle cx=\"100\" cy=\"75\" r=\"60\"/></clipPath>"
           "<linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"#f00\"/><stop offset=\"1\" "
           "stop-color=\"#00f\"/></linearGradient><mask id=\"m\"><circle cx=\"100\" cy=\"225\" r=\"60\" "
           "fill=\"#fff\"/></mask><pattern id=\"p\" patternUnits=\"userSpaceOnUse\" width=\"20\" height=\"20\">"
           "<rect width=\"10\" height=\"10\" fill=\"#33c\"/></pattern></defs>"),
       "", 192.0});
  // Masks by luminance (the shared file).
  cases.push_back({"mask_luminance", Svg("width=\"400\" height=\"300\"", vrimtest::MaskLuminanceSvgBody()),
                   // The renderer's hairline picture would stroke the masks' own content too:
                   // the cut lines are the outlines the masks leave, here only the unmasked
                   // rectangle's.
                   Svg("width=\"400\" height=\"300\"", "<rect x=\"40\" y=\"200\" width=\"60\" height=\"40\"/>")});
  // Shapes without a positive size: nothing to fill and no line to cut.
  cases.push_back({"shapes_without_size",
                   Svg("width=\"400\" height=\"300\"",
                       "<rect x=\"150\" y=\"100\" width=\"100\" height=\"80\" fill=\"#33c\" stroke=\"#000\"/>"
                       "<circle cx=\"60\" cy=\"60\" stroke=\"#000\"/><circle cx=\"60\" cy=\"60\" r=\"-40\"/>"
                       "<ellipse cx=\"340\" cy=\"60\" rx=\"0\" ry=\"30\" stroke=\"#000\"/>"
                       "<rect x=\"200\" y=\"250\" width=\"-150\" height=\"40\"/>"
                       "<rect x=\"250\" y=\"250\" width=\"120\" height=\"-40\"/>"
                       "<rect x=\"30\" y=\"150\" width=\"0\" height=\"100\" stroke=\"#000\"/>")});
  // Clip rules: nonzero unless a clip path's content says evenodd (its own fill rule does not
  // count); the rule is inherited from the clipPath element.
  cases.push_back(
      {"clip_rules", Svg("width=\"400\" height=\"300\"",
                         "<defs><clipPath id=\"star\"><polygon fill-rule=\"evenodd\" "
                         "points=\"100,10 159,190 5,80 195,80 41,190\"/></clipPath>"
                         "<clipPath id=\"starEven\"><polygon clip-rule=\"evenodd\" "
                         "points=\"300,10 359,190 205,80 395,80 241,190\"/></clipPath>"
                         "<clipPath id=\"ringEven\" clip-rule=\"evenodd\"><path "
                         "d=\"M20 200 h160 v90 h-160 z M60 220 h80 v50 h-80 z\"/></clipPath>"
                         "<clipPath id=\"ringNonzero\"><path fill-rule=\"evenodd\" "
                         "d=\"M220 200 h160 v90 h-160 z M260 220 h80 v50 h-80 z\"/></clipPath></defs>"
                         "<rect clip-path=\"url(#star)\" width=\"200\" height=\"195\" fill=\"#c33\"/>"
                         "<rect clip-path=\"url(#starEven)\" x=\"200\" width=\"200\" height=\"195\" fill=\"#33c\"/>"
                         "<rect clip-path=\"url(#ringEven)\" y=\"195\" width=\"200\" height=\"105\" fill=\"#3c3\"/>"
                         "<rect clip-path=\"url(#ringNonzero)\" x=\"200\" y=\"195\" width=\"200\" height=\"105\" "
                         "fill=\"#cc3\"/>")});
  // Viewports: a viewBox of another shape than its viewport is fitted by preserveAspectRatio
  // (xMidYMid meet when none is given), on the root and on nested svg elements and symbols.
  const std::string inBox =
      "<rect width=\"60\" height=\"40\" fill=\"#c33\"/><circle cx=\"70\" cy=\"70\" r=\"30\" "
      "fill=\"#33c\"/>";
  cases.push_back({"aspect_root_meet", Svg("width=\"400\" height=\"300\" viewBox=\"0 0 100 100\"", inBox)});
  cases.push_back({"aspect_root_millimetres", Svg("width=\"100mm\" height=\"60mm\" viewBox=\"0 0 100 100\"", inBox)});
  cases.push_back(
      {"aspect_root_xmax_slice",
       Svg("width=\"300\" height=\"400\" viewBox=\"0 0 100 100\" preserveAspectRatio=\"xMaxYMin slice\"", inBox)});
  cases.push_back({"aspect_root_none",
                   Svg("width=\"400\" height=\"300\" viewBox=\"0 0 100 100\" preserveAspectRatio=\"none\"", inBox)});
  // The outermost viewport clips what reaches past it, as nested ones do: a viewBox that slices,
  // one not at 0 0, a size without a viewBox; its clip path is in the space it stands in.
  cases.push_back(MarginCase("root_viewport_slice", 300, 400,
                             "viewBox=\"0 0 100 100\" preserveAspectRatio=\"xMidYMid slice\"",
                             "<rect x=\"-50\" y=\"-50\" width=\"200\" height=\"200\" fill=\"#c33\"/>"
                             "<circle cx=\"50\" cy=\"50\" r=\"40\" fill=\"#33c\"/>"));
  cases.push_back(MarginCase("root_viewport_offset", 400, 300, "viewBox=\"50 40 200 150\"",
                             "<rect width=\"400\" height=\"300\" fill=\"#c33\"/><circle cx=\"60\" cy=\"50\" r=\"30\" "
                             "fill=\"#33c\"/><circle cx=\"260\" cy=\"200\" r=\"40\" fill=\"#3c3\"/>"));
  cases.push_back(MarginCase("root_viewport_size", 300, 200, "",
                             "<rect x=\"-20\" y=\"40\" width=\"360\" height=\"60\" fill=\"#c33\"/>"
                             "<path d=\"M150 150 L350 150 L350 250 Z\" fill=\"#33c\"/>"
                             "<rect x=\"20\" y=\"120\" width=\"60\" height=\"40\" fill=\"#3c3\"/>"));
  cases.push_back(MarginCase("root_clip_path", 400, 300, "viewBox=\"0 0 200 150\" clip-path=\"url(#frame)\"",
                             "<defs><clipPath id=\"frame\"><circle cx=\"200\" cy=\"150\" r=\"120\"/></clipPath></defs>"
                             "<rect width=\"200\" height=\"150\" fill=\"#c33\"/><rect x=\"20\" y=\"20\" "
                             "width=\"60\" height=\"40\" fill=\"#33c\"/>"));
  cases.push_back(
      {"aspect_nested",
       Svg("width=\"400\" height=\"300\"",
           "<defs><symbol id=\"sym\" viewBox=\"0 0 10 10\" preserveAspectRatio=\"xMinYMax meet\">"
           "<circle cx=\"5\" cy=\"5\" r=\"5\" stroke-width=\"0.1\" fill=\"#3cc\"/></symbol></defs>"
           "<svg x=\"20\" y=\"20\" width=\"160\" height=\"80\" viewBox=\"0 0 10 10\" "
           "preserveAspectRatio=\"xMaxYMid meet\"><circle cx=\"5\" cy=\"5\" r=\"5\" stroke-width=\"0.1\" "
           "fill=\"#c33\"/></svg>"
           "<svg x=\"220\" y=\"20\" width=\"160\" height=\"80\" viewBox=\"0 0 10 10\" "
           "preserveAspectRatio=\"xMidYMin slice\"><circle cx=\"5\" cy=\"5\" r=\"5\" stroke-width=\"0.1\" "
           "fill=\"#33c\"/></svg>"
           "<svg x=\"20\" y=\"120\" width=\"160\" height=\"60\" viewBox=\"0 0 10 10\" "
           "preserveAspectRatio=\"none\"><circle cx=\"5\" cy=\"5\" r=\"5\" stroke-width=\"0.1\" fill=\"#3c3\"/></svg>"
           "<svg x=\"220\" y=\"120\" width=\"160\" height=\"60\" viewBox=\"0 0 10 10\"><rect width=\"10\" "
           "height=\"10\" stroke-width=\"0.1\" fill=\"#cc3\"/></svg>"
           "<use xlink:href=\"#sym\" x=\"20\" y=\"200\" width=\"360\" height=\"90\"/>")});
  // Nested viewports clip what reaches past them (unless overflow is visible), place their
  // content at their x and y, and are what percentages inside them refer to.
  cases.push_back({"nested_viewports",
                   Svg("width=\"400\" height=\"300\"",
                       "<svg x=\"20\" y=\"20\" width=\"150\" height=\"100\"><circle cx=\"150\" cy=\"100\" r=\"60\" "
                       "fill=\"#c33\"/><rect x=\"10%\" y=\"10%\" width=\"50%\" height=\"50%\" fill=\"#33c\"/></svg>"
                       "<svg x=\"200\" y=\"20\" width=\"50%\" height=\"40%\" viewBox=\"0 0 50 50\" "
                       "overflow=\"visible\"><rect width=\"50%\" height=\"50%\" fill=\"#3c3\"/>"
                       "<circle cx=\"50\" cy=\"50\" r=\"10\" fill=\"#cc3\"/></svg>"
                       "<svg x=\"20\" y=\"160\" width=\"160\" height=\"120\" viewBox=\"0 0 40 30\"><rect x=\"-10\" "
                       "y=\"-10\" width=\"60\" height=\"20\" fill=\"#3cc\"/><path d=\"M20 15 L60 40\" fill=\"none\" "
                       "stroke=\"#000\"/></svg>")});
  // Markers are clipped to their viewport (markerWidth by markerHeight, scaled by the stroke
  // width) unless their overflow is visible.
  cases.push_back({"marker_viewports",
                   Svg("width=\"400\" height=\"300\"",
                       "<defs><marker id=\"big\" viewBox=\"0 0 10 10\" refX=\"5\" refY=\"5\" markerWidth=\"4\" "
                       "markerHeight=\"4\" orient=\"auto\"><circle cx=\"5\" cy=\"5\" r=\"8\" fill=\"#c33\"/></marker>"
                       "<marker id=\"vis\" viewBox=\"0 0 10 10\" refX=\"5\" refY=\"5\" markerWidth=\"4\" "
                       "markerHeight=\"4\" overflow=\"visible\"><circle cx=\"5\" cy=\"5\" r=\"8\" fill=\"#33c\"/>"
                       "</marker></defs>"
                       "<path d=\"M60 60 L300 60\" stroke=\"#000\" stroke-width=\"6\" marker-end=\"url(#big)\" "
                       "marker-start=\"url(#vis)\"/>")});
  // The CSS transform property, in a style sheet or a style attribute, takes the place of the
  // transform attribute.
  cases.push_back(
      {"css_transform", Svg("width=\"400\" height=\"300\"",
                            "<style>.t{transform:translate(200px,0) rotate(10deg)}</style>"
                            "<rect class=\"t\" x=\"20\" y=\"20\" width=\"100\" height=\"60\" fill=\"#c33\"/>"
                            "<rect style=\"transform: translate(20px, 150px) scale(1.5)\" width=\"100\" height=\"60\" "
                            "fill=\"#33c\"/>"
                            "<rect style=\"transform: translateX(250px) translateY(150px) rotate(-15deg) "
                            "skewX(10deg) scale(0.8, 1.2)\" width=\"80\" height=\"50\" fill=\"#3c3\"/>")});
  // The font shorthand sets the size and the family.
  cases.push_back(
      {"font_shorthand", Svg("width=\"600\" height=\"300\"",
                             "<text x=\"20\" y=\"100\" style=\"font: 60px DejaVu Sans\">Cut Hello</text>"
                             "<text x=\"20\" y=\"200\" style=\"font: normal 40px/1.2 DejaVu Sans\">Hello</text>")});
  // Style-sheet rules by type, id, classes and attributes, in the order of their weight; rules
  // of a sheet after the elements apply too (those without attribute conditions).
  cases.push_back(
      {"css_selectors", Svg("width=\"400\" height=\"300\"",
                            "<style>rect[data-x]{fill:#3c3} #r2{fill:#33c} circle{fill:#cc3} rect.k{fill:#c3c}"
                            " rect{fill:none} @media print{rect{fill:#000}} [data-y=\"2\"]{fill:#c33}</style>"
                            "<rect data-x=\"1\" x=\"20\" y=\"20\" width=\"100\" height=\"60\"/>"
                            "<rect id=\"r2\" x=\"150\" y=\"20\" width=\"100\" height=\"60\"/>"
                            "<rect class=\"j k\" x=\"280\" y=\"20\" width=\"100\" height=\"60\"/>"
                            "<rect x=\"20\" y=\"100\" width=\"100\" height=\"30\" stroke=\"#000\"/>"
                            "<circle cx=\"70\" cy=\"200\" r=\"50\" fill=\"none\"/>"
                            "<path data-y=\"2\" fill=\"none\" d=\"M150 150 h100 v100 z\"/>"
                            "<path data-y=\"3\" fill=\"none\" stroke=\"#000\" d=\"M280 150 h100 v100 z\"/>"
                            "<ellipse cx=\"330\" cy=\"270\" rx=\"40\" ry=\"20\" fill=\"none\"/>"
                            "<style>ellipse{fill:#c33}</style>")});
  // Conditional content and references: a switch shows its first child that passes its tests
  // (nothing when that one is not displayed), uses refer by href as well as xlink:href, also to
  // elements inside unknown ones.
  cases.push_back({"switch_and_use",
                   Svg("width=\"400\" height=\"300\"",
                       "<switch><rect x=\"20\" y=\"20\" width=\"100\" height=\"60\" fill=\"#c33\" "
                       "style=\"display:none\"/><rect x=\"20\" y=\"20\" width=\"100\" height=\"60\" fill=\"#c3c\"/>"
                       "</switch>"
                       "<switch><g requiredExtensions=\"urn:vrim:none\"><rect x=\"150\" y=\"20\" width=\"100\" "
                       "height=\"60\" fill=\"#33c\"/></g><rect x=\"150\" y=\"20\" width=\"50\" height=\"60\" "
                       "fill=\"#3c3\"/><rect x=\"200\" y=\"20\" width=\"50\" height=\"60\" fill=\"#000\"/></switch>"
                       "<switch><rect x=\"280\" y=\"20\" width=\"100\" height=\"60\" fill=\"#3cc\" "
                       "systemLanguage=\"xx\"/><circle cx=\"330\" cy=\"50\" r=\"30\" fill=\"#cc3\"/></switch>"
                       "<defs><rect id=\"r\" width=\"60\" height=\"40\" fill=\"#cc3\"/></defs>"
                       "<use href=\"#r\" x=\"20\" y=\"120\"/>"
                       "<unknown><rect id=\"inside\" width=\"60\" height=\"40\" fill=\"#c3c\"/></unknown>"
                       "<use href=\"#inside\" x=\"120\" y=\"120\"/>"
                       "<use href=\"#r\" xlink:href=\"#inside\" x=\"220\" y=\"120\"/>")});
  // A root in the SVG namespace by a prefix.
  cases.push_back({"prefixed_namespace",
                   "<?xml version=\"1.0\"?>\n<svg:svg xmlns:svg=\"http://www.w3.org/2000/svg\" width=\"400\" "
                   "height=\"300\"><svg:rect x=\"20\" y=\"20\" width=\"120\" height=\"80\" fill=\"#c33\"/>"
                   "<svg:g transform=\"translate(200 100)\"><svg:circle r=\"60\" fill=\"#33c\"/></svg:g>"
                   "<other:rect xmlns:other=\"urn:vrim:other\" width=\"400\" height=\"300\"/></svg:svg>\n"});
  // Path grammar: a command after a close starts from the closed subpath's first point;
  // malformed points draw nothing; ellipse radii: auto without both, a negative one is auto.
  cases.push_back(
      {"path_grammar", Svg("width=\"400\" height=\"300\"",
                           "<path d=\"M20 20 L180 20 L180 140 Z L20 140 L100 200 Z\" fill=\"#c33\"/>"
                           "<path d=\"M220 20 h160 v120 z l0 120 l80 0 z m100 0 l40 40 l-40 40 z\" fill=\"#33c\"/>"
                           "<polyline points=\"20,220 180,220 180,290 20,290 100\" fill=\"#3c3\"/>"
                           "<polygon points=\"220,220 380,220 380,290,\" fill=\"#cc3\"/>"
                           "<ellipse cx=\"100\" cy=\"250\" fill=\"#3cc\"/>"
                           "<ellipse cx=\"300\" cy=\"255\" rx=\"-40\" ry=\"30\" fill=\"#c3c\"/>"
                           "<ellipse cx=\"60\" cy=\"255\" rx=\"20\" ry=\"auto\" fill=\"#c33\"/>")});
  // Path data as optimisers write it: relative commands, numbers run together, arc flags without
  // separators ("a4 4 0 108 0"), implicit repeated commands; and the same shapes written plainly.
  cases.push_back({"path_minified", vrimtest::SeededSvgShapes(70, true)});
  cases.push_back({"path_plain", vrimtest::SeededSvgShapes(70, false)});
  // Gradients fill like plain colours.
  cases.push_back(
      {"gradients",
       Svg("width=\"400\" height=\"300\"",
           "<defs><linearGradient id=\"lg\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\"><stop offset=\"0\" "
           "stop-color=\"#f00\"/><stop offset=\"1\" stop-color=\"#00f\"/></linearGradient>"
           "<radialGradient id=\"rg\" gradientTransform=\"scale(0.9)\"><stop offset=\"0\" stop-color=\"#ff0\"/>"
           "<stop offset=\"1\" stop-color=\"#0a0\"/></radialGradient></defs>"
           "<rect x=\"20\" y=\"20\" width=\"160\" height=\"120\" fill=\"url(#lg)\"/>"
           "<ellipse cx=\"290\" cy=\"150\" rx=\"90\" ry=\"110\" fill=\"url(#rg)\"/>")});
  // Pictures.
  cases.push_back(
      {"images",
       Svg("width=\"400\" height=\"300\"",
           "<image x=\"20\" y=\"30\" width=\"160\" height=\"120\" preserveAspectRatio=\"none\" xlink:href=\"" +
               PngDataUri(32, 24) +
               "\"/>"
               "<g transform=\"translate(220 60) rotate(10)\"><image width=\"120\" height=\"90\" "
               "preserveAspectRatio=\"none\" xlink:href=\"" +
               PngDataUri(40, 30) +
               "\"/></g>"
               "<rect x=\"40\" y=\"200\" width=\"100\" height=\"60\" fill=\"#c33\"/>")});
  // Pictures that are SVG documents (base64 and as escaped text): drawn as their shapes, fitted
  // into the picture's place by its preserveAspectRatio; a document without a viewBox shows its
  // own size; without a size of its own the picture takes the document's.
  {
    const std::string inner =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"50\" height=\"50\" "
        "viewBox=\"0 0 100 100\"><circle cx=\"50\" cy=\"50\" r=\"45\" fill=\"#33c\"/>"
        "<rect x=\"10\" y=\"40\" width=\"80\" height=\"20\" fill=\"#c33\"/></svg>";
    const std::string escaped =
        "%3Csvg xmlns=%22http://www.w3.org/2000/svg%22 width=%2280%22 height=%2260%22%3E"
        "%3Cpath d=%22M0 0 L80 0 L40 60 Z%22 fill=%22%233a3%22/%3E%3C/svg%3E";
    cases.push_back(
        {"images_svg",
         Svg("width=\"400\" height=\"300\"",
             "<image x=\"20\" y=\"20\" width=\"160\" height=\"120\" xlink:href=\"data:image/svg+xml;base64," +
                 Base64EncodeToString(reinterpret_cast<const uint8_t*>(inner.data()), inner.size()) +
                 "\"/><image x=\"200\" y=\"20\" width=\"180\" height=\"100\" preserveAspectRatio=\"xMinYMax "
                 "meet\" href=\"data:image/svg+xml;base64," +
                 Base64EncodeToString(reinterpret_cast<const uint8_t*>(inner.data()), inner.size()) +
                 "\"/><image x=\"40\" y=\"170\" width=\"160\" height=\"120\" "
                 "href=\"data:image/svg+xml;utf8," +
                 escaped + "\"/><image x=\"260\" y=\"180\" href=\"data:image/svg+xml," + escaped + "\"/>")});
    // The renderer draws a picture's own document without the style sheet that outlines the
    // shapes: the cut lines are measured against the same shapes as nested viewports.
    const std::string shapes =
        "<circle cx=\"50\" cy=\"50\" r=\"45\" fill=\"#33c\"/><rect x=\"10\" y=\"40\" "
        "width=\"80\" height=\"20\" fill=\"#c33\"/>";
    const std::string triangle = "<path d=\"M0 0 L80 0 L40 60 Z\" fill=\"#3a3\"/>";
    cases.back().cutText =
        Svg("width=\"400\" height=\"300\"",
            "<svg x=\"20\" y=\"20\" width=\"160\" height=\"120\" viewBox=\"0 0 100 100\">" + shapes +
                "</svg><svg x=\"200\" y=\"20\" width=\"180\" height=\"100\" viewBox=\"0 0 100 100\" "
                "preserveAspectRatio=\"xMinYMax meet\">" +
                shapes + "</svg><svg x=\"40\" y=\"170\" width=\"160\" height=\"120\" viewBox=\"0 0 80 60\">" +
                triangle + "</svg><svg x=\"260\" y=\"180\" width=\"80\" height=\"60\">" + triangle + "</svg>");
  }
  // Filled subpaths without a closing command are filled as if closed, and cut around what the
  // fill covers: the cut lines are measured against the same file with the subpaths closed.
  // Open strokes stay open.
  const auto openFilled = [](const std::string& z) {
    return Svg("width=\"400\" height=\"300\"", "<path d=\"M20 20 L180 20 L180 140 L20 140" + z +
                                                   "\" fill=\"#c33\"/>"
                                                   "<path d=\"M220 20 L380 20 L300 140" +
                                                   z + " M220 160 L380 160 L380 280 L220 280" + z +
                                                   "\" fill=\"#33c\"/>"
                                                   "<path d=\"M20 180 C60 160 120 160 160 180 L160 280 L20 280" +
                                                   z +
                                                   "\" fill=\"#3c3\"/>"
                                                   "<path d=\"M40 200 L140 260\" fill=\"none\" stroke=\"#000\"/>");
  };
  cases.push_back({"open_filled_subpaths", openFilled(""), openFilled(" Z")});
  // Markers become paths where the renderer draws them.
  cases.push_back(
      {"markers", Svg("width=\"400\" height=\"300\"",
                      "<defs><marker id=\"arrow\" viewBox=\"0 0 10 10\" refX=\"5\" refY=\"5\" markerWidth=\"6\" "
                      "markerHeight=\"6\" orient=\"auto\"><path d=\"M0 0 L10 5 L0 10 z\" fill=\"#000\"/></marker>"
                      "<marker id=\"dot\" markerWidth=\"8\" markerHeight=\"8\" refX=\"4\" refY=\"4\" "
                      "markerUnits=\"userSpaceOnUse\"><circle cx=\"4\" cy=\"4\" r=\"4\" fill=\"#c33\"/></marker></defs>"
                      "<path d=\"M40 60 L200 60 L300 160\" fill=\"none\" stroke=\"#000\" stroke-width=\"3\" "
                      "marker-end=\"url(#arrow)\" marker-start=\"url(#dot)\" marker-mid=\"url(#dot)\"/>"
                      "<line x1=\"40\" y1=\"240\" x2=\"340\" y2=\"200\" stroke=\"#000\" stroke-width=\"2\" "
                      "marker-end=\"url(#arrow)\"/>"
                      "<polyline points=\"60,120 120,180 180,120 240,180\" fill=\"none\" stroke=\"#000\" "
                      "stroke-width=\"2\" marker-mid=\"url(#dot)\"/>")});
  AddMarkerCases(cases);
  // Text: size, anchors and tspan positions. The letters are large enough that the renderer's
  // rounding of glyph positions (a few tenths of a pixel) weighs little.
  cases.push_back({"text", Svg("width=\"600\" height=\"400\"",
                               "<g font-family=\"DejaVu Sans\" fill=\"#000\">"
                               "<text x=\"20\" y=\"60\" font-size=\"48\">Cut Hello</text>"
                               "<text x=\"300\" y=\"130\" font-size=\"40px\" text-anchor=\"middle\">Middle</text>"
                               "<text x=\"580\" y=\"200\" font-size=\"30pt\" text-anchor=\"end\">End</text>"
                               "<text x=\"20\" y=\"270\" font-size=\"40\">A<tspan x=\"140\" y=\"300\">B</tspan>C"
                               "<tspan dx=\"40\" dy=\"-30\">D</tspan>E</text>"
                               "<text x=\"20\" y=\"370\" font-size=\"40\"><tspan>Hide it</tspan><tspan dx=\"30\">run on"
                               "</tspan></text>"
                               "</g>")});
  // Text shaped as the renderer shapes it, one file per construct: kerning pairs, ligatures, an
  // Arabic word (joined forms, right to left), combining marks placed on their letters,
  // characters the chosen font lacks taken from the font that has them, vertical lines,
  // baseline shifts, preserved spaces and links inside text.
  const auto textCase = [](int width, int height, const std::string& body) {
    return Svg("width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\"",
               "<g font-family=\"DejaVu Sans\" fill=\"#000\">" + body + "</g>");
  };
  cases.push_back({"text_kerning", textCase(700, 180, "<text x=\"20\" y=\"130\" font-size=\"120\">AVAWAY To</text>")});
  // Required ligatures (Arabic lam-alef) form; the standard ones ("fi") stay off, as the
  // renderer has them.
  cases.push_back(
      {"text_ligature", textCase(600, 320,
                                 "<text x=\"20\" y=\"130\" font-size=\"120\">\u0644\u0627 "
                                 "\u0633\u0644\u0627\u0645</text><text x=\"20\" y=\"280\" font-size=\"120\" "
                                 "font-family=\"DejaVu Serif\">fifl ffi</text>")});
  cases.push_back({"text_arabic", textCase(600, 180,
                                           "<text x=\"20\" y=\"120\" font-size=\"90\">\u0645\u0631\u062d\u0628\u0627 "
                                           "\u0628\u0627\u0644\u0639\u0627\u0644\u0645</text>")});
  cases.push_back(
      {"text_combining_marks",
       textCase(600, 200, "<text x=\"20\" y=\"150\" font-size=\"110\">W\u0303Q\u0307 X\u0330Y\u0323</text>")});
  cases.push_back({"text_cjk_fallback", textCase(700, 180,
                                                 "<text x=\"20\" y=\"120\" font-size=\"90\">\u65e5\u672c\u8a9e\u306e"
                                                 "\u30c6\u30ad\u30b9\u30c8</text>")});
  cases.push_back(
      {"text_vertical", textCase(480, 560,
                                 "<text x=\"100\" y=\"30\" font-size=\"70\" writing-mode=\"tb\">Cut Here</text>"
                                 "<text x=\"260\" y=\"60\" font-size=\"60\" style=\"writing-mode:vertical-rl\">"
                                 "Vertical</text><text x=\"400\" y=\"20\" font-size=\"60\" writing-mode=\"tb-rl\">"
                                 "\u65e5\u672c\u8a9e</text>")});
  // writing-mode given on an enclosing group, a later span's dy in vertical text, text of size 0.
  cases.push_back(
      {"text_vertical_inherited",
       textCase(520, 560,
                "<g writing-mode=\"tb\"><text x=\"80\" y=\"30\" font-size=\"60\">Cut</text></g>"
                "<g style=\"writing-mode:vertical-rl\"><g><text x=\"200\" y=\"30\" font-size=\"60\">Ab<tspan "
                "dy=\"40\">cd</tspan></text></g></g><text x=\"300\" y=\"100\" font-size=\"0\">Hidden</text>"
                "<text x=\"260\" y=\"400\" font-size=\"50\">Seen<tspan font-size=\"0\">gone</tspan>!</text>")});
  cases.push_back({"text_baseline_shift",
                   textCase(700, 200,
                            "<text x=\"20\" y=\"130\" font-size=\"80\">H<tspan baseline-shift=\"super\">2"
                            "</tspan>O x<tspan baseline-shift=\"sub\">i</tspan> a<tspan "
                            "baseline-shift=\"25\">b</tspan>c<tspan baseline-shift=\"-40%\">d</tspan>e</text>")});
  cases.push_back(
      {"text_preserved_spaces", textCase(700, 220,
                                         "<text x=\"20\" y=\"90\" font-size=\"70\" xml:space=\"preserve\">  A    B   C"
                                         "</text><text x=\"20\" y=\"190\" font-size=\"70\">  A    B   C</text>")});
  cases.push_back(
      {"text_links", textCase(700, 220,
                              "<text x=\"20\" y=\"90\" font-size=\"70\">Go <a href=\"#a\">there</a> now</text>"
                              "<text x=\"20\" y=\"190\" font-size=\"70\"><tspan>It <a href=\"#b\">is "
                              "<tspan>here</tspan></a></tspan> ok</text>")});
  // Characters at places of their own: x and y lists, dx and dy lists, rotate lists (the last
  // value holds for the characters after it) and a span's own lists. The renderer reads only the
  // first value of a list, so its picture is that of the same text written one span or text a
  // place (a turned character as a text turned about its place).
  const std::string listed =
      "<text x=\"20 90 160 230\" y=\"80 100 80 60\" font-size=\"60\">ABCDEF</text>"
      "<text x=\"20\" y=\"190\" dx=\"0 10 20 30\" dy=\"0 -10 10 0\" font-size=\"60\">GHIJK</text>"
      "<text x=\"20 90 160 230\" y=\"290\" rotate=\"0 15 -15 30\" font-size=\"60\">LMNO</text>"
      "<text x=\"20\" y=\"390\" font-size=\"60\">ab<tspan dx=\"5 10 15\">cde</tspan>fg</text>";
  const std::string spelled =
      "<text x=\"20\" y=\"80\" font-size=\"60\">A<tspan x=\"90\" y=\"100\">B</tspan><tspan x=\"160\" "
      "y=\"80\">C</tspan><tspan x=\"230\" y=\"60\">DEF</tspan></text>"
      "<text x=\"20\" y=\"190\" font-size=\"60\">G<tspan dx=\"10\" dy=\"-10\">H</tspan><tspan dx=\"20\" "
      "dy=\"10\">I</tspan><tspan dx=\"30\">JK</tspan></text>"
      "<g font-size=\"60\"><text x=\"20\" y=\"290\">L</text><text x=\"90\" y=\"290\" "
      "transform=\"rotate(15 90 290)\">M</text><text x=\"160\" y=\"290\" transform=\"rotate(-15 160 290)\">N"
      "</text><text x=\"230\" y=\"290\" transform=\"rotate(30 230 290)\">O</text></g>"
      "<text x=\"20\" y=\"390\" font-size=\"60\">ab<tspan dx=\"5\">c</tspan><tspan dx=\"10\">d</tspan><tspan "
      "dx=\"15\">e</tspan>fg</text>";
  {
    SvgCase positions{"text_positions", textCase(600, 420, listed)};
    positions.renderedText = textCase(600, 420, spelled);
    cases.push_back(positions);
  }
  // Letter spacing after every character of a run but its last (kerning stays); word spacing
  // moves nothing, as in the renderer.
  cases.push_back({"text_letter_spacing",
                   textCase(700, 300,
                            "<text x=\"20\" y=\"90\" font-size=\"60\" letter-spacing=\"12\">Spaced AVA</text>"
                            "<text x=\"20\" y=\"180\" font-size=\"60\" letter-spacing=\"-3\">Tight<tspan "
                            "letter-spacing=\"20\">er</tspan> one</text>"
                            "<text x=\"20\" y=\"270\" font-size=\"60\" word-spacing=\"30\">a b c</text>")});
  // Weights 100 to 900 and the slants of families with several faces: each takes the face the
  // font matching gives (the nearest weight, the slant first), as the renderer draws it.
  const auto weights = [](const std::string& family, int size) {
    std::string body = "<g font-family=\"" + family + "\" font-size=\"" + std::to_string(size) + "\">";
    for (int w = 100; w <= 900; w += 100)
    {
      const std::string y = std::to_string(w / 100 * (size + 12));
      body += "<text x=\"10\" y=\"" + y + "\" font-weight=\"" + std::to_string(w) + "\">Hag " + std::to_string(w) +
              "</text><text x=\"330\" y=\"" + y + "\" font-weight=\"" + std::to_string(w) + "\" font-style=\"" +
              (w % 200 == 0 ? "italic" : "oblique") + "\">Hag " + std::to_string(w) + "</text>";
    }
    return Svg("width=\"640\" height=\"" + std::to_string(10 * (size + 12)) + "\"", body + "</g>");
  };
  cases.push_back({"text_weights_dejavu", weights("DejaVu Sans", 40)});
  cases.push_back({"text_weights_bookman", weights("URW Bookman", 40)});
  cases.push_back({"text_weights_gothic", weights("URW Gothic", 40)});
  // bolder and lighter step from the inherited weight; the font shorthand sets style and weight.
  cases.push_back(
      {"text_relative_weights",
       Svg("width=\"640\" height=\"260\"",
           "<g font-family=\"DejaVu Sans\" font-size=\"48\"><g font-weight=\"300\"><text x=\"10\" "
           "y=\"60\">Ha<tspan font-weight=\"bolder\">Ha<tspan font-weight=\"bolder\">Ha</tspan></tspan></text>"
           "</g><g font-weight=\"900\"><text x=\"10\" y=\"130\">Ha<tspan font-weight=\"lighter\">Ha<tspan "
           "font-weight=\"lighter\">Ha</tspan></tspan></text></g>"
           "<text x=\"10\" y=\"200\" style=\"font: italic bold 48px 'DejaVu Sans'\">Short Ha</text>"
           "<text x=\"330\" y=\"200\" style=\"font-style: oblique; font-weight: 200\">Light Ha</text></g>")});
  // Generic families and the names fontconfig knows as aliases resolve through it; an unknown
  // family gives way to the next one of the list.
  {
    std::string body;
    int y = 50;
    for (const char* family : {"serif", "sans-serif", "monospace", "cursive", "Helvetica", "Times New Roman",
                               "No Such Family, serif", "&apos;Courier New&apos;, monospace"})
    {
      body += "<text x=\"10\" y=\"" + std::to_string(y) + "\" font-family=\"" + family +
              "\" font-size=\"40\">Hag Wq</text>";
      y += 52;
    }
    cases.push_back({"text_generic_families", Svg("width=\"400\" height=\"440\"", body)});
  }
  // Text chunks: a text and every span with a place of its own (x or y) begin a chunk, which the
  // text-anchor of the element that began it places as a whole; the anchor of a span inside a
  // chunk counts for nothing. Arabic chunks alike; a span whose text is all in a span inside it
  // gives that text its place.
  cases.push_back(
      {"text_chunks",
       textCase(600, 460,
                "<g font-size=\"40\"><text x=\"300\" y=\"50\" text-anchor=\"middle\">Some <tspan "
                "font-weight=\"bold\">styled</tspan> text</text>"
                "<text x=\"300\" y=\"110\" text-anchor=\"end\">Ends <tspan text-anchor=\"start\" "
                "fill=\"#c33\">here</tspan> now</text>"
                "<text x=\"300\" y=\"170\" text-anchor=\"middle\">First <tspan x=\"300\" y=\"220\" "
                "text-anchor=\"end\">second</tspan> line</text>"
                "<text x=\"300\" y=\"290\" text-anchor=\"middle\">\u0645\u0631\u062d\u0628\u0627 <tspan "
                "x=\"300\" y=\"360\" text-anchor=\"end\">\u0628\u0627\u0644\u0639\u0627\u0644\u0645</tspan> "
                "\u0633\u0644\u0627\u0645</text>"
                "<text x=\"580\" y=\"430\" text-anchor=\"end\"><tspan x=\"150\" text-anchor=\"middle\"><tspan>"
                "Nested</tspan></tspan></text></g>")});
  // White space as the renderer takes it: line feeds go, tabs are spaces, runs of spaces are one,
  // and what starts the text of an element before any child element (or ends it after the last)
  // goes, written as character references as well.
  cases.push_back(
      {"text_white_space",
       textCase(600, 400,
                "<g font-size=\"40\"><text x=\"20\" y=\"50\">&#x9;&#xA;&#xD;&#x20;Leading</text>"
                "<text x=\"20\" y=\"110\"><tspan>   In a span</tspan></text>"
                "<text x=\"20\" y=\"170\">A<tspan> B</tspan> <tspan fill=\"#c33\">C </tspan>D</text>"
                "<text x=\"580\" y=\"230\" text-anchor=\"end\">Trailing &#x20; </text>"
                "<text x=\"20\" y=\"290\">E &#x20; &#x20;F <tspan>Hello </tspan><tspan>world</tspan></text>"
                "<text x=\"300\" y=\"350\" text-anchor=\"middle\">\n  <tspan>Centred</tspan>\n</text></g>")});
  // What is inherited and what a value the renderer cannot read leaves: font-style inherit keeps
  // the element's own anchor, font-weight inherit the group's bold, a weight out of range and a
  // rotate list in units are left out; larger is 1.2 of the size and a percentage after it of
  // that.
  cases.push_back(
      {"text_inherit_invalid",
       textCase(600, 340,
                "<g font-size=\"40\" text-anchor=\"middle\" font-weight=\"bold\"><text x=\"580\" y=\"50\" "
                "font-style=\"inherit\" text-anchor=\"end\">Anchored</text>"
                "<text x=\"20\" y=\"110\" font-weight=\"inherit\" text-anchor=\"start\">Bold inherited</text>"
                "<text x=\"20\" y=\"170\" font-weight=\"1500\" text-anchor=\"start\">Falls back</text></g>"
                "<text x=\"20\" y=\"230\" font-size=\"40\" rotate=\"5mm\">Not turned</text>"
                "<g font-size=\"40\"><g font-size=\"larger\"><text x=\"20\" y=\"300\" font-size=\"80%\">Sized "
                "down</text></g></g>")});
  // tref brings the characters of the text it refers to (all of them, in spans too) in its own
  // style; nested baseline shifts add up (a span inside a shifted one stands on the shifted
  // baseline); dx and dy of later spans move vertical text along and across its column.
  cases.push_back(
      {"text_tref_shifts_vertical_spans",
       textCase(700, 520,
                "<defs><text id=\"source\">Ref<tspan>er</tspan>red</text></defs><g font-size=\"40\">"
                "<text x=\"20\" y=\"60\">A <tref xlink:href=\"#source\" fill=\"#c33\"/> B</text>"
                "<text x=\"20\" y=\"200\">A<tspan baseline-shift=\"20\">B<tspan baseline-shift=\"20\">C<tspan "
                "baseline-shift=\"-30\">D</tspan></tspan>E</tspan>F<tspan baseline-shift=\"super\">G<tspan "
                "baseline-shift=\"super\">H</tspan><tspan>I</tspan></tspan></text>"
                "<text x=\"500\" y=\"40\" writing-mode=\"tb\">Ab<tspan>cd</tspan><tspan dy=\"30\">ef</tspan><tspan "
                "dx=\"40\" dy=\"-20\">gh</tspan></text></g>")});
  // Runs of mixed direction in the order of the bidirectional algorithm: a sentence of Arabic
  // words in a font that lacks them (the words from the fallback font, the spaces and the full
  // stop from the chosen one), right-to-left words and numbers inside left-to-right text, Hebrew
  // that begins with a space and ends with a full stop.
  cases.push_back(
      {"text_bidirectional",
       textCase(800, 320,
                "<g font-size=\"36\"><text x=\"780\" y=\"60\" text-anchor=\"end\" font-family=\"DejaVu Serif\" "
                "xml:space=\"preserve\"><tspan>\u064a\u0648\u0644\u062f \u062c\u0645\u064a\u0639 "
                "\u0627\u0644\u0646\u0627\u0633 \u0623\u062d\u0631\u0627\u0631\u064b\u0627.</tspan></text>"
                "<text x=\"20\" y=\"140\">Cut \u0645\u0631\u062d\u0628\u0627 123 \u0628\u0627\u0644\u0639\u0627"
                "\u0644\u0645 (now) \u05e9\u05dc\u05d5\u05dd, 45 \u05e2\u05d5\u05dc\u05dd!</text>"
                "<text x=\"780\" y=\"220\" text-anchor=\"end\" font-family=\"DejaVu Serif\" xml:space=\"preserve\">"
                " \u05db\u05dc \u05d1\u05e0\u05d9 \u05d0\u05d3\u05dd \u05e0\u05d5\u05dc\u05d3\u05d5.</text>"
                "<text x=\"20\" y=\"300\" font-family=\"DejaVu Serif\">\u0639\u0631\u0628\u064a "
                "\u0646\u0635 plain \u0646\u0635 2024</text></g>")});
  // A text without a size, and the root's size in em, ex and percent: shares of the renderer's
  // initial size, 12 px.
  for (const auto& [name, size] : {std::pair<const char*, const char*>{"text_size_initial", ""},
                                   {"text_size_root_em", "font-size=\"3em\""},
                                   {"text_size_root_ex", "font-size=\"6ex\""},
                                   {"text_size_root_percent", "font-size=\"300%\""}})
    cases.push_back({name, Svg(std::string("width=\"600\" height=\"200\" ") + size,
                               "<g font-family=\"DejaVu Sans\"><text x=\"20\" y=\"80\">Hag Wq</text>"
                               "<text x=\"20\" y=\"170\" font-size=\"150%\">Hag Wq</text></g>")});
  // A root without a namespace.
  cases.push_back({"no_namespace", "<svg width=\"400\" height=\"300\">" + shapes + "</svg>"});
  // Pattern fills become the program's pattern fills: one tile drawn into a picture. The
  // program lays the tiles out on whole pixels of its rendering, so the pictures are compared at
  // a scale where the tiles are whole pixels (20 and 16 units at 192 pixels an inch).
  cases.push_back({"patterns",
                   Svg("width=\"400\" height=\"300\"",
                       "<defs><pattern id=\"dots\" patternUnits=\"userSpaceOnUse\" width=\"20\" height=\"20\">"
                       "<circle cx=\"10\" cy=\"10\" r=\"6\" fill=\"#33c\"/></pattern>"
                       "<pattern id=\"bars\" patternUnits=\"userSpaceOnUse\" x=\"5\" width=\"16\" height=\"16\">"
                       "<rect width=\"8\" height=\"16\" fill=\"#c33\"/></pattern></defs>"
                       "<rect x=\"20\" y=\"20\" width=\"160\" height=\"120\" fill=\"url(#dots)\"/>"
                       "<circle cx=\"290\" cy=\"170\" r=\"90\" fill=\"url(#bars)\"/>"),
                   "", 192.0});
  // Patterns, each the pattern fill of its shape (one picture of a tile repeated on a grid that
  // turns, skews and lies off whole pixels as the file has it). Tiles of 13 and 21 units are
  // 20.3 and 32.8 pixels here: the grid must not snap to whole pixels.
  cases.push_back({"pattern_square_tiles",
                   Svg("width=\"400\" height=\"300\"",
                       "<defs><pattern id=\"sq\" patternUnits=\"userSpaceOnUse\" width=\"13\" height=\"13\">"
                       "<rect width=\"6.5\" height=\"6.5\" fill=\"#33c\"/></pattern></defs>"
                       "<rect x=\"20\" y=\"20\" width=\"360\" height=\"260\" fill=\"url(#sq)\"/>")});
  cases.push_back(
      {"pattern_transform",
       Svg("width=\"400\" height=\"300\"",
           "<defs><pattern id=\"turned\" patternUnits=\"userSpaceOnUse\" width=\"21\" height=\"13\" "
           "patternTransform=\"rotate(30) scale(1.5 0.8)\"><rect width=\"10\" height=\"9\" fill=\"#c33\"/>"
           "</pattern>"
           "<pattern id=\"skewed\" patternUnits=\"userSpaceOnUse\" x=\"3\" width=\"16\" height=\"16\" "
           "patternTransform=\"translate(5 7) skewX(-25) scale(1.2)\"><circle cx=\"8\" cy=\"8\" r=\"5\" "
           "fill=\"#33c\"/></pattern>"
           "<pattern id=\"mirrored\" patternUnits=\"userSpaceOnUse\" width=\"24\" height=\"14\" "
           "patternTransform=\"scale(-1 1) rotate(-20)\"><path d=\"M0 0 H16 L0 10 Z\" fill=\"#3c3\"/></pattern></defs>"
           "<rect x=\"20\" y=\"20\" width=\"170\" height=\"120\" fill=\"url(#turned)\"/>"
           "<circle cx=\"300\" cy=\"80\" r=\"65\" fill=\"url(#skewed)\"/>"
           "<g transform=\"translate(120 160) rotate(15) scale(1.1 0.9)\"><rect width=\"200\" height=\"110\" "
           "fill=\"url(#mirrored)\"/></g>")});
  cases.push_back(
      {"pattern_units", Svg("width=\"400\" height=\"300\"",
                            "<defs><pattern id=\"user\" patternUnits=\"userSpaceOnUse\" x=\"7\" y=\"3\" width=\"17\" "
                            "height=\"11\"><rect width=\"9\" height=\"11\" fill=\"#c33\"/></pattern>"
                            "<pattern id=\"box\" x=\"0.05\" y=\"10%\" width=\"0.125\" height=\"20%\">"
                            "<rect width=\"11\" height=\"13\" fill=\"#33c\"/></pattern></defs>"
                            "<rect x=\"20\" y=\"20\" width=\"170\" height=\"260\" fill=\"url(#user)\"/>"
                            "<rect x=\"210\" y=\"20\" width=\"170\" height=\"260\" fill=\"url(#box)\"/>")});
  cases.push_back({"pattern_content_units",
                   Svg("width=\"400\" height=\"300\"",
                       "<defs><pattern id=\"cu\" patternContentUnits=\"objectBoundingBox\" x=\"0.1\" width=\"0.2\" "
                       "height=\"0.25\"><rect width=\"0.1\" height=\"0.15\" fill=\"#c33\"/>"
                       "<circle cx=\"0.15\" cy=\"0.2\" r=\"0.04\" fill=\"#33c\"/></pattern></defs>"
                       "<rect x=\"20\" y=\"20\" width=\"240\" height=\"160\" fill=\"url(#cu)\"/>"
                       "<ellipse cx=\"320\" cy=\"200\" rx=\"60\" ry=\"90\" fill=\"url(#cu)\"/>")});
  // A viewBox fitted into the tile: stretched (none), and kept in proportion where the box has
  // the tile's shape or aligns at its corner. rsvg-convert 2.54 places a viewBox wrongly when
  // its alignment moves it (xMid or xMax with room to spare, or a viewBox not at 0 0), so the
  // files keep to the cases it draws as SVG says.
  cases.push_back(
      {"pattern_viewbox",
       Svg("width=\"400\" height=\"300\"",
           "<defs><pattern id=\"vbNone\" patternUnits=\"userSpaceOnUse\" x=\"4\" width=\"30\" height=\"20\" "
           "viewBox=\"0 0 10 10\" preserveAspectRatio=\"none\"><circle cx=\"5\" cy=\"5\" r=\"4\" fill=\"#33c\"/>"
           "</pattern>"
           "<pattern id=\"vbSame\" patternUnits=\"userSpaceOnUse\" width=\"30\" height=\"20\" "
           "viewBox=\"0 0 15 10\"><rect x=\"2\" y=\"2\" width=\"8\" height=\"5\" fill=\"#c33\"/></pattern>"
           "<pattern id=\"vbMin\" patternUnits=\"userSpaceOnUse\" width=\"26\" height=\"20\" "
           "viewBox=\"0 0 10 10\" preserveAspectRatio=\"xMinYMin meet\"><circle cx=\"5\" cy=\"5\" r=\"4\" "
           "fill=\"#3c3\"/></pattern></defs>"
           "<rect x=\"20\" y=\"20\" width=\"110\" height=\"260\" fill=\"url(#vbNone)\"/>"
           "<rect x=\"145\" y=\"20\" width=\"110\" height=\"260\" fill=\"url(#vbSame)\"/>"
           "<rect x=\"270\" y=\"20\" width=\"110\" height=\"260\" fill=\"url(#vbMin)\"/>")});
  cases.push_back(
      {"pattern_href", Svg("width=\"400\" height=\"300\"",
                           "<defs><pattern id=\"base\" patternUnits=\"userSpaceOnUse\" width=\"19\" height=\"15\">"
                           "<rect width=\"9\" height=\"8\" fill=\"#c33\"/></pattern>"
                           "<pattern id=\"moved\" xlink:href=\"#base\" x=\"6\" patternTransform=\"rotate(20)\"/>"
                           "<pattern id=\"again\" href=\"#moved\" height=\"25\"><circle cx=\"6\" cy=\"6\" r=\"5\" "
                           "fill=\"#33c\"/></pattern></defs>"
                           "<rect x=\"20\" y=\"20\" width=\"170\" height=\"260\" fill=\"url(#moved)\"/>"
                           "<rect x=\"210\" y=\"20\" width=\"170\" height=\"260\" fill=\"url(#again)\"/>")});
  // A pattern outside defs (walked where it stands) in a drawing scaled by its viewBox: its
  // content keeps the pattern's own space.
  cases.push_back(
      {"pattern_outside_defs", Svg("width=\"400\" height=\"300\" viewBox=\"0 0 200 150\"",
                                   "<pattern id=\"loose\" patternUnits=\"userSpaceOnUse\" width=\"7\" height=\"7\">"
                                   "<circle cx=\"3.5\" cy=\"3.5\" r=\"2.5\" fill=\"#c33\"/></pattern>"
                                   "<rect x=\"10\" y=\"10\" width=\"80\" height=\"130\" fill=\"url(#loose)\"/>"
                                   "<circle cx=\"150\" cy=\"75\" r=\"40\" fill=\"url(#loose)\"/>")});
  // Patterns that paint nothing: no width, a zero height, content whose only shape has a paint
  // that refers to nothing.
  cases.push_back({"pattern_missing_width",
                   Svg("width=\"400\" height=\"300\"",
                       "<defs><pattern id=\"noWidth\" patternUnits=\"userSpaceOnUse\" height=\"20\">"
                       "<rect width=\"10\" height=\"10\" fill=\"#c33\"/></pattern>"
                       "<pattern id=\"zeroHeight\" patternUnits=\"userSpaceOnUse\" width=\"20\" height=\"0\">"
                       "<rect width=\"10\" height=\"10\" fill=\"#c33\"/></pattern>"
                       "<pattern id=\"badPaint\" patternUnits=\"userSpaceOnUse\" width=\"20\" height=\"20\">"
                       "<rect width=\"10\" height=\"10\" fill=\"url(#nothing)\"/></pattern></defs>"
                       "<rect x=\"20\" y=\"20\" width=\"110\" height=\"200\" fill=\"url(#noWidth)\"/>"
                       "<rect x=\"145\" y=\"20\" width=\"110\" height=\"200\" fill=\"url(#zeroHeight)\"/>"
                       "<rect x=\"270\" y=\"20\" width=\"110\" height=\"200\" fill=\"url(#badPaint)\"/>"
                       "<rect x=\"20\" y=\"240\" width=\"360\" height=\"40\" fill=\"#3c3\"/>")});
  // A pattern on a stroke: the stroke's area is filled with it; the path stays the cut line.
  SvgCase stroke{"pattern_stroke",
                 Svg("width=\"400\" height=\"300\"",
                     "<defs><pattern id=\"st\" patternUnits=\"userSpaceOnUse\" width=\"12\" height=\"12\">"
                     "<rect width=\"7\" height=\"12\" fill=\"#c33\"/></pattern></defs>"
                     "<rect x=\"50\" y=\"50\" width=\"300\" height=\"200\" fill=\"none\" stroke=\"url(#st)\" "
                     "stroke-width=\"12\"/>"
                     "<path d=\"M100 120 L200 180 L300 120\" fill=\"none\" stroke=\"url(#st)\" "
                     "stroke-width=\"9\"/>"
                     "<path d=\"M100 200 Q200 150 300 210\" fill=\"none\" stroke=\"url(#st)\" "
                     "stroke-width=\"10\" stroke-linecap=\"round\"/>"
                     "<polyline points=\"110,80 150,100 190,80\" fill=\"none\" stroke=\"url(#st)\" "
                     "stroke-width=\"8\" stroke-linejoin=\"round\" stroke-linecap=\"square\"/>")};
  stroke.fillCss = "";
  cases.push_back(stroke);
  // Uses of symbols and of defined elements.
  cases.push_back(
      {"use_symbols", Svg("width=\"400\" height=\"300\"",
                          "<defs><symbol id=\"s\" viewBox=\"0 0 10 10\"><path d=\"M0 0 H10 L5 10 Z\" fill=\"#c33\"/>"
                          "</symbol><rect id=\"r\" width=\"40\" height=\"20\" fill=\"#33c\"/></defs>"
                          "<use xlink:href=\"#s\" x=\"20\" y=\"20\" width=\"100\" height=\"100\"/>"
                          "<use xlink:href=\"#s\" x=\"160\" y=\"40\" width=\"60\" height=\"60\"/>"
                          "<use xlink:href=\"#r\" x=\"250\" y=\"200\"/>"
                          "<use xlink:href=\"#r\" transform=\"rotate(20 100 220)\" x=\"60\" y=\"200\"/>")});
  // Style sheets and inherited styles.
  cases.push_back(
      {"style_sheets", Svg("width=\"400\" height=\"300\"",
                           "<style>.a{fill:#c33;stroke:#000;stroke-width:3}.b{fill:none;stroke:#00f}</style>"
                           "<g fill=\"#3c3\"><rect class=\"a\" x=\"20\" y=\"20\" width=\"120\" height=\"80\"/>"
                           "<rect x=\"160\" y=\"20\" width=\"120\" height=\"80\"/>"
                           "<circle class=\"b\" cx=\"100\" cy=\"200\" r=\"60\"/>"
                           "<path style=\"fill:#33c\" d=\"M200 150 h150 v120 h-150 z\"/></g>")});
  // Strokes only: the cut lines are what counts.
  cases.push_back(
      {"strokes_only", Svg("width=\"400\" height=\"300\"",
                           "<g fill=\"none\" stroke=\"#000\"><path d=\"M20 20 L380 280\"/>"
                           "<path d=\"M20 280 Q200 -40 380 280\"/><circle cx=\"200\" cy=\"150\" r=\"60\"/>"
                           "<rect x=\"40\" y=\"40\" width=\"80\" height=\"60\" stroke-dasharray=\"8 4\"/></g>")});
  // Hidden and visible as drawing programs write them. "visibility" is inherited and a shape
  // may be visible again inside a hidden group; "display: none" (a hidden layer) shows nothing.
  // Six objects: the layer's group and rectangle, the hidden group, the rectangle visible again,
  // the visible group in the hidden one and its circle.
  cases.push_back(
      {"visibility_inherited",
       Svg("width=\"400\" height=\"300\"",
           "<style>.gone { visibility: hidden; }</style>"
           "<g id=\"layer1\" transform=\"translate(-10,-5)\">"
           "<rect x=\"30\" y=\"25\" width=\"120\" height=\"80\" style=\"fill:#cc3333;stroke:none\"/></g>"
           "<g id=\"layer2\" style=\"display:none\"><circle cx=\"300\" cy=\"150\" r=\"60\" fill=\"#33c\"/></g>"
           "<g visibility=\"hidden\">"
           "<rect x=\"160\" y=\"200\" width=\"50\" height=\"50\" fill=\"#3c3\"/>"
           "<rect x=\"220\" y=\"200\" width=\"50\" height=\"50\" fill=\"#3c3\" visibility=\"inherit\"/>"
           "<rect x=\"300\" y=\"200\" width=\"50\" height=\"50\" fill=\"#3c3\" visibility=\"visible\"/>"
           "<g visibility=\"visible\"><rect class=\"gone\" x=\"20\" y=\"200\" width=\"50\" height=\"50\"/>"
           "<circle cx=\"250\" cy=\"60\" r=\"30\" fill=\"#c3c\"/></g></g>"),
       {},
       kDpi,
       {},
       nullptr,
       0.0,
       6});
  // Clip paths and masks that refer to themselves or to each other, as rsvg-convert draws them:
  // a reference that would come back to where it started is left out and the element drawn; a
  // clip path's content takes no clip path or mask of its own (nor does the clip path), a mask's
  // content takes its masks. Each blue square is the picture of one case.
  {
    const auto place = [](int x, int y, const std::string& attributes) {
      return "<g transform=\"translate(" + std::to_string(x) + " " + std::to_string(y) +
             ")\"><rect width=\"150\" height=\"140\" fill=\"#33c\" " + attributes + "/></g>";
    };
    cases.push_back(
        {"clip_mask_cycles",
         Svg("width=\"640\" height=\"330\"",
             "<defs><clipPath id=\"self\" clip-path=\"url(#self)\"><rect x=\"10\" y=\"10\" width=\"100\" "
             "height=\"100\"/></clipPath>"
             "<clipPath id=\"one\" clip-path=\"url(#two)\"><rect x=\"10\" y=\"10\" width=\"100\" height=\"100\"/>"
             "</clipPath><clipPath id=\"two\" clip-path=\"url(#one)\"><rect x=\"60\" y=\"60\" width=\"80\" "
             "height=\"80\"/></clipPath>"
             "<clipPath id=\"inner\"><circle cx=\"60\" cy=\"60\" r=\"50\" clip-path=\"url(#inner)\"/></clipPath>"
             "<clipPath id=\"plain\"><rect x=\"60\" y=\"60\" width=\"80\" height=\"80\"/></clipPath>"
             "<clipPath id=\"clipped\"><rect x=\"10\" y=\"10\" width=\"100\" height=\"100\" "
             "clip-path=\"url(#plain)\"/></clipPath>"
             "<mask id=\"hidden\" maskUnits=\"userSpaceOnUse\"><rect width=\"20\" height=\"20\" fill=\"white\"/></mask>"
             "<clipPath id=\"maskedChild\"><rect x=\"10\" y=\"10\" width=\"130\" height=\"120\" mask=\"url(#hidden)\"/>"
             "</clipPath>"
             "<mask id=\"mself\" mask=\"url(#mself)\" maskUnits=\"userSpaceOnUse\"><rect x=\"10\" y=\"10\" "
             "width=\"100\" height=\"100\" fill=\"white\"/></mask>"
             "<mask id=\"mchild\" maskUnits=\"userSpaceOnUse\"><circle cx=\"60\" cy=\"60\" r=\"50\" fill=\"white\" "
             "mask=\"url(#mchild)\"/></mask>"
             "<mask id=\"m1\" maskUnits=\"userSpaceOnUse\"><rect x=\"10\" y=\"10\" width=\"120\" height=\"120\" "
             "fill=\"white\" mask=\"url(#m2)\"/></mask><mask id=\"m2\" maskUnits=\"userSpaceOnUse\"><rect "
             "width=\"80\" height=\"80\" fill=\"white\" mask=\"url(#m1)\"/></mask></defs>" +
                 place(0, 0, "clip-path=\"url(#self)\"") + place(160, 0, "clip-path=\"url(#one)\"") +
                 place(320, 0, "clip-path=\"url(#inner)\"") + place(480, 0, "clip-path=\"url(#clipped)\"") +
                 place(0, 170, "clip-path=\"url(#maskedChild)\"") + place(160, 170, "mask=\"url(#mself)\"") +
                 place(320, 170, "mask=\"url(#mchild)\"") + place(480, 170, "mask=\"url(#m1)\""))});
  }
  // A mask in the units of its element's box over an element whose box has no height (a level
  // line) shows nothing, and a mask's own shapes never come in; a gradient without stops paints
  // nothing, its fallback colour neither.
  cases.push_back(
      {"mask_box_empty_gradient_without_stops",
       Svg("width=\"400\" height=\"300\"",
           "<defs><mask id=\"box\"><rect x=\"-100\" y=\"-100\" width=\"600\" height=\"500\" fill=\"white\"/></mask>"
           "<mask id=\"page\" maskUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"400\" height=\"300\"><rect "
           "width=\"400\" height=\"300\" fill=\"white\"/></mask><linearGradient id=\"none\"/></defs>"
           "<line x1=\"20\" y1=\"40\" x2=\"380\" y2=\"40\" stroke=\"#000\" stroke-width=\"10\" mask=\"url(#box)\"/>"
           "<line x1=\"20\" y1=\"80\" x2=\"380\" y2=\"80\" stroke=\"#c33\" stroke-width=\"10\" mask=\"url(#page)\"/>"
           "<rect x=\"20\" y=\"120\" width=\"160\" height=\"140\" fill=\"url(#none)\"/>"
           "<rect x=\"220\" y=\"120\" width=\"160\" height=\"140\" fill=\"url(#none) #3c3\" stroke=\"#000\"/>"
           "<rect x=\"100\" y=\"270\" width=\"200\" height=\"20\" fill=\"#33c\" mask=\"url(#box)\"/>")});
  // Style written as entity references of the document's own type declaration, and the
  // namespaces too (as some drawing programs export).
  cases.push_back(
      {"entity_references",
       "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
       "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\" [\n"
       "\t<!ENTITY ns_svg \"http://www.w3.org/2000/svg\">\n\t<!ENTITY ns_xlink \"http://www.w3.org/1999/xlink\">\n"
       "\t<!ENTITY st0 \"fill:#CC3333;\">\n\t<!ENTITY st1 \"fill:none;stroke:#000000;stroke-width:2;\">\n]>\n"
       "<svg version=\"1.1\" xmlns=\"&ns_svg;\" xmlns:xlink=\"&ns_xlink;\" width=\"400\" height=\"300\" "
       "viewBox=\"0 0 400 300\" xml:space=\"preserve\">\n"
       "<rect x=\"20\" y=\"20\" style=\"&st0;\" width=\"120\" height=\"80\"/>\n"
       "<circle style=\"&st1;\" cx=\"300\" cy=\"150\" r=\"60\"/>\n</svg>\n"});
  // CSS colour forms beside SVG 1.1's: "transparent" paints nothing (the rectangle is only cut).
  cases.push_back(
      {"css_colour_forms",
       Svg("width=\"400\" height=\"300\"",
           "<rect x=\"10\" y=\"10\" width=\"50\" height=\"50\" fill=\"hsl(120, 50%, 50%)\"/>"
           "<rect x=\"70\" y=\"10\" width=\"50\" height=\"50\" fill=\"rgba(0, 0, 255, 0.9)\"/>"
           "<rect x=\"130\" y=\"10\" width=\"150\" height=\"100\" fill=\"transparent\" stroke=\"#000\"/>"
           "<circle cx=\"200\" cy=\"200\" r=\"50\" fill=\"TRANSPARENT\" stroke=\"hsla(0, 100%, 50%, 1)\"/>")});
  // Text and paint constructs the end-to-end cut table holds too.
  for (const vrimtest::SDV_SvgFidelityFile& file : vrimtest::SvgFidelityFiles())
  {
    SvgCase c{file.name, file.text};
    c.renderedText = file.rendered;
    cases.push_back(c);
  }
  return cases;
}

class SvgImportOracle : public testing::TestWithParam<SvgCase>
{
protected:
  void SetUp() override
  {
    // The resolution the program starts with (the setting's default), the texts laid out as the
    // program lays them out (texts on a path too).
    m_layout.emplace(static_cast<double>(CDV_VrimApplicationSettings().GetSvgDpi()));
    // Pattern fills as the program holds them.
    InstallPatternObjectHooks();
  }
  void TearDown() override { m_layout.reset(); }

  vrimtest::TempDir m_dir;
  std::optional<SvgTextLayoutScope> m_layout;
};

// Every object below the root.
int64_t CountAll(CDV_VrimObject* o)
{
  int64_t n = 0;
  for (int64_t i = 0; i < o->GetChildCount(); ++i)
    n += 1 + CountAll(o->GetChild(i));
  return n;
}

std::string CaseName(const testing::TestParamInfo<SvgCase>& info)
{
  return info.param.name;
}

}  // namespace

TEST_P(SvgImportOracle, ImportLooksAndCutsLikeTheRenderersPicture)
{
  const SvgCase& c = GetParam();
  const std::string svg = m_dir.File(std::string(c.name) + ".svg");
  ASSERT_TRUE(vrimtest::WriteBytes(svg, c.text));
  std::string renderedSvg = svg;
  if (!c.renderedText.empty())
  {
    renderedSvg = m_dir.File(std::string(c.name) + "_rendered.svg");
    ASSERT_TRUE(vrimtest::WriteBytes(renderedSvg, c.renderedText));
  }
  std::string cutSvg = renderedSvg;
  if (!c.cutText.empty())
  {
    cutSvg = m_dir.File(std::string(c.name) + "_cut.svg");
    ASSERT_TRUE(vrimtest::WriteBytes(cutSvg, c.cutText));
  }
  VRIM_ORACLE_REQUIRE(
      RenderSvgToPng(renderedSvg, m_dir.File("fill.png"), c.pixelsPerInch, c.fillCss ? c.fillCss : kOracleFillCss),
      "rsvg-convert");
  VRIM_ORACLE_REQUIRE(RenderSvgToPng(cutSvg, m_dir.File("cut.png"), c.pixelsPerInch, kOracleCutCss), "rsvg-convert");
  SDV_OracleRaster theirFill, theirCut;
  ASSERT_TRUE(LoadPngCoverage(m_dir.File("fill.png"), EDV_OracleCoverage::kAlpha, theirFill));
  ASSERT_TRUE(LoadPngCoverage(m_dir.File("cut.png"), EDV_OracleCoverage::kAlpha, theirCut));

  CDV_VrimObjectImporterSvg importer;
  std::unique_ptr<CDV_VrimObject> imported(importer.ImportFile(CDV_Path(svg), kDV_SvgImportKeepPosition));
  ASSERT_NE(imported, nullptr) << c.name;
  SDV_OracleView view;
  view.pixelsPerInch = c.pixelsPerInch;
  view.originX = view.originY = -c.margin / 96.0;
  const SDV_OracleRaster ourFill =
      DrawObjectPicture(imported.get(), EDV_OraclePicture::kFill, view, theirFill.width, theirFill.height);
  const SDV_OracleRaster ourCut =
      DrawObjectPicture(imported.get(), EDV_OraclePicture::kCut, view, theirFill.width, theirFill.height);
  const SDV_OracleScores scores = CompareOraclePictures(ourFill, theirFill, ourCut, theirCut);
  const std::string pictures = OraclePictureFolder();
  if (!pictures.empty())
  {
    SaveComparisonPng(ourFill, theirFill, pictures + "/svg_" + c.name + "_fill.png");
    SaveComparisonPng(LinePixels(ourCut), LinePixels(theirCut), pictures + "/svg_" + c.name + "_cut.png");
  }
  // The figures of every file, passing or not, with the number of objects the import made.
  const int64_t objects = CountAll(imported.get());
  std::printf("%s: %s, %lld objects\n", c.name, scores.Describe().c_str(), static_cast<long long>(objects));
  EXPECT_TRUE(scores.Passes()) << c.name << ": " << scores.Describe();
  if (c.objects >= 0)
    EXPECT_EQ(objects, c.objects) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Files, SvgImportOracle, testing::ValuesIn(MakeCases()), CaseName);

}  // namespace svg_import_oracle_test
