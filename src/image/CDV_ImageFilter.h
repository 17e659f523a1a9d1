// The base of the pixel filters, and the sharpen filter.
//
// A filter holds its parameters, a display name and a change event; it is applied in place to
// one CDV_Image through `ApplyInPlace`, or from a source into a destination through the
// non-virtual `Apply` of its own class. Filters are short-lived: their creator sets the
// parameters, applies them and destroys them. Filters that show their parameters in a host
// window own a label, an edit box and a slider (see image/filters) and answer the commands
// 1001 (slider moved) and 1002 (edit box edited).
#pragma once

#include <cstdint>
#include <string>

#include "foundation/TDV_Event.h"

class CDV_Image;
class CDV_XmlAttributeList;
class CDV_XmlNode;
class CDV_XmlWriter;

// A pixel rectangle of a filter's source: left, top, right, bottom; right and bottom exclusive.
struct FilterRect
{
  int64_t left = 0;
  int64_t top = 0;
  int64_t right = 0;
  int64_t bottom = 0;
};

class CDV_ImageFilter
{
public:
  // Command ids of the parameter controls.
  static constexpr int64_t kCommandSliderMoved = 1001;
  static constexpr int64_t kCommandEditChanged = 1002;

  CDV_ImageFilter();
  virtual ~CDV_ImageFilter();
  CDV_ImageFilter(const CDV_ImageFilter&) = delete;
  CDV_ImageFilter& operator=(const CDV_ImageFilter&) = delete;

  // A new filter of the same class with the same parameters and no handlers; the caller owns it.
  virtual CDV_ImageFilter* Clone() const;
  // Applies the filter to the image in place; the base does nothing and answers true.
  virtual bool ApplyInPlace(CDV_Image& image);
  // A yes/no property fixed by each class (true unless the class says otherwise); no host asks
  // it at present.
  virtual bool IsPlainFilter() const { return true; }
  // Releases the native peers of the filter's controls; true.
  virtual bool DetachControls() { return true; }
  // Handles a command of the filter's controls: 1 when handled, 0 otherwise.
  virtual int64_t OnControlCommand(int64_t commandId);
  // Two spare queries; 0 in every class.
  virtual int64_t GetQueryValue1() const { return 0; }
  virtual int64_t GetQueryValue2() const { return 0; }
  // Reads the parameters present in the list (no change event); true.
  virtual bool ReadAttributes(const CDV_XmlAttributeList& attributes);
  // Writes each parameter as `" name="value` (the element writer closes the quote); true.
  virtual bool WriteAttributes(CDV_XmlWriter& writer);

  // Reads an element's attributes (when it has any) through ReadAttributes; true.
  bool ReadElement(const CDV_XmlNode& element);
  // Writes `<filter name="NAME" ... />` and a newline.
  bool WriteElement(CDV_XmlWriter& writer);

  void SetName(const char* name);
  const std::string& GetName() const { return m_strName; }

  // Fired with the filter when one of its parameters changes value.
  TDV_Event<CDV_ImageFilter*> m_eventChanged;

protected:
  // Stores the value; fires the change event only when it differs from the stored one.
  template <typename T>
  void StoreAndNotify(T& field, T value)
  {
    if (field == value)
      return;
    field = value;
    m_eventChanged.Fire(this);
  }
  // Attribute helpers: the value of the named attribute when present (signed integers with
  // base detection, doubles in the C locale); false, and the value untouched, otherwise.
  static bool ReadIntAttribute(const CDV_XmlAttributeList& attributes, const char* name,
                               int64_t& value);
  static bool ReadDoubleAttribute(const CDV_XmlAttributeList& attributes, const char* name,
                                  double& value);
  // Writes `" name="` and the value.
  static void WriteIntAttribute(CDV_XmlWriter& writer, const char* name, int64_t value);
  static void WriteDoubleAttribute(CDV_XmlWriter& writer, const char* name, double value);

  std::string m_strName;
};

// Sharpens a 24- or 32-bit picture in place with a fixed 5 x 5 kernel (smaller for pictures
// under 5 pixels wide or high): weights e^-(u^2 + v^2) around a centre of -2 x their sum,
// normalised to sum 1. The first three bytes of each pixel are sharpened, a fourth byte is kept.
// Samples outside the picture repeat the nearest edge pixel.
class CDV_ImageFilterSharpen : public CDV_ImageFilter
{
public:
  CDV_ImageFilterSharpen();
  CDV_ImageFilter* Clone() const override;
  // True; pictures of other depths, or with an even kernel size, are left unchanged.
  bool ApplyInPlace(CDV_Image& image) override;
};
