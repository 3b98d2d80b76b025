#pragma once

#include "app/session.hpp"

namespace glyph {

std::optional<std::string> readTextFile(const std::filesystem::path& file);

enum class Program { game, driver };

/// The whole of main(): reads the options, starts the game and hands it to `run`. A bad option or
/// settings file gives one line and the status 2, any other failure one line and the status 1.
int runProgram(Program program, int argc, char** argv, const std::function<void(Session&)>& run);

} // namespace glyph
