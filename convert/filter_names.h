// convert/filter_names.h: the distinct filter words of one HTM page, collected by its
// first pass and turned into the filter bar's buttons by its second pass.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace vexil {

/// The distinct filter words of one page (ANSI, as they stand in the name lines), in
/// order of first appearance.
class FilterNames {
 public:
  /// The most words one page holds.
  static constexpr std::size_t kCapacity = 500;
  /// Stores `word` unless it is stored already (exact bytes); a distinct word beyond
  /// kCapacity throws RangeError.
  void Add(std::string_view word);
  /// The stored words.
  const std::vector<std::string>& words() const { return words_; }

 private:
  std::vector<std::string> words_;
  std::unordered_set<std::string> known_;
};

}  // namespace vexil
