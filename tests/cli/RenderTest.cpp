// "render" writes the renderer's PNG image of the plan read: sized by the
// corners and the scale, drawn with the display options asked for, with
// object pictures from the user's picture cache, and without any display;
// or, by the output's extension, a PDF page or an SVG document at 1:K.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <regex>

#include "CliProcess.h"
#include "support/DocumentsPdf.h"

namespace ostralune::testing {
namespace {

struct PngSize {
  uint32_t width = 0;
  uint32_t height = 0;
  bool operator==(const PngSize&) const = default;
};

uint32_t BigEndian32(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
  return value;
}

// The size in the IHDR chunk, which a PNG file must start with.
PngSize SizeOfPng(const std::string& bytes) {
  const std::string signature = "\x89PNG\r\n\x1a\n";
  if (bytes.size() < 24 || bytes.compare(0, 8, signature) != 0 || bytes.compare(12, 4, "IHDR") != 0)
    throw std::runtime_error("not a PNG file");
  return {BigEndian32(bytes, 16), BigEndian32(bytes, 20)};
}

// Runs the tool with a private data folder and no display at all, so that
// it has to choose the offscreen platform itself.
class Renderer {
 public:
  Renderer() { std::filesystem::create_directories(CacheFolder()); }

  std::string CacheFolder() const { return data_.Fichier("Ostralune/cache/"); }

  // The image of `plan` drawn with the options; fails the test unless the
  // tool succeeded quietly.
  std::string Render(const std::string& plan, const std::vector<std::string>& options = {},
                     const std::string& output = "plan.png") {
    const std::string image = output_.Fichier(output);
    std::vector<std::string> args{"render"};
    args.insert(args.end(), options.begin(), options.end());
    args.insert(args.end(), {DataFile(plan), image});
    const CliResult result =
        RunCli(args, {"XDG_DATA_HOME=" + data_.Fichier(""), "QT_QPA_PLATFORM=", "DISPLAY=", "WAYLAND_DISPLAY="});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, "");
    return std::filesystem::exists(image) ? ReadFile(image) : std::string();
  }

 private:
  DossierTemporaire data_;
  DossierTemporaire output_;
};

TEST(Render, APdfPageOfThePaperAskedForWithThePlanAtItsScale) {
  const struct {
    const char* output;
    std::vector<std::string> options;
    QSizeF pageMm;
    const char* scale;
  } cases[] = {
      {"plan.pdf", {"--print-scale", "100"}, {210, 297}, "Échelle 1:100"},
      {"plan.PDF", {"--paper", "A3", "--landscape"}, {420, 297}, "Échelle 1:50"},
      {"plan.pdf", {"--paper", "Letter"}, {215.9, 279.4}, "Échelle 1:75"},
  };
  Renderer renderer;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.output + ::testing::PrintToString(c.options));
    const DocumentPdf pdf(renderer.Render("ten_by_eight.Ostralune", c.options, c.output));
    EXPECT_EQ(pdf.Pages(), 1);
    EXPECT_NEAR(pdf.TailleMm().width(), c.pageMm.width(), 0.5);
    EXPECT_NEAR(pdf.TailleMm().height(), c.pageMm.height(), 0.5);
    const std::string text = pdf.Texte();
    EXPECT_NE(text.find(c.scale), std::string::npos) << text;
    EXPECT_NE(text.find("ten_by_eight"), std::string::npos) << "the plan's name as its title";
  }
}

TEST(Render, AnSvgIsTheDrawingsSizeInMillimetres) {
  const struct {
    std::vector<std::string> options;
    const char* width;
    const char* height;
  } cases[] = {
      {{}, "120", "100"},
      {{"--print-scale", "50"}, "240", "200"},
  };
  Renderer renderer;
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.options));
    const std::string svg = renderer.Render("ten_by_eight.Ostralune", c.options, "plan.svg");
    std::smatch size;
    ASSERT_TRUE(std::regex_search(svg, size, std::regex(R"(<svg width="([\d.]+)mm" height="([\d.]+)mm")")))
        << svg.substr(0, 300);
    EXPECT_NEAR(std::stod(size[1]), std::stod(c.width), 0.05);
    EXPECT_NEAR(std::stod(size[2]), std::stod(c.height), 0.05);
  }
}

TEST(Render, APlanThatDoesNotFitThePageNamesTheLargestScaleThatDoes) {
  DossierTemporaire dir;
  const CliResult result = RunCli(
      {"render", "--print-scale", "20", "--paper", "A5", DataFile("ten_by_eight.Ostralune"), dir.Fichier("plan.pdf")});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find("La plus grande échelle qui tient est 1:100."), std::string::npos) << result.err;
  EXPECT_FALSE(std::filesystem::exists(dir.Fichier("plan.pdf")));
}

TEST(Render, TheImageSpansTheCornersWithAOneMetreMarginAtTheScale) {
  struct Case {
    std::vector<std::string> options;
    PngSize size;
  };
  // The corners span 10 m x 8 m: 12 m x 10 m with the margins.
  const std::vector<Case> cases = {
      {{}, {600, 500}},
      {{"--scale", "100"}, {1200, 1000}},
      {{"--scale", "1"}, {12, 10}},
      {{"--footer", "--scale", "25"}, {300, 250}},
  };
  Renderer renderer;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.options));
    const PngSize size = SizeOfPng(renderer.Render("ten_by_eight.Ostralune", c.options));
    EXPECT_EQ(size.width, c.size.width);
    EXPECT_EQ(size.height, c.size.height);
  }
}

TEST(Render, EachDisplayOptionChangesTheImageAndAnImageIsReproducible) {
  // Every option shows something in this plan, and no two options set the
  // same flag; names and surfaces show only on rooms shown, object names
  // only on objects shown.
  const std::vector<std::vector<std::string>> options = {
      {},
      {"--rooms"},
      {"--rooms", "--room-names"},
      {"--rooms", "--room-surfaces"},
      {"--objects"},
      {"--objects", "--object-names"},
      {"--dimensions"},
      {"--no-problems"},
      {"--footer"},
  };
  Renderer renderer;
  std::vector<std::string> images;
  for (const auto& o : options) images.push_back(renderer.Render("furnished_room.Ostralune", o));
  for (size_t i = 0; i < images.size(); ++i) {
    EXPECT_EQ(SizeOfPng(images[i]), (PngSize{600, 500}));
    for (size_t j = 0; j < i; ++j)
      EXPECT_NE(images[i], images[j]) << ::testing::PrintToString(options[i]) << " draws as "
                                      << ::testing::PrintToString(options[j]);
  }
  EXPECT_EQ(renderer.Render("furnished_room.Ostralune"), images[0]);
  // Names need their elements shown.
  EXPECT_EQ(renderer.Render("furnished_room.Ostralune", {"--room-names", "--object-names"}), images[0]);
}

TEST(Render, ObjectPicturesComeFromThePictureCacheWhenTheirFileIsThere) {
  Renderer renderer;
  const std::string withoutPicture = renderer.Render("furnished_room.Ostralune", {"--objects"});
  const std::string objectsHidden = renderer.Render("furnished_room.Ostralune");
  // The cache holds whatever the download gave, under the key's name.
  WriteFile(renderer.CacheFolder() + "fauteuil.img", ReadFile(DataFile("red_picture.png")));
  EXPECT_NE(renderer.Render("furnished_room.Ostralune", {"--objects"}), withoutPicture);
  EXPECT_EQ(renderer.Render("furnished_room.Ostralune"), objectsHidden);
  // A cache file that is not an image is no picture.
  WriteFile(renderer.CacheFolder() + "fauteuil.img", "not an image");
  EXPECT_EQ(renderer.Render("furnished_room.Ostralune", {"--objects"}), withoutPicture);
}

}  // namespace
}  // namespace ostralune::testing
