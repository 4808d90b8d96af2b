// Test helper on the session's X display:
//   x_probe pixel X Y    prints the screen's colour at (X, Y) as #RRGGBB
//   x_probe ctrl+3 X Y   moves the pointer to (X, Y) and types Control+3 through XTEST, as a
//                        user's keyboard would

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 3;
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
