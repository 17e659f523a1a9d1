// The colour record: red, green, blue, cyan, magenta, yellow, black and alpha as doubles from 0 to
// 1, and a colour model (0 CMYK, 1 RGB). Objects hold it by value and copy it whole.
#pragma once

#include <cstdint>

// Colour model numbers of `CDV_Color::nColorMode`.
constexpr int kDV_ColorModelCMYK = 0;
constexpr int kDV_ColorModelRGB = 1;

// Standard colour numbers of `CDV_Color::SetStandardColor`.
enum EDV_StandardColor
{
  kDV_StandardWhite = 0,
  kDV_StandardBlack = 1,
  kDV_StandardRed = 2,
  kDV_StandardGreen = 3,
  kDV_StandardBlue = 4,
  kDV_StandardGrey = 5
};

class CDV_Color
{
public:
  // Opaque black: every component 0, alpha 1.0, RGB model.
  CDV_Color();
  // Red, green and blue (each limited to 0..1, as SetRGBComponents), CMYK computed from them,
  // alpha 1.0, RGB model.
  CDV_Color(double red, double green, double blue);

  // Copies the whole record (RGB, CMYK, alpha and model).
  void Assign(const CDV_Color& other);

  // Red, green and blue from the three low bytes of a packed 0x00BBGGRR value (red in the low
  // byte), each divided by 255; the top byte is ignored and every other field is left as it is.
  void SetRGB(uint32_t packed);
  // The whole colour from a packed 0x00BBGGRR value: red, green and blue as SetRGB, the CMYK
  // components 0, alpha 1.0, RGB model. The top byte is ignored (0xFFAAAAAA gives grey 0xAA).
  void SetFromRgbValue(uint32_t packed);
  // Red, green and blue from hexadecimal text: an optional "#", then three digits (each doubled,
  // "abc" is AA BB CC) or six (in pairs), each value divided by 255. Any other length, or a
  // character that is not a hexadecimal digit, gives black. CMYK is recomputed and the model
  // becomes RGB; alpha does not change. Null counts as empty (black).
  void SetFromHexString(const char* text);
  // Red, green and blue, each limited to 0..1 (NaN counts as 0); the CMYK components are
  // recomputed from them (RgbToCmyk). Alpha and model are left as they are.
  void SetRGBComponents(double red, double green, double blue);
  // Cyan, magenta, yellow and black as given; red, green and blue are recomputed from them
  // (CmykToRgb). Alpha and model are left as they are.
  void SetCMYK(double cyan, double magenta, double yellow, double black);
  // One component limited to 0..1 (NaN gives 0); nothing else changes.
  void SetRed(double value);
  void SetGreen(double value);
  void SetBlue(double value);
  // The stored red, green and blue; with `convert` non-zero a colour in the CMYK model first
  // has them recomputed from its CMYK components (and stored).
  void GetRGB(double& red, double& green, double& blue, int convert = 1);
  // The stored cyan, magenta, yellow and black.
  void GetCMYK(double& cyan, double& magenta, double& yellow, double& black) const;
  // The colour model (0 CMYK, 1 RGB); nothing else changes.
  void SetModel(int model) { nColorMode = model; }
  // A standard colour: 0 white, 1 black, 2 red, 3 green, 4 blue, 5 grey (128/255 in each
  // component), alpha 1.0, RGB model, CMYK recomputed. Any other number leaves the colour
  // unchanged and answers false.
  bool SetStandardColor(int number);

  // In the CMYK model, red, green and blue are first recomputed from the CMYK components and
  // stored. Answers 0xFFBBGGRR: each of red, green and blue times 255 plus 0.5, truncated, limited
  // to 0..255 (NaN gives 0); the top byte is always 0xFF.
  uint32_t ToARGB();

  // 0.2126 red + 0.7152 green + 0.0722 blue of the stored (unrounded) components.
  double GetLuminance() const;
  // True when red, green and blue are all exactly 1.0 (the other fields are not looked at).
  bool IsWhite() const;

  // Equal when the models are equal and then, in the RGB model, red, green and blue are equal, in
  // the CMYK model cyan, magenta, yellow and black; alpha is always compared. Exact comparisons:
  // a NaN component makes two colours differ.
  bool operator==(const CDV_Color& other) const;
  bool operator!=(const CDV_Color& other) const { return !(*this == other); }
  bool Equals(const CDV_Color& other) const { return *this == other; }

  // In the CMYK model recomputes red, green and blue from the CMYK components; in any other model
  // does nothing.
  void UpdateRgbFromCmyk();

  // The one conversion from CMYK to RGB: red = (1 - cyan)(1 - black), and so on.
  static void CmykToRgb(double cyan, double magenta, double yellow, double black,
                        double& red, double& green, double& blue);
  // The one conversion from RGB to CMYK: black = 1 - max(red, green, blue);
  // cyan = (1 - red - black) / (1 - black), and so on; pure black gives cyan, magenta and yellow 0.
  static void RgbToCmyk(double red, double green, double blue,
                        double& cyan, double& magenta, double& yellow, double& black);

  double fRed;
  double fGreen;
  double fBlue;
  double fCyan;
  double fMagenta;
  double fYellow;
  double fBlack;
  double fAlpha;
  int nColorMode;   // kDV_ColorModelCMYK (0) or kDV_ColorModelRGB (1)
};
