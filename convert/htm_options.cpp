// convert/htm_options.cpp: lookup of the page options by control name.
#include "convert/htm_options.h"

namespace vexil {

// Scans the name table in order and gives a pointer into `o` itself, so a write through it changes
// that options object and stays valid only while `o` lives. Names are matched exactly, so a name
// that differs even in case finds nothing.
bool* HtmCheckBox(HtmOptions& o, std::string_view name) {
  struct Entry { std::string_view name; bool HtmOptions::*member; };
  static constexpr Entry kBoxes[] = {
      {"cRS", &HtmOptions::cRS},           {"cRS2", &HtmOptions::cRS2},
      {"cFI", &HtmOptions::cFI},           {"CheckBox6", &HtmOptions::CheckBox6},
      {"CheckBox7", &HtmOptions::CheckBox7},   {"CheckBox8", &HtmOptions::CheckBox8},
      {"CheckBox9", &HtmOptions::CheckBox9},   {"CheckBox10", &HtmOptions::CheckBox10},
      {"CheckBox11", &HtmOptions::CheckBox11}, {"CheckBox12", &HtmOptions::CheckBox12},
      {"CheckBox13", &HtmOptions::CheckBox13}, {"CheckBox14", &HtmOptions::CheckBox14},
      {"CheckBox16", &HtmOptions::CheckBox16}, {"CheckBox17", &HtmOptions::CheckBox17},
      {"CheckBox18", &HtmOptions::CheckBox18}, {"CheckBox19", &HtmOptions::CheckBox19},
      {"CheckBox20", &HtmOptions::CheckBox20}, {"CheckBox21", &HtmOptions::CheckBox21},
  };
  // The table is searched from its start on every call.
  for (const Entry& e : kBoxes)
    if (e.name == name) return &(o.*e.member);
  return nullptr;
}

// Only "Edit1", "Edit2" and "Edit3" match; any other name gives null.
std::string* HtmEdit(HtmOptions& o, std::string_view name) {
  if (name == "Edit1") return &o.Edit1;
  if (name == "Edit2") return &o.Edit2;
  if (name == "Edit3") return &o.Edit3;
  return nullptr;
}

}  // namespace vexil
