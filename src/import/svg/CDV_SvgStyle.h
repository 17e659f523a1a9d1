// Presentation of SVG elements: the 24 style properties, `style` declarations, presentation
// attributes, the text style sheet of `style` elements, and paints.
#pragma once

#include "CDV_SvgElement.h"
#include "document/CDV_SvgPushParser.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// The number of style properties and their names in table order (the 24 of the presentation
// model, then the markers: marker-start, marker-mid, marker-end and the shorthand marker, the
// font shorthand, font-variant, text-decoration and the CSS transform).
constexpr int kDV_SvgStylePropertyCount = 33;
const char* GetSvgStylePropertyName(int index);

// The value of an attribute in an Expat attribute list (name, value, ..., null), or null.
const char* FindSvgAttribute(const char** attributes, const char* name);
// The reference of a use, image, gradient or pattern: `href`, else `xlink:href`; null for none.
const char* FindSvgHref(const char** attributes);

// Reads one property value into the record (sets its given-bit): 0, 6 for a bad value, 7 for a
// clip-path or mask naming no element of that kind. -1 when the name is no style property.
int ApplySvgStyleProperty(SvgStyleRecord& style, const char* name, const char* value);
// Reads again the clip paths, masks and paints of the record that referred to elements not read
// yet, now that the whole document is (when the element is walked).
void ResolveSvgLateReferences(SvgStyleRecord& style);
// The initial values of all 24 properties, in table order (the root element's record).
void ApplySvgInitialStyle(SvgStyleRecord& style);
// A `style` attribute value or a rule's declarations ("a:b;c:d"); bad values are ignored.
void ApplySvgDeclarations(SvgStyleRecord& style, const char* text);
// The parse-time style of an element: the presentation attributes, then the class rules known so
// far, then the `style` attribute, each overriding the one before. The code of the first failing
// presentation attribute (the attributes after it are not read).
int ApplySvgElementStyle(SvgStyleRecord& style, const char** attributes, const char* tag = nullptr);
// The weight one step bolder or lighter than the inherited one, along 100, 400, 700 and 900.
int SvgRelativeFontWeight(int inherited, bool bolder);
// A fill or stroke value: none, inherit, url(#id) of a gradient or pattern, or a colour.
int ReadSvgPaint(SvgPaint& paint, SvgParseContext* context, const char* text);

// The style sheet gathered from the character data of `style` elements: rules for ".class"
// selectors accumulate per class.
class SvgCssSheet : public CDV_SvgSaxStyleSheet
{
public:
  void BeginText(size_t capacity) override;
  void AppendText(const char* text, size_t length) override;
  void ParseText() override;
  // The declarations of the single-class rules for the names of a class attribute (white-space
  // separated), in the sheet's order, or an empty text.
  std::string Lookup(const std::string& classValue) const;
  const std::map<std::string, std::string>& GetRules() const { return m_rules; }
  // The declarations of the other rules (a type, *, an id, classes and attribute conditions in
  // one compound selector) that an element matches: those weaker than a class (`weak`) or the
  // others, weakest first and in the sheet's order among equals. Without attributes, rules with
  // attribute conditions match nothing. Only rules from the `from`th on count.
  std::string MatchRules(const char* tag, const char* id, const char* classValue, const char** attributes, bool weak,
                         size_t from = 0) const;
  // How many rules the sheet holds so far.
  size_t RuleCount() const { return m_nRuleCount; }

private:
  struct Rule
  {
    std::string tag, id;
    std::vector<std::string> classes;
    // [name] or [name=value].
    struct AttributeTest
    {
      std::string name, value;
      bool valued = false;
    };
    std::vector<AttributeTest> attributes;
    std::string declarations;
    int specificity = 0;
    size_t index = 0;  // the rule's place in the sheet
  };
  void AddSelector(const std::string& selector, const std::string& declarations);

  std::string m_text;
  std::map<std::string, std::string> m_rules;
  // The single-class rules in the sheet's order: the class and its declarations.
  std::vector<std::pair<std::string, std::string>> m_classRules;
  std::vector<Rule> m_general;
  size_t m_nRuleCount = 0;
};
