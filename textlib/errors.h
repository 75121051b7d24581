// textlib/errors.h: the unexpected failures of the system, one family of exceptions.
// Expected outcomes (an input that cannot be opened, an unreadable coordinate line)
// are never thrown: the engine reports them and goes on.
#pragma once

#include <stdexcept>
#include <string>

namespace vexil {

/// Base of every failure that ends an operation.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A file cannot be opened for writing, read, written or closed; names the file.
class IoError : public Error {
 public:
  IoError(const std::string& path, const std::string& reason)
      : Error("I/O error: " + path + ": " + reason), path_(path) {}
  /// The file the failure is about.
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

/// A text that should hold a number does not; names the text.
class ConversionError : public Error {
 public:
  explicit ConversionError(const std::string& text)
      : Error("Conversion error: '" + text + "' is not a valid floating point value"),
        text_(text) {}
  /// The text that is no number.
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

/// An index or an integer out of its range.
class RangeError : public Error {
 public:
  explicit RangeError(const std::string& what) : Error("Range check error: " + what) {}
};

}  // namespace vexil
