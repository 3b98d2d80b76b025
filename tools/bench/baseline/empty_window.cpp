// The least that a GL program does: the benchmark's yardstick for launch time and memory. It answers
// each line of its input with one line, as the driver does.

#include <GLES2/gl2.h>
#include <SDL.h>

#include <iostream>

int main() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 640, 1136, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) return 1;
    for (std::string line; std::getline(std::cin, line);) {
        glClear(GL_COLOR_BUFFER_BIT);
        glFinish();
        std::cout << "{}" << std::endl;
    }
}
