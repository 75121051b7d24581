// convert/htm_options.h: the options of the HTM page, as the window's options panel
// holds them. Members keep the names of the window's controls.
#pragma once

#include <string>
#include <string_view>

namespace vexil {

/// The ticked boxes and edit texts (Windows-1251) that shape operation 4's page.
struct HtmOptions {
  bool cRS = false;         ///< collapsible entries
  bool cRS2 = false;        ///< entries start open
  bool cFI = false;         ///< filter bar, page script, second pass
  bool CheckBox6 = false;   ///< weather map
  bool CheckBox7 = false;   ///< sounding
  bool CheckBox8 = false;   ///< lightning nowcast
  bool CheckBox9 = false;   ///< wind map
  bool CheckBox10 = false;  ///< map
  bool CheckBox11 = false;  ///< second map
  bool CheckBox12 = false;  ///< thermals map
  bool CheckBox13 = false;  ///< line break after the weather group
  bool CheckBox14 = false;  ///< line break after the map group
  bool CheckBox16 = false;  ///< track viewer
  bool CheckBox17 = false;  ///< track converter
  bool CheckBox18 = false;  ///< coordinate converter
  bool CheckBox19 = false;  ///< traffic fines
  bool CheckBox20 = false;  ///< forecast
  bool CheckBox21 = false;  ///< heights map
  std::string Edit1;        ///< vehicle registration number
  std::string Edit2;        ///< region code
  std::string Edit3;        ///< registration certificate number
};

/// The check box of `options` called `name`, or null when there is none.
bool* HtmCheckBox(HtmOptions& options, std::string_view name);

/// The edit field of `options` called `name`, or null when there is none.
std::string* HtmEdit(HtmOptions& options, std::string_view name);

}  // namespace vexil
