// The bar code window over its layout: the symbology list and size fields, Update and OK making
// the bars the fields describe, zint's refusals shown in an error box, and the window staying
// open when nothing can be placed.
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorDialogTestSupport.h"
#include "UiTestSupport.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "effects/CDV_VrimBarCodeGeneratorDialog.h"
#include "effects/CDV_ZintBarcode.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_VrimObjectPreview.h"
#include "ui/native/CDVNS_VrimStyleWindowControllers.h"

namespace bar_code_dialog_test {

namespace {

using namespace gentest;

// Opens the bar code window against a fake host, fills its fields by their tags and checks what
// the host received: placed objects, error texts and message numbers. Codes are compared by the
// positions of their bars with a reference built directly from a request, so a wrong text or
// symbology shows up without looking at pixels. The symbology constants double as row numbers of
// the list, which is why they are passed here as an index. Actions run while the window is open,
// and results are checked after it has closed.
void ChooseSymbology(int index)
{
    ChooseDataEntry(index);
}

// The left edges of the code's bars relative to the first, in thousandths of an inch: codes of
// different texts differ here.
std::vector<long> BarEdges(CDV_VrimObject* code)
{
    std::vector<long> edges;
    // A refused code is null and gives an empty list, so two refused codes would compare equal.
    // Tests that use a reference first assert that it is not empty or that it differs from another
    // one.
    if (!code)
        return edges;
    double gx = 0.0, gy = 0.0;
    code->GetPosition(&gx, &gy);
    for (int64_t i = 0; i < code->GetChildCount(); ++i) {
        double x = 0.0, y = 0.0;
        code->GetChild(i)->GetPosition(&x, &y);
        // Positions are taken relative to the code's own, so where it was placed does not matter,
        // and rounding to whole thousandths removes floating-point noise before the exact
        // comparison.
        edges.push_back(std::lround((x - gx) * 1000.0));
    }
    return edges;
}

// Builds the reference without the window. Width and height stay at the request's defaults, so
// comparing edges with a window's code makes sense only while that code has the same size.
std::vector<long> BarEdgesOf(int32_t symbology, const char* data)
{
    CDV_ZintBarcodeRequest request;
    request.symbology = symbology;
    request.data = data;
    int64_t error = 0;
    // The error number is not looked at; a failure shows as an empty result.
    std::unique_ptr<CDV_VrimObject> code(MakeBarcodeObject(request, error));
    return BarEdges(code.get());
}

class BarCodeDialogTest : public GeneratorDialogFixture
{
protected:
    // Runs the action while the window is open and returns the window's end code. Each action in
    // these tests finishes by clicking Cancel or an OK that is meant to be accepted.
    int64_t Run(CDV_VrimBarCodeGeneratorDialog& dialog, const std::function<void()>& action)
    {
        return RunWindow(dialog, kVrimBarCodeWindowName, action);
    }
};

TEST_F(BarCodeDialogTest, OpensOnCode128AtOneAndAHalfByAHalfInchWithOneRowAndNoCode)
{
    CDV_VrimBarCodeGeneratorDialog dialog(&m_host);
    std::vector<std::string> entries;
    std::string width, height;
    int selected = -1;
    // The starting values are the opposite of what is expected, so an action that never ran cannot
    // pass.
    bool row1 = false, row2 = true, row3 = true;
    const int64_t code = Run(dialog, [&] {
        auto* combo = Find<QComboBox>("mDat");
        for (int i = 0; combo && i < combo->count(); ++i)
            entries.push_back(combo->itemText(i).toStdString());
        selected = combo ? combo->currentIndex() : -1;
        width = Find<QLineEdit>("eWid")->text().toStdString();
        height = Find<QLineEdit>("eHei")->text().toStdString();
        // The first row needs both its label and its field visible; for the other rows a single
        // visible control counts as a failure, hence "or" instead of "and".
        row1 = Visible("sVl1") && Visible("eVl1");
        row2 = Visible("sVl2") || Visible("eVl2");
        row3 = Visible("sVl3") || Visible("eVl3");
        Click("not!");
    });
    EXPECT_EQ(code, kDV_EndCancel);
    EXPECT_EQ(entries, (std::vector<std::string>{"Code 39", "Code 128", "EAN", "EAN 128", "UPC", "UPC E"}));
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(width, "1.500");
    EXPECT_EQ(height, "0.500");
    EXPECT_TRUE(row1);
    EXPECT_FALSE(row2);
    EXPECT_FALSE(row3);
    EXPECT_EQ(dialog.GetGenerated(), nullptr);
    EXPECT_TRUE(m_host.m_placed.empty());
}

TEST_F(BarCodeDialogTest, OkRightAfterOpeningPlacesNothingAndTheWindowStaysOpen)
{
    CDV_VrimBarCodeGeneratorDialog dialog(&m_host);
    bool openAfterOk = false;
    const int64_t code = Run(dialog, [&] {
        Click("ok  ");
        // Read before Cancel, because the end code alone would not tell whether OK had already
        // closed the window.
        openAfterOk = WindowOpen();
        Click("not!");
    });
    EXPECT_EQ(code, kDV_EndCancel);
    EXPECT_TRUE(openAfterOk);
    EXPECT_TRUE(m_host.m_placed.empty());
    // zint refuses an empty text as invalid data.
    EXPECT_EQ(m_host.errors, (std::vector<std::string>{"Invalid data"}));
    EXPECT_EQ(dialog.GetGenerated(), nullptr);
}

TEST_F(BarCodeDialogTest, OkPlacesTheCodeOfTheTypedTextAtTheRequestedSize)
{
    const std::vector<long> hello = BarEdgesOf(kZintCode128, "Hello");
    const std::vector<long> longer = BarEdgesOf(kZintCode128, "Hello, World");
    ASSERT_FALSE(hello.empty());
    // Makes sure the two texts give different bars; otherwise the comparison further down would
    // prove nothing.
    ASSERT_NE(hello, longer);
    CDV_VrimBarCodeGeneratorDialog dialog(&m_host);
    const int64_t code = Run(dialog, [&] {
        Type("eVl1", "Hello");
        Click("bUpd");
        // The text changes after Update and no second Update follows, so OK has to build the code
        // again from the fields instead of placing the one already made for "Hello".
        Type("eVl1", "Hello, World");
        Click("ok  ");
    });
    EXPECT_EQ(code, kDV_EndOK);
    ASSERT_EQ(m_host.m_placed.size(), 1u);
    EXPECT_EQ(m_host.m_placedFlags[0], kDV_PlaceAtPlacementPoint);
    EXPECT_TRUE(m_host.errors.empty());
    CDV_VrimObject* placed = m_host.m_placed[0];
    double w = 0, h = 0;
    placed->GetSize(&w, &h);
    EXPECT_NEAR(w, 1.5, 1e-9);
    EXPECT_NEAR(h, 0.5, 1e-9);
    EXPECT_EQ(BarEdges(placed), longer);
    EXPECT_EQ(dialog.GetRequest().data, "Hello, World");
    // After a successful OK the window no longer holds the code; the host has it.
    EXPECT_EQ(dialog.GetGenerated(), nullptr);
}

TEST_F(BarCodeDialogTest, ZintRefusalsShowTheirTextAndKeepTheWindowOpen)
{
    struct Case
    {
        int symbology;
        const char* data;
        const char* text;
    };
    // The check digit for 123456789012 is 8: the odd places sum to 26, the even ones to 22, and 26
    // + 3 * 22 = 92 needs 8 to reach 100. The final 3 is therefore refused. UPC E takes digits, so
    // letters are invalid data.
    const Case cases[] = {{kZintEan, "1234567890123", "Invalid check"}, {kZintUpcE, "ABC", "Invalid data"}};
    for (const Case& c : cases) {
        // A new host for each case keeps the error list from carrying over.
        FakeHost host;
        CDV_VrimBarCodeGeneratorDialog dialog(&host);
        bool openAfterOk = false;
        Run(dialog, [&] {
            ChooseSymbology(c.symbology);
            Type("eVl1", c.data);
            Click("bUpd");
            Click("ok  ");
            openAfterOk = WindowOpen();
            Click("not!");
        });
        // The text is expected twice, once for Update and once for OK, since OK tries the refused
        // fields again.
        EXPECT_EQ(host.errors, (std::vector<std::string>{c.text, c.text})) << c.data;
        EXPECT_TRUE(openAfterOk) << c.data;
        EXPECT_TRUE(host.m_placed.empty()) << c.data;
        EXPECT_EQ(dialog.GetRequest().symbology, c.symbology);
        EXPECT_EQ(dialog.GetGenerated(), nullptr);
    }
}

TEST_F(BarCodeDialogTest, TwelveEanDigitsGetTheirCheckDigit)
{
    const std::vector<long> full = BarEdgesOf(kZintEan, "1234567890128");
    ASSERT_FALSE(full.empty());
    CDV_VrimBarCodeGeneratorDialog dialog(&m_host);
    std::vector<long> shown;
    bool changedBeforeUpdate = false;
    Run(dialog, [&] {
        ChooseSymbology(kZintEan);
        // Choosing another symbology already marks the window as changed; Update clears the mark,
        // as the check after the run shows.
        changedBeforeUpdate = dialog.IsChanged();
        Type("eVl1", "123456789012");
        Click("bUpd");
        // The bars are copied out as numbers here, so nothing later depends on the code object
        // outliving Cancel.
        shown = BarEdges(dialog.GetGenerated());
        Click("not!");
    });
    EXPECT_TRUE(changedBeforeUpdate);
    EXPECT_FALSE(dialog.IsChanged());
    EXPECT_TRUE(m_host.errors.empty());
    EXPECT_EQ(shown, full);
}

TEST_F(BarCodeDialogTest, MillimetreFieldsGiveTheSizeInInches)
{
    // Set before the window is built, so its fields open in millimetres: 1.5 * 25.4 = 38.100 and
    // 0.5 * 25.4 = 12.700.
    m_host.units = 1;
    CDV_VrimBarCodeGeneratorDialog dialog(&m_host);
    std::string width, height, reshown;
    Run(dialog, [&] {
        width = Find<QLineEdit>("eWid")->text().toStdString();
        height = Find<QLineEdit>("eHei")->text().toStdString();
        Type("eVl1", "Hello");
        // Ending the edit reformats the typed 50.8 to three decimals. The object's size stays in
        // inches: 50.8 / 25.4 = 2 and 25.4 / 25.4 = 1.
        TypeAndEnd("eWid", "50.8");
        reshown = Find<QLineEdit>("eWid")->text().toStdString();
        TypeAndEnd("eHei", "25.4");
        Click("ok  ");
    });
    EXPECT_EQ(width, "38.100");
    EXPECT_EQ(height, "12.700");
    EXPECT_EQ(reshown, "50.800");
    ASSERT_EQ(m_host.m_placed.size(), 1u);
    double w = 0, h = 0;
    m_host.m_placed[0]->GetSize(&w, &h);
    EXPECT_NEAR(w, 2.0, 1e-9);
    EXPECT_NEAR(h, 1.0, 1e-9);
}

TEST_F(BarCodeDialogTest, AZeroSizeIsRefusedWithAMessage)
{
    CDV_VrimBarCodeGeneratorDialog dialog(&m_host);
    bool openAfterOk = false;
    Run(dialog, [&] {
        Type("eVl1", "Hello");
        Type("eHei", "0");
        Click("bUpd");
        Click("ok  ");
        openAfterOk = WindowOpen();
        Click("not!");
    });
    EXPECT_TRUE(openAfterOk);
    // Update and OK each refuse the size with a numbered message from the host, not with one of
    // zint's texts.
    EXPECT_EQ(m_host.m_messages, (std::vector<int>{kVrimBarCodeSizeRefused, kVrimBarCodeSizeRefused}));
    EXPECT_TRUE(m_host.m_placed.empty());
    // The refused zero never reaches the request, which keeps its opening height.
    EXPECT_DOUBLE_EQ(dialog.GetRequest().height, 0.5);
}

}  // namespace

}  // namespace bar_code_dialog_test
