// The objects inside the XML form of publish items: the source object of an item and the
// objects of its extra designs go out in the element form of the version-3 project file and
// come back with their paths.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "online/CDV_VrimPublishData.h"
#include "online/CDV_VrimPublishItem.h"
#include "support/TestSupport.h"

namespace publish_item_object_xml_test {

CDV_VrimObject* Block(double right, double bottom)
{
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    shape->GetOwnPathList().AddRectangle(CDV_Box2d{10, 20, right, bottom});
    shape->RecomputeBoundsFromPaths();
    return shape;
}

std::string ItemXml(const CDV_VrimPublishItem& item)
{
    CDV_XmlWriterMemory writer;
    CDV_FileTypeInfo info;
    InitFileTypeInfo(info);
    writer.Open(info);
    const size_t start = writer.GetWrittenSize();
    item.WriteXml(writer);
    return writer.GetText().substr(start);
}

TEST(PublishItemObjectXml, SourceObjectAndExtraDesignsComeBack)
{
    vrimtest::TempDir dir;
    CDV_VrimPublishData::SetTempFolderForTesting(CDV_Path(dir.File("_ex")));
    {
        CDV_VrimPublishData data;
        data.m_nVersionMinor = 1;
        CDV_VrimPublishItem item(kPublishItemIndividual, &data);
        item.SetTitle("Owl");
        ASSERT_TRUE(item.SetSourceObject(Block(110, 70)));
        CDV_VrimPublishExtraCategory* pieces = item.AddExtraCategory("Pieces");
        ASSERT_NE(pieces, nullptr);
        ASSERT_NE(pieces->AddDataItemFromObject(Block(60, 90)), nullptr);
        pieces->GetEntryAt(0)->m_strTitle = "Wing";
        const std::string xml = ItemXml(item);
        EXPECT_NE(xml.find("\" >\n<"), std::string::npos) << xml;
        EXPECT_NE(xml.find("<data_item title=\"Wing\""), std::string::npos) << xml;
        EXPECT_NE(xml.find("</data_item>\n"), std::string::npos) << xml;

        CDV_XmlReader reader;
        ASSERT_TRUE(reader.OpenMemory(xml.data(), xml.size()));
        CDV_XmlNode root;
        ASSERT_TRUE(reader.GetRootElement(root));
        CDV_VrimPublishItem back(kPublishItemIndividual, &data);
        ASSERT_TRUE(back.ReadXml(root));
        ASSERT_NE(back.GetSourceObject(), nullptr);
        const CDV_Box2d& bounds = back.GetSourceObject()->GetBounds();
        EXPECT_DOUBLE_EQ(bounds.minX, 10.0);
        EXPECT_DOUBLE_EQ(bounds.minY, 20.0);
        EXPECT_DOUBLE_EQ(bounds.maxX, 110.0);
        EXPECT_DOUBLE_EQ(bounds.maxY, 70.0);
        ASSERT_EQ(back.GetExtraCategoryCount(), 1);
        ASSERT_EQ(back.GetExtraCategory(0)->GetCount(), 1);
        CDV_VrimPublishDataItem* wing = back.GetExtraCategory(0)->GetEntryAt(0);
        EXPECT_STREQ(wing->m_strTitle.GetBuffer(), "Wing");
        ASSERT_NE(wing->GetObject(), nullptr);
        EXPECT_DOUBLE_EQ(wing->GetObject()->GetBounds().maxY, 90.0);
    }
    CDV_VrimPublishData::SetTempFolderForTesting(CDV_Path());
}

TEST(PublishItemObjectXml, AnItemWithoutObjectsStaysOneEmptyElement)
{
    vrimtest::TempDir dir;
    CDV_VrimPublishData::SetTempFolderForTesting(CDV_Path(dir.File("_ex")));
    {
        CDV_VrimPublishItem item(kPublishItemIndividual, nullptr);
        const std::string xml = ItemXml(item);
        EXPECT_EQ(xml.rfind("<publish_item ", 0), 0u);
        EXPECT_EQ(xml.substr(xml.size() - 4), " />\n");
        EXPECT_EQ(xml.find('\n'), xml.size() - 1);
    }
    CDV_VrimPublishData::SetTempFolderForTesting(CDV_Path());
}

}  // namespace publish_item_object_xml_test
