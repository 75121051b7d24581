// The layers of convert/ (listed at the top of convert/operation.h), read from the
// source tree: no include runs back up, and the table of operations stands on top.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "support/test_files.h"

namespace vexil {
namespace {

namespace fs = std::filesystem;

// Each module of a folder (a header and its source are one module: "geo" for geo.h and
// geo.cpp) with the other modules its files include.
using Includes = std::map<std::string, std::set<std::string>>;

Includes ConvertIncludes() {
  constexpr std::string_view kMark = "#include \"convert/";
  Includes includes;
  for (const auto& entry : fs::directory_iterator(fs::path(VEXIL_TEST_DATA_DIR) / ".." / "convert")) {
    const fs::path& path = entry.path();
    if (path.extension() != ".h" && path.extension() != ".cpp") continue;
    const std::string module = path.stem().string();
    std::set<std::string>& included = includes[module];
    const std::string text = test::ReadFile(path.string());
    for (std::size_t at = text.find(kMark); at != std::string::npos; at = text.find(kMark, at)) {
      at += kMark.size();
      const std::string name = text.substr(at, text.find('"', at) - at);
      if (const std::string other = fs::path(name).stem().string(); other != module)
        included.insert(other);
    }
  }
  return includes;
}

// The first chain of includes that comes back to the module it starts from
// ("a -> b -> a"); empty when there is none.
std::string FirstCycle(const Includes& includes) {
  std::map<std::string, bool> finished;  // false while the module is on the chain
  std::vector<std::string> chain;
  std::string cycle;
  const std::function<void(const std::string&)> visit = [&](const std::string& module) {
    if (const auto seen = finished.find(module); seen != finished.end()) {
      if (!seen->second && cycle.empty()) {
        for (auto it = std::find(chain.begin(), chain.end(), module); it != chain.end(); ++it)
          cycle += *it + " -> ";
        cycle += module;
      }
      return;
    }
    finished[module] = false;
    chain.push_back(module);
    if (const auto found = includes.find(module); found != includes.end())
      for (const std::string& other : found->second) visit(other);
    chain.pop_back();
    finished[module] = true;
  };
  for (const auto& [module, included] : includes) visit(module);
  return cycle;
}

TEST(IncludeOrder, FindsAChainThatComesBack) {
  EXPECT_EQ(FirstCycle({{"a", {"b"}}, {"b", {"c"}}, {"c", {"b"}}}), "b -> c -> b");
  EXPECT_EQ(FirstCycle({{"a", {"b", "c"}}, {"b", {"c"}}, {"c", {}}}), "");
}

TEST(IncludeOrder, NoModuleOfConvertIncludesOneThatIncludesItBack) {
  const Includes includes = ConvertIncludes();
  ASSERT_TRUE(includes.contains("operation") && includes.contains("convert_file"));
  EXPECT_EQ(FirstCycle(includes), "");
}

TEST(IncludeOrder, NoModuleOfConvertIncludesTheTableOfOperations) {
  std::vector<std::string> including;
  for (const auto& [module, included] : ConvertIncludes())
    if (included.contains("convert_file")) including.push_back(module);
  EXPECT_EQ(including, std::vector<std::string>{});
}

}  // namespace
}  // namespace vexil
