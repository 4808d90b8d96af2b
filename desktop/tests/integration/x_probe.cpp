// Test helper on the session's X display:
//   x_probe pixel X Y    prints the screen's colour at (X, Y) as #RRGGBB
//   x_probe ctrl+3 X Y   moves the pointer to (X, Y) and types Control+3 through XTEST, as a
//                        user's keyboard would
//   x_probe icon TITLE   prints the colour most of the opaque pixels of the icon carried by
//                        the window titled TITLE have (its _NET_WM_ICON), as #RRGGBB

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

namespace {

// The first window titled `title` that carries an icon, searched from `under` down.
Window titled_with_icon(Display* display, Window under, const char* title, Atom icon) {
  char* name = nullptr;
  if (XFetchName(display, under, &name) != 0 && name != nullptr) {
    const bool match = std::strcmp(name, title) == 0;
    XFree(name);
    int count = 0;
    Atom* properties = match ? XListProperties(display, under, &count) : nullptr;
    bool has_icon = false;
    for (int i = 0; i < count; ++i) has_icon = has_icon || properties[i] == icon;
    if (properties != nullptr) XFree(properties);
    if (has_icon) return under;
  }
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  Window found = 0;
  if (XQueryTree(display, under, &root, &parent, &children, &count) != 0) {
    for (unsigned int i = 0; i < count && found == 0; ++i) {
      found = titled_with_icon(display, children[i], title, icon);
    }
    if (children != nullptr) XFree(children);
  }
  return found;
}

// The commonest opaque colour of the window's first icon, or -1.
long commonest_icon_colour(Display* display, Window window, Atom icon) {
  Atom type = 0;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, icon, 0, 1 << 24, False, XA_CARDINAL, &type, &format,
                         &items, &after, &data) != Success ||
      data == nullptr) {
    return -1;
  }
  // Format 32 comes as longs: width, height, then ARGB pixels.
  const auto* values = reinterpret_cast<const unsigned long*>(data);
  std::map<unsigned long, long> counts;
  if (items > 2 && values[0] * values[1] <= items - 2) {
    for (unsigned long i = 0; i < values[0] * values[1]; ++i) {
      const unsigned long argb = values[2 + i] & 0xFFFFFFFFUL;
      if ((argb >> 24) == 0xFF) ++counts[argb & 0xFFFFFFUL];
    }
  }
  XFree(data);
  long best = -1, most = 0;
  for (const auto& [colour, count] : counts) {
    if (count > most) {
      most = count;
      best = static_cast<long>(colour);
    }
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 3;
  if (std::strcmp(argv[1], "icon") == 0) {
    const Atom icon = XInternAtom(display, "_NET_WM_ICON", False);
    const Window window = titled_with_icon(display, DefaultRootWindow(display), argv[2], icon);
    const long colour = window != 0 ? commonest_icon_colour(display, window, icon) : -1;
    if (colour >= 0) std::printf("#%06lX\n", colour);
    XCloseDisplay(display);
    return colour >= 0 ? 0 : 4;
  }
  if (argc != 4) return 2;
  const int x = std::atoi(argv[2]);
  const int y = std::atoi(argv[3]);
  int status = 0;
  if (std::strcmp(argv[1], "pixel") == 0) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) return 4;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    std::printf("#%02lX%02lX%02lX\n", (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    XDestroyImage(image);
  } else if (std::strcmp(argv[1], "ctrl+3") == 0) {
    XTestFakeMotionEvent(display, DefaultScreen(display), x, y, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);  // focus the window under the pointer
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
    const KeyCode control = XKeysymToKeycode(display, XK_Control_L);
    const KeyCode three = XKeysymToKeycode(display, XK_3);
    XTestFakeKeyEvent(display, control, True, 100);
    XTestFakeKeyEvent(display, three, True, 50);
    XTestFakeKeyEvent(display, three, False, 50);
    XTestFakeKeyEvent(display, control, False, 50);
    XSync(display, False);
  } else {
    status = 2;
  }
  XCloseDisplay(display);
  return status;
}
