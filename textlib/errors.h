// textlib/errors.h: the unexpected failures of the system, one family of exceptions.
// Expected outcomes (an input that cannot be opened, an unreadable coordinate line)
// are never thrown: the engine reports them and goes on.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace vexil {

namespace detail {
/// `text` for a message: what() is a C string that a NUL would cut, so each NUL byte
/// shows as the two characters "\0".
inline std::string ShownInMessage(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (const char c : text) {
    if (c == '\0') shown += "\\0";
    else shown += c;
  }
  return shown;
}
}  // namespace detail

/// Base of every failure that ends an operation.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A file cannot be opened for writing, read, written or closed; names the file.
class IoError : public Error {
 public:
  IoError(const std::string& path, const std::string& reason)
      : Error("I/O error: " + detail::ShownInMessage(path) + ": " + reason), path_(path) {}
  /// The file the failure is about.
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

/// A text that should hold a number does not; names the text (a NUL in it as "\0").
class ConversionError : public Error {
 public:
  explicit ConversionError(const std::string& text)
      : Error("Conversion error: '" + detail::ShownInMessage(text) + "' is not a valid floating point value"),
        text_(text) {}
  /// The same failure in line `line` (counted from 1) of the file read.
  ConversionError(const std::string& text, std::size_t line)
      : Error("Conversion error: '" + detail::ShownInMessage(text) +
              "' is not a valid floating point value in line " + std::to_string(line)),
        text_(text) {}
  /// The text that is no number, as it was.
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

/// An index or an integer out of its range.
class RangeError : public Error {
 public:
  explicit RangeError(const std::string& what) : Error("Range check error: " + what), reason_(what) {}
  /// The same failure in line `line` (counted from 1) of the file read.
  RangeError(const std::string& what, std::size_t line)
      : Error("Range check error: " + what + " in line " + std::to_string(line)), reason_(what) {}
  /// What is out of range, without the line.
  const std::string& reason() const { return reason_; }

 private:
  std::string reason_;
};

}  // namespace vexil
