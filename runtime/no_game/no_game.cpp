// The game descriptor of programs that link no game (unit tests, benches,
// fuzz targets): a 400 x 300 field and the default options, no assets and
// no start function.
#include "runtime/game_descriptor.h"

const MgGameDescriptor& MgGame() {
    static const MgGameDescriptor game = [] {
        MgGameDescriptor g;
        g.program = "test";
        g.info = {"test", "1.00", "TEST100", "", 400, 300, 0};
        return g;
    }();
    return game;
}
