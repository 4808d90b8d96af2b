// Builds the menu bar as a GMenu model with application actions, so its accelerators work
// in every window even where the page draws the title bar.

#include "platform/text_format.h"

#include "platform/app_impl.h"

namespace talvik::platform {

namespace {

// How one predefined entry appears in GTK. The strings are literals, so nothing here has to be
// freed. A null `action` tells install_menu to drop the entry.
struct Standard {
  const char* label;
  const char* action;       // "app." action name, null when the desktop has no equivalent
  const char* accelerator;  // bound shortcut, null for none
  const char* shown_accel;  // displayed only (the web view handles the key itself)
};

Standard standard_of(PredefinedItem item) {
  switch (item) {
    case PredefinedItem::About:
      return {"About", "about", nullptr, nullptr};
    case PredefinedItem::Quit:
      return {"Quit", "quit", "<Primary>q", nullptr};
    case PredefinedItem::Undo:
      return {"Undo", "undo", nullptr, "<Primary>z"};
    case PredefinedItem::Redo:
      return {"Redo", "redo", nullptr, "<Primary><Shift>z"};
    case PredefinedItem::Cut:
      return {"Cut", "cut", nullptr, "<Primary>x"};
    case PredefinedItem::Copy:
      return {"Copy", "copy", nullptr, "<Primary>c"};
    case PredefinedItem::Paste:
      return {"Paste", "paste", nullptr, "<Primary>v"};
    case PredefinedItem::SelectAll:
      return {"Select All", "select-all", nullptr, "<Primary>a"};
    case PredefinedItem::Minimize:
      return {"Minimize", "minimize", "<Primary>m", nullptr};
    case PredefinedItem::Maximize:
      return {"Maximize", "maximize", nullptr, nullptr};
    case PredefinedItem::CloseWindow:
      return {"Close Window", "close-window", "<Primary>w", nullptr};
    // These share the all-null result below. An enumerator without a case of its own would end
    // there too and silently vanish from the menu.
    case PredefinedItem::Services:
    case PredefinedItem::Hide:
    case PredefinedItem::HideOthers:
    case PredefinedItem::ShowAll:
    case PredefinedItem::Separator:
      break;
  }
  return {nullptr, nullptr, nullptr, nullptr};
}

// Finds our record of the focused window by comparing widgets, or null when GTK's active window is
// none of ours. The pointer is borrowed from `windows` and must not outlive its entry there.
WindowEntry* active_entry(App::Impl& impl) {
  GtkWindow* active = gtk_application_get_active_window(impl.gtk_app.get());
  for (auto& [label, entry] : impl.windows) {
    if (GTK_WINDOW(entry->widget) == active) return entry.get();
  }
  return nullptr;
}

// Carries out a standard entry by its action name without the "app." prefix. Quit and About come
// first because they work without an active window entry; the others do nothing when there is
// none.
void run_standard(App::Impl& impl, std::string_view action) {
  if (action == "quit") {
    for (GList* w = gtk_application_get_windows(impl.gtk_app.get()); w != nullptr;) {
      // The next node is read before the close request, so the walk does not depend on the current
      // node afterwards. Asking each window to close, rather than quitting the application
      // outright, lets its own close handling run.
      GList* next = w->next;
      gtk_window_close(GTK_WINDOW(w->data));
      w = next;
    }
    return;
  }
  if (action == "about") {
    gtk_show_about_dialog(gtk_application_get_active_window(impl.gtk_app.get()), "program-name",
                          impl.settings.product_name.c_str(), "version",
                          impl.settings.version.c_str(), nullptr);
    return;
  }
  WindowEntry* entry = active_entry(impl);
  if (entry == nullptr) return;
  GtkWindow* window = GTK_WINDOW(entry->widget);
  if (action == "minimize") {
    gtk_window_iconify(window);
  } else if (action == "maximize") {
    gtk_window_is_maximized(window) ? gtk_window_unmaximize(window) : gtk_window_maximize(window);
  } else if (action == "close-window") {
    gtk_window_close(window);
  } else {
    // Editing entries are passed to the focused window's web view, which applies them to the
    // page's own selection. The keys must match the action names in standard_of; an unknown name
    // is ignored.
    static const std::map<std::string_view, const char*> editing = {
        {"undo", WEBKIT_EDITING_COMMAND_UNDO},   {"redo", WEBKIT_EDITING_COMMAND_REDO},
        {"cut", WEBKIT_EDITING_COMMAND_CUT},     {"copy", WEBKIT_EDITING_COMMAND_COPY},
        {"paste", WEBKIT_EDITING_COMMAND_PASTE}, {"select-all", WEBKIT_EDITING_COMMAND_SELECT_ALL},
    };
    if (auto found = editing.find(action); found != editing.end()) {
      webkit_web_view_execute_editing_command(entry->view, found->second);
    }
  }
}

// `data` is the App::Impl given when the signal was connected. The connection holds no reference
// to it, so it must be alive whenever an action fires.
void on_standard_action(GSimpleAction* action, GVariant*, gpointer data) {
  run_standard(*static_cast<App::Impl*>(data), g_action_get_name(G_ACTION(action)));
}

// All custom entries share one action, and its parameter is the id of the entry chosen. The text
// belongs to the variant, so a handler that needs the id after it returns has to copy it.
void on_custom_action(GSimpleAction*, GVariant* parameter, gpointer data) {
  auto* impl = static_cast<App::Impl*>(data);
  if (impl->on_menu_item && parameter != nullptr) {
    impl->on_menu_item(g_variant_get_string(parameter, nullptr));
  }
}

constexpr const char* kCustomAction = "menu-item";

}  // namespace

// Builds the whole menu in a local model first and publishes it at the end. If an accelerator
// cannot be parsed, the function returns before the handler, the shortcuts or the shared bar model
// change; only standard actions registered up to then remain.
Result<void> App::Impl::install_menu(const MenuBar& menu,
                                     std::function<void(std::string_view)> on_item) {
  if (!gtk_app) return fail("the application is not running");
  auto bar = GObjectPtr<GMenu>::adopt(g_menu_new());
  std::vector<std::pair<std::string, std::string>> accels;  // detailed action, accelerator

  for (const auto& submenu : menu.menus) {
    auto model = GObjectPtr<GMenu>::adopt(g_menu_new());
    auto section = GObjectPtr<GMenu>::adopt(g_menu_new());
    // GTK draws separators between sections, so a separator entry simply ends the current one.
    // Empty sections are skipped: Copy, Separator, Hide, Separator, Quit gives two sections, since
    // Hide is dropped. The parent model holds its own reference, so replacing `section` afterwards
    // is fine.
    auto close_section = [&] {
      if (g_menu_model_get_n_items(G_MENU_MODEL(section.get())) > 0) {
        g_menu_append_section(model.get(), nullptr, G_MENU_MODEL(section.get()));
      }
      section = GObjectPtr<GMenu>::adopt(g_menu_new());
    };
    for (const auto& item : submenu.items) {
      if (item.predefined == PredefinedItem::Separator) {
        close_section();
        continue;
      }
      if (item.predefined) {
        const Standard standard = standard_of(*item.predefined);
        if (standard.action == nullptr) continue;  // nothing like it on this desktop
        const std::string detailed = format("app.{}", standard.action);
        auto entry =
            GObjectPtr<GMenuItem>::adopt(g_menu_item_new(standard.label, detailed.c_str()));
        if (standard.shown_accel != nullptr) {
          g_menu_item_set_attribute(entry.get(), "accel", "s", standard.shown_accel);
        }
        g_menu_append_item(section.get(), entry.get());
        // Registered once per name, so an entry that occurs twice, or a second installation,
        // reuses the existing action and its handler.
        if (!g_action_map_lookup_action(G_ACTION_MAP(gtk_app.get()), standard.action)) {
          auto action =
              GObjectPtr<GSimpleAction>::adopt(g_simple_action_new(standard.action, nullptr));
          g_signal_connect(action.get(), "activate", G_CALLBACK(on_standard_action), this);
          g_action_map_add_action(G_ACTION_MAP(gtk_app.get()), G_ACTION(action.get()));
        }
        if (standard.accelerator != nullptr) accels.emplace_back(detailed, standard.accelerator);
        continue;
      }
      auto entry = GObjectPtr<GMenuItem>::adopt(g_menu_item_new(item.label.c_str(), nullptr));
      // The new variant is floating and the menu item takes it over, so it needs no unref here.
      GVariant* target = g_variant_new_string(item.id.c_str());
      g_menu_item_set_action_and_target_value(entry.get(), format("app.{}", kCustomAction).c_str(),
                                              target);
      g_menu_append_item(section.get(), entry.get());
      if (!item.accelerator.empty()) {
        auto gtk_accel = gtk_accelerator(item.accelerator);
        if (!gtk_accel) return std::unexpected(gtk_accel.error());
        // The detailed name includes the id, so entries sharing one action can still have separate
        // shortcuts. The id "settings" gives "app.menu-item::settings".
        GCharPtr detailed(g_action_print_detailed_name(format("app.{}", kCustomAction).c_str(),
                                                       g_variant_new_string(item.id.c_str())));
        accels.emplace_back(detailed.get(), *gtk_accel);
      }
    }
    // The last section has no separator after it to close it.
    close_section();
    g_menu_append_submenu(bar.get(), submenu.title.c_str(), G_MENU_MODEL(model.get()));
  }

  // The string parameter type has to match the id set as target on each custom entry, or GTK would
  // treat those entries as unusable.
  if (!g_action_map_lookup_action(G_ACTION_MAP(gtk_app.get()), kCustomAction)) {
    auto action =
        GObjectPtr<GSimpleAction>::adopt(g_simple_action_new(kCustomAction, G_VARIANT_TYPE_STRING));
    g_signal_connect(action.get(), "activate", G_CALLBACK(on_custom_action), this);
    g_action_map_add_action(G_ACTION_MAP(gtk_app.get()), G_ACTION(action.get()));
  }
  on_menu_item = std::move(on_item);
  for (const auto& [detailed, accel] : accels) {
    // GTK expects a null-terminated list and replaces the action's earlier shortcuts with it.
    const char* list[] = {accel.c_str(), nullptr};
    gtk_application_set_accels_for_action(gtk_app.get(), detailed.c_str(), list);
  }
  // Filled only now that every item was built, so a failed installation leaves the bar empty.
  g_menu_remove_all(menu_bar_model.get());
  for (gint i = 0; i < g_menu_model_get_n_items(G_MENU_MODEL(bar.get())); ++i) {
    // Copies the top-level entry together with its link to the submenu, so the submenus stay alive
    // after `bar` is released.
    auto entry =
        GObjectPtr<GMenuItem>::adopt(g_menu_item_new_from_model(G_MENU_MODEL(bar.get()), i));
    g_menu_append_item(menu_bar_model.get(), entry.get());
  }
  gtk_application_set_menubar(gtk_app.get(), G_MENU_MODEL(menu_bar_model.get()));
  return {};
}

}  // namespace talvik::platform
