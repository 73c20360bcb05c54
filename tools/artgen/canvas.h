// A true-colour drawing surface. Pixels are either opaque or fully
// transparent: sheets end up in a palette with one transparent index, so
// nothing is blended against the background.
#pragma once
#include <cstdint>
#include <vector>

namespace artgen {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(Rgb, Rgb) = default;
};

struct Pixel {
    Rgb colour;
    bool opaque = false;
};

class Canvas {
public:
    Canvas(int width, int height) : width_(width), height_(height), pixels_(width * height) {}
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    const Pixel& At(int x, int y) const { return pixels_[y * width_ + x]; }
    void Set(int x, int y, Rgb c) {
        if (Inside(x, y)) pixels_[y * width_ + x] = {c, true};
    }
    void Clear(int x, int y) {
        if (Inside(x, y)) pixels_[y * width_ + x] = {};
    }

private:
    int width_, height_;
    std::vector<Pixel> pixels_;
};

}  // namespace artgen
