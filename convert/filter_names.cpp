// convert/filter_names.cpp: the filter words of one page.
#include "convert/filter_names.h"

#include <utility>

#include "textlib/errors.h"

namespace vexil {

void FilterNames::Add(std::string_view word) {
  std::string key(word);
  if (known_.contains(key)) return;
  if (words_.size() == kCapacity)
    throw RangeError("more than " + std::to_string(kCapacity) + " filter words");
  words_.push_back(key);
  known_.insert(std::move(key));
}

}  // namespace vexil
