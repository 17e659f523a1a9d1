// Path data of the writing model: the commands, the command list with its tidying rules, and
// the path element.
#pragma once

#include <cstdint>
#include <vector>

#include "formats/svgtk/internal/CDV_SvgObj.h"

namespace svgtk {

// One command of path data; absolute commands write the upper-case letter.
class CDV_SvgPathCommand
{
public:
  // Type codes.
  enum : int32_t
  {
    kMoveTo = 1,
    kClosePath = 2,
    kLineTo = 3,
    kHorizontalLineTo = 4,
    kVerticalLineTo = 5,
    kCubicCurve = 6,
    kQuadraticCurve = 7,
  };

  explicit CDV_SvgPathCommand(bool absolute) : m_bAbsolute(absolute) {}
  virtual ~CDV_SvgPathCommand() = default;
  CDV_SvgPathCommand(const CDV_SvgPathCommand&) = delete;
  CDV_SvgPathCommand& operator=(const CDV_SvgPathCommand&) = delete;

  virtual void Write(CDV_SvgWriter* writer) = 0;
  virtual int32_t GetType() const = 0;

  bool m_bAbsolute;

protected:
  // The letter (upper case when absolute) and a space, then each number followed by a space.
  void WriteLetterAndNumbers(CDV_SvgWriter* writer, char upper, const double* numbers,
                             int count) const;
};

class CDV_SvgPathCommandMoveTo : public CDV_SvgPathCommand
{
public:
  CDV_SvgPathCommandMoveTo(bool absolute, double x, double y)
      : CDV_SvgPathCommand(absolute), m_dX(x), m_dY(y)
  {
  }
  void Write(CDV_SvgWriter* writer) override;
  int32_t GetType() const override { return kMoveTo; }
  double m_dX;
  double m_dY;
};

// Written as "z" whatever the flag, with nothing after it.
class CDV_SvgPathCommandClosePath : public CDV_SvgPathCommand
{
public:
  explicit CDV_SvgPathCommandClosePath(bool absolute) : CDV_SvgPathCommand(absolute) {}
  void Write(CDV_SvgWriter* writer) override;
  int32_t GetType() const override { return kClosePath; }
};

class CDV_SvgPathCommandLineTo : public CDV_SvgPathCommand
{
public:
  CDV_SvgPathCommandLineTo(bool absolute, double x, double y)
      : CDV_SvgPathCommand(absolute), m_dX(x), m_dY(y)
  {
  }
  void Write(CDV_SvgWriter* writer) override;
  int32_t GetType() const override { return kLineTo; }
  double m_dX;
  double m_dY;
};

class CDV_SvgPathCommandHorizontalLineTo : public CDV_SvgPathCommand
{
public:
  CDV_SvgPathCommandHorizontalLineTo(bool absolute, double x) : CDV_SvgPathCommand(absolute), m_dX(x)
  {
  }
  void Write(CDV_SvgWriter* writer) override;
  int32_t GetType() const override { return kHorizontalLineTo; }
  double m_dX;
};

class CDV_SvgPathCommandVerticalLineTo : public CDV_SvgPathCommand
{
public:
  CDV_SvgPathCommandVerticalLineTo(bool absolute, double y) : CDV_SvgPathCommand(absolute), m_dY(y)
  {
  }
  void Write(CDV_SvgWriter* writer) override;
  int32_t GetType() const override { return kVerticalLineTo; }
  double m_dY;
};

class CDV_SvgPathCommandCubicCurve : public CDV_SvgPathCommand
{
public:
  CDV_SvgPathCommandCubicCurve(bool absolute, double x1, double y1, double x2, double y2, double x,
                               double y)
      : CDV_SvgPathCommand(absolute), m_dX1(x1), m_dY1(y1), m_dX2(x2), m_dY2(y2), m_dX(x), m_dY(y)
  {
  }
  void Write(CDV_SvgWriter* writer) override;
  int32_t GetType() const override { return kCubicCurve; }
  double m_dX1, m_dY1, m_dX2, m_dY2, m_dX, m_dY;
};

class CDV_SvgPathCommandQuadraticCurve : public CDV_SvgPathCommand
{
public:
  CDV_SvgPathCommandQuadraticCurve(bool absolute, double x1, double y1, double x, double y)
      : CDV_SvgPathCommand(absolute), m_dX1(x1), m_dY1(y1), m_dX(x), m_dY(y)
  {
  }
  void Write(CDV_SvgWriter* writer) override;
  int32_t GetType() const override { return kQuadraticCurve; }
  double m_dX1, m_dY1, m_dX, m_dY;
};

// An owned list of commands kept free of empty pieces (the path's and the glyph's data).
class CDV_SvgPathData
{
public:
  CDV_SvgPathData() = default;
  ~CDV_SvgPathData() { Clear(); }
  CDV_SvgPathData(const CDV_SvgPathData&) = delete;
  CDV_SvgPathData& operator=(const CDV_SvgPathData&) = delete;

  // Takes the command over. Against the last command P:
  //  - a move after a move replaces P;
  //  - a line to exactly the point of a move P is dropped;
  //  - a close deletes a move P first, and is dropped when the command then last is a close;
  //  - anything else is appended.
  void AddCommand(CDV_SvgPathCommand* command);
  // Every command's text in order.
  void Write(CDV_SvgWriter* writer) const;
  void Clear();
  const std::vector<CDV_SvgPathCommand*>& GetCommands() const { return m_Commands; }

private:
  std::vector<CDV_SvgPathCommand*> m_Commands;
};

class CDV_SvgPath : public CDV_SvgBasicShape
{
public:
  void Write(CDV_SvgWriter* writer) override;
  void AddCommand(CDV_SvgPathCommand* command) { m_Commands.AddCommand(command); }
  const std::vector<CDV_SvgPathCommand*>& GetCommands() const { return m_Commands.GetCommands(); }

private:
  CDV_SvgPathData m_Commands;
};

}  // namespace svgtk
