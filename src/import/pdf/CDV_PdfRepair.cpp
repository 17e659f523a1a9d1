#include "import/pdf/internal/CDV_PdfRepair.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <memory>

bool RepairPdfInMemory(const std::string& bytes, std::string& repaired)
{
  repaired.clear();
  if (bytes.empty())
    return false;
  try
  {
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.setAttemptRecovery(true);
    pdf.processMemoryFile("document", bytes.data(), bytes.size());
    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    writer.setPreserveEncryption(false);
    writer.setObjectStreamMode(qpdf_o_disable);
    writer.setStaticID(true);
    writer.write();
    const std::shared_ptr<Buffer> out = writer.getBufferSharedPointer();
    if (!out || out->getSize() == 0)
      return false;
    repaired.assign(reinterpret_cast<const char*>(out->getBuffer()), out->getSize());
    return true;
  }
  catch (const std::exception&)
  {
    // qpdf could not read it either (or it needs a password).
    repaired.clear();
    return false;
  }
}
