#include "src/theme_icon.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <vector>

#include "src/window_chrome.h"

namespace talvik::theme_icon {
namespace {

TEST(ThemeIcon, OnlyExactlyDarkChoosesTheDarkIcon) {
  EXPECT_EQ(variant_for("dark"), Variant::Dark);
  for (const char* theme : {"Dark", "DARK", "light", "", " dark", "dark ", "darker", "system"}) {
    EXPECT_EQ(variant_for(theme), Variant::Light) << '"' << theme << '"';
  }
}

using Colour = std::tuple<int, int, int>;

// Pixels of each exact opaque colour in the decoded icon.
std::map<Colour, int> opaque_colours(const platform::Image& image) {
  std::map<Colour, int> counts;
  for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
    if (image.rgba[i + 3] == 255) ++counts[{image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]}];
  }
  return counts;
}

TEST(ThemeIcon, IconsAre256SquareRgbaPngsInTheirThemesColours) {
  struct Expected {
    Variant variant;
    Colour square, upper, lower;
  };
  const Expected cases[] = {
      {Variant::Light, {0xF4, 0xF5, 0xF7}, {0x0B, 0x0D, 0x12}, {0x00, 0x82, 0x51}},
      {Variant::Dark, {0x15, 0x18, 0x1D}, {0xEC, 0xEE, 0xF2}, {0x00, 0xC8, 0x78}},
  };
  for (const auto& c : cases) {
    const auto png = png_of(c.variant);
    ASSERT_GT(png.size(), 33u);
    // IHDR: bit depth 8, colour type 6 (RGBA), not interlaced.
    EXPECT_EQ(png[24], 8);
    EXPECT_EQ(png[25], 6);
    EXPECT_EQ(png[28], 0);
    auto image = platform::decode_image(std::vector<std::uint8_t>(png.begin(), png.end()));
    ASSERT_TRUE(image) << image.error().message;
    EXPECT_EQ(image->width, 256);
    EXPECT_EQ(image->height, 256);
    EXPECT_EQ(image->rgba[3], 0) << "transparent outside the rounded corner";
    const auto colours = opaque_colours(*image);
    for (const auto& colour : {c.square, c.upper, c.lower}) {
      const auto found = colours.find(colour);
      EXPECT_TRUE(found != colours.end() && found->second > 1000)
          << std::get<0>(colour) << "," << std::get<1>(colour) << "," << std::get<2>(colour);
    }
  }
}

TEST(WindowChrome, BackgroundFollowsTheLaunchTheme) {
  EXPECT_EQ(window_chrome::background_for(platform::Theme::Dark),
            (platform::Rgba{11, 13, 18, 255}));
  EXPECT_EQ(window_chrome::background_for(platform::Theme::Light),
            (platform::Rgba{244, 245, 247, 255}));
}

}  // namespace
}  // namespace talvik::theme_icon
