#include "import/pdf/internal/CDV_PdfRepair.h"

// qpdf's C interface: its C++ headers do not build under every compiler the project checks with.
#include <qpdf/qpdf-c.h>

namespace {

// Frees the qpdf object however the repair ends.
class CDV_QpdfHandle
{
public:
  CDV_QpdfHandle() : m_qpdf(qpdf_init()) {}
  ~CDV_QpdfHandle() { qpdf_cleanup(&m_qpdf); }
  CDV_QpdfHandle(const CDV_QpdfHandle&) = delete;
  CDV_QpdfHandle& operator=(const CDV_QpdfHandle&) = delete;

  qpdf_data m_qpdf;
};

bool Failed(QPDF_ERROR_CODE code)
{
  return (code & QPDF_ERRORS) != 0;
}

}  // namespace

bool RepairPdfInMemory(const std::string& bytes, std::string& repaired)
{
  repaired.clear();
  if (bytes.empty())
    return false;
  CDV_QpdfHandle handle;
  qpdf_data pdf = handle.m_qpdf;
  if (!pdf)
    return false;
  qpdf_set_suppress_warnings(pdf, QPDF_TRUE);
  qpdf_set_attempt_recovery(pdf, QPDF_TRUE);
  // qpdf could not read it either, or it needs a password.
  if (Failed(qpdf_read_memory(pdf, "document", bytes.data(), bytes.size(), nullptr)))
    return false;
  if (Failed(qpdf_init_write_memory(pdf)))
    return false;
  qpdf_set_preserve_encryption(pdf, QPDF_FALSE);
  qpdf_set_object_stream_mode(pdf, qpdf_o_disable);
  qpdf_set_static_ID(pdf, QPDF_TRUE);
  if (Failed(qpdf_write(pdf)))
    return false;
  const size_t length = qpdf_get_buffer_length(pdf);
  const unsigned char* out = qpdf_get_buffer(pdf);
  if (!out || length == 0)
    return false;
  repaired.assign(reinterpret_cast<const char*>(out), length);
  return true;
}
