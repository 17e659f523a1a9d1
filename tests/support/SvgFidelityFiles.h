// SVG files of text and paint constructs that the import's table and the end-to-end cut table
// both hold against rsvg-convert's pictures: text decoration lines, small capitals, shifts in
// percent, text past the end of its path, tref beside the text around it, word spacing and
// relative weights; gradients that paint nothing or take their defaults, a fallback of none,
// text filled with a pattern, and a mask whose content has a mask of its own. Each file has its
// rendered twin where the renderer does not draw the construct itself (empty: the file itself).
// Header only.
#pragma once

#include <string>
#include <vector>

namespace vrimtest {

struct SDV_SvgFidelityFile
{
  const char* name;
  std::string text;
  // What rsvg-convert draws for the file, where it leaves the construct out (empty: the file).
  std::string rendered;
  // The file has shapes whose outlines are cut where their paint does not fill them whole (no
  // fill, a pattern): a cut is held against the renderer's picture of every outline filled.
  bool outlinesCut = false;
};

inline std::string SvgFidelityDocument(int width, int height, const std::string& body)
{
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
         "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"" +
         std::to_string(width) + "\" height=\"" + std::to_string(height) + "\">\n" + body + "\n</svg>\n";
}

inline std::vector<SDV_SvgFidelityFile> SvgFidelityFiles()
{
  const auto text = [](int width, int height, const std::string& body) {
    return SvgFidelityDocument(width, height, "<g font-family=\"DejaVu Sans\" fill=\"#000\">" + body + "</g>");
  };
  std::vector<SDV_SvgFidelityFile> files;
  // Decoration lines where the font puts them: the underline along the run's whole advance, the
  // overline and the line through along what its glyphs draw, in the run's paint; a span's own
  // lines in its own font. (No line crosses a glyph, so that a cut along every outline leaves
  // what the renderer fills.)
  files.push_back(
      {"text_decoration",
       text(640, 420,
            "<g font-size=\"60\"><text x=\"20\" y=\"70\" text-decoration=\"underline\">Under cut</text>"
            "<text x=\"20\" y=\"170\" text-decoration=\"overline\">Over cut</text>"
            "<text x=\"20\" y=\"260\" style=\"text-decoration: line-through\">_._.</text>"
            "<text x=\"20\" y=\"360\">A <tspan text-decoration=\"underline overline\">cut</tspan> "
            "<tspan font-family=\"Liberation Serif\" text-decoration=\"underline\">serif</tspan></text></g>"),
       {}});
  files.push_back(
      {"text_small_caps",
       text(640, 200,
            "<g font-size=\"60\"><text x=\"20\" y=\"70\" font-variant=\"small-caps\">Small Caps</text>"
            "<g style=\"font-variant: small-caps\"><text x=\"20\" y=\"170\" font-family=\"Liberation Serif\">"
            "Cut H\u00e9re 42</text></g></g>"),
       text(640, 200,
            "<g font-size=\"60\"><text x=\"20\" y=\"70\">S<tspan font-size=\"42\">MALL</tspan> "
            "C<tspan font-size=\"42\">APS</tspan></text>"
            "<text x=\"20\" y=\"170\" font-family=\"Liberation Serif\">C<tspan font-size=\"42\">UT</tspan> "
            "H<tspan font-size=\"42\">\u00c9RE</tspan> 42</text></g>")});
  files.push_back({"text_percent_shifts",
                   text(600, 400,
                        "<g font-size=\"50\"><text x=\"20\" y=\"60\" dx=\"10%\" dy=\"5%\">Shifted</text>"
                        "<text x=\"20\" y=\"200\">A<tspan dx=\"20%\" dy=\"-10%\">B</tspan>C</text>"
                        "<text x=\"20\" y=\"320\" dy=\"-2.5%\"><tspan dx=\"-1%\">D</tspan>E</text></g>"),
                   {}});
  // A text that starts past the end of its path shows none of its glyphs; the path, drawn or
  // not, stays as it is.
  files.push_back({"text_path_start_past_end",
                   text(640, 320,
                        "<defs><path id=\"hidden\" d=\"M40 290 L300 290\"/></defs>"
                        "<path id=\"arc\" d=\"M40 160 Q200 20 360 160\" fill=\"none\" stroke=\"#000\"/>"
                        "<rect x=\"500\" y=\"40\" width=\"120\" height=\"200\" fill=\"#33c\"/>"
                        "<text font-size=\"72\"><textPath xlink:href=\"#arc\" startOffset=\"400\">MW</textPath></text>"
                        "<text font-size=\"72\"><textPath xlink:href=\"#arc\" startOffset=\"101%\">WM</textPath></text>"
                        "<text font-size=\"72\"><textPath xlink:href=\"#hidden\" startOffset=\"270\">MWM</textPath>"
                        "</text>"),
                   {},
                   true});
  // tref brings the characters of the text it names, each run of it laid out on its own, with
  // white space taken as the tref's own place has it (xml:space where the tref stands): the spaces
  // a preserving text keeps stay, and the text after the tref follows them; without preserve they
  // collapse, the ends' go.
  files.push_back(
      {"text_tref_spaces",
       text(640, 360,
            "<defs><text id=\"word\">middle</text><text id=\"spaced\" xml:space=\"preserve\">   two  "
            "<tspan>words</tspan>   </text><text id=\"plain\">  Text \n  runs  </text></defs><g font-size=\"40\">"
            "<text x=\"20\" y=\"60\">Before <tref xlink:href=\"#word\"/> after</text>"
            "<text x=\"20\" y=\"140\">[<tref xlink:href=\"#spaced\"/>] tail</text>"
            "<text x=\"20\" y=\"220\" xml:space=\"preserve\">[<tref xlink:href=\"#plain\"/>] tail</text>"
            "<text x=\"20\" y=\"300\">A <tref xml:space=\"preserve\" xlink:href=\"#plain\"/> B</text>"
            "</g>"),
       {}});
  // word-spacing moves nothing, 0, normal or a length (the renderer leaves it out); lighter
  // steps down from the weight inherited (400 to 100, bold to 400, 900 to 700), also from a font
  // shorthand's and a class's.
  files.push_back(
      {"text_word_spacing_lighter",
       SvgFidelityDocument(
           640, 400,
           "<style>.heavy { font-weight: 900 }</style><g font-family=\"DejaVu Sans\" font-size=\"48\">"
           "<text x=\"20\" y=\"60\" word-spacing=\"0\">a b <tspan word-spacing=\"normal\">c d</tspan></text>"
           "<text x=\"20\" y=\"130\" style=\"word-spacing: 24px\">e f g</text>"
           "<text x=\"20\" y=\"200\">Ha<tspan font-weight=\"lighter\">Ha</tspan></text>"
           "<g style=\"font: bold 48px 'DejaVu Sans'\"><text x=\"20\" y=\"270\">Ha<tspan "
           "style=\"font-weight: lighter\">Ha</tspan></text></g>"
           "<text x=\"20\" y=\"340\" class=\"heavy\">Ha<tspan font-weight=\"lighter\">Ha<tspan "
           "font-weight=\"lighter\">Ha</tspan></tspan></text></g>"),
       {}});
  // Gradients as the renderers paint them: one whose stops are no children of its own (in a
  // group, in another namespace), have no offset that reads, or that takes the stops of such a
  // gradient paints nothing and no fallback colour either; a gradientUnits or spreadMethod the
  // renderer cannot read counts as none given; a reference to no paint server (however its
  // parentheses are written) falls back to its colour, and "none" paints nothing.
  files.push_back(
      {"gradient_stops_and_defaults",
       SvgFidelityDocument(
           600, 420,
           "<defs><linearGradient id=\"grouped\"><g><stop offset=\"0\" stop-color=\"#c33\"/><stop offset=\"1\" "
           "stop-color=\"#33c\"/></g></linearGradient>"
           "<linearGradient id=\"foreign\" xmlns:x=\"http://example.com/x\"><x:stop offset=\"0\" "
           "stop-color=\"#c33\"/></linearGradient>"
           "<linearGradient id=\"inherits\" xlink:href=\"#grouped\" x2=\"0.5\"/>"
           "<linearGradient id=\"units\" gradientUnits=\"bogus\"><stop offset=\"0\" stop-color=\"#c33\"/>"
           "<stop offset=\"1\" stop-color=\"#33c\"/></linearGradient>"
           "<radialGradient id=\"spread\" spreadMethod=\"sideways\"><stop offset=\"0.3\" stop-color=\"#3c3\"/>"
           "<stop offset=\"1\" stop-color=\"#33c\"/></radialGradient>"
           "<radialGradient id=\"lower\" gradientUnits=\"objectboundingbox\"><stop offset=\"0\" "
           "stop-color=\"#c33\"/><stop offset=\"1\" stop-color=\"#333\"/></radialGradient>"
           "<linearGradient id=\"unread\"><stop offset=\"half\" stop-color=\"#c33\"/><stop offset=\"\" "
           "stop-color=\"#33c\"/></linearGradient>"
           "<linearGradient id=\"kept\"><stop offset=\"x\" stop-color=\"#c33\"/><stop offset=\" 100% \" "
           "stop-color=\"#33c\"/></linearGradient></defs>"
           "<rect x=\"10\" y=\"10\" width=\"120\" height=\"100\" fill=\"url(#grouped)\"/>"
           "<rect x=\"150\" y=\"10\" width=\"120\" height=\"100\" fill=\"url(#foreign) #3c3\"/>"
           "<rect x=\"290\" y=\"10\" width=\"120\" height=\"100\" fill=\"url(#inherits) #3c3\"/>"
           "<rect x=\"430\" y=\"10\" width=\"60\" height=\"100\" fill=\"url(#unread) #3c3\"/>"
           "<rect x=\"500\" y=\"10\" width=\"60\" height=\"100\" fill=\"url(#kept) #3c3\"/>"
           "<rect x=\"10\" y=\"150\" width=\"120\" height=\"100\" fill=\"url(#units)\"/>"
           "<rect x=\"150\" y=\"150\" width=\"120\" height=\"100\" fill=\"url(#spread)\"/>"
           "<circle cx=\"350\" cy=\"200\" r=\"50\" fill=\"url(#lower)\"/>"
           "<rect x=\"10\" y=\"290\" width=\"120\" height=\"100\" fill=\"url(#missing) none\" stroke=\"#000\"/>"
           "<rect x=\"150\" y=\"290\" width=\"120\" height=\"100\" fill=\"url(#missing) #3c3\"/>"
           "<rect x=\"290\" y=\"290\" width=\"120\" height=\"100\" style=\"fill: url(#missing) none\" "
           "stroke=\"#000\"/>"
           "<rect x=\"430\" y=\"290\" width=\"60\" height=\"100\" fill=\"url( #missing ) none\" "
           "stroke=\"#000\"/>"
           "<rect x=\"500\" y=\"290\" width=\"60\" height=\"100\" fill=\"url(&apos;#missing&apos;) none\" "
           "stroke=\"#000\"/><rect x=\"430\" y=\"150\" width=\"120\" height=\"100\" fill=\"url(&quot;#units&quot;) "
           "none\"/>"),
       {},
       true});
  // Text filled with a pattern shows the pattern inside its glyphs: one grid through them all, in
  // the text's user space or over its box.
  files.push_back({"text_pattern_fill",
                   SvgFidelityDocument(
                       640, 260,
                       "<defs><pattern id=\"stripes\" patternUnits=\"userSpaceOnUse\" width=\"19.2\" height=\"19.2\">"
                       "<rect width=\"19.2\" height=\"9.6\" fill=\"#c33\"/></pattern>"
                       "<pattern id=\"dots\" width=\"0.125\" height=\"0.5\"><circle cx=\"12\" cy=\"12\" r=\"10\" "
                       "fill=\"#33c\"/></pattern></defs>"
                       "<g font-family=\"DejaVu Sans\" font-weight=\"bold\" font-size=\"100\">"
                       "<text x=\"20\" y=\"100\" fill=\"url(#stripes)\">St<tspan fill=\"#000\">ri</tspan>pe</text>"
                       "<text x=\"20\" y=\"220\" fill=\"url(#dots)\">Dots</text></g>"),
                   {},
                   true});
  // A mask whose content has masks of its own: what shows of the element is what each content
  // shape's own mask leaves of it.
  files.push_back(
      {"mask_content_masked",
       SvgFidelityDocument(
           600, 300,
           "<defs><mask id=\"half\" maskUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"600\" height=\"300\">"
           "<rect x=\"0\" y=\"0\" width=\"150\" height=\"300\" fill=\"white\"/>"
           "<rect x=\"300\" y=\"0\" width=\"150\" height=\"300\" fill=\"white\"/></mask>"
           "<mask id=\"ring\" maskUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"600\" height=\"300\">"
           "<circle cx=\"150\" cy=\"150\" r=\"120\" fill=\"white\" mask=\"url(#half)\"/>"
           "<g mask=\"url(#half)\"><circle cx=\"450\" cy=\"150\" r=\"120\" fill=\"white\"/></g>"
           "<circle cx=\"150\" cy=\"150\" r=\"40\" fill=\"black\"/></mask></defs>"
           "<rect x=\"10\" y=\"10\" width=\"580\" height=\"280\" fill=\"#33c\" mask=\"url(#ring)\"/>"),
       {}});
  return files;
}

}  // namespace vrimtest
