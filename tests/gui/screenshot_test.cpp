// Pictures of the window for a person to look at: folded, unfolded and with the About
// text, saved as PNG files into test-output/screenshots/ in the build folder.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QToolButton>
#include <filesystem>

#include "gui/window_fixture.h"

namespace vexil::test {
namespace {

std::string Save(TForm1& form, const char* name) {
  const std::filesystem::path folder = std::filesystem::path(VEXIL_TEST_OUTPUT_DIR) / "screenshots";
  std::filesystem::create_directories(folder);
  const std::string path = (folder / name).string();
  const QPixmap picture = form.grab();
  EXPECT_FALSE(picture.isNull());
  EXPECT_TRUE(picture.save(QString::fromStdString(path), "PNG")) << path;
  return path;
}

// A picture that is not one flat colour: something was drawn on it.
bool HasDrawing(const std::string& path) {
  const QImage image(QString::fromStdString(path));
  if (image.isNull()) return false;
  const QRgb first = image.pixel(0, 0);
  for (int y = 0; y < image.height(); y += 3)
    for (int x = 0; x < image.width(); x += 3)
      if (image.pixel(x, y) != first) return true;
  return false;
}

TEST(Screenshots, FoldedUnfoldedAndAbout) {
  WindowFixture window(0);  // the screen's own scale
  TForm1& form = window.form();
  window.Open("Маршрут.txt");
  const std::string folded = Save(form, "folded.png");
  form.SpeedButton6->click();
  const std::string unfolded = Save(form, "unfolded.png");
  form.SpeedButton5->click();
  const std::string about = Save(form, "about.png");
  for (const std::string& path : {folded, unfolded, about}) EXPECT_TRUE(HasDrawing(path)) << path;
  EXPECT_GT(QImage(QString::fromStdString(unfolded)).height(),
            QImage(QString::fromStdString(folded)).height());
}

}  // namespace
}  // namespace vexil::test
