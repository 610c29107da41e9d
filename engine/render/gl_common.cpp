/*
 * Builds shader programs and reports what the driver has to say about them, its pending errors and
 * itself. BuildProgram compiles both stages through compile and links them, and 0 stands for
 * failure at both levels. All of it works on the context that is current at the call.
 */
#include "engine/render/gl_common.h"

#include <cstdio>
#include <vector>

#include "engine/core/log.h"

namespace engine::gl {
namespace {

GLuint compile(const char* name, GLenum type, const char* source) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // The extra zeroed byte keeps the text terminated even when the driver reports a log
        // length of 0.
        std::vector<char> text(static_cast<size_t>(len) + 1);
        glGetShaderInfoLog(s, len, nullptr, text.data());
        log::error(std::string("GL: shader '") + name + "' does not compile: " + text.data());
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

GLuint BuildProgram(const char* name, const char* vertexSource, const char* fragmentSource) {
    GLuint vs = compile(name, GL_VERTEX_SHADER, vertexSource);
    // Compiled even if the vertex stage failed, so one run logs the faults of both.
    GLuint fs = compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // An attached shader is only marked for deletion here and goes away with the program, so the
    // failure path below needs to delete the program alone.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(p, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> text(static_cast<size_t>(len) + 1);
        glGetProgramInfoLog(p, len, nullptr, text.data());
        log::error(std::string("GL: program '") + name + "' does not link: " + text.data());
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

bool CheckErrors(const char* where) {
    bool clean = true;
    // GL can hold several error flags and hands out one per call, so the loop runs until none is
    // left; otherwise a later check would blame the wrong place.
    for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
        char code[16];
        std::snprintf(code, sizeof code, "0x%04x", e);
        log::error(std::string("GL error ") + code + " at " + where);
        clean = false;
    }
    return clean;
}

std::string DescribeContext() {
    auto str = [](GLenum what) {
        const GLubyte* s = glGetString(what);
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
    };
    return "OpenGL " + str(GL_VERSION) + ", " + str(GL_RENDERER);
}

}  // namespace engine::gl
