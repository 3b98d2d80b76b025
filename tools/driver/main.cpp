/*
 * Answers each line of standard input with JSON, flushed at once so that a waiting caller gets it.
 */
#include "app/command_line.hpp"
#include "driver/driver.hpp"

#include <iostream>

int main(int argc, char** argv) {
    using namespace glyph;
    return runProgram(Program::driver, argc, argv, [](Session& session) {
        for (std::string line; std::getline(std::cin, line);)
            std::cout << toJsonText(runCommand(session, line)) << std::endl;
    });
}
