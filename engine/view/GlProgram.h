#pragma once

#include <string>

namespace engine {

// A linked vertex + fragment shader program. Invalid (id 0) when a stage failed to compile or
// the program failed to link; `error` then names the stage and carries the driver's log.
class GlProgram {
public:
    GlProgram() = default;
    GlProgram(const char* name, const char* vertexSource, const char* fragmentSource,
              std::string& error);
    ~GlProgram();
    GlProgram(GlProgram&& other) noexcept;
    GlProgram& operator=(GlProgram&& other) noexcept;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    unsigned id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    int Uniform(const char* name) const;

private:
    unsigned id_ = 0;
};

}  // namespace engine
