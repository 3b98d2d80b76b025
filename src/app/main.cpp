/*
 * Runs the game's engine on the session's platform until it ends.
 */
#include "app/command_line.hpp"

int main(int argc, char** argv) {
    using namespace glyph;
    return runProgram(Program::game, argc, argv,
                      [](Session& session) { session.platform().run(session.app().engine); });
}
