/*
 * Compiles two shader stages and links them into a program object. The constructor stores the id
 * as its last step, so a failure at any stage leaves it 0 with the reason in the error string.
 * Ownership is single: a move hands the id over and zeroes the source.
 */
#include "engine/view/GlProgram.h"

#include <epoxy/gl.h>

#include <utility>

namespace engine {
namespace {

// The reported length includes the terminating null, which the final loop strips along with
// trailing newlines. A log of "bad" plus a newline has length 5 and comes back as "bad".
std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    if (length > 0)
        program ? glGetProgramInfoLog(object, length, nullptr, log.data())
                : glGetShaderInfoLog(object, length, nullptr, log.data());
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n'))
        log.pop_back();
    return log;
}

GLuint Compile(GLenum stage, const char* source, const std::string& what, std::string& error) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    error = what + " did not compile: " + InfoLog(shader, false);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GlProgram::GlProgram(const char* name, const char* vertexSource, const char* fragmentSource,
                     std::string& error) {
    std::string what = std::string("the ") + name + " shader's ";
    GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, what + "vertex stage", error);
    GLuint fragment =
        vertex ? Compile(GL_FRAGMENT_SHADER, fragmentSource, what + "fragment stage", error) : 0;
    if (!fragment) {
        // Zero is silently ignored here, so this covers a failed vertex stage as well as a failed
        // fragment stage.
        glDeleteShader(vertex);
        return;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // An attached shader is just marked for deletion and goes away with the program, so the link
    // below is unaffected.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        // The log belongs to the program object and has to be read before that is deleted.
        error = std::string("the ") + name + " shader did not link: " + InfoLog(program, true);
        glDeleteProgram(program);
        return;
    }
    id_ = program;
}

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

GlProgram::GlProgram(GlProgram&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
    if (this != &other) {
        if (id_) glDeleteProgram(id_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

// Gives -1 for a name the linked program does not use; glUniform calls ignore that location.
int GlProgram::Uniform(const char* name) const {
    return glGetUniformLocation(id_, name);
}

}  // namespace engine
