/*
 * Builds the machine picture around the mat in the cut preview, from SVG pieces joined into one
 * assembly and drawn below and above the mat. CreateCutPreviewFrame picks the frame, from a
 * registered factory or a built-in class. In the frames made of pieces, a layout loads the
 * artwork, joins the beam and right end onto the left end, turns the whole for a horizontal
 * document and works out the left and top extents. Drawing and the machine measures read what the
 * last layout left, so a layout has to come first. Subclasses vary the result through protected
 * numbers and virtual hooks.
 */
#include "cutjob/runner/CDV_VrimControlCutPreviewCutter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <sys/stat.h>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_Resources.h"
#include "import/CDV_VrimObjectImporter.h"
#include "ui/CDV_DrawContext.h"

namespace {

// The importer flag that reads SVG user units as 1/72 inch.
constexpr uint64_t kFrameSvgAt72 = 0x20;
// Draw flags of a piece drawn as it is, and of a piece whose colours take the drawing opacity.
constexpr uint32_t kFramePlainDraw = 7;
constexpr uint32_t kFrameSeeThroughDraw = 38;

// Indexed by Piece, so the order has to match that enum: left, right, top, bottom, blade, buttons.
// A new piece needs its suffix at the same index, because LoadPieces appends the entry to a
// std::string and a null entry cannot be appended.
const char* const kFramePieceSuffix[CDV_VrimControlCutPreview_Pieces::kPieceCount] = {
    "_left.svg", "_right.svg", "_top.svg", "_bottom.svg", "_blade.svg", "_buttons.svg"};

bool IsVerticalDocument(CDV_VrimDocument* document)
{
  // A null document, or one with some other orientation, fails both this test and the horizontal
  // one. The layouts then take neither branch and leave the pieces as first joined, unturned.
  return document != nullptr && document->m_nOrientation == kVrimOrientationVertical;
}

bool IsHorizontalDocument(CDV_VrimDocument* document)
{
  return document != nullptr && document->m_nOrientation == kVrimOrientationHorizontal;
}

// A piece of artwork from the resource folder; null when the file is missing, empty or not read.
CDV_VrimObject* LoadFramePiece(const std::string& name)
{
  const std::string folder = GetResourceFolderPath();
  if (folder.empty())
    return nullptr;
  const std::string path = folder + "/" + name;
  struct stat info{};
  // Folders and empty files are turned away here, before the importer is started on them.
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0)
    return nullptr;
  int64_t error = 0;
  // The error code stays here; the caller learns of a failure through the pointer alone and takes
  // ownership of the object.
  return RunObjectImporter("svg", CDV_Path(path.c_str()), kFrameSvgAt72, 0, error);
}

// Keeps the drawing opacity of the moment and puts it back when the scope ends.
class FrameOpacityKeeper
{
public:
  // The opacity is read at construction, so the keeper has to be declared before the first
  // SetGlobalDrawOpacity of its scope.
  FrameOpacityKeeper() : m_dOpacity(GetGlobalDrawOpacity()) {}
  ~FrameOpacityKeeper() { SetGlobalDrawOpacity(m_dOpacity); }
  // A copy would write the opacity back a second time, at the end of another scope.
  FrameOpacityKeeper(const FrameOpacityKeeper&) = delete;
  FrameOpacityKeeper& operator=(const FrameOpacityKeeper&) = delete;

private:
  double m_dOpacity;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// The base
// ---------------------------------------------------------------------------------------------

CDV_VrimControlCutPreview_Cutter::CDV_VrimControlCutPreview_Cutter() = default;
CDV_VrimControlCutPreview_Cutter::~CDV_VrimControlCutPreview_Cutter() = default;

// The base has no geometry: it reports success and leaves the extents untouched, so a subclass
// overrides just what it needs.
bool CDV_VrimControlCutPreview_Cutter::Layout(CDV_VrimDocument*, double, double)
{
  return true;
}

bool CDV_VrimControlCutPreview_Cutter::LayoutFromDocument(CDV_VrimDocument*)
{
  return true;
}

void CDV_VrimControlCutPreview_Cutter::DrawOver(CDV_DrawContext*) {}
void CDV_VrimControlCutPreview_Cutter::DrawUnder(CDV_DrawContext*) {}

double CDV_VrimControlCutPreview_Cutter::GetMachineWidth()
{
  return 0.0;
}

double CDV_VrimControlCutPreview_Cutter::GetMachineDepth()
{
  return 0.0;
}

void CDV_VrimControlCutPreview_Cutter::FitToWorkArea() {}

void CDV_VrimControlCutPreview_Cutter::SetMatExtents(CDV_VrimDocument* document, double matHeight, double matWidth)
{
  // For a mat 12 high and 24 wide, a vertical document gives X = 12 and Y = 24; any other case, a
  // null document included, gives X = 24 and Y = 12.
  if (IsVerticalDocument(document))
  {
    m_dMatExtentX = matHeight;
    m_dMatExtentY = matWidth;
  }
  else
  {
    m_dMatExtentX = matWidth;
    m_dMatExtentY = matHeight;
  }
}

// ---------------------------------------------------------------------------------------------
// Frames of pieces
// ---------------------------------------------------------------------------------------------

CDV_VrimControlCutPreview_Pieces::CDV_VrimControlCutPreview_Pieces(const char* prefix, bool blade, bool buttons)
    : m_pPrefix(prefix), m_bHasBlade(blade), m_bHasButtons(buttons)
{
}

// Defined here rather than in the header because the unique_ptr members need the full
// CDV_VrimObject type to delete their pieces, and the header only declares it.
CDV_VrimControlCutPreview_Pieces::~CDV_VrimControlCutPreview_Pieces() = default;

void CDV_VrimControlCutPreview_Pieces::LoadPieces()
{
  for (int piece = 0; piece < kPieceCount; ++piece)
  {
    // Clearing first means that a piece whose file has since gone does not linger from the last
    // layout. It also destroys the old object, so a pointer taken from GetPiece does not outlast
    // the next load.
    m_pPieces[piece].reset();
    if ((piece == kPieceBlade && !m_bHasBlade) || (piece == kPieceButtons && !m_bHasButtons))
      continue;
    // m_pPrefix is the caller's pointer, not a copy, so the string must live as long as the frame;
    // the literals passed by the built-in frames do.
    m_pPieces[piece].reset(LoadFramePiece(std::string(m_pPrefix) + kFramePieceSuffix[piece]));
  }
}

double CDV_VrimControlCutPreview_Pieces::Left(Piece piece) const
{
  // A missing piece measures 0 here and in the three methods below, which lets the layouts do
  // their sums without checks. Without a left piece, for instance, LeftEnd is 0 and the beam
  // starts at x = 0.
  return m_pPieces[piece] ? m_pPieces[piece]->GetLeft() : 0.0;
}

double CDV_VrimControlCutPreview_Pieces::Top(Piece piece) const
{
  return m_pPieces[piece] ? m_pPieces[piece]->GetTop() : 0.0;
}

double CDV_VrimControlCutPreview_Pieces::Width(Piece piece) const
{
  return m_pPieces[piece] ? m_pPieces[piece]->GetWidth() : 0.0;
}

double CDV_VrimControlCutPreview_Pieces::Height(Piece piece) const
{
  return m_pPieces[piece] ? m_pPieces[piece]->GetHeight() : 0.0;
}

void CDV_VrimControlCutPreview_Pieces::MovePiece(Piece piece, double x, double y)
{
  if (m_pPieces[piece])
    m_pPieces[piece]->SetPosition(x, y);
}

void CDV_VrimControlCutPreview_Pieces::MovePieceLeft(Piece piece, double x)
{
  if (m_pPieces[piece])
    m_pPieces[piece]->SetLeft(x);
}

void CDV_VrimControlCutPreview_Pieces::MovePieceTop(Piece piece, double y)
{
  if (m_pPieces[piece])
    m_pPieces[piece]->SetTop(y);
}

void CDV_VrimControlCutPreview_Pieces::StretchPiece(Piece piece, double width)
{
  if (!m_pPieces[piece])
    return;
  // The proportions are released before the width is set, so that lengthening a beam does not make
  // it taller as well.
  m_pPieces[piece]->SetKeepAspectRatio(false, false);
  m_pPieces[piece]->SetWidth(width);
}

void CDV_VrimControlCutPreview_Pieces::TurnPieces(std::initializer_list<Piece> pieces)
{
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool any = false;
  // The common bounds are finished before any piece moves, since the pieces must all turn about
  // the same centre. Missing pieces are skipped, as their zero measures would pull the bounds
  // towards the origin.
  for (Piece piece : pieces)
  {
    if (!m_pPieces[piece])
      continue;
    const double l = Left(piece), t = Top(piece), r = l + Width(piece), b = t + Height(piece);
    minX = any ? std::min(minX, l) : l;
    minY = any ? std::min(minY, t) : t;
    maxX = any ? std::max(maxX, r) : r;
    maxY = any ? std::max(maxY, b) : b;
    any = true;
  }
  if (!any)
    return;
  const double cx = (minX + maxX) / 2.0, cy = (minY + maxY) / 2.0;
  for (Piece piece : pieces)
  {
    CDV_VrimObject* object = m_pPieces[piece].get();
    if (object == nullptr)
      continue;
    double px = 0, py = 0;
    // The centre is read before the piece is rotated and moved. With common bounds from (0, 0) to
    // (20, 4) the common centre is (10, 2); a left end centred at (1, 2) goes to (10, -7) and a
    // right end centred at (19, 2) goes to (10, 11), so left becomes top and right becomes bottom.
    object->GetCenter(&px, &py);
    object->RotateAboutCenter(90.0);
    // The piece's centre turns about the common centre (y grows downward: a quarter turn
    // clockwise on screen).
    const double nx = cx - (py - cy), ny = cy + (px - cx);
    // Width and height are asked for again after the rotation, because the position is the corner
    // of the turned piece. Results can be negative, as the example shows, which is why the layouts
    // follow a turn with a move.
    object->SetPosition(nx - object->GetWidth() / 2.0, ny - object->GetHeight() / 2.0);
  }
}

void CDV_VrimControlCutPreview_Pieces::MovePiecesTo(std::initializer_list<Piece> pieces, double x, double y)
{
  double minX = 0, minY = 0;
  bool any = false;
  // The starting corner is fixed before the pieces move, so one offset serves the whole set and
  // their spacing is kept. Pieces with left edges at 3 and 8 moved to x = 0 end up at 0 and 5.
  for (Piece piece : pieces)
  {
    if (!m_pPieces[piece])
      continue;
    minX = any ? std::min(minX, Left(piece)) : Left(piece);
    minY = any ? std::min(minY, Top(piece)) : Top(piece);
    any = true;
  }
  if (!any)
    return;
  for (Piece piece : pieces)
    if (m_pPieces[piece])
      m_pPieces[piece]->SetPosition(Left(piece) + x - minX, Top(piece) + y - minY);
}

void CDV_VrimControlCutPreview_Pieces::DrawPiece(CDV_DrawContext* context, Piece piece, uint32_t flags)
{
  if (context != nullptr && m_pPieces[piece])
    m_pPieces[piece]->Draw(context, flags, nullptr, nullptr);
}

void CDV_VrimControlCutPreview_Pieces::DrawUnder(CDV_DrawContext* context)
{
  DrawPiece(context, kPieceBottom, kFramePlainDraw);
}

void CDV_VrimControlCutPreview_Pieces::DrawOver(CDV_DrawContext* context)
{
  if (context == nullptr)
    return;
  // Later pieces paint over earlier ones, so the order of calls within a form matters. A piece the
  // frame lacks is passed over by DrawPiece, so a form may name pieces that a given frame does not
  // have.
  switch (m_eOver)
  {
    case OverForm::Plain:
      DrawPiece(context, kPieceLeft, kFramePlainDraw);
      DrawPiece(context, kPieceTop, kFramePlainDraw);
      DrawPiece(context, kPieceRight, kFramePlainDraw);
      DrawPiece(context, kPieceButtons, kFramePlainDraw);
      DrawPiece(context, kPieceBlade, kFramePlainDraw);
      return;
    case OverForm::Translucent:
    {
      context->Save();
      {
        // The drawing opacity is global, not part of what this method hands to the context, so the
        // keeper restores it while Save and Restore bracket the context. The inner braces end the
        // keeper before Restore.
        FrameOpacityKeeper keeper;
        DrawPiece(context, kPieceLeft, kFrameSeeThroughDraw);
        DrawPiece(context, kPieceRight, kFrameSeeThroughDraw);
        // Set after the ends are drawn: they keep the opacity in force on entry, while the beam
        // and buttons take the frame's own.
        SetGlobalDrawOpacity(m_dBeamOpacity);
        DrawPiece(context, kPieceTop, kFrameSeeThroughDraw);
        DrawPiece(context, kPieceButtons, kFrameSeeThroughDraw);
      }
      context->Restore();
      return;
    }
    case OverForm::HalfBeamFaintButtons: {
      DrawPiece(context, kPieceLeft, kFramePlainDraw);
      DrawPiece(context, kPieceRight, kFramePlainDraw);
      context->Save();
      {
        FrameOpacityKeeper keeper;
        SetGlobalDrawOpacity(0.5);
        DrawPiece(context, kPieceTop, kFrameSeeThroughDraw);
        SetGlobalDrawOpacity(0.4);
        DrawPiece(context, kPieceButtons, kFrameSeeThroughDraw);
      }
      context->Restore();
      return;
    }
    case OverForm::SeeThroughBeamAndBlade: {
      context->Save();
      DrawPiece(context, kPieceLeft, kFramePlainDraw);
      DrawPiece(context, kPieceRight, kFramePlainDraw);
      {
        FrameOpacityKeeper keeper;
        SetGlobalDrawOpacity(0.3);
        DrawPiece(context, kPieceTop, kFrameSeeThroughDraw);
        DrawPiece(context, kPieceBlade, kFrameSeeThroughDraw);
      }
      context->Restore();
      return;
    }
    case OverForm::Current:
    {
      context->Save();
      {
        FrameOpacityKeeper keeper;
        DrawPiece(context, kPieceLeft, kFrameSeeThroughDraw);
        DrawPiece(context, kPieceRight, kFrameSeeThroughDraw);
        DrawPiece(context, kPieceButtons, kFrameSeeThroughDraw);
        DrawPiece(context, kPieceTop, kFrameSeeThroughDraw);
      }
      context->Restore();
      return;
    }
  }
}

double CDV_VrimControlCutPreview_Pieces::GetMachineWidth()
{
  // Missing pieces add 0, so the sum is 0 until a layout has loaded some artwork.
  return Width(kPieceLeft) + Width(kPieceTop) + Width(kPieceRight);
}

double CDV_VrimControlCutPreview_Pieces::GetMachineDepth()
{
  return Height(kPieceLeft);
}

// ---------------------------------------------------------------------------------------------
// Beam group
// ---------------------------------------------------------------------------------------------

double CDV_VrimControlCutPreview_Beam::GetVerticalLeftExtent(double rightEdge, double machineWidth)
{
  return rightEdge - GetReferenceWidth(machineWidth);
}

bool CDV_VrimControlCutPreview_Beam::Layout(CDV_VrimDocument* document, double matHeight, double matWidth)
{
  const double machineWidth = GetMachineWidthFor(matHeight);
  // The machine width stands in for the mat height here, so a narrow-beam frame records 12
  // whatever mat it is given.
  SetMatExtents(document, machineWidth, matWidth);
  LoadPieces();
  const double leftWidthBefore = Width(kPieceLeft), topHeightBefore = Height(kPieceTop);
  m_dLeftExtent = leftWidthBefore;
  m_dTopExtent = topHeightBefore;
  const double stretch = GetBeamStretch(machineWidth);
  if (stretch != 1.0)
  {
    // The top and bottom pieces take the same factor. This has to come before the right edge is
    // read, or the right end would be joined at the unstretched length.
    StretchPiece(kPieceTop, Width(kPieceTop) * stretch);
    StretchPiece(kPieceBottom, Width(kPieceBottom) * stretch);
  }
  const double leftEnd = LeftEnd();
  MovePieceLeft(kPieceTop, leftEnd);
  // Read after the beam has its final width and place. A left end from 0 to 3 and a beam 20 wide
  // put the right piece at 23.
  const double rightEdge = Left(kPieceTop) + Width(kPieceTop);
  MovePieceLeft(kPieceRight, rightEdge);
  MovePieceLeft(kPieceBottom, leftEnd);
  const double reference = GetReferenceWidth(machineWidth);
  // The pieces stay where they are for a vertical document; the extent is measured back from the
  // right piece. With a right edge of 23 and a reference of 14 it is 9.
  if (IsVerticalDocument(document))
    m_dLeftExtent = GetVerticalLeftExtent(rightEdge, machineWidth);
  else if (IsHorizontalDocument(document))
  {
    const auto all = {kPieceLeft, kPieceRight, kPieceTop, kPieceBottom, kPieceBlade, kPieceButtons};
    TurnPieces(all);
    MovePiecesTo(all, 0.0, 0.0);
    // After the quarter turn the beam's old height lies across the picture and the left end's old
    // width runs down it, hence the sizes saved before turning. With a left end 3 wide, a
    // reference of 14 and a machine width of 12, the top extent is 3 + (14 - 12) = 5.
    m_dLeftExtent = topHeightBefore;
    m_dTopExtent = leftWidthBefore + (reference - m_dMatExtentY);
  }
  return true;
}

CDV_VrimControlCutPreview_NarrowBeam::CDV_VrimControlCutPreview_NarrowBeam(const char* prefix)
    : CDV_VrimControlCutPreview_Beam(prefix, false, false)
{
  m_eOver = OverForm::Translucent;
  m_dBeamOpacity = 0.2;
}

// ---------------------------------------------------------------------------------------------
// Far-end group
// ---------------------------------------------------------------------------------------------

CDV_VrimControlCutPreview_FarEnd::CDV_VrimControlCutPreview_FarEnd(const char* prefix, double beamOpacity)
    : CDV_VrimControlCutPreview_Pieces(prefix, false, false)
{
  m_eOver = OverForm::Translucent;
  m_dBeamOpacity = beamOpacity;
}

bool CDV_VrimControlCutPreview_FarEnd::Layout(CDV_VrimDocument* document, double matHeight, double matWidth)
{
  SetMatExtents(document, matHeight, matWidth);
  LoadPieces();
  const double drop = GetBeamDrop();
  const double leftEnd = LeftEnd(), leftTop = Top(kPieceLeft);
  // The width given is the beam's own, so the call matters for the keep-proportions flag it
  // clears. The same goes for the bottom plate below.
  StretchPiece(kPieceTop, Width(kPieceTop));
  // The drop is counted from the left end's top, which is read once above and shared by the beam
  // and the bottom plate. The right end gets a new left edge but keeps its own top.
  MovePiece(kPieceTop, leftEnd, leftTop + drop);
  m_dLeftExtent = Width(kPieceLeft);
  m_dTopExtent = Height(kPieceTop);
  const double rightEdge = Left(kPieceTop) + Width(kPieceTop);
  MovePieceLeft(kPieceRight, rightEdge);
  StretchPiece(kPieceBottom, Width(kPieceBottom));
  MovePiece(kPieceBottom, leftEnd, leftTop + drop);
  double matW = 0.0, matH = 0.0;
  if (document != nullptr)
    document->GetMatSize(&matW, &matH);
  if (IsVerticalDocument(document))
    PlaceForVertical(rightEdge, matW, matH);
  else if (IsHorizontalDocument(document))
  {
    // Measured before the turn, since Width and Height swap their meaning for the pieces
    // afterwards and the placement hook still needs the old sizes.
    const SDV_SizesBeforeTurn before{Width(kPieceLeft), Height(kPieceTop), Width(kPieceTop), Width(kPieceRight)};
    TurnPieces({kPieceLeft, kPieceRight, kPieceTop, kPieceBottom});
    PlaceForHorizontal(before, matW, matH);
  }
  return true;
}

void CDV_VrimControlCutPreview_FarEnd::PlaceForVertical(double rightEdge, double matWidth, double matHeight)
{
  // With a mat width of 24 and a beam 4 high, the assembly's top goes to 20. The right edge used
  // for the left extent is the one measured before this move: 28 with a mat height of 12 gives 16.
  MoveAssemblyTo(0.0, matWidth - Height(kPieceTop));
  m_dLeftExtent = GetVerticalLeftExtent(rightEdge, matHeight);
  m_dTopExtent = 0.0;
}

void CDV_VrimControlCutPreview_FarEnd::PlaceForHorizontal(const SDV_SizesBeforeTurn& before, double matWidth,
                                                          double matHeight)
{
  // The beam is already turned, so its width here is what its height was before. The left end's
  // width, in contrast, comes from the saved sizes.
  MoveAssemblyTo(matWidth - Width(kPieceTop), 0.0);
  m_dLeftExtent = 0.0;
  m_dTopExtent = GetHorizontalTopExtent(before.leftWidth, matHeight);
}

void CDV_VrimControlCutPreview_FarEnd::MoveAssemblyTo(double x, double y)
{
  MovePiecesTo({kPieceLeft, kPieceRight, kPieceTop, kPieceBottom}, x, y);
}

CDV_VrimControlCutPreview_Tessun::CDV_VrimControlCutPreview_Tessun() : CDV_VrimControlCutPreview_FarEnd("tessun", 0.3)
{
}

CDV_VrimControlCutPreview_Solo::CDV_VrimControlCutPreview_Solo() : CDV_VrimControlCutPreview_FarEnd("solo", 0.3) {}

// ---------------------------------------------------------------------------------------------
// HP-GL group
// ---------------------------------------------------------------------------------------------

double CDV_VrimControlCutPreview_Hpgl::BeamWidthFor(double matHeight)
{
  // Adding 11 before cutting off the fraction rounds whole inches up to the next foot: 12 gives 23
  // / 12, one foot and a beam of 13, while 13 gives 24 / 12, two feet and a beam of 25. A fraction
  // of an inch over does not count, so 12.5 still gives 13.
  const double feet = std::trunc((matHeight + 11.0) / 12.0);
  double width = 12.0 * feet;
  // Small heights end with zero feet, as 0 does with 11 / 12; this lifts them to one foot, so for
  // heights from 0 up the result is at least 13.
  if (width < 13.0)
    width = 12.0;
  return width + 1.0;
}

bool CDV_VrimControlCutPreview_Hpgl::LoadParts(CDV_VrimDocument*)
{
  return true;
}

bool CDV_VrimControlCutPreview_Hpgl::Layout(CDV_VrimDocument* document, double matHeight, double matWidth)
{
  // Has to precede LoadParts, because LoadMemberParts takes the mat height for the beam from these
  // extents.
  SetMatExtents(document, matHeight, matWidth);
  LoadParts(document);
  CDV_VrimCutter* cutter = GetCurrentCutter();
  // Without a current cutter the corner counts as 0, which places the assembly at the picture's
  // origin. Any other corner moves it to the far side of the mat.
  const int corner = cutter ? cutter->GetOriginCorner() : 0;
  const auto set = {kPieceLeft, kPieceTop, kPieceRight, kPieceBottom, kPieceButtons};
  if (IsVerticalDocument(document))
  {
    if (corner != 0)
    {
      MovePiecesTo(set, 0.0, m_dMatExtentY - Height(kPieceTop));
      m_dLeftExtent = Width(kPieceLeft) + 0.5;
      m_dTopExtent = 0.0;
    }
    else
    {
      m_dTopExtent = Height(kPieceTop);
      m_dLeftExtent = Width(kPieceLeft);
      MovePiecesTo(set, 0.0, 0.0);
    }
  }
  else if (IsHorizontalDocument(document))
  {
    // LoadParts set this to the beam's height. It is saved because the extents are rewritten
    // below, and after the turn that height lies across the picture and becomes the left extent.
    const double topExtentBefore = m_dTopExtent;
    TurnPieces(set);
    if (corner != 0)
    {
      MovePiecesTo(set, m_dMatExtentX - Width(kPieceTop), 0.0);
      m_dLeftExtent = 0.0;
      m_dTopExtent = Height(kPieceRight) + 0.5;
    }
    else
    {
      MovePiecesTo(set, 0.0, 0.0);
      m_dLeftExtent = topExtentBefore;
      m_dTopExtent = Width(kPieceRight) + Width(kPieceTop);
    }
  }
  return true;
}

bool CDV_VrimControlCutPreview_Hpgl::LayoutFromDocument(CDV_VrimDocument* document)
{
  double matW = 0.0, matH = 0.0;
  if (document != nullptr)
    document->GetMatSize(&matW, &matH);
  // The mat extents are not set in this method, so the beam length follows those stored by the
  // last Layout, while the placement below uses the document's own mat size.
  LoadParts(document);
  const auto set = {kPieceLeft, kPieceTop, kPieceRight, kPieceBottom, kPieceButtons};
  if (IsHorizontalDocument(document))
  {
    TurnPieces(set);
    MovePiecesTo(set, matW - Width(kPieceTop), 0.0);
    // The left extent still holds the left end's width from LoadParts; after the turn that width
    // runs down the picture. It must be copied before the next line clears it.
    m_dTopExtent = m_dLeftExtent;
    m_dLeftExtent = 0.0;
  }
  else if (IsVerticalDocument(document))
  {
    MovePiecesTo(set, 0.0, matW - Height(kPieceTop));
    // The beam's end was recorded before the move. An end at 28 with a mat height of 24 gives a
    // left extent of 4.
    m_dLeftExtent = m_dBeamEndX - matH;
    m_dTopExtent = 0.0;
  }
  return true;
}

bool CDV_VrimControlCutPreview_Hpgl::LoadMemberParts(CDV_VrimDocument* document)
{
  // The beam spans the mat height in whole feet and an inch.
  const double matHeight = IsHorizontalDocument(document) ? m_dMatExtentY : m_dMatExtentX;
  // SetMatExtents puts the mat height in Y for a horizontal document and in X for a vertical one,
  // so the choice above gives back the same height either way. A fixed beam ignores it.
  const double beam = m_bFixedBeam ? 14.0 : BeamWidthFor(matHeight);
  LoadPieces();
  const double leftEnd = LeftEnd(), leftTop = Top(kPieceLeft);
  m_dBeamStartX = leftEnd;
  StretchPiece(kPieceTop, beam);
  MovePiece(kPieceTop, leftEnd, leftTop + m_dBeamDrop);
  m_dLeftExtent = Width(kPieceLeft);
  m_dTopExtent = Height(kPieceTop);
  m_dBeamEndX = leftEnd + Width(kPieceTop);
  if (m_bRightAtTop)
    MovePiece(kPieceRight, m_dBeamEndX, leftTop);
  else
    MovePieceLeft(kPieceRight, m_dBeamEndX);
  // Placed after the beam, whose end and top it reads. With the beam's end at 28, a panel 5 wide
  // and a gap of 1.5, the panel starts at 21.5; vertically its middle is set on the middle of the
  // beam.
  MovePiece(kPieceButtons, m_dBeamEndX - Width(kPieceButtons) - m_dButtonsGap,
            Top(kPieceTop) + Height(kPieceTop) / 2.0 - Height(kPieceButtons) / 2.0);
  StretchPiece(kPieceBottom, beam);
  // The bottom plate starts level with the left end's top, without the drop given to the beam.
  MovePiece(kPieceBottom, leftEnd, leftTop);
  return true;
}

CDV_VrimControlCutPreview_Westvale::CDV_VrimControlCutPreview_Westvale()
    : CDV_VrimControlCutPreview_Hpgl("westvale", false, true)
{
  // With the left end's top at 0, the beam lies at 0.6 while the right end and the bottom plate
  // start at 0.
  m_dBeamDrop = 0.6;
  m_bRightAtTop = true;
  m_dButtonsGap = 1.5;
  m_eOver = OverForm::Translucent;
  m_dBeamOpacity = 0.4;
}

bool CDV_VrimControlCutPreview_Westvale::LoadParts(CDV_VrimDocument* document)
{
  // Both layouts of the base class call LoadParts, so this one override brings the artwork and the
  // member rules into each of them.
  return LoadMemberParts(document);
}

// ---------------------------------------------------------------------------------------------
// The frame of a family
// ---------------------------------------------------------------------------------------------

namespace {

std::map<EDV_VrimPreviewFrame, CDV_VrimCutPreviewFrameFactory>& RegisteredFrames()
{
  // Built on first use, so a registration made while another source file's static objects are
  // being initialised finds the map ready.
  static std::map<EDV_VrimPreviewFrame, CDV_VrimCutPreviewFrameFactory> frames;
  return frames;
}

}  // namespace

void RegisterCutPreviewFrame(EDV_VrimPreviewFrame frame, CDV_VrimCutPreviewFrameFactory factory)
{
  // Erasing a key that was not registered does nothing. Dropping a registered one brings back the
  // built-in frame, if the key has one.
  if (factory)
    RegisteredFrames()[frame] = std::move(factory);
  else
    RegisteredFrames().erase(frame);
}

CDV_VrimControlCutPreview_Cutter* CreateCutPreviewFrame(int32_t family, int64_t subModel)
{
  using F = EDV_VrimPreviewFrame;
  const F key = VrimFamilyPreviewFrame(family);
  const auto registered = RegisteredFrames().find(key);
  if (registered != RegisteredFrames().end())
    return registered->second(subModel);
  switch (key)
  {
    case F::Westvale: return new CDV_VrimControlCutPreview_Westvale;
    case F::Tessun: return new CDV_VrimControlCutPreview_Tessun;
    case F::Solo: return new CDV_VrimControlCutPreview_Solo;
    case F::None: return nullptr;
    // The keys of the brands' own frames: none unless the brand registered them.
    default: return nullptr;
  }
  return nullptr;
}
