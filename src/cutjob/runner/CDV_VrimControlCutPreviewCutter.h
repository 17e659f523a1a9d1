// The machine drawn around the mat in the cut preview: a frame assembled from pieces of SVG
// artwork (left and right ends, top beam, bottom plate, and on some machines a button panel and a
// blade carriage), placed around a mat of the document's size and orientation.
//
// A frame tells the preview where the mat's corner lies inside the picture (the left and top
// extents, inches) and how large the machine is, and draws its pieces in two layers: under the
// mat, and over the mat and the job. The artwork is read from the resource folder, named by the
// frame's prefix and the piece ("westvale_top.svg"), through the SVG importer at 72 user units
// per inch; a piece that is missing or cannot be read is left out. Every Layout reads the pieces
// again and replaces the earlier ones. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class CDV_DrawContext;
class CDV_VrimDocument;
class CDV_VrimObject;
enum class EDV_VrimPreviewFrame;

class CDV_VrimControlCutPreview_Cutter
{
public:
  CDV_VrimControlCutPreview_Cutter();
  virtual ~CDV_VrimControlCutPreview_Cutter();
  CDV_VrimControlCutPreview_Cutter(const CDV_VrimControlCutPreview_Cutter&) = delete;
  CDV_VrimControlCutPreview_Cutter& operator=(const CDV_VrimControlCutPreview_Cutter&) = delete;

  // Places the machine around a mat of the size (inches); true.
  virtual bool Layout(CDV_VrimDocument* document, double matHeight, double matWidth);
  virtual bool LayoutFromDocument(CDV_VrimDocument* document);
  // Draws the pieces that lie over the mat and the job (the preview has set the transform).
  virtual void DrawOver(CDV_DrawContext* context);
  // Draws the pieces under the mat.
  virtual void DrawUnder(CDV_DrawContext* context);
  // The machine's width and depth in inches, measured on the laid-out pieces.
  virtual double GetMachineWidth();
  virtual double GetMachineDepth();
  virtual void FitToWorkArea();

  double GetLeftExtent() const { return m_dLeftExtent; }
  double GetTopExtent() const { return m_dTopExtent; }
  double GetMatExtentX() const { return m_dMatExtentX; }
  double GetMatExtentY() const { return m_dMatExtentY; }
  bool IsTurned() const { return m_bTurned != 0; }

protected:
  // The mat's extents along the picture's axes: exchanged for a vertical document.
  void SetMatExtents(CDV_VrimDocument* document, double matHeight, double matWidth);

  CDV_VrimDocument* m_pDocument = nullptr;  // not owned
  double m_dMatExtentX = 0.0;
  double m_dMatExtentY = 0.0;
  double m_dLeftExtent = 0.0;
  double m_dTopExtent = 0.0;
  uint8_t m_bTurned = 0;
};

// The frames built from artwork pieces: loading, turning, drawing and measuring.
class CDV_VrimControlCutPreview_Pieces : public CDV_VrimControlCutPreview_Cutter
{
public:
  enum Piece
  {
    kPieceLeft,
    kPieceRight,
    kPieceTop,
    kPieceBottom,
    kPieceBlade,
    kPieceButtons,
    kPieceCount
  };
  // How DrawOver draws.
  enum class OverForm
  {
    Plain,        // left, top, right (then buttons and blade when the frame has them)
    Translucent,  // left and right plain, the beam (and the HP-GL button panel) at the opacity
    HalfBeamFaintButtons,    // the beam at 0.5, the buttons at 0.4
    SeeThroughBeamAndBlade,  // left and right plain, the beam and the blade at 0.3
    Current,      // every piece see-through at the drawing opacity as it stands
  };

  CDV_VrimControlCutPreview_Pieces(const char* prefix, bool blade, bool buttons);
  ~CDV_VrimControlCutPreview_Pieces() override;

  void DrawOver(CDV_DrawContext* context) override;
  void DrawUnder(CDV_DrawContext* context) override;
  double GetMachineWidth() override;
  double GetMachineDepth() override;

  // The piece (null when it is missing or before the first Layout).
  CDV_VrimObject* GetPiece(Piece piece) const { return m_pPieces[piece].get(); }
  const char* GetPrefix() const { return m_pPrefix; }

protected:
  // Reads every piece of the frame afresh (left, right, top, bottom, blade, buttons).
  void LoadPieces();
  // Turns the pieces by 90 degrees about the centre of their common bounds.
  void TurnPieces(std::initializer_list<Piece> pieces);
  // Moves the pieces together so that their common bounds start at (x, y).
  void MovePiecesTo(std::initializer_list<Piece> pieces, double x, double y);
  // Measures of a piece in inches (0 for a missing piece).
  double Left(Piece piece) const;
  double Top(Piece piece) const;
  double Width(Piece piece) const;
  double Height(Piece piece) const;
  // The left piece's right edge.
  double LeftEnd() const { return Left(kPieceLeft) + Width(kPieceLeft); }
  void MovePiece(Piece piece, double x, double y);
  void MovePieceLeft(Piece piece, double x);
  void MovePieceTop(Piece piece, double y);
  // Clears the keep-proportions flag and gives the piece the width.
  void StretchPiece(Piece piece, double width);
  void DrawPiece(CDV_DrawContext* context, Piece piece, uint32_t flags);

  const char* m_pPrefix;
  bool m_bHasBlade;
  bool m_bHasButtons;
  OverForm m_eOver = OverForm::Plain;
  double m_dBeamOpacity = 1.0;
  std::unique_ptr<CDV_VrimObject> m_pPieces[kPieceCount];
};

// The beam group: the mat under the beam between the two ends.
class CDV_VrimControlCutPreview_Beam : public CDV_VrimControlCutPreview_Pieces
{
public:
  using CDV_VrimControlCutPreview_Pieces::CDV_VrimControlCutPreview_Pieces;
  bool Layout(CDV_VrimDocument* document, double matHeight, double matWidth) override;
  // The machine width the frame stands for (the mat height unless the frame says otherwise).
  virtual double GetMachineWidthFor(double matHeight) { return matHeight; }
  // The reference width of the placement rules.
  virtual double GetReferenceWidth(double machineWidth) { (void)machineWidth; return 10.0; }
  // The vertical document's left extent (R: the right piece's left edge).
  virtual double GetVerticalLeftExtent(double rightEdge, double machineWidth);
  // The factor the top and bottom pieces are stretched by.
  virtual double GetBeamStretch(double machineWidth) { (void)machineWidth; return 1.0; }
};

// The beam frames of a machine 12 inches wide whatever the mat, placed by a reference width of 14
// inches, the ends drawn as they are and the beam see-through at 0.2 over the mat and the job.
class CDV_VrimControlCutPreview_NarrowBeam : public CDV_VrimControlCutPreview_Beam
{
public:
  explicit CDV_VrimControlCutPreview_NarrowBeam(const char* prefix);
  double GetMachineWidthFor(double) override { return 12.0; }
  double GetReferenceWidth(double) override { return 14.0; }
};

// The far-end group: the machine stands at the mat's far end. A member of the plain form may
// drop the beam and place the mat by its own rules (the hooks below).
class CDV_VrimControlCutPreview_FarEnd : public CDV_VrimControlCutPreview_Pieces
{
public:
  CDV_VrimControlCutPreview_FarEnd(const char* prefix, double beamOpacity);
  bool Layout(CDV_VrimDocument* document, double matHeight, double matWidth) override;

protected:
  // The sizes a horizontal document's placement reads, measured before the pieces are turned.
  struct SDV_SizesBeforeTurn
  {
    double leftWidth = 0.0;
    double topHeight = 0.0;
    double topWidth = 0.0;
    double rightWidth = 0.0;
  };

  // How far the beam and the bottom plate lie below the left end's top (inches).
  virtual double GetBeamDrop() const { return 0.0; }
  // A vertical document's left extent, the pieces moved to the far end: R - the mat's height (R
  // the right piece's left edge).
  virtual double GetVerticalLeftExtent(double rightEdge, double matHeight) { return rightEdge - matHeight; }
  // A horizontal document's top extent, the pieces turned and moved to the far end: the left
  // end's width before the turn.
  virtual double GetHorizontalTopExtent(double leftWidthBefore, double matHeight)
  {
    (void)matHeight;
    return leftWidthBefore;
  }
  // Places the assembled pieces over a vertical document (W, H the document's mat width and
  // height): moved together to (0, W - the beam's height), the left extent by
  // GetVerticalLeftExtent, the top extent 0.
  virtual void PlaceForVertical(double rightEdge, double matWidth, double matHeight);
  // Places the turned pieces over a horizontal document: moved together to (W - the turned
  // beam's width, 0), the left extent 0, the top extent by GetHorizontalTopExtent.
  virtual void PlaceForHorizontal(const SDV_SizesBeforeTurn& before, double matWidth, double matHeight);
  // Moves the two ends, the beam and the bottom plate together to (x, y).
  void MoveAssemblyTo(double x, double y);
};

class CDV_VrimControlCutPreview_Tessun : public CDV_VrimControlCutPreview_FarEnd
{
public:
  CDV_VrimControlCutPreview_Tessun();
};

class CDV_VrimControlCutPreview_Solo : public CDV_VrimControlCutPreview_FarEnd
{
public:
  CDV_VrimControlCutPreview_Solo();
};

// The HP-GL plotters: a beam across the mat whose width follows the mat height in steps of a
// foot, and the machine at the origin corner's side.
class CDV_VrimControlCutPreview_Hpgl : public CDV_VrimControlCutPreview_Pieces
{
public:
  using CDV_VrimControlCutPreview_Pieces::CDV_VrimControlCutPreview_Pieces;
  bool Layout(CDV_VrimDocument* document, double matHeight, double matWidth) override;
  bool LayoutFromDocument(CDV_VrimDocument* document) override;
  // Loads and places the pieces; the base loads nothing.
  virtual bool LoadParts(CDV_VrimDocument* document);

  // The beam width of a mat height: 13, 25, 37 ... inches.
  static double BeamWidthFor(double matHeight);
  double GetBeamStartX() const { return m_dBeamStartX; }
  double GetBeamEndX() const { return m_dBeamEndX; }

protected:
  // Loads the pieces and places them by the member's rules below.
  bool LoadMemberParts(CDV_VrimDocument* document);

  // How the members differ.
  bool m_bFixedBeam = false;     // the beam is 14 inches whatever the mat
  double m_dBeamDrop = 0.0;      // the beam sits this much lower than the left piece's top
  bool m_bRightAtTop = false;    // the right piece moves to the left piece's top too
  double m_dButtonsGap = 0.0;    // the button panel ends this much short of the beam's end
  double m_dBeamStartX = 0.0;
  double m_dBeamEndX = 0.0;
};

class CDV_VrimControlCutPreview_Westvale : public CDV_VrimControlCutPreview_Hpgl
{
public:
  CDV_VrimControlCutPreview_Westvale();
  bool LoadParts(CDV_VrimDocument* document) override;
};

// The frame of a family's traits key for a sub-model (null: none). A brand registers the frames
// of its own keys; the built-in frames answer for the keys no one registered.
using CDV_VrimCutPreviewFrameFactory = std::function<CDV_VrimControlCutPreview_Cutter*(int64_t subModel)>;
// Registers the frame of a key, in place of the one before; an empty factory drops it.
void RegisterCutPreviewFrame(EDV_VrimPreviewFrame frame, CDV_VrimCutPreviewFrameFactory factory);

// The frame class of a cutter family and sub-model (null: the family has none); the origin
// corner and the feed side come with it (see the preview's SetupForCutter).
CDV_VrimControlCutPreview_Cutter* CreateCutPreviewFrame(int32_t family, int64_t subModel);
