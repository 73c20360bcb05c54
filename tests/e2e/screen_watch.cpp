// Waits until a rectangle of the screen shows a picture, reading it over
// and over through one connection to the display: a few milliseconds a
// look, so a picture that stands for a second or two is seen even on a
// loaded machine, where a screenshot program started for each look can
// take longer than that.
//
//   screen_watch X Y WIDTH HEIGHT PICTURE.rgb SECONDS
// PICTURE.rgb: WIDTH x HEIGHT pixels, 3 bytes each (red, green, blue),
// from the top row down. Exits 0 once the rectangle shows it, 1 when it
// has not within SECONDS (saying how many pixels differed last), 2 on a
// usage or display error.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

namespace {

// Pixels of the rectangle that differ from the picture; -1 when it cannot
// be read.
long Differing(Display* display, int x, int y, int w, int h, const std::vector<unsigned char>& want) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(w),
                              static_cast<unsigned>(h), AllPlanes, ZPixmap);
    if (!image) return -1;
    long differing = 0;
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            const unsigned long p = XGetPixel(image, col, row);
            const unsigned char* q = &want[(static_cast<size_t>(row) * w + col) * 3];
            if (((p >> 16) & 0xFF) != q[0] || ((p >> 8) & 0xFF) != q[1] || (p & 0xFF) != q[2])
                ++differing;
        }
    }
    XDestroyImage(image);
    return differing;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: %s X Y WIDTH HEIGHT PICTURE.rgb SECONDS\n", argv[0]);
        return 2;
    }
    const int x = std::atoi(argv[1]), y = std::atoi(argv[2]);
    const int w = std::atoi(argv[3]), h = std::atoi(argv[4]);
    std::ifstream in(argv[5], std::ios::binary);
    const std::vector<unsigned char> want{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    if (w <= 0 || h <= 0 || want.size() != static_cast<size_t>(w) * h * 3) {
        std::fprintf(stderr, "%s does not hold %d x %d pixels\n", argv[5], w, h);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no display\n");
        return 2;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[6]));
    long last = -1;
    do {
        last = Differing(display, x, y, w, h, want);
        if (last == 0) {
            XCloseDisplay(display);
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while (std::chrono::steady_clock::now() < deadline);
    XCloseDisplay(display);
    std::fprintf(stderr, "%ld pixels differed last\n", last);
    return 1;
}
