// The least that a GL program does: the benchmark's yardstick for launch time and memory. It answers
// each line of its input with one line, as the driver does. With --one-quad it also draws a quad with
// the simplest shader there is, which shows what a driver's first shader costs by itself.

#include <GLES2/gl2.h>
#include <SDL.h>

#include <iostream>
#include <string_view>

namespace {

GLuint compile(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

void prepareQuad() {
    const GLuint program = glCreateProgram();
    glAttachShader(program,
                   compile(GL_VERTEX_SHADER, "attribute vec2 corner;"
                                             "void main() { gl_Position = vec4(corner, 0.0, 1.0); }"));
    glAttachShader(program,
                   compile(GL_FRAGMENT_SHADER, "precision mediump float;"
                                               "void main() { gl_FragColor = vec4(0.2, 0.4, 0.6, 1.0); }"));
    glBindAttribLocation(program, 0, "corner");
    glLinkProgram(program);
    glUseProgram(program);
    static constexpr float corners[] = {-0.5F, -0.5F, 0.5F, -0.5F, -0.5F, 0.5F, 0.5F, 0.5F};
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
}

} // namespace

int main(int argc, char** argv) {
    const bool quad = argc > 1 && std::string_view(argv[1]) == "--one-quad";
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 640, 1136, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) return 1;
    if (quad) prepareQuad();
    for (std::string line; std::getline(std::cin, line);) {
        glClear(GL_COLOR_BUFFER_BIT);
        if (quad) glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glFinish();
        std::cout << "{}" << std::endl;
    }
}
