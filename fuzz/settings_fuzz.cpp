// The settings file: any bytes as a profile file. Reading gives a value no longer than
// the 2048-byte buffer allows and never fails; a write changes its own key only, reads
// back as written, and writing it again changes nothing.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "convert/profile_file.h"
#include "fuzz_checks.h"

namespace {

using vexil::fuzz::Fail;

// Keys of the window and names that are no key of it, in other letter cases too.
constexpr std::string_view kKeys[] = {"CheckBox4", "checkbox4", "cRS2", "Edit1", "EDIT3", "x", ""};
constexpr std::string_view kSections[] = {vexil::kSettingsSection, "SAVE_parametr_ALL", "other"};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = vexil::fuzz::ScratchFolder() + "/vexilw.ini";
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const vexil::SettingsIni settings_ini(path);

  std::string before[std::size(kSections)][std::size(kKeys)];
  for (std::size_t s = 0; s < std::size(kSections); ++s) {
    for (std::size_t k = 0; k < std::size(kKeys); ++k) {
      before[s][k] = settings_ini.ReadString(kSections[s], kKeys[k], "\x01missing");
      if (before[s][k].size() > vexil::kProfileValueLimit) Fail("a value longer than the buffer");
      if (before[s][k] != vexil::ReadProfileString(path, kSections[s], kKeys[k], "\x01missing"))
        Fail("two reads differ");
      settings_ini.ReadBool(kSections[s], kKeys[k], true);
    }
  }

  // Edit2 of the window's section, with a value that reads back as it is written.
  const std::string value = "\xC0" "77 x";
  settings_ini.WriteString(vexil::kSettingsSection, "Edit2", value);
  const std::string written = ReadAll(path);
  vexil::fuzz::CheckLineEnds(written, "a line of the settings file does not end with CR LF");
  if (settings_ini.ReadString(vexil::kSettingsSection, "edit2", "") != value)
    Fail("the value written does not read back", written);
  for (std::size_t s = 0; s < std::size(kSections); ++s)
    for (std::size_t k = 0; k < std::size(kKeys); ++k)
      if (settings_ini.ReadString(kSections[s], kKeys[k], "\x01missing") != before[s][k])
        Fail("a write changed another key", written);
  settings_ini.WriteString(vexil::kSettingsSection, "Edit2", value);
  if (ReadAll(path) != written) Fail("writing the same value again changed the file");
  return 0;
}
