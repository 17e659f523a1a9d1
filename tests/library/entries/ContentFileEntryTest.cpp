// Entries of design and canvas content files, standalone and as bundle members: texts from
// the header, the content file moving between entries, items, and reading from the member's
// place inside a bundle.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "document/ObjectTestShapes.h"
#include "projectfile/digi/CDV_VrimDigiBundle.h"
#include "projectfile/digi/CDV_VrimDigiFile.h"
#include "projectfile/digi/CDV_VrimDigiFile_Tag.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContents.h"
#include "projectfile/digi/CDV_VrimDigiKinds.h"
#include "library/entries/CDV_VrimFileEntryVrim.h"
#include "library/entries/CDV_VrimFileEntryVrimCanvas.h"
#include "support/TestSupport.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_Icon.h"

namespace content_file_entry_test {

using vrimtest::NewRectShape;

namespace {

// The texts other than the title are fixed, and the tests expect them back from the entries. The
// header is handed to a file through SetHeader and not deleted by the callers.
CDV_VrimDigiFile_TagHeader* NewHeader(const char* title)
{
  auto* h = new CDV_VrimDigiFile_TagHeader();
  h->SetTitle(title);
  h->SetArtist("Mia");
  h->SetCategory("Flowers");
  h->SetDescription("A rose");
  h->AddKeyword(new CDV_String("red"));
  h->AddKeyword(new CDV_String("rose"));
  return h;
}

// Returns the object it was given, so a shape can be named inside the call that passes it on.
CDV_VrimObject* Named(CDV_VrimObject* object, const char* name)
{
  object->m_strName.Assign(name);
  return object;
}

// A design file titled by `title`; with `helpFile` an instructions tag carrying that file.
CDV_VrimDigiFile* NewDesign(const char* title, uint32_t contentId, const std::string& helpFile = "")
{
  auto* file = new CDV_VrimDigiFile();
  // The entry later reports this id as its file id.
  file->GetContext().m_nContentId = contentId;
  file->SetHeader(NewHeader(title));
  auto* tag = new CDV_VrimDigiFile_TagContents();
  // The main object carries the title as its name, so a test can tell from a loaded preview which
  // design it came from.
  EXPECT_TRUE(tag->SetObject(Named(NewRectShape(0, 0, 40, 20), title)));
  file->SetContents(tag);
  // Without a help file no instructions tag is written, and HasHelp is false for such a design.
  if (!helpFile.empty()) {
    auto* help = new CDV_VrimDigiFile_TagInstructions();
    EXPECT_TRUE(help->AddFile(CDV_Path(helpFile)));
    file->SetInstructions(help);
  }
  return file;
}

// A canvas file with extra-contents lists of the given sizes, items named A0, A1, … B0, …
CDV_VrimDigiCanvas* NewCanvas(const char* title, std::vector<int> lists, bool marked)
{
  auto* file = new CDV_VrimDigiCanvas();
  file->SetHeader(NewHeader(title));
  auto* tag = new CDV_VrimDigiFile_TagContentsCanvas();
  // Its name differs from those of all the list items, so a test sees whether the main object or
  // an item was loaded.
  EXPECT_TRUE(tag->SetObject(Named(NewRectShape(0, 0, 30, 30), "Main mat")));
  file->SetContents(tag);
  for (size_t l = 0; l < lists.size(); ++l) {
    auto* extra = new CDV_VrimDigiFile_TagContentsExtraCanvas();
    for (int i = 0; i < lists[l]; ++i) {
      // The letter is the list and the number the place in it: sizes {3, 2} give A0, A1, A2, B0,
      // B1.
      const std::string name = std::string(1, static_cast<char>('A' + l)) + std::to_string(i);
      extra->AddObject(Named(NewRectShape(0, 0, 10 + i, 10), name.c_str()));
    }
    file->AddExtra(extra);
  }
  // The entry of a marked canvas is read-only, that of an unmarked one is not.
  if (marked)
    file->m_nContentFlags |= kDigiFlagMarked;
  return file;
}

// Deletes the file after writing it, so the caller must not use the pointer again. The check is an
// EXPECT, which lets the delete run even when saving fails.
std::string Save(CDV_VrimDigiFile* file, const vrimtest::TempDir& dir, const std::string& name)
{
  const std::string path = dir.File(name);
  EXPECT_TRUE(file->SaveToFile(CDV_Path(path), 0, nullptr));
  delete file;
  return path;
}

// A bundle of the given member files written by the bundle class B.
template <class B>
std::string SaveBundle(const vrimtest::TempDir& dir, const std::string& name, const std::vector<std::string>& members)
{
  B bundle(2);
  for (const std::string& m : members)
    EXPECT_TRUE(bundle.AddMemberPath(CDV_Path(m)));
  const std::string path = dir.File(name);
  EXPECT_TRUE(bundle.Save(CDV_Path(path), 0));
  return path;
}

// A null buffer reads as "", since a std::string must not be built from a null pointer.
std::string Text(const CDV_String& s) { return s.GetBuffer() ? s.GetBuffer() : ""; }

// Pixels of the surface that are not white.
int NonWhitePixels(CDV_DrawContext& dc)
{
  // Pending drawing is finished before the pixels are read.
  dc.Flush();
  bool isCopy = true;
  uint8_t* data = dc.GetPixelData(isCopy);
  // -1 marks a surface without pixels, which fails both the check for 0 and the check for more
  // than 0.
  if (!data)
    return -1;
  int count = 0;
  for (int64_t y = 0; y < dc.GetHeight(); ++y)
    for (int64_t x = 0; x < dc.GetWidth(); ++x) {
      // Rows are found by the stride, which may exceed four bytes per pixel times the width. The
      // fourth byte of a pixel is ignored.
      const uint8_t* p = data + y * dc.GetStride() + x * 4;
      count += (p[0] != 0xFF || p[1] != 0xFF || p[2] != 0xFF);
    }
  // GetPixelData reports through isCopy whether the caller has to free the buffer.
  if (isCopy)
    delete[] data;
  return count;
}

}  // namespace

TEST(DesignEntry, TakesTextsAndKeywordsAndIsReadOnly)
{
  vrimtest::TempDir dir;
  const std::string path = Save(NewDesign("Rose", 777), dir, "rose.vrim");
  CDV_VrimFileEntryVrim entry;
  ASSERT_TRUE(entry.SetFromContentPath(CDV_Path(path), 3));
  EXPECT_EQ(entry.m_nKind, 5);
  EXPECT_EQ(Text(entry.m_strTitle), "Rose");
  EXPECT_EQ(Text(entry.m_strArtist), "Mia");
  EXPECT_EQ(Text(entry.m_strCategory), "Flowers");
  EXPECT_EQ(Text(entry.m_strDescription), "A rose");
  CDV_String keywords;
  entry.GetKeywordsString(keywords);
  EXPECT_EQ(Text(keywords), "red rose");
  EXPECT_EQ(entry.m_bReadOnly, 1);
  EXPECT_EQ(entry.GetFileId(), 777);
  EXPECT_EQ(Text(entry.m_strExtension), "vrim");
  EXPECT_FALSE(entry.HasHelp());
  EXPECT_FALSE(entry.HasContents());
  EXPECT_EQ(entry.GetItemCount(), 0);

  // Nothing loaded: the thumbnail draws nothing and reports true.
  CDV_DrawContext context;
  // A true result from DrawThumbnail does not mean that a preview was loaded: the state is
  // unloaded before and after the call. GetPreviewObject(true) is what loads it.
  ASSERT_TRUE(context.Create(50, 50, 1));
  EXPECT_FALSE(entry.IsPreviewLoaded());
  EXPECT_TRUE(entry.DrawThumbnail(context, DV_RECT{0, 0, 50, 50}, 0));
  EXPECT_FALSE(entry.IsPreviewLoaded());
  auto* object = static_cast<CDV_VrimObject*>(entry.GetPreviewObject(true));
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(Text(object->m_strName), "Rose");
  EXPECT_TRUE(entry.DrawPreview(context, DV_RECT{0, 0, 50, 50}));
  EXPECT_TRUE(entry.UnloadPreview());
  EXPECT_FALSE(entry.IsPreviewLoaded());
}

TEST(DesignEntry, MissingAndRefusedFiles)
{
  vrimtest::TempDir dir;
  CDV_VrimFileEntryVrim missing;
  EXPECT_FALSE(missing.SetFromContentPath(CDV_Path(dir.File("none.vrim")), 3));
  // A missing file fails without an error code, whereas a file of the wrong kind sets one, so
  // callers can tell the two apart.
  EXPECT_EQ(missing.m_nLoadError, 0);
  // A canvas file is no design: the signature is refused.
  const std::string canvas = Save(NewCanvas("Mat", {}, false), dir, "mat.vrimmat");
  CDV_VrimFileEntryVrim refused;
  EXPECT_FALSE(refused.SetFromContentPath(CDV_Path(canvas), 3));
  EXPECT_EQ(refused.m_nLoadError, kDigiErrorSignature);
  EXPECT_EQ(refused.GetFileId(), 0);
}

TEST(DesignEntry, MadeFromTheIndexReadsItsFileOnFirstUse)
{
  vrimtest::TempDir dir;
  const std::string path = Save(NewDesign("Rose", 777), dir, "rose.vrim");
  CDV_DrawContext context;
  ASSERT_TRUE(context.Create(50, 50, 1));
  // Reading happens once per entry, so each way of triggering it gets an entry of its own.
  const std::pair<const char*, std::function<void(CDV_VrimFileEntryVrim&)>> uses[] = {
      {"placed", [](CDV_VrimFileEntryVrim& e) { EXPECT_NE(e.GetPreviewObject(true), nullptr); }},
      {"drawn", [&](CDV_VrimFileEntryVrim& e) { EXPECT_TRUE(e.DrawPreview(context, DV_RECT{0, 0, 50, 50})); }},
      {"contents asked", [](CDV_VrimFileEntryVrim& e) { EXPECT_FALSE(e.HasContents()); }},
      {"file taken", [](CDV_VrimFileEntryVrim& e) { EXPECT_NE(e.GetContentFile(0), nullptr); }},
      {"info shown", [](CDV_VrimFileEntryVrim& e) { EXPECT_TRUE(e.EnsureContentRead()); }}};
  for (const auto& [use, run] : uses)
  {
    CDV_VrimFileEntryVrim entry;
    // The index's title and category differ from the file's on purpose: the texts show whether
    // they came from the index row or from the file.
    entry.SetFromIndexRow(CDV_Path(path), 86400 * 365, "Rose (indexed)", "Indexed", 777, false);
    EXPECT_TRUE(entry.IsContentDeferred()) << use;
    EXPECT_EQ(Text(entry.m_strTitle), "Rose (indexed)") << use;
    EXPECT_EQ(Text(entry.m_strCategory), "Indexed") << use;
    EXPECT_EQ(Text(entry.m_strArtist), "") << use;
    EXPECT_EQ(Text(entry.m_strExtension), "vrim") << use;
    EXPECT_EQ(entry.m_bReadOnly, 1) << use;
    EXPECT_EQ(entry.GetFileId(), 777) << use;
    EXPECT_FALSE(entry.IsSecondFormat()) << use;
    // The member is looked at directly because GetContentFile would itself read the file.
    EXPECT_EQ(entry.m_pContentFile, nullptr) << use;
    run(entry);
    // Read: the file's own texts replace the index's.
    EXPECT_FALSE(entry.IsContentDeferred()) << use;
    ASSERT_NE(entry.m_pContentFile, nullptr) << use;
    EXPECT_EQ(Text(entry.m_strTitle), "Rose") << use;
    EXPECT_EQ(Text(entry.m_strArtist), "Mia") << use;
    EXPECT_EQ(Text(entry.m_strCategory), "Flowers") << use;
    CDV_String keywords;
    entry.GetKeywordsString(keywords);
    EXPECT_EQ(Text(keywords), "red rose") << use;
    // The index and the file give the same id, so it does not change when the file is read.
    EXPECT_EQ(entry.GetFileId(), 777) << use;
  }
  // A file gone since it was indexed: the entry keeps the index's texts and has no contents.
  CDV_VrimFileEntryVrim gone;
  gone.SetFromIndexRow(CDV_Path(dir.File("gone.vrim")), 0, "Gone", "", 5, true);
  EXPECT_TRUE(gone.IsSecondFormat());
  EXPECT_EQ(gone.GetFileId(), 5);
  EXPECT_FALSE(gone.EnsureContentRead());
  // A failed read ends the deferral too: the entry counts as read, keeps the index's title and has
  // nothing to preview or draw.
  EXPECT_FALSE(gone.IsContentDeferred());
  EXPECT_EQ(Text(gone.m_strTitle), "Gone");
  EXPECT_FALSE(gone.HasContents());
  EXPECT_EQ(gone.GetPreviewObject(true), nullptr);
  EXPECT_FALSE(gone.DrawPreview(context, DV_RECT{0, 0, 50, 50}));
}

TEST(DesignEntry, CopyFromMovesTheContentFile)
{
  vrimtest::TempDir dir;
  const std::string path = Save(NewDesign("Rose", 5), dir, "rose.vrim");
  CDV_VrimFileEntryVrim source;
  ASSERT_TRUE(source.SetFromContentPath(CDV_Path(path), 3));
  CDV_VrimFileEntryVrim target;
  ASSERT_TRUE(target.CopyFrom(&source));
  // The content file moved to the target and was not shared, so the source has none left and a
  // second copy from it fails. The target's texts and id came along.
  EXPECT_EQ(source.GetContentFile(0), nullptr);
  EXPECT_NE(target.GetContentFile(0), nullptr);
  EXPECT_EQ(Text(target.m_strTitle), "Rose");
  EXPECT_EQ(target.GetFileId(), 5);
  EXPECT_FALSE(target.CopyFrom(&source));  // nothing left to take
  EXPECT_FALSE(target.CopyFrom(nullptr));
}

TEST(DesignEntry, BundlePartReadsFromItsMember)
{
  vrimtest::TempDir dir;
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("help/steps.txt"), "fold twice"));
  const std::string first = Save(NewDesign("Tulip", 1), dir, "a.vrim");
  // Only the second member carries a help file. It is also the one read below, so its data does
  // not begin at the start of the bundle.
  const std::string second = Save(NewDesign("Rose", 2, dir.File("help/steps.txt")), dir, "b.vrim");
  const std::string bundlePath = SaveBundle<CDV_VrimDigiBundle>(dir, "set.vrimbnd", {first, second});
  CDV_VrimDigiBundle bundle(2);
  ASSERT_TRUE(bundle.Load(CDV_Path(bundlePath), kDV_EntryContentLoadOptions));
  ASSERT_EQ(bundle.GetMemberCount(), 2);
  CDV_VrimDigiBundleMember* member = bundle.GetMember(1);

  CDV_VrimFileEntryVrimBundlePart part;
  EXPECT_EQ(part.m_bReadOnly, 1);
  EXPECT_EQ(part.m_bBundlePart, 1);
  // TakeFile passes the content file from the bundle's member to the entry. The entry's path is
  // that of the whole bundle, so the offset and length set next tell it where the member's data
  // lies; the preview and the help are read from there.
  ASSERT_TRUE(part.SetFromContentFile(member->TakeFile(), CDV_Path(bundlePath)));
  part.SetMemberOffset(static_cast<int64_t>(member->m_nOffset));
  part.SetMemberLength(static_cast<int64_t>(member->m_nLength));
  // The extension is that of the member's kind, although the path ends in .vrimbnd.
  EXPECT_EQ(Text(part.m_strExtension), "vrim");
  EXPECT_EQ(part.m_Path.GetPathString(), bundlePath);
  EXPECT_EQ(Text(part.m_strTitle), "Rose");

  ASSERT_TRUE(part.LoadPreview());
  EXPECT_EQ(Text(part.m_pPreviewObject->m_strName), "Rose");
  CDV_DrawContext context;
  ASSERT_TRUE(context.Create(100, 100, 1));
  EXPECT_TRUE(part.DrawPreview(context, DV_RECT{10, 10, 60, 60}));

  ASSERT_TRUE(part.HasHelp());
  // The target directory is made before ReadHelp, which writes the file under its bare name:
  // help/steps.txt arrives as out/steps.txt.
  ASSERT_TRUE(std::filesystem::create_directories(dir.File("out")));
  ASSERT_TRUE(part.ReadHelp(CDV_Path(dir.File("out"))));
  EXPECT_EQ(vrimtest::ReadBytes(dir.File("out/steps.txt")), "fold twice");
}

// ---------------------------------------------------------------------------------------------

TEST(CanvasEntry, ItemsAreNumberedWithinEachList)
{
  vrimtest::TempDir dir;
  const std::string path = Save(NewCanvas("Mat", {3, 2}, true), dir, "mat.vrimmat");
  CDV_VrimFileEntryVrimCanvas entry;
  ASSERT_TRUE(entry.SetFromContentPath(CDV_Path(path), 3));
  EXPECT_EQ(entry.m_nKind, 12);
  EXPECT_EQ(entry.m_bReadOnly, 1);  // marked
  ASSERT_TRUE(entry.BuildItemList());
  ASSERT_EQ(entry.m_Items.size(), 5u);
  // m_Items is one flat list over both extra lists, but m_nItem starts again at 0 in each: flat
  // index 3 is item 0 of the second list, B0.
  const int64_t numbers[] = {0, 1, 2, 0, 1};
  const char* names[] = {"A0", "A1", "A2", "B0", "B1"};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(entry.m_Items[i]->m_nItem, numbers[i]);
    EXPECT_EQ(Text(*entry.GetItem(static_cast<int64_t>(i))), names[i]);
  }
  EXPECT_EQ(Text(*entry.FindItem(CDV_String("A2"))), "A2");
  // Names are compared with case, and a name that is not found gives the first item and not null.
  // An index out of range does give null.
  EXPECT_EQ(Text(*entry.FindItem(CDV_String("a2"))), "A0");
  EXPECT_EQ(Text(*entry.FindItem(CDV_String("zz"))), "A0");
  EXPECT_EQ(entry.GetItem(5), nullptr);

  // Item n of the file itself, not its main object.
  std::unique_ptr<CDV_VrimObject> item(entry.LoadItemObject(3));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(Text(item->m_strName), "B0");
  EXPECT_EQ(entry.LoadItemObject(9), nullptr);
}

TEST(CanvasEntry, WithoutListsOneItemNamedLikeTheContents)
{
  vrimtest::TempDir dir;
  const std::string path = Save(NewCanvas("Mat", {}, false), dir, "mat.vrimmat");
  CDV_VrimFileEntryVrimCanvas entry;
  ASSERT_TRUE(entry.SetFromContentPath(CDV_Path(path), 3));
  EXPECT_EQ(entry.m_bReadOnly, 0);
  ASSERT_TRUE(entry.BuildItemList());
  ASSERT_EQ(entry.m_Items.size(), 1u);
  // With no extra lists the entry offers a single item, named after the main object.
  EXPECT_EQ(Text(entry.m_Items[0]->m_strName), "Main mat");
  EXPECT_EQ(entry.m_Items[0]->m_nItem, 0);
  // The single item stands for the main object and has no extra list behind it, so there is
  // nothing to load for it.
  EXPECT_EQ(entry.LoadItemObject(0), nullptr);
  // A null size is refused and not stored, so the next one added gets index 0.
  EXPECT_FALSE(entry.AddSize(nullptr));
  EXPECT_TRUE(entry.AddSize(new CDV_VrimFileEntryCanvasSize{CDV_String("12 x 12"), 12.0, 12.0}));
  EXPECT_DOUBLE_EQ(entry.GetSize(0)->m_dWidth, 12.0);
  EXPECT_EQ(entry.GetSize(1), nullptr);
}

TEST(CanvasEntry, OtherKindStaysWithTheCaller)
{
  // The unique_ptr still deletes the design after the refusal. If the entry had kept the pointer,
  // the design could be freed twice.
  std::unique_ptr<CDV_VrimDigiFile> design(NewDesign("Rose", 1));
  CDV_VrimFileEntryVrimCanvas entry;
  EXPECT_FALSE(entry.SetFromContentFile(design.get(), CDV_Path("/x.vrim")));
  EXPECT_EQ(entry.m_pContentFile, nullptr);
}

TEST(CanvasEntry, BundlePartReadsItsMember)
{
  vrimtest::TempDir dir;
  const std::string a = Save(NewCanvas("First", {}, false), dir, "a.vrimmat");
  // The second member, which is read below, has the list items A0 and A1 besides its main object.
  const std::string b = Save(NewCanvas("Second", {2}, false), dir, "b.vrimmat");
  const std::string bundlePath = SaveBundle<CDV_VrimDigiBundleCanvas>(dir, "set.vrimbnd", {a, b});
  CDV_VrimDigiBundleCanvas bundle(2);
  ASSERT_TRUE(bundle.Load(CDV_Path(bundlePath), kDV_EntryContentLoadOptions));
  CDV_VrimDigiBundleMember* member = bundle.GetMember(1);
  CDV_VrimFileEntryVrimBundleCanvasPart part;
  // The part starts out read-only; taking over the content file then sets the flag from the file's
  // own mark, which is why it is 0 below.
  EXPECT_EQ(part.m_bReadOnly, 1);
  ASSERT_TRUE(part.SetFromContentFile(member->TakeFile(), CDV_Path(bundlePath)));
  part.SetMemberOffset(static_cast<int64_t>(member->m_nOffset));
  part.SetMemberLength(static_cast<int64_t>(member->m_nLength));
  EXPECT_EQ(part.m_bReadOnly, 0);  // not marked, also in a bundle
  EXPECT_EQ(Text(part.m_strExtension), "vrimmat");
  EXPECT_EQ(Text(part.m_strTitle), "Second");

  // The item is loaded without a call to BuildItemList before it.
  std::unique_ptr<CDV_VrimObject> item(part.LoadItemObject(1));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(Text(item->m_strName), "A1");
  ASSERT_TRUE(part.LoadPreview());
  // A canvas with extra lists previews its first item, not its main object "Main mat".
  EXPECT_EQ(Text(part.m_pPreviewObject->m_strName), "A0");

  // The member's stored thumbnail is found at its place in the bundle: something is drawn.
  CDV_DrawContext context;
  ASSERT_TRUE(context.Create(80, 60, 1));
  // The surface is painted white first, so any other pixel afterwards was drawn by DrawThumbnail.
  context.FillAll(0x00FFFFFF);
  EXPECT_EQ(NonWhitePixels(context), 0);
  EXPECT_TRUE(part.DrawThumbnail(context, DV_RECT{0, 0, 60, 40}, 0));
  EXPECT_GT(NonWhitePixels(context), 0);
  EXPECT_TRUE(part.DrawPreview(context, DV_RECT{0, 0, 60, 40}));
  std::unique_ptr<CDV_Icon> icon(part.CreateIcon(32));
  EXPECT_NE(icon, nullptr);
}

}  // namespace content_file_entry_test
