#pragma once
// OpenGL 3.3 core entry points straight from Mesa's libGL (no loader), and
// the few helpers every GL file of the engine shares.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>

#include <string>

namespace engine::gl {

// Compiles and links a program; logs the driver's message and returns 0 on failure.
GLuint BuildProgram(const char* name, const char* vertexSource, const char* fragmentSource);
// Logs every pending GL error with where it was seen; true when there was none.
bool CheckErrors(const char* where);
// "OpenGL 4.5 (Core Profile) Mesa ..., llvmpipe ...": what the driver says it is.
std::string DescribeContext();

}  // namespace engine::gl
