// Folder, file name and extension of a path, and the text before a name's first dot.
#include "convert/file_names.h"

#include <gtest/gtest.h>

namespace vexil {
namespace {

// The folder keeps its last separator, the extension keeps its dot, and with_wpt is the path after
// ReplaceExtension with ".wpt".
struct PathCase {
  std::string_view path, folder, file_name, extension, with_wpt, before_first_dot;
};
// '/', '\' and ':' all separate. The extension starts at the last dot after the last separator, so
// ".hidden" is wholly an extension. BeforeFirstDot scans the whole path, folders too:
// "C:\my.dir\pts" gives "C:\my", and a path without a dot gives "".
constexpr PathCase kPathCases[] = {
    {"", "", "", "", ".wpt", ""},
    {"a/b.c/d", "a/b.c/", "d", "", "a/b.c/d.wpt", "a/b"},
    {"dir.x/file", "dir.x/", "file", "", "dir.x/file.wpt", "dir"},
    {"C:\\x\\y.txt", "C:\\x\\", "y.txt", ".txt", "C:\\x\\y.wpt", "C:\\x\\y"},
    {"C:\\my.dir\\pts", "C:\\my.dir\\", "pts", "", "C:\\my.dir\\pts.wpt", "C:\\my"},
    {".hidden", "", ".hidden", ".hidden", ".wpt", ""},
    {"/home/u/.hidden", "/home/u/", ".hidden", ".hidden", "/home/u/.wpt", "/home/u/"},
    {"name.", "", "name.", ".", "name.wpt", "name"},
    {"a:b", "a:", "b", "", "a:b.wpt", ""},
    {"a:b.TXT", "a:", "b.TXT", ".TXT", "a:b.wpt", "a:b"},
    {"pts", "", "pts", "", "pts.wpt", ""},
    {"alps.north.txt", "", "alps.north.txt", ".txt", "alps.north.wpt", "alps"},
    {"/p/a.b.c.gpx", "/p/", "a.b.c.gpx", ".gpx", "/p/a.b.c.wpt", "/p/a"},
    {"a/", "a/", "", "", "a/.wpt", ""},
    {"x\\y/z:w.q", "x\\y/z:", "w.q", ".q", "x\\y/z:w.wpt", "x\\y/z:w"},
};
// Names a row by its quoted path in failure messages, so the empty path shows as "".
void PrintTo(const PathCase& c, std::ostream* os) { *os << '"' << c.path << '"'; }

class FileNamesTest : public testing::TestWithParam<PathCase> {};
TEST_P(FileNamesTest, SplitsAtTheLastSeparatorAndTheLastDotAfterIt) {
  const PathCase& c = GetParam();
  EXPECT_EQ(FolderOf(c.path), c.folder);
  EXPECT_EQ(FileNameOf(c.path), c.file_name);
  EXPECT_EQ(ExtensionOf(c.path), c.extension);
  EXPECT_EQ(ReplaceExtension(c.path, ".wpt"), c.with_wpt);
  EXPECT_EQ(BeforeFirstDot(c.path), c.before_first_dot);
}
INSTANTIATE_TEST_SUITE_P(Table, FileNamesTest, testing::ValuesIn(kPathCases));

}  // namespace
}  // namespace vexil
