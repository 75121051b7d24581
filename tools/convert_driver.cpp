// convert-driver OP FILE [NAME=VALUE ...]: runs ConvertFile(OP) on FILE with the page
// options named (a check box takes 0 or 1, an edit field its UTF-8 text). Message
// boxes become lines "message: TEXT"; a failure prints "failure: ..." and exits 1.
#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "convert/convert_file.h"
#include "convert/run_files.h"
#include "textlib/cp1251.h"
#include "textlib/errors.h"

namespace {

// Reports each message from the conversion on standard output as one "message: " line.
class PrintingChannel : public vexil::UserChannel {
 public:
  // The text arrives as ANSI and is printed as UTF-8; the flush keeps each message ahead of any
  // later failure line.
  void ShowMessage(std::string_view ansi_text) override {
    std::cout << "message: " << vexil::AnsiToUtf8(ansi_text) << '\n' << std::flush;
  }
};

int Fail(const std::string& what) {
  std::cout << "failure: " << what << '\n';
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  vexil::RemoveRunFilesOnSignal();
  if (argc < 3) return Fail("usage: convert-driver OP FILE [NAME=VALUE ...]");
  const std::string_view op_text = argv[1];
  int op = 0;
  // A parse such as "12x" stops at "x", so the end check rejects it even though 12 was read.
  const auto [end, ec] = std::from_chars(op_text.data(), op_text.data() + op_text.size(), op);
  if (ec != std::errc() || end != op_text.data() + op_text.size() || !vexil::FindOperation(op))
    return Fail("no operation " + std::string(op_text));

  vexil::HtmOptions options;
  // Arguments from index 3 on are options; a later value for the same name overwrites an earlier
  // one.
  for (int i = 3; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const std::size_t eq = arg.find('=');
    const std::string_view name = arg.substr(0, eq);
    const std::string_view value = eq == std::string_view::npos ? "" : arg.substr(eq + 1);
    // A name without "=" matches neither branch. A check box given a value other than 0 or 1 falls
    // through to the edit-field lookup.
    if (bool* box = vexil::HtmCheckBox(options, name); box && eq != std::string_view::npos &&
                                                        (value == "0" || value == "1")) {
      *box = value == "1";
    } else if (std::string* edit = vexil::HtmEdit(options, name); edit && eq != std::string_view::npos) {
      *edit = vexil::Utf8ToAnsi(value);
    } else {
      return Fail("bad option " + std::string(arg));
    }
  }

  PrintingChannel channel;
  try {
    vexil::ConvertFile(op, argv[2], options, channel);
  } catch (const std::exception& e) {
    std::cout << std::flush;
    return Fail(e.what());
  }
  return 0;
}
