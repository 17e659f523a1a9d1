// ExtGState, soft masks, transparency groups, the XObject classifier and form XObjects.
#include <gtest/gtest.h>

#include <podofo/podofo.h>

#include <string>
#include <vector>

#include "PdfTestFiles.h"
#include "import/pdf/CDV_PDFParser.h"
#include "import/pdf/CDV_PDFParser_ColorSpace.h"
#include "import/pdf/internal/CDV_PDFParser_ColorState.h"
#include "import/pdf/internal/CDV_PDFParser_Form.h"
#include "import/pdf/internal/CDV_PDFParser_Image.h"
#include "import/pdf/internal/CDV_PDFParser_Resources.h"
#include "import/pdf/internal/CDV_PDFParser_SoftMask.h"

namespace pdf_form_mask_test {

namespace {

using Lines = std::vector<std::string>;

// %g drops trailing zeros, so 10.0 is logged as "10" and 0.5 as "0.5", and expected lines can be
// written as in the content stream. It keeps six significant digits; finer differences don't show
// in the log.
std::string Num(double v)
{
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

// The void pointer must be the Lines that Install stored as the user pointer; the cast has no
// means of checking it.
void Add(void* u, const std::string& line)
{
  static_cast<Lines*>(u)->push_back(line);
}

// Turns what the interpreter reports into a list of text lines, so that a test can compare the
// order of events as well as their values. The sink keeps only the address of the log, which must
// therefore live until the page has been run. Events without a callback here leave no line.
void Install(PdfPageInterpreter& in, Lines& log)
{
  PdfInterpreterSink& k = in.m_sink;
  k.m_pUser = &log;
  k.OnMoveTo = [](void* u, double x, double y) { Add(u, "m " + Num(x) + " " + Num(y)); };
  k.OnLineTo = [](void* u, double x, double y) { Add(u, "l " + Num(x) + " " + Num(y)); };
  k.OnStroke = [](void* u) { Add(u, "S"); };
  k.OnRectangle = [](void* u, double x, double y, double w, double h) {
    Add(u, "re " + Num(x) + " " + Num(y) + " " + Num(w) + " " + Num(h));
  };
  k.OnClip = [](void* u) { Add(u, "W"); };
  k.OnEndPath = [](void* u) { Add(u, "n"); };
  k.OnSaveState = [](void* u) { Add(u, "q"); };
  k.OnRestoreState = [](void* u) { Add(u, "Q"); };
  k.OnConcatMatrix = [](void* u, double a, double b, double c, double d, double e, double f) {
    Add(u, "cm " + Num(a) + " " + Num(b) + " " + Num(c) + " " + Num(d) + " " + Num(e) + " " + Num(f));
  };
  // A mask reports in three steps: its start, the end of its own group's drawing, and its end,
  // when the masked content is over. Clearing is a separate event, so the log can tell a mask
  // switched off from one that was ended.
  k.OnBeginMask = [](void* u, CDV_PDFParser_SoftMask*) { Add(u, "begin mask"); };
  k.OnEndMaskContent = [](void* u) { Add(u, "mask drawn"); };
  k.OnEndMask = [](void* u) { Add(u, "end mask"); };
  k.OnClearMask = [](void* u) { Add(u, "clear mask"); };
  k.OnBlendMode = [](void* u, int64_t m) { Add(u, "BM " + std::to_string(m)); };
  k.OnStrokeAlpha = [](void* u, double a) { Add(u, "CA " + Num(a)); };
  k.OnFillAlpha = [](void* u, double a) { Add(u, "ca " + Num(a)); };
}

// Runs page content with the given page resources and further objects from 5 on.
Lines RunPage(const std::string& content, const std::string& resources, const std::map<int, std::string>& objects,
          const std::map<int, std::pair<std::string, std::string>>& streams = {},
          CDV_PDFParser_ColorState* stateOut = nullptr)
{
  // OnePage takes the low object numbers for the page itself, so tests must number their own
  // objects from 5.
  pdftest::Writer w = pdftest::OnePage(content, resources);
  for (const auto& [n, body] : objects)
    w.Object(n, body);
  for (const auto& [n, s] : streams)
    w.Stream(n, s.first, s.second);
  const std::string bytes = w.Build();
  PdfPageInterpreter in;
  Lines log;
  Install(in, log);
  // EXPECT rather than ASSERT, since ASSERT returns without a value and can't be used in a
  // function that returns the log.
  EXPECT_TRUE(OpenPdfPageFromBuffer(in, bytes.data(), bytes.size(), 0));
  // The interpreter dies with this function, so the state left at the end of the page is copied
  // out for the caller. The three overprint fields are assigned one by one, so the tests that read
  // them don't depend on what CopyFrom covers.
  if (stateOut)
  {
    const CDV_PDFParser_ColorState* current = in.m_pColorStates->Current();
    stateOut->CopyFrom(*current);
    stateOut->m_bStrokeOverprint = current->m_bStrokeOverprint;
    stateOut->m_bFillOverprint = current->m_bFillOverprint;
    stateOut->m_nOverprintMode = current->m_nOverprintMode;
  }
  return log;
}

// Three graphics states are applied one after the other, and what each leaves out must stay as it
// was. The unknown name /Foo still reports a blend mode, which is 1 as after /Multiply. The third
// has no BM and so adds only its stroke alpha; the fill alpha keeps its default of 1.
TEST(PdfExtGState, BlendModesAndAlphas)
{
  CDV_PDFParser_ColorState state;
  const Lines log = RunPage("/G0 gs /G1 gs /G2 gs", "<< /ExtGState << /G0 5 0 R /G1 6 0 R /G2 7 0 R >> >>",
                        {{5, "<< /BM /Multiply >>"}, {6, "<< /BM /Foo >>"}, {7, "<< /CA 0.5 /OP true >>"}}, {}, &state);
  EXPECT_EQ(log, (Lines{"BM 1", "BM 1", "CA 0.5"}));
  EXPECT_EQ(state.m_nBlendMode, 1);
  EXPECT_DOUBLE_EQ(state.m_dStrokeAlpha, 0.5);
  EXPECT_DOUBLE_EQ(state.m_dFillAlpha, 1.0);
  EXPECT_TRUE(state.m_bStrokeOverprint);
  EXPECT_TRUE(state.m_bFillOverprint);  // op missing: follows OP
}

// Counterpart of the missing op above: when op is given, it decides for fills alone, and OP no
// longer reaches them. The blend mode is logged before the alpha although the dictionary names ca
// first, so the log doesn't follow the written order.
TEST(PdfExtGState, FillAlphaAndOverprintApart)
{
  CDV_PDFParser_ColorState state;
  const Lines log = RunPage("/G0 gs", "<< /ExtGState << /G0 5 0 R >> >>",
                        {{5, "<< /ca 0.25 /OP true /op false /BM /Exclusion >>"}}, {}, &state);
  EXPECT_EQ(log, (Lines{"BM 11", "ca 0.25"}));
  EXPECT_TRUE(state.m_bStrokeOverprint);
  EXPECT_FALSE(state.m_bFillOverprint);
}

TEST(PdfExtGState, OverprintModeIsAWholeNumberEvenWhenVast)
{
  // A fraction is cut off, so 1.7 gives 1. The vast values, 10^30 either way, lie outside int64_t,
  // where a plain cast from double is undefined in C++; they are expected to stop at the nearest
  // limit. They are spelt out in digits because PDF numbers have no exponent form.
  const struct
  {
    const char* value;
    int64_t mode;
  } cases[] = {{"1", 1}, {"1.7", 1}, {"1000000000000000000000000000000.0", INT64_MAX},
               {"-1000000000000000000000000000000.0", INT64_MIN}};
  for (const auto& c : cases)
  {
    CDV_PDFParser_ColorState state;
    RunPage("/G0 gs", "<< /ExtGState << /G0 5 0 R >> >>", {{5, std::string("<< /OPM ") + c.value + " >>"}}, {},
            &state);
    EXPECT_EQ(state.m_nOverprintMode, c.mode) << c.value;
  }
}

// Shared head for the mask groups, left open because Stream completes the dictionary. It refers to
// object 9 for the group entry, so every test using it must supply that object.
const char* kMaskGroupHead = "<< /Type /XObject /Subtype /Form /BBox [0 0 10 10] /Group 9 0 R";

// The mask's group draws as a form, clipped to its box; what follows belongs to the mask until
// the restore ends it.
TEST(PdfSoftMask, LuminosityMaskDrawsItsGroupThenEndsAtRestore)
{
  // The mask group is drawn as soon as gs sets it, inside a q and Q of its own, and "mask drawn"
  // closes that part. The page's 1 1 m then falls under the mask. At the page's Q the mask ends
  // first and the restore is reported after it, which leaves 2 2 m outside.
  const Lines log = RunPage("q /G0 gs 1 1 m Q 2 2 m", "<< /ExtGState << /G0 5 0 R >> >>",
                        {{5, "<< /SMask 6 0 R >>"}, {6, "<< /S /Luminosity /G 7 0 R /BC 8 0 R >>"}, {8, "[0.5]"},
                         {9, "<< /S /Transparency /CS /DeviceGray >>"}},
                        {{7, {kMaskGroupHead, "0 0 m 5 5 l S"}}});
  EXPECT_EQ(log, (Lines{"q", "begin mask", "q", "re 0 0 10 10", "W", "n", "m 0 0", "l 5 5", "S", "Q", "mask drawn",
                        "m 1 1", "end mask", "Q", "m 2 2"}));
}

TEST(PdfSoftMask, NoneClearsWithoutEnding)
{
  // The mask is set in the outer state and cleared in an inner one. /None therefore holds only
  // until the inner Q, after which 3 3 m is under the mask again; ending the mask at /None would
  // lose it for that move.
  const Lines log =
      RunPage("q /G0 gs q /G1 gs Q 3 3 m Q", "<< /ExtGState << /G0 5 0 R /G1 10 0 R >> >>",
              {{5, "<< /SMask << /S /Alpha /G 7 0 R >> >>"}, {10, "<< /SMask /None >>"}, {9, "<< /S /Transparency >>"}},
              {{7, {kMaskGroupHead, "0 0 m"}}});
  // The inner Q drops a state without the mask: nothing ends there; the outer Q ends it (the
  // mask ends before the sink hears of the restore).
  EXPECT_EQ(log, (Lines{"q", "begin mask", "q", "re 0 0 10 10", "W", "n", "m 0 0", "Q", "mask drawn", "q", "clear mask",
                        "Q", "m 3 3", "end mask", "Q"}));
}

// An SMask dictionary written into the ExtGState, as an object of its own, and in an ExtGState
// written into the resources: each draws its group. A name other than None sets no mask, as
// viewers read it, nor does a dictionary of another kind.
TEST(PdfSoftMask, WhereTheMaskDictionaryIsWritten)
{
  // The closing brackets here end the mask dictionary. Cases that write the mask inline add one
  // more pair for the ExtGState around it.
  const std::string group = "/G 7 0 R >>";
  const struct
  {
    const char* name;
    std::string resources;
    bool mask;
  } cases[] = {
      {"inline", "<< /ExtGState << /G0 5 0 R >> >>", true},
      {"object", "<< /ExtGState << /G0 6 0 R >> >>", true},
      {"inline ExtGState", "<< /ExtGState << /G0 << /SMask << /S /Luminosity /G 7 0 R >> >> >> >>", true},
      {"a name", "<< /ExtGState << /G0 10 0 R >> >>", false},
      {"another kind", "<< /ExtGState << /G0 11 0 R >> >>", false},
  };
  for (const auto& c : cases)
  {
    // All the objects are present in every run; the page resources alone choose which ExtGState
    // /G0 means.
    const Lines log = RunPage("/G0 gs", c.resources,
                              {{5, "<< /SMask << /S /Luminosity " + group + " >>"},
                               {6, "<< /SMask 8 0 R >>"},
                               {8, "<< /Type /Mask /S /Alpha " + group},
                               {9, "<< /S /Transparency >>"},
                               {10, "<< /SMask /Luminosity >>"},
                               {11, "<< /SMask << /S /Hue " + group + " >>"}},
                              {{7, {kMaskGroupHead, "0 0 m"}}});
    // No "end mask" is expected: the page never saves its state, so there is no restore to end the
    // mask.
    const Lines drawn{"begin mask", "q", "re 0 0 10 10", "W", "n", "m 0 0", "Q", "mask drawn"};
    EXPECT_EQ(log, c.mask ? drawn : Lines{}) << c.name;
  }
}

// A mask whose group sets the same mask again stops at the second level.
TEST(PdfSoftMask, SelfSettingMaskEnds)
{
  // The page's gs starts the mask, whose group runs the same gs and starts it a second time. The
  // third attempt, inside that second drawing, is refused. Without such a stop the group would
  // call itself until the stack ran out.
  const Lines log = RunPage("/G0 gs", "<< /ExtGState << /G0 5 0 R >> >>",
                        {{5, "<< /SMask 6 0 R >>"}, {6, "<< /S /Alpha /G 7 0 R >>"}},
                        {{7, {"<< /Subtype /Form /BBox [0 0 1 1] /Resources << /ExtGState << /G0 5 0 R >> >>",
                              "/G0 gs 0 0 m"}}});
  int begins = 0;
  for (const std::string& line : log)
    begins += line == "begin mask";
  EXPECT_EQ(begins, 2);
}

// Parses a mask without running a page, to look at the links between the objects: the state makes
// the mask, the mask holds its group, the group points back to the mask, and the state has the
// same group as its root.
TEST(PdfSoftMask, RecordFields)
{
  pdftest::Writer w = pdftest::Objects({{6, "<< /S /Luminosity /G 7 0 R /BC 8 0 R >>"}, {8, "[0.25 0.5 1]"},
                                        {9, "<< /S /Transparency /I true /K true >>"}});
  // The group's content is empty because only the records are checked here, not the drawing.
  w.Stream(7, "<< /Subtype /Form /BBox [0 0 1 1] /Group 9 0 R", "");
  pdftest::Loaded doc(w);
  PdfPageInterpreter in;
  // The interpreter is only lent the document. The document is declared first and so outlives it.
  in.m_pDocument = &doc.document;
  CDV_PDFParser_ColorState* state = in.m_pColorStates->Current();
  CDV_PDFParser_SoftMask* mask = state->CreateSoftMask(1);
  ASSERT_NE(mask, nullptr);
  EXPECT_TRUE(mask->Parse(doc.Object(6), doc.Objects()));
  EXPECT_EQ(mask->m_vecBackdrop, (std::vector<double>{0.25, 0.5, 1.0}));
  ASSERT_TRUE(mask->m_pGroup);
  EXPECT_EQ(mask->m_pGroup->m_nTransparency, 1);
  EXPECT_TRUE(mask->m_pGroup->m_bIsolated);
  EXPECT_TRUE(mask->m_pGroup->m_bKnockout);
  EXPECT_EQ(mask->m_pGroup->m_pSoftMask, mask);
  EXPECT_EQ(state->m_pRootGroup, mask->m_pGroup);
  EXPECT_TRUE(state->m_bHasGroup);
  // Passing 0 takes the mask away: nothing is returned and the state's flag drops. It comes last
  // because the checks before it need the mask in place.
  EXPECT_EQ(state->CreateSoftMask(0), nullptr);
  EXPECT_FALSE(state->m_bSoftMask);
}

// Loading a group acts on the interpreter's current state: /CS becomes the fill space there. The
// order matters, since the group without /CS must go first; after the RGB group a null fill space
// could no longer be expected.
TEST(PdfTransparencyGroup, LoadKeepsTheFillSpaceWithoutCS)
{
  pdftest::Loaded doc(pdftest::Objects({{5, "<< /S /Transparency /I true >>"}, {6, "<< /S /Transparency /CS /DeviceRGB >>"}}));
  PdfPageInterpreter in;
  in.m_pDocument = &doc.document;
  CDV_PDFParser_TransparencyGroup plain(&in);
  ASSERT_TRUE(plain.Load(doc.Object(5), doc.Objects()));
  EXPECT_EQ(plain.m_nTransparency, 1);
  EXPECT_TRUE(plain.m_bIsolated);
  EXPECT_FALSE(plain.m_bKnockout);
  EXPECT_EQ(in.m_pColorStates->Current()->m_pFillSpace, nullptr);
  CDV_PDFParser_TransparencyGroup rgb(&in);
  ASSERT_TRUE(rgb.Load(doc.Object(6), doc.Objects()));
  ASSERT_NE(in.m_pColorStates->Current()->m_pFillSpace, nullptr);
  // Device kind 2 is DeviceRGB here; the XObject test below expects 3 for DeviceCMYK.
  EXPECT_EQ(in.m_pColorStates->Current()->m_pFillSpace->m_nDeviceKind, 2);
  EXPECT_FALSE(plain.Load(nullptr, doc.Objects()));
}

// ---------------------------------------------------------------- XObjects and forms

TEST(PdfXObject, ClassifyTable)
{
  // Objects 5 and 8 lack /Type, 6 has its resources by reference and 7 has them inline, 9 is
  // neither image nor form, and 11 is no dictionary at all.
  pdftest::Loaded doc(pdftest::Objects({
      {5, "<< /Subtype /Image /Width 1 /Height 1 >>"},
      {6, "<< /Type /XObject /Subtype /Form /BBox [0 0 1 1] /Resources 10 0 R >>"},
      {7, "<< /Type /XObject /Subtype /Form /BBox [0 0 1 1] /Resources << /ColorSpace << /CS0 /DeviceCMYK >> >> >>"},
      {8, "<< /Subtype /Form /Resources << /ColorSpace << /CS0 /DeviceCMYK /CS1 /DeviceRGB >> >> >>"},
      {9, "<< /Type /XObject /Subtype /PS >>"},
      {10, "<< >>"},
      {11, "[1 2]"},
  }));
  PdfPageInterpreter in;
  in.m_pDocument = &doc.document;
  struct Case
  {
    int object;
    bool result;
    int isXObject, kind;
    bool image, form;
    size_t spaces;
  };
  // A missing /Type only leaves m_nIsXObject at 0; the kind still comes from /Subtype, 1 for an
  // image and 2 for a form. An unknown subtype succeeds with kind 0 and an empty pair, whereas the
  // array fails. Object 7 yields its one colour space, while object 8, which lists two but has
  // neither /Type nor /BBox, yields none.
  for (const Case& c : {Case{5, true, 0, 1, true, false, 0}, Case{6, true, 1, 2, false, true, 0},
                        Case{7, true, 1, 2, false, true, 1}, Case{8, true, 0, 2, false, true, 0},
                        Case{9, true, 1, 0, false, false, 0}, Case{11, false, 0, 0, false, false, 0}})
  {
    CDV_PDFParser_XObject x(&in);
    CDV_PDFParser_XObjectPair pair;
    EXPECT_EQ(x.Classify(doc.Object(c.object), doc.Objects(), pair), c.result) << c.object;
    EXPECT_EQ(x.m_nIsXObject, c.isXObject) << c.object;
    EXPECT_EQ(x.m_nKind, c.kind) << c.object;
    EXPECT_EQ(pair.m_pImage != nullptr, c.image) << c.object;
    EXPECT_EQ(pair.m_pForm != nullptr, c.form) << c.object;
    if (pair.m_pForm)
    {
      EXPECT_EQ(pair.m_pForm->m_mapColorSpaces.size(), c.spaces) << c.object;
      // Of the three forms only object 6 refers to its resources, so it alone must leave the
      // inline pointer null.
      EXPECT_EQ(pair.m_pForm->m_pInlineResources != nullptr, c.object != 6) << c.object;
    }
  }
  CDV_PDFParser_XObject x(&in);
  CDV_PDFParser_XObjectPair pair;
  ASSERT_TRUE(x.Classify(doc.Object(7), doc.Objects(), pair));
  // Checked before the subscript below, which would insert an empty entry for a missing name and
  // then dereference it.
  ASSERT_EQ(pair.m_pForm->m_mapColorSpaces.count("CS0"), 1u);
  EXPECT_EQ(pair.m_pForm->m_mapColorSpaces["CS0"]->m_nDeviceKind, 3);
}

// The matrix is applied before the clip, so the box 0 0 20 20 is logged unscaled, in the form's
// own coordinates. The surrounding q and Q keep both from the page, whose 7 7 m follows after the
// restore.
TEST(PdfForm, MatrixAppliesAroundTheContent)
{
  const Lines log = RunPage("/Fm0 Do 7 7 m", "<< /XObject << /Fm0 5 0 R >> >>", {},
                        {{5, {"<< /Type /XObject /Subtype /Form /BBox [0 0 20 20] /Matrix [2 0 0 2 3 4]",
                              "0 0 m 10 10 l S"}}});
  EXPECT_EQ(log, (Lines{"q", "cm 2 0 0 2 3 4", "re 0 0 20 20", "W", "n", "m 0 0", "l 10 10", "S", "Q", "m 7 7"}));
}

// The BBox clips the form's content in form space, its corners in either order.
TEST(PdfForm, WithoutMatrixOrWithoutBBox)
{
  EXPECT_EQ(RunPage("/Fm0 Do", "<< /XObject << /Fm0 5 0 R >> >>", {},
                    {{5, {"<< /Subtype /Form /BBox [0 0 20 20]", "0 0 m"}}}),
            (Lines{"q", "re 0 0 20 20", "W", "n", "m 0 0", "Q"}));
  // The corners 30 40 and -10 10 are sorted first: x from -10 to 30 gives a width of 40, y from 10
  // to 40 a height of 30.
  EXPECT_EQ(RunPage("/Fm0 Do", "<< /XObject << /Fm0 5 0 R >> >>", {},
                    {{5, {"<< /Subtype /Form /BBox [30 40 -10 10]", "0 0 m"}}}),
            (Lines{"q", "re -10 10 40 30", "W", "n", "m 0 0", "Q"}));
  // A form without a BBox is not drawn at all; not even the q around it is reported.
  EXPECT_EQ(RunPage("/Fm0 Do", "<< /XObject << /Fm0 5 0 R >> >>", {}, {{5, {"<< /Subtype /Form", "0 0 m"}}}),
            (Lines{}));
}

// A form that draws itself stops at once; a chain of forms ends at the nesting limit.
TEST(PdfForm, SelfDrawingFormEnds)
{
  // The inner Do leaves no line, not even a q, because the form is already being drawn. The outer
  // drawing still finishes with its own Q.
  const Lines log = RunPage("/Fm0 Do", "<< /XObject << /Fm0 5 0 R >> >>", {},
                        {{5, {"<< /Subtype /Form /BBox [0 0 1 1] /Resources << /XObject << /Fm0 5 0 R >> >>",
                              "0 0 m /Fm0 Do"}}});
  EXPECT_EQ(log, (Lines{"q", "re 0 0 1 1", "W", "n", "m 0 0", "Q"}));
}

// A form keeps its state to itself: what it saves and leaves open is restored at its end, and a
// stray Q (nothing of its own to restore) ends its stream, as viewers end it, restoring nothing
// of the page's nor the state saved for its box. The page goes on in the state it had.
TEST(PdfForm, KeepsItsStateToItself)
{
  // Fm0 leaves its q open, so two restores follow its stroke: one for that q and one for the box.
  // In Fm1 the stray Q ends the stream, which is why 9 9 m is missing, and the one Q logged there
  // belongs to the box. The last Q is the page's own, and it still matches the page's q.
  const Lines log = RunPage("q /Fm0 Do /Fm1 Do Q 7 7 m", "<< /XObject << /Fm0 5 0 R /Fm1 6 0 R >> >>", {},
                            {{5, {"<< /Subtype /Form /BBox [0 0 20 20]", "q 1 0 0 1 5 5 cm 0 0 m 1 1 l S"}},
                             {6, {"<< /Subtype /Form /BBox [0 0 20 20]", "0 0 m 1 1 l S Q 9 9 m"}}});
  EXPECT_EQ(log,
            (Lines{"q", "q", "re 0 0 20 20", "W", "n", "q",     "cm 1 0 0 1 5 5", "m 0 0", "l 1 1", "S", "Q",
                   "Q", "q", "re 0 0 20 20", "W", "n", "m 0 0", "l 1 1",          "S",     "Q",     "Q", "m 7 7"}));
}

// Drives the form record by hand through its calls: init, load, pop, free, and init again for the
// second form. Loading puts the form's fonts on the interpreter's resource stack, and popping must
// take off just what was put there, or the form's names would stay visible to the page.
TEST(PdfForm, InlineResourcesArePushedAndPopped)
{
  pdftest::Writer w = pdftest::Objects({{6, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"}});
  // The resources hold fonts but no XObjects, so just one of the two flags below may be set. This
  // stream also leaves out FormType, Matrix and Group, to show what the record holds without them:
  // type 1, a null matrix and no group.
  w.Stream(5, "<< /Subtype /Form /BBox [0 0 1 1] /Resources << /Font << /F1 6 0 R >> /ProcSet [/PDF] >>", "0 0 m");
  w.Stream(7, "<< /Subtype /Form /BBox [0 0 1 1] /FormType 2 /Group << /S /Transparency >> /Matrix [1 0 0 1 5 5]",
           "0 0 m");
  pdftest::Loaded doc(w);
  PdfPageInterpreter in;
  in.m_pDocument = &doc.document;
  CDV_PdfFormXObjectRecord record(&in);
  InitPdfFormXObjectRecord(record, &in);
  ASSERT_TRUE(LoadPdfFormXObject(record, doc.Object(5), doc.Objects()));
  EXPECT_EQ(record.m_nFormType, 1);
  EXPECT_EQ(record.m_pMatrix, nullptr);
  EXPECT_FALSE(record.m_bHasGroup);
  EXPECT_TRUE(record.m_bPushedFonts);
  EXPECT_FALSE(record.m_bPushedXObjects);
  // While the resources are pushed, F1 resolves to the form's font. The same lookup after the pop
  // must fail, since no page supplies a font of that name.
  EXPECT_NE(in.m_pResources->FindFont("F1", doc.Objects()), nullptr);
  // The content is read by pointer and length, without counting on a terminator.
  EXPECT_EQ(std::string(record.m_pContent, record.m_nContentLength), "0 0 m");
  PopPdfFormXObjectResources(record);
  EXPECT_EQ(in.m_pResources->FindFont("F1", doc.Objects()), nullptr);
  EXPECT_TRUE(in.m_pResources->m_vecFonts.empty());

  // The record is used again for the second form, so what it holds from the first is freed before
  // it is initialised anew.
  FreePdfFormXObjectRecord(record);
  InitPdfFormXObjectRecord(record, &in);
  ASSERT_TRUE(LoadPdfFormXObject(record, doc.Object(7), doc.Objects()));
  EXPECT_EQ(record.m_nFormType, 2);
  EXPECT_TRUE(record.m_bHasGroup);
  ASSERT_NE(record.m_pMatrix, nullptr);
  // The record stores the matrix as three rows of three, so the horizontal shift, fifth in the PDF
  // array, is found at index 6.
  EXPECT_DOUBLE_EQ(record.m_pMatrix[6], 5.0);
  EXPECT_FALSE(record.m_bPushedFonts);
  // This form has no resources and pushed nothing. Popping must still be allowed and must leave
  // the font stack empty.
  PopPdfFormXObjectResources(record);
  EXPECT_TRUE(in.m_pResources->m_vecFonts.empty());
}

}  // namespace

}  // namespace pdf_form_mask_test
