// Arched text: the straight row bent over or under a circle, the angle and radius rules, the
// alignment, project files and the arch undo step taken through the selection.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "../document/UndoTestFakes.h"
#include "document/undo/CDV_UndoAction.h"
#include "document/objects/CDV_VrimBreakText.h"
#include "document/undo/CDV_UndoActionItem.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/selection/CDV_VrimSelectionTextHooks.h"
#include "document/CDV_VrimTextHooks.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "projectfile/CDV_VrimJurnObjectHooks.h"
#include "projectfile/CDV_VrimJurnV6.h"
#include "support/TestSupport.h"
#include "text/CDV_VrimObjectGroupTextArch.h"
#include "text/internal/CDV_VrimTextLayoutRegistration.h"
#include "text/internal/CDV_VrimTextLineLayout.h"
#include "TextLayoutFixture.h"

namespace text_arch_test {

namespace {

using vrimtest::GlyphPlace;

// Types short strings into arched texts and checks where each glyph lands, through its stored path
// angle and the position that Place() reads from it. Radii are in inches and positions in units of
// 96 to the inch. Type 0 bends the row over a circle whose centre lies below the text's origin,
// type 1 under a circle whose centre lies above it, and type 2 leaves it straight. Later tests
// take the same text through a project file, an undo step and a split into words, and compare
// angles to show that the row was bent again correctly.
class TextArch : public vrimtest::TextLayoutFixture
{
protected:
    // A glyph whose bearings put the middle of its ink at half the row's ink width, as a glyph
    // with left bearing 0 has it.
    CDV_VrimObjectGlyph* CentredGlyph(char16_t c)
    {
        CDV_VrimObjectGlyph* g = Build(c);
        const CDV_Box2d& b = g->GetBoundsInternal();
        // Bounds are in internal units and bearings in inches, hence the division by 96.
        const double ink = (b.maxX - b.minX) / 96.0;
        g->m_dLeftBearing = 0.0;
        // Keeps left bearing + ink + right bearing equal to the advance. With an advance of 0.7
        // and ink of 0.5 the right bearing is 0.2, and the ink middle lies at 0.25.
        g->m_dRightBearing = g->m_dAdvanceWidth - ink;
        return g;
    }
};

TEST_F(TextArch, AnglesFoldIntoOneTurnAndRadiiMustBePositive)
{
    CDV_VrimObjectGroupTextArch text(0, 2.0);
    EXPECT_EQ(text.GetLayoutKind(), kVrimTextLayoutArched);
    int32_t alignment = -1;
    text.GetAlignment(alignment);
    EXPECT_EQ(alignment, kVrimTextAlignCentre);
    const struct
    {
        // Folding keeps the sign, so -725 becomes -5 and not 355. The result for 1e300 is taken
        // from fmod, which is exact, so the comparison can be exact too.
        double in, out;
    } angles[] = {{725, 5}, {-360, 0}, {359.5, 359.5}, {360, 0}, {-725, -5}, {1e300, std::fmod(1e300, 360.0)}};
    for (const auto& a : angles) {
        EXPECT_TRUE(text.SetAngle(true, a.in));
        EXPECT_EQ(text.GetAngle(), a.out) << a.in;
        // fmod(-360, 360) is -0.0, which compares equal to 0, so the line above can't notice it.
        // The sign bit has to be tested separately.
        EXPECT_FALSE(std::signbit(text.GetAngle()) && text.GetAngle() == 0.0);
    }
    // A known angle is set first, to show that the refused values below leave it alone.
    text.SetAngle(false, 30.0);
    EXPECT_FALSE(text.SetAngle(true, std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(text.SetAngle(true, NAN));
    EXPECT_EQ(text.GetAngle(), 30.0);

    EXPECT_FALSE(text.SetRadius(true, 0.0));
    EXPECT_FALSE(text.SetRadius(true, -2.0));
    // NaN is false in every ordered comparison, so a plain check for zero or less would let it
    // through.
    EXPECT_FALSE(text.SetRadius(true, NAN));
    EXPECT_EQ(text.GetRadius(), 2.0);
    EXPECT_TRUE(text.SetRadius(true, 0.5));
    EXPECT_EQ(text.GetRadius(), 0.5);
}

TEST_F(TextArch, OneCentredGlyphStandsUprightAtTheTopAndAtTheBottom)
{
    for (int type : {0, 1}) {
        CDV_VrimObjectGroupTextArch text(type, 2.0);
        // Centre alignment turns the row back by half its ink width. With the ink middle exactly
        // there, the two cancel and the glyph stands upright.
        ASSERT_TRUE(text.TypeGlyph(CentredGlyph(u'H'), nullptr));
        CDV_VrimObjectGlyph* g = text.GetGlyphAt(0);
        EXPECT_NEAR(g->m_dPathAngle, 0.0, 1e-9) << type;
        const GlyphPlace p = Place(g);
        EXPECT_NEAR(p.Angle(), 0.0, 1e-9);
        // The baseline point under the ink middle sits on the text's origin, the top (type 0) or
        // bottom (type 1) of the circle.
        EXPECT_NEAR(p.mx, 0.0, 1e-6);
        EXPECT_NEAR(p.my, 0.0, 1e-6);
        EXPECT_EQ(g->m_nGlyphType, kVrimGlyphArched);
    }
}

TEST_F(TextArch, GlyphsLieOnTheCircleWithTheirTopsOutsideOrInside)
{
    for (int type : {0, 1}) {
        CDV_VrimObjectGroupTextArch text(type, 1.5);
        ASSERT_EQ(Type(text, u"ARCH"), 4);
        // The radius in internal units, 1.5 * 96 = 144.
        const double d = 1.5 * 96.0;
        const double cy = type == 0 ? d : -d;  // the circle's centre lies on x = 0
        // Path angles fall along the text for type 0 and rise for type 1. The start value lies far
        // on the other side, so the first glyph passes too.
        double previous = type == 0 ? 1e9 : -1e9;
        for (int i = 0; i < 4; ++i) {
            CDV_VrimObjectGlyph* g = text.GetGlyphAt(i);
            const GlyphPlace p = Place(g);
            EXPECT_NEAR(std::hypot(p.mx, p.my - cy), d, 1e-6) << type << " " << i;
            // "Up" of the glyph (y grows downwards) points away from the centre for type 0 and
            // towards it for type 1.
            const double upx = p.dy, upy = -p.dx;
            // Dividing by the radius makes this a unit vector from the centre to the glyph, so the
            // dot product below is 1 for a glyph pointing outwards and -1 for one pointing
            // inwards. At the top of a type 0 circle both vectors are (0, -1).
            const double rx = p.mx / d, ry = (p.my - cy) / d;
            EXPECT_NEAR(upx * rx + upy * ry, type == 0 ? 1.0 : -1.0, 1e-9);
            // The text reads from left to right.
            const double u = g->m_dPathAngle;
            EXPECT_TRUE(type == 0 ? u < previous : u > previous);
            previous = u;
        }
        // Consecutive ink middles lie one advance apart along the arc.
        const double a0 = text.GetGlyphAt(0)->m_dPathAngle, a1 = text.GetGlyphAt(1)->m_dPathAngle;
        // The distance along the arc divided by the radius is an angle in radians, and the factor
        // 180 / pi turns it into degrees. A distance of 72 on a radius of 144 is 0.5 radians,
        // about 28.65 degrees.
        const double step = (InkMiddle(text.GetGlyphAt(1)) + 96.0 * text.GetGlyphAt(0)->m_dAdvanceWidth -
                             InkMiddle(text.GetGlyphAt(0))) / d * 57.29577951308232;
        EXPECT_NEAR(std::fabs(a1 - a0), step, 1e-9);
    }
}

TEST_F(TextArch, LinesStandOneLineHeightApartOnConcentricCircles)
{
    for (int type : {0, 1}) {
        CDV_VrimObjectGroupTextArch text(type, 2.0);
        // The line break is a glyph of its own at index 2, so the H of the second line has index
        // 3.
        ASSERT_EQ(Type(text, u"HI\nH"), 4);
        CDV_VrimObjectGlyph* first = text.GetGlyphAt(0);
        CDV_VrimObjectGlyph* last = text.GetGlyphAt(3);
        ASSERT_EQ(first->GetLine(), 1);
        ASSERT_EQ(last->GetLine(), 2);
        const double d = 2.0 * 96.0;
        const double cy = type == 0 ? d : -d;
        // The distance from one baseline to the next: what lies below the first, the extra
        // spacing, then the ascent of the line below.
        const double gap =
            96.0 * (first->m_dDescent + first->m_dLeading + text.GetLineSpacing() + last->m_dAscent);
        // Without a clear gap the two radii would be nearly equal, and the checks could not tell
        // which line stands outside.
        ASSERT_GT(gap, 10.0);
        // Over the circle the last line keeps the radius and the first stands outside it; under
        // the circle the first keeps it and the next one stands below.
        const double firstRadius = type == 0 ? d + gap : d;
        const double lastRadius = type == 0 ? d : d + gap;
        for (int i : {0, 1}) {
            const GlyphPlace p = Place(text.GetGlyphAt(i));
            EXPECT_NEAR(std::hypot(p.mx, p.my - cy), firstRadius, 1e-6) << type << " " << i;
        }
        const GlyphPlace q = Place(last);
        EXPECT_NEAR(std::hypot(q.mx, q.my - cy), lastRadius, 1e-6) << type;
        // Each line starts its own row: the single glyph of the last line takes the angle of a
        // one-glyph text of the same radius.
        CDV_VrimObjectGroupTextArch single(type, 2.0);
        ASSERT_EQ(Type(single, u"H"), 1);
        EXPECT_NEAR(last->m_dPathAngle, single.GetGlyphAt(0)->m_dPathAngle, 1e-9) << type;
        // Shows that the match above is no accident, because the first line's glyph sits at a
        // clearly different angle.
        EXPECT_GT(std::fabs(first->m_dPathAngle - last->m_dPathAngle), 1.0);
    }
}

TEST_F(TextArch, AngleAndAlignmentTurnTheWholeText)
{
    CDV_VrimObjectGroupTextArch text(0, 2.0);
    ASSERT_EQ(Type(text, u"ab"), 2);
    const double centred = text.GetGlyphAt(0)->m_dPathAngle;
    EXPECT_TRUE(text.SetAngle(true, 10.0));
    // A positive text angle lowers the path angle by the same amount.
    EXPECT_NEAR(text.GetGlyphAt(0)->m_dPathAngle, centred - 10.0, 1e-9);
    // Back to zero, so that the alignments below are compared with the centred value taken at
    // angle 0.
    text.SetAngle(true, 0.0);
    // Left alignment drops the half-width turn, right alignment doubles it.
    text.SetAlignment(kVrimTextAlignLeft);
    const double left = text.GetGlyphAt(0)->m_dPathAngle;
    text.SetAlignment(kVrimTextAlignRight);
    const double right = text.GetGlyphAt(0)->m_dPathAngle;
    // With a half-width turn h, left is centred - h and right is centred + h, so both sides equal
    // h.
    EXPECT_NEAR(centred - left, (right - left) * 0.5, 1e-9);
    // Rules out h = 0, for which the check above would hold with three equal angles.
    EXPECT_GT(right, left);
    // Type 2 leaves the row straight.
    text.SetArchType(2, true);
    EXPECT_EQ(text.GetGlyphAt(0)->m_dPathAngle, 0.0);
    // On a straight row the second glyph starts one advance after the first, converted from inches
    // to units.
    EXPECT_NEAR(Place(text.GetGlyphAt(1)).ox, 96.0 * text.GetGlyphAt(0)->m_dAdvanceWidth, 1e-6);
    EXPECT_NEAR(Place(text.GetGlyphAt(1)).oy, 0.0, 1e-6);
}

TEST_F(TextArch, DeletingReBendsTheRest)
{
    CDV_VrimObjectGroupTextArch text(0, 2.0);
    ASSERT_EQ(Type(text, u"xyz"), 3);
    EXPECT_EQ(text.DeleteText(kVrimDeleteBackward, nullptr), 1);
    ASSERT_EQ(text.GetChildCount(), 2);
    EXPECT_EQ(text.GetCursor(), 2);
    // Removing a letter changes the row's width and with it the centring, so the two left over
    // must move. A text typed as "xy" from the start gives the angles they should have.
    CDV_VrimObjectGroupTextArch fresh(0, 2.0);
    ASSERT_EQ(Type(fresh, u"xy"), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_NEAR(text.GetGlyphAt(i)->m_dPathAngle, fresh.GetGlyphAt(i)->m_dPathAngle, 1e-9);
}

TEST_F(TextArch, TypeTwoAndTheSettingsSurviveAProjectFile)
{
    CDV_VrimJurnV6 jurn;
    vrimtest::TempDir dir;
    const struct
    {
        // The radii and the angle 12.75 are exact in binary, so the values read back can be
        // compared without a tolerance.
        int type;
        double radius;
        const char* word;
    } cases[] = {{0, 2.5, "ob"}, {1, 4.0, "ib"}, {2, 1.25, "c"}};
    for (const auto& c : cases) {
        CDV_VrimObjectGroupTextArch text(c.type, c.radius);
        ASSERT_EQ(Type(text, u"Hi"), 2);
        text.SetAngle(true, 12.75);
        const std::string file = dir.File("arch.xml");
        CDV_FileTypeInfo info;
        InitFileTypeInfo(info);
        {
            // The writer lives in its own block and is closed before the file is read.
            CDV_XmlWriter w;
            ASSERT_TRUE(w.Open(file.c_str(), info, true));
            w.WriteString("<objects>\n");
            jurn.WriteObject(&text, w);
            w.WriteString("</objects>");
            ASSERT_TRUE(w.Close());
        }
        const std::string bytes = vrimtest::ReadBytes(file);
        EXPECT_NE(bytes.find(std::string("arch_tp=\"") + c.word + "\""), std::string::npos) << bytes;
        auto holder = std::make_unique<CDV_VrimObjectGroup>();
        holder->m_nKind = kVrimKindRoot;
        CDV_XmlReader reader;
        ASSERT_TRUE(reader.OpenFile(file.c_str()));
        CDV_XmlNode root, objects;
        ASSERT_TRUE(reader.GetRootElement(root));
        CDV_XmlNodeList list;
        root.GetChildren(list);
        // The objects element is the first child of the document's root element, and ReadObjects
        // wants that element and not the root.
        ASSERT_TRUE(list.GetItem(0, objects));
        jurn.ReadObjects(holder.get(), objects);
        ASSERT_EQ(holder->GetChildCount(), 1);
        auto* read = dynamic_cast<CDV_VrimObjectGroupTextArch*>(holder->GetChild(0));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetArchType(), c.type);
        EXPECT_EQ(read->GetRadius(), c.radius);
        EXPECT_EQ(read->GetAngle(), 12.75);
        ASSERT_EQ(read->GetChildCount(), 2);
        // The file keeps the outlines to four decimals; the ink width follows them.
        EXPECT_NEAR(read->GetGlyphAt(1)->m_dPathAngle, text.GetGlyphAt(1)->m_dPathAngle, 1e-3);
    }
}

TEST_F(TextArch, AFileRadiusOfZeroOrLessBecomesTheSmallestRadius)
{
    CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
    for (double radius : {0.0, -2.0}) {
        std::unique_ptr<CDV_VrimObject> object(hooks.newObjectForElement("group_text_arch"));
        auto* text = dynamic_cast<CDV_VrimObjectGroupTextArch*>(object.get());
        ASSERT_NE(text, nullptr);
        CDV_VrimJurnTextValues values;
        // The values go straight into the hook, as if read from a file, so no file is needed.
        // Direction 1 becomes arch type 1.
        values.archDirection = 1;
        values.archRadius = radius;
        values.archAngle = 725.0;
        hooks.setText(text, values);
        // Unlike SetRadius, which refuses such a value and keeps the old one, this path must end
        // with a usable radius, so it falls back to the minimum.
        EXPECT_EQ(text->GetRadius(), kVrimArchMinimumRadius);
        EXPECT_EQ(text->GetArchType(), 1);
        // Angles from a file fold as in SetAngle: 725 - 2 * 360 = 5.
        EXPECT_EQ(text->GetAngle(), 5.0);
    }
}

TEST_F(TextArch, ARadiusChangeOfTheSelectionIsOneUndoStep)
{
    // Declared first, so the fakes outlive the document and its undo manager.
    vrimtest::ScopedUndoFakes fakes;
    CDV_VrimDocument document(nullptr);
    auto* page = new CDV_VrimPage(&document);
    document.AddPage(page);
    auto* text = new CDV_VrimObjectGroupTextArch(1, 2.5);
    ASSERT_EQ(Type(*text, u"Up"), 2);
    text->SetAngle(true, 12.75);
    ASSERT_TRUE(page->AddObject(text, 0, nullptr));
    CDV_VrimSelection* selection = page->GetSelection();
    selection->AddObject(text, false, true);
    // Kept to show that undoing bends the glyphs back as well as restoring the radius.
    const double before = text->GetGlyphAt(0)->m_dPathAngle;

    CDV_UndoAction_Vrim* action = CDV_UndoAction_Vrim::New(document.m_pUndoManager, &document, "Radius", 0);
    // The snapshot has to be taken before the change, since undo goes back to it.
    action->WriteSnapshotBefore(0);
    ASSERT_TRUE(selection->SetArchRadius(action, 4.0));
    EXPECT_EQ(text->GetRadius(), 4.0);
    // The tool's radius follows a successful change of the selection. It is static, so it outlasts
    // this text and this test.
    EXPECT_EQ(CDV_VrimObjectGroupTextArch::GetToolRadius(), 4.0);
    ASSERT_TRUE(action->Commit());
    ASSERT_TRUE(document.m_pUndoManager->Add(action));
    const std::string records = vrimtest::FileText(action->GetItemFile());
    // attr0 holds the state before the change and attr1 the state after it, with r for the radius,
    // a for the angle and p for the arch type. Angle and type are written although just the radius
    // changed.
    EXPECT_NE(records.find("<attr0 r=\"2.5\" a=\"12.75\" p=\"1\" />\n<attr1 r=\"4\" a=\"12.75\" p=\"1\" />"),
              std::string::npos)
        << records;

    // A refused radius drops nothing into a new action and changes nothing.
    std::unique_ptr<CDV_UndoAction> refused(new CDV_UndoAction("Radius"));
    EXPECT_FALSE(selection->SetArchRadius(refused.get(), 0.0));
    EXPECT_EQ(text->GetRadius(), 4.0);

    document.m_pUndoManager->Undo();
    EXPECT_EQ(text->GetRadius(), 2.5);
    EXPECT_EQ(text->GetAngle(), 12.75);
    EXPECT_EQ(text->GetArchType(), 1);
    EXPECT_NEAR(text->GetGlyphAt(0)->m_dPathAngle, before, 1e-9);
    document.m_pUndoManager->Redo();
    EXPECT_EQ(text->GetRadius(), 4.0);
    // Keeps the static 4.0 from reaching tests that run later in the same process.
    CDV_VrimObjectGroupTextArch::SetToolRadius(3.0);
}

TEST_F(TextArch, SplittingIntoWordsKeepsEveryGlyphOnItsPlaceOfTheArc)
{
    // The split puts a folder in the text's place, so the text needs a parent to start with.
    auto holder = std::make_unique<CDV_VrimObjectGroup>();
    auto* text = new CDV_VrimObjectGroupTextArch(0, 2.0);
    holder->AddChild(text);
    ASSERT_EQ(Type(*text, u"ab cd"), 5);
    // An angle other than zero shows that the pieces take the text's turn along and not just the
    // widths.
    text->SetAngle(true, 20.0);
    std::vector<double> angles;
    // Index 2 is the space, which belongs to neither word. The angles are copied now because the
    // split takes the text out of the holder.
    for (int i : {0, 1, 3, 4})
        angles.push_back(text->GetGlyphAt(i)->m_dPathAngle);

    ASSERT_TRUE(BreakArchedTextIntoWords(text));
    ASSERT_EQ(holder->GetChildCount(), 1);
    CDV_VrimObject* folder = holder->GetChild(0);
    ASSERT_EQ(folder->GetChildCount(), 2);
    std::vector<double> after;
    for (int64_t p = 0; p < 2; ++p) {
        auto* piece = dynamic_cast<CDV_VrimObjectGroupTextArch*>(folder->GetChild(p));
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->GetRadius(), 2.0);
        int32_t alignment = -1;
        piece->GetAlignment(alignment);
        // Each piece is left-aligned, because centring would turn it by half of its own, shorter
        // width and move its glyphs off their places.
        EXPECT_EQ(alignment, kVrimTextAlignLeft);
        ASSERT_EQ(piece->GetChildCount(), 2);
        for (int64_t i = 0; i < 2; ++i)
            after.push_back(piece->GetGlyphAt(i)->m_dPathAngle);
    }
    // Must be fatal, as the loop below indexes both lists by the size of the first.
    ASSERT_EQ(after.size(), angles.size());
    for (size_t i = 0; i < angles.size(); ++i)
        EXPECT_NEAR(after[i], angles[i], 1e-9) << i;
}

}  // namespace

}  // namespace text_arch_test
