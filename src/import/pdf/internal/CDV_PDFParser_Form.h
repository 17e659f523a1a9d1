// Form XObjects of the PDF interpreter: the XObject classifier that makes an image or a form
// record for "Do", and the form record that reads a form's dictionary, pushes its resources and
// holds its decoded content while the interpreter runs it.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace PoDoFo {
class PdfObject;
class PdfVecObjects;
}  // namespace PoDoFo

struct PdfPageInterpreter;
class CDV_PDFParser_ColorSpace;
class CDV_PDFParser_Image;

class CDV_PDFParser_Form
{
public:
  explicit CDV_PDFParser_Form(PdfPageInterpreter* owner);
  ~CDV_PDFParser_Form();
  CDV_PDFParser_Form(const CDV_PDFParser_Form&) = delete;
  CDV_PDFParser_Form& operator=(const CDV_PDFParser_Form&) = delete;

  // Reads FormType, Group, BBox, Matrix and Resources (pushing them) and decodes the content.
  // False without BBox, for a Group that fails, or for empty content; End undoes the pushes
  // in every case.
  bool Parse(PoDoFo::PdfObject* stream, PoDoFo::PdfObject* dictionary, PoDoFo::PdfVecObjects* objects);
  // Pops what Parse pushed.
  void End();
  // Frees the matrix, the content and the named colour spaces.
  void Clear();

  PdfPageInterpreter* m_pOwner = nullptr;
  int64_t m_nFormType = 1;
  double m_bbox[4] = {0.0, 0.0, 0.0, 0.0};  // as in the file: left, bottom, right, top
  bool m_bHasBBox = false;                  // the BBox holds four numbers: it clips the content
  double* m_pMatrix = nullptr;               // owned 3x3, rows (a b 0) (c d 0) (e f 1), or null
  char* m_pContent = nullptr;                // owned
  int32_t m_nContentLength = 0;
  bool m_bHasGroup = false;
  PoDoFo::PdfObject* m_pResources = nullptr;  // the referenced Resources, once read
  PoDoFo::PdfObject* m_pXObjects = nullptr;   // the inline Resources' XObject dictionary
  std::map<std::string, CDV_PDFParser_ColorSpace*> m_mapColorSpaces;  // owned
  PoDoFo::PdfObject* m_pInlineResources = nullptr;
  bool m_bPushedXObjects = false;
  bool m_bPushedExtGStates = false;
  bool m_bPushedFonts = false;
  bool m_bPushedShadings = false;
  bool m_bPushedResources = false;  // a referenced Resources dictionary was added
};

// What "Do" found: an image record or a form record (owned), or neither.
struct CDV_PDFParser_XObjectPair
{
  CDV_PDFParser_XObjectPair() = default;
  ~CDV_PDFParser_XObjectPair();
  CDV_PDFParser_XObjectPair(const CDV_PDFParser_XObjectPair&) = delete;
  CDV_PDFParser_XObjectPair& operator=(const CDV_PDFParser_XObjectPair&) = delete;

  CDV_PDFParser_Image* m_pImage = nullptr;
  CDV_PDFParser_Form* m_pForm = nullptr;
};

class CDV_PDFParser_XObject
{
public:
  explicit CDV_PDFParser_XObject(PdfPageInterpreter* context);
  ~CDV_PDFParser_XObject();
  CDV_PDFParser_XObject(const CDV_PDFParser_XObject&) = delete;
  CDV_PDFParser_XObject& operator=(const CDV_PDFParser_XObject&) = delete;

  // Fills the pair by Subtype (Image or Form; a form takes its inline Resources and a
  // one-entry ColorSpace dictionary). False when the object holds no dictionary.
  bool Classify(PoDoFo::PdfObject* xobject, PoDoFo::PdfVecObjects* objects, CDV_PDFParser_XObjectPair& pair);

  PdfPageInterpreter* m_pContext = nullptr;
  // An annotation's appearance: a stream without a Subtype is a form too (many programs write
  // appearance streams so, and viewers draw them).
  bool m_bAppearance = false;
  CDV_PDFParser_ColorSpace* m_pColorSpace = nullptr;  // owned, non-stroking, never parsed
  int32_t m_nIsXObject = 0;
  int32_t m_nKind = 0;  // 1 image, 2 form
};

// The form record under the names the generator side uses; the operations forward to it.
using CDV_PdfFormXObjectRecord = CDV_PDFParser_Form;
// Every field back to its first value (the content, matrix and colour spaces freed first).
void InitPdfFormXObjectRecord(CDV_PdfFormXObjectRecord& record, PdfPageInterpreter* owner);
bool ClassifyPdfXObject(PoDoFo::PdfObject* xobject, PoDoFo::PdfVecObjects* objects, CDV_PDFParser_XObjectPair& pair);
bool LoadPdfFormXObject(CDV_PdfFormXObjectRecord& record, PoDoFo::PdfObject* stream, PoDoFo::PdfVecObjects* objects);
void PopPdfFormXObjectResources(CDV_PdfFormXObjectRecord& record);
void FreePdfFormXObjectRecord(CDV_PdfFormXObjectRecord& record);
