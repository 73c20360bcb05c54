// "dot.bmp": one colour over the whole field.
#include "tools/artgen/sheet.h"

int main(int argc, char** argv) {
    return artgen::SheetMain(argc, argv, [] {
        artgen::Canvas c(400, 300);
        const artgen::Rgb colour{40, 120, 200};
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x) c.Set(x, y, colour);
        return c;
    });
}
