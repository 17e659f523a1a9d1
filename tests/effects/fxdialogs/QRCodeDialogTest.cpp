// The QR code window over its layout: the rows of each kind, the size in the document's units,
// OK placing the code the fields describe, and refusals that keep the window open with a message.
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
#include "document/CDV_QRCode.h"
#include "effects/CDV_VrimQRCodeGeneratorDialog.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_VrimObjectPreview.h"
#include "ui/native/CDVNS_VrimStyleWindowControllers.h"

namespace qr_code_dialog_test {

namespace {

using namespace gentest;

void ChooseKind(int kind)
{
    ChooseDataEntry(kind);
}

std::string LabelText(const char* tag)
{
    auto* label = Find<QLabel>(tag);
    return label ? label->text().toStdString() : "<none>";
}

// The points of the code's outline: codes of different payloads differ here.
int64_t PointsOf(CDV_VrimObject* object)
{
    return object ? object->CountPoints(true) : -1;
}

int64_t PointsOfUrl(const char* url)
{
    CDV_QRPayload payload;
    payload.url = url;
    std::unique_ptr<CDV_VrimObject> code(MakeQRObject(payload));
    return PointsOf(code.get());
}

class QRCodeDialogTest : public GeneratorDialogFixture
{
protected:
    int64_t Run(CDV_VrimQRCodeGeneratorDialog& dialog, const std::function<void()>& action)
    {
        return RunWindow(dialog, kVrimQRCodeWindowName, action);
    }
};

TEST_F(QRCodeDialogTest, OpensOnTheUrlKindWithOneRowAndAOneInchCode)
{
    CDV_VrimQRCodeGeneratorDialog dialog(&m_host);
    bool row1 = false, row2 = true, row3 = true, firstName = true;
    std::string label, width;
    int kind = -1;
    const int64_t code = Run(dialog, [&] {
        row1 = Visible("eVl1") && Visible("sVl1");
        row2 = Visible("eVl2");
        row3 = Visible("eVl3");
        firstName = Visible("eVfn");
        label = LabelText("sVl1");
        width = Find<QLineEdit>("eWid")->text().toStdString();
        kind = Find<QComboBox>("mDat")->currentIndex();
        Click("not!");
    });
    EXPECT_EQ(code, kDV_EndCancel);
    EXPECT_TRUE(row1);
    EXPECT_FALSE(row2);
    EXPECT_FALSE(row3);
    EXPECT_FALSE(firstName);
    EXPECT_EQ(label, "URL:");
    EXPECT_EQ(kind, 8);
    EXPECT_EQ(width, "1.000");
    ASSERT_NE(dialog.GetGenerated(), nullptr);
    double w = 0, h = 0;
    dialog.GetGenerated()->GetSize(&w, &h);
    EXPECT_NEAR(w, 1.0, 1e-9);
    EXPECT_NEAR(h, 1.0, 1e-9);
    EXPECT_EQ(PointsOf(dialog.GetGenerated()), PointsOfUrl(""));
    EXPECT_TRUE(m_host.m_placed.empty());
}

TEST_F(QRCodeDialogTest, MeCardHidesTitleAndCellPhoneAndVCardShowsThemAgain)
{
    CDV_VrimQRCodeGeneratorDialog dialog(&m_host);
    bool meTitle = true, meCell = true, meFirst = false, vTitle = false, vCell = false, row1 = true;
    std::string titleText;
    Run(dialog, [&] {
        ChooseKind(2);
        Type("eVjt", "Chief");
        ChooseKind(1);
        meTitle = Visible("eVjt") || Visible("sVjt");
        meCell = Visible("eVpc");
        meFirst = Visible("eVfn") && Visible("sVfn");
        row1 = Visible("eVl1");
        ChooseKind(2);
        vTitle = Visible("eVjt");
        vCell = Visible("eVpc");
        titleText = Find<QLineEdit>("eVjt")->text().toStdString();
        Click("not!");
    });
    EXPECT_FALSE(meTitle);
    EXPECT_FALSE(meCell);
    EXPECT_TRUE(meFirst);
    EXPECT_FALSE(row1);
    EXPECT_TRUE(vTitle);
    EXPECT_TRUE(vCell);
    EXPECT_EQ(titleText, "Chief");
}

TEST_F(QRCodeDialogTest, GeneralRowLabelsFollowTheKind)
{
    struct Case
    {
        int kind;
        const char* first;
        const char* second;  // null: row 2 hidden
    };
    const Case cases[] = {{3, "Email Address:", "Message:"}, {4, "Latitude:", "Longitude:"}, {5, "Text:", nullptr},
                          {6, "Telephone Number:", "Message:"}, {7, "Telphone Number:", nullptr}};
    for (const Case& c : cases) {
        CDV_VrimQRCodeGeneratorDialog dialog(&m_host);
        std::string first, second;
        bool secondShown = false, thirdShown = true;
        Run(dialog, [&] {
            ChooseKind(c.kind);
            first = LabelText("sVl1");
            second = LabelText("sVl2");
            secondShown = Visible("eVl2");
            thirdShown = Visible("eVl3");
            Click("not!");
        });
        EXPECT_EQ(first, c.first) << c.kind;
        EXPECT_EQ(secondShown, c.second != nullptr) << c.kind;
        if (c.second)
            EXPECT_EQ(second, c.second) << c.kind;
        EXPECT_FALSE(thirdShown) << c.kind;
    }
}

TEST_F(QRCodeDialogTest, MillimetreSizesGiveATwoInchCodeAtOk)
{
    m_host.units = 1;
    CDV_VrimQRCodeGeneratorDialog dialog(&m_host);
    std::string shown;
    const int64_t code = Run(dialog, [&] {
        shown = Find<QLineEdit>("eWid")->text().toStdString();
        TypeAndEnd("eWid", "50.8");
        TypeAndEnd("eHei", "50.8");
        Click("ok  ");
    });
    EXPECT_EQ(code, kDV_EndOK);
    EXPECT_EQ(shown, "25.400");
    ASSERT_EQ(m_host.m_placed.size(), 1u);
    EXPECT_EQ(m_host.m_placedFlags[0], kDV_PlaceAtPlacementPoint);
    CDV_VrimObject* placed = m_host.m_placed[0];
    EXPECT_STREQ(placed->m_strName.GetBuffer(), "QR");
    double w = 0, h = 0;
    placed->GetSize(&w, &h);
    EXPECT_NEAR(w, 2.0, 1e-9);
    EXPECT_NEAR(h, 2.0, 1e-9);
    EXPECT_EQ(dialog.GetGenerated(), nullptr);
}

TEST_F(QRCodeDialogTest, OkPlacesTheCodeOfTheTypedTextEvenWithoutUpdate)
{
    ASSERT_NE(PointsOfUrl("example.com/a-longer-path"), PointsOfUrl(""));
    CDV_VrimQRCodeGeneratorDialog dialog(&m_host);
    Run(dialog, [&] {
        Type("eVl1", "example.com/a-longer-path");
        Click("ok  ");
    });
    ASSERT_EQ(m_host.m_placed.size(), 1u);
    EXPECT_EQ(dialog.GetPayload().url, "example.com/a-longer-path");
    EXPECT_EQ(PointsOf(m_host.m_placed[0]), PointsOfUrl("example.com/a-longer-path"));
}

TEST_F(QRCodeDialogTest, AZeroWidthIsRefusedWithAMessageAndTheWindowStaysOpen)
{
    CDV_VrimQRCodeGeneratorDialog dialog(&m_host);
    bool openAfterOk = false;
    const int64_t code = Run(dialog, [&] {
        Type("eWid", "0");
        Click("bUpd");
        Click("ok  ");
        openAfterOk = uitest::ModalWindow() != nullptr && uitest::ModalWindow()->isVisible();
        Click("not!");
    });
    EXPECT_EQ(code, kDV_EndCancel);
    EXPECT_TRUE(openAfterOk);
    EXPECT_EQ(m_host.m_messages, (std::vector<int>{kVrimQRCodeSizeRefused, kVrimQRCodeSizeRefused}));
    EXPECT_TRUE(m_host.m_placed.empty());
    EXPECT_DOUBLE_EQ(dialog.GetPayload().width, 1.0);
}

TEST_F(QRCodeDialogTest, AContactTooLongForAnyVersionPlacesNothingAndSaysSo)
{
    CDV_VrimQRCodeGeneratorDialog dialog(&m_host);
    const std::string piece(300, 'x');
    const int64_t code = Run(dialog, [&] {
        ChooseKind(2);
        for (const char* tag : {"eVfn", "eVln", "eVcm", "eVjt", "eVad", "eVci", "eVst", "eVzp", "eVcn", "eVpw",
                                "eVpc", "eVem", "eVwb"})
            Type(tag, piece);
        Click("ok  ");
        Click("not!");
    });
    EXPECT_EQ(code, kDV_EndCancel);
    EXPECT_TRUE(m_host.m_placed.empty());
    EXPECT_EQ(m_host.m_messages, (std::vector<int>{kVrimQRCodeTooLong}));
    EXPECT_EQ(dialog.GetGenerated(), nullptr);
}

TEST_F(QRCodeDialogTest, AFieldIsReadUpTo512BytesWithoutSplittingACharacter)
{
    struct Case
    {
        std::string typed;
        std::string read;
    };
    const std::string a511(511, 'a');
    const Case cases[] = {
        {a511 + "\xC3\xA9", a511},           // "é" would end after byte 512: left out
        {std::string(510, 'a') + "\xC3\xA9", std::string(510, 'a') + "\xC3\xA9"},
        {a511 + "bc", a511 + "b"},
    };
    for (const Case& c : cases) {
        CDV_VrimQRCodeGeneratorDialog dialog(&m_host);
        Run(dialog, [&] {
            ChooseKind(5);
            Type("eVl1", c.typed);
            Click("bUpd");
            Click("not!");
        });
        EXPECT_EQ(dialog.GetPayload().text, c.read) << c.typed.size();
    }
}

}  // namespace

}  // namespace qr_code_dialog_test
