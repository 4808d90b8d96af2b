#include "src/menu.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace talvik::menu {
namespace {

struct ActionCase {
  std::string id;
  std::optional<MenuAction> expected;
};

class ActionFor : public ::testing::TestWithParam<ActionCase> {};

TEST_P(ActionFor, MapsIdsByteForByte) { EXPECT_EQ(action_for(GetParam().id), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Ids, ActionFor,
    ::testing::Values(ActionCase{"nav:/transactions", Navigate{"/transactions"}},
                      ActionCase{"nav:/", Navigate{"/"}},
                      ActionCase{"nav:/settings/household", Navigate{"/settings/household"}},
                      ActionCase{"nav:", Navigate{""}},
                      ActionCase{"nav:not a route", Navigate{"not a route"}},
                      ActionCase{"reload", Reload{}}, ActionCase{"toggle-theme", ToggleTheme{}},
                      ActionCase{"nav", std::nullopt}, ActionCase{"Nav:/", std::nullopt},
                      ActionCase{"NAV:/accounts", std::nullopt}, ActionCase{" nav:/", std::nullopt},
                      ActionCase{"Reload", std::nullopt}, ActionCase{"reload ", std::nullopt},
                      ActionCase{"Toggle-Theme", std::nullopt},
                      ActionCase{"toggle_theme", std::nullopt}, ActionCase{"help", std::nullopt},
                      ActionCase{"report", std::nullopt}, ActionCase{"", std::nullopt}));

TEST(MenuActionJson, IsTaggedByActionFirstWithNoOtherKeys) {
  EXPECT_EQ(to_json(Navigate{"/transactions"}).dump(),
            R"({"action":"navigate","to":"/transactions"})");
  EXPECT_EQ(to_json(Navigate{""}).dump(), R"({"action":"navigate","to":""})");
  EXPECT_EQ(to_json(ToggleTheme{}).dump(), R"({"action":"toggle-theme"})");
  EXPECT_EQ(to_json(Reload{}).dump(), R"({"action":"reload"})");
}

std::string describe(const platform::MenuItem& item) {
  if (item.predefined == platform::PredefinedItem::Separator) return "---";
  if (item.predefined) return "standard";
  return item.id + " | " + item.label + " | " + item.accelerator;
}

TEST(MenuBar, HasTheMenusItemsAndShortcutsInOrder) {
  const auto bar = menu_bar();
  std::vector<std::string> titles;
  for (const auto& m : bar.menus) titles.push_back(m.title);
  EXPECT_EQ(titles,
            (std::vector<std::string>{"Talvik", "Edit", "View", "Household", "Window", "Help"}));

  std::vector<std::string> view;
  for (const auto& item : bar.menus[2].items) view.push_back(describe(item));
  EXPECT_EQ(view, (std::vector<std::string>{
                      "nav:/ | Dashboard | CmdOrCtrl+1",
                      "nav:/accounts | Accounts | CmdOrCtrl+2",
                      "nav:/transactions | Transactions | CmdOrCtrl+3",
                      "nav:/recurring | Recurring | CmdOrCtrl+4",
                      "nav:/budgets | Budgets | CmdOrCtrl+5",
                      "nav:/savings | Savings | CmdOrCtrl+6",
                      "nav:/debts | Debts | CmdOrCtrl+7",
                      "nav:/rules | Rules | CmdOrCtrl+8",
                      "nav:/reports | Reports | CmdOrCtrl+9",
                      "---",
                      "toggle-theme | Toggle Theme | CmdOrCtrl+Shift+T",
                      "reload | Reload | CmdOrCtrl+R",
                  }));
  ASSERT_EQ(bar.menus[3].items.size(), 1u);
  // The label ends in the one-character ellipsis, not three dots.
  EXPECT_EQ(describe(bar.menus[3].items[0]),
            "nav:/settings/household | Household Settings\xE2\x80\xA6 | CmdOrCtrl+,");
  ASSERT_EQ(bar.menus[5].items.size(), 2u);
  EXPECT_EQ(describe(bar.menus[5].items[0]), "help | Talvik Help | ");
  EXPECT_EQ(describe(bar.menus[5].items[1]), "report | Report a Problem\xE2\x80\xA6 | ");

  // Every shortcut is one the desktop can bind, and the other menus hold only standard items.
  for (const auto& m : bar.menus) {
    for (const auto& item : m.items) {
      if (!item.accelerator.empty()) {
        EXPECT_TRUE(platform::gtk_accelerator(item.accelerator)) << item.accelerator;
      }
      if (m.title == "Talvik" || m.title == "Edit" || m.title == "Window") {
        EXPECT_TRUE(item.predefined.has_value()) << item.label;
      }
    }
  }
}

TEST(MenuLinks, HelpOpensTheWebOriginAndReportAMailToSupport) {
  const auto help = link_for("help");
  ASSERT_TRUE(help);
  EXPECT_TRUE(help->starts_with("https://"));
  EXPECT_EQ(help->find('/', 8), std::string::npos) << "an origin has no path";
  const auto report = link_for("report");
  ASSERT_TRUE(report);
  EXPECT_TRUE(report->starts_with("mailto:"));
  EXPECT_EQ(report->find('?'), std::string::npos) << "no subject or body";
  for (const char* other : {"Help", "reload", "nav:/", ""}) EXPECT_FALSE(link_for(other)) << other;
}

}  // namespace
}  // namespace talvik::menu
