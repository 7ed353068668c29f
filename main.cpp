// The executable: everything lives in the game library.
#include "game/startup.h"

int main(int argc, char** argv) {
    return Game_Entry(argc, argv);
}
