// The path that a name typed into the open dialog stands for.
#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <filesystem>

#include "gui/open_dialog.h"
#include "support/test_files.h"

namespace vexil::test {
namespace {

// "@" stands for the folder the dialog shows, "~" for the home folder.
struct TypedPathCase {
  const char* typed;
  const char* path;
};
constexpr TypedPathCase kTypedPathCases[] = {
    {"pts.txt", "@/pts.txt"},
    {"sub/pts", "@/sub/pts"},
    {"sub/", "@/sub"},
    {"./sub/../pts.txt", "@/pts.txt"},
    {"..", "@/.."},  // the parent folder
    {"/tmp/x.txt", "/tmp/x.txt"},
    {"//tmp//x.txt", "/tmp/x.txt"},
    {"~", "~"},
    {"~/lists/a.txt", "~/lists/a.txt"},
    {"~no-such-user-here/a", "@/~no-such-user-here/a"},
    {"~kept", "@/~kept"},  // a name of the folder, as typed
    {"a~b", "@/a~b"},
};
void PrintTo(const TypedPathCase& c, std::ostream* os) { *os << c.typed; }
class TypedPathTest : public testing::TestWithParam<TypedPathCase> {};
TEST_P(TypedPathTest, IsTakenInTheShownFolder) {
  TempDir dir;
  WriteFile(dir.File("~kept"), "");
  const QString folder = QString::fromStdString(dir.path().string());
  QString expected = QString::fromUtf8(GetParam().path);
  if (expected.startsWith(QLatin1Char('@'))) expected = folder + expected.mid(1);
  if (expected.startsWith(QLatin1Char('~'))) expected = QDir::homePath() + expected.mid(1);
  EXPECT_EQ(TypedPath(folder, QString::fromUtf8(GetParam().typed)), QDir::cleanPath(expected));
}
INSTANTIATE_TEST_SUITE_P(Table, TypedPathTest, testing::ValuesIn(kTypedPathCases));

}  // namespace
}  // namespace vexil::test
