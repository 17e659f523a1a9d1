// The records of a document as the tests compare them: every page's settings and every object's
// fields (identity, names, geometry, appearance, cut attributes, flags, attached records and the
// objects generated from them, and the values of the text, glyph and image classes), read from
// the objects themselves, each as a key and a value.
//
// Two records are compared field by field; numbers match within what a project file keeps of a
// double (six significant digits), everything else exactly.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class CDV_VrimDocument;
class CDV_VrimObject;
class CDV_VrimPage;

namespace records {

struct Field
{
  std::string key;
  std::string text;  // the value as shown
  bool number = false;
  double value = 0.0;
};

using Record = std::vector<Field>;

// The whole document: its settings, then every page in order.
Record DocumentRecord(CDV_VrimDocument* document);
// One page: its settings, its canvas and its object tree.
Record PageRecord(CDV_VrimPage* page);
// One object and everything under it (children, attached and generated objects).
Record ObjectRecord(CDV_VrimObject* object);

// The differences between two records, one line each, at most `limit` of them (then a line that
// says how many more there are): a field whose value differs, or a field only one side has.
std::vector<std::string> Differences(const Record& before, const Record& after, size_t limit = 30);

// The values of one field, or an empty text when the record has none of that key.
std::string ValueOf(const Record& record, const std::string& key);

}  // namespace records
