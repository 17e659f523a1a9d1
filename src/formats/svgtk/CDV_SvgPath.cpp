#include "formats/svgtk/CDV_SvgPath.h"

#include "formats/svgtk/CDV_SvgWriter.h"

namespace svgtk {

void CDV_SvgPathCommand::WriteLetterAndNumbers(CDV_SvgWriter* writer, char upper,
                                               const double* numbers, int count) const
{
  *writer << static_cast<char>(m_bAbsolute ? upper : upper - 'A' + 'a') << ' ';
  for (int i = 0; i < count; ++i)
    *writer << numbers[i] << ' ';
}

void CDV_SvgPathCommandMoveTo::Write(CDV_SvgWriter* writer)
{
  const double numbers[] = {m_dX, m_dY};
  WriteLetterAndNumbers(writer, 'M', numbers, 2);
}

void CDV_SvgPathCommandClosePath::Write(CDV_SvgWriter* writer)
{
  *writer << 'z';
}

void CDV_SvgPathCommandLineTo::Write(CDV_SvgWriter* writer)
{
  const double numbers[] = {m_dX, m_dY};
  WriteLetterAndNumbers(writer, 'L', numbers, 2);
}

void CDV_SvgPathCommandHorizontalLineTo::Write(CDV_SvgWriter* writer)
{
  WriteLetterAndNumbers(writer, 'H', &m_dX, 1);
}

void CDV_SvgPathCommandVerticalLineTo::Write(CDV_SvgWriter* writer)
{
  WriteLetterAndNumbers(writer, 'V', &m_dY, 1);
}

void CDV_SvgPathCommandCubicCurve::Write(CDV_SvgWriter* writer)
{
  const double numbers[] = {m_dX1, m_dY1, m_dX2, m_dY2, m_dX, m_dY};
  WriteLetterAndNumbers(writer, 'C', numbers, 6);
}

void CDV_SvgPathCommandQuadraticCurve::Write(CDV_SvgWriter* writer)
{
  const double numbers[] = {m_dX1, m_dY1, m_dX, m_dY};
  WriteLetterAndNumbers(writer, 'Q', numbers, 4);
}

void CDV_SvgPathData::AddCommand(CDV_SvgPathCommand* command)
{
  if (!command)
    return;
  CDV_SvgPathCommand* last = m_Commands.empty() ? nullptr : m_Commands.back();
  int32_t type = command->GetType();
  if (last && last->GetType() == CDV_SvgPathCommand::kMoveTo) {
    auto* move = static_cast<CDV_SvgPathCommandMoveTo*>(last);
    if (type == CDV_SvgPathCommand::kMoveTo || type == CDV_SvgPathCommand::kClosePath) {
      delete move;
      m_Commands.pop_back();
    } else if (type == CDV_SvgPathCommand::kLineTo) {
      auto* line = static_cast<CDV_SvgPathCommandLineTo*>(command);
      if (line->m_dX == move->m_dX && line->m_dY == move->m_dY) {
        delete command;
        return;
      }
    }
  }
  if (type == CDV_SvgPathCommand::kClosePath && !m_Commands.empty() &&
      m_Commands.back()->GetType() == CDV_SvgPathCommand::kClosePath) {
    delete command;
    return;
  }
  m_Commands.push_back(command);
}

void CDV_SvgPathData::Write(CDV_SvgWriter* writer) const
{
  for (CDV_SvgPathCommand* command : m_Commands)
    command->Write(writer);
}

void CDV_SvgPathData::Clear()
{
  for (CDV_SvgPathCommand* command : m_Commands)
    delete command;
  m_Commands.clear();
}

void CDV_SvgPath::Write(CDV_SvgWriter* writer)
{
  CDV_SvgWriter& w = *writer;
  w << "<path ";
  if (!m_Id.empty()) {
    w << "id=\"";
    w.WriteEscaped(m_Id);
    w << "\" ";
  }
  WriteReference(writer, "clip-path", m_pClipPath, true);
  WriteReference(writer, "mask", m_pMask, true);
  if (m_pStyle)
    m_pStyle->Write(writer);
  w << "d=\"";
  m_Commands.Write(writer);
  w << "\"/>\n";
}

}  // namespace svgtk
