#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/math.h"

namespace gl {

/// A linked pair of shaders that reads Vertex.
class Program {
public:
    struct Uniform {
        std::string name;
        GLint location = -1;
        GLenum type = 0;
        GLint count = 1;
    };

    /// The sources lack their version line. One that does not compile is an error under `name`.
    Program(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool IsValid() const { return _program != 0; }
    /// Of the game's time, when a picture last drew with it.
    mutable float lastUsed = 0.0f;
    /// Never let go for being idle. The screens drawn over the scene have few programs, and those come back just when
    /// a stall would show, such as the loading logo's.
    mutable bool kept = false;
    void Use() const { glUseProgram(_program); }
    const std::vector<Uniform>& Uniforms() const { return _uniforms; }
    /// -1, which GL ignores, for a uniform that the shaders do not read.
    GLint Location(std::string_view name) const;

    // For the program in use.
    void Set(std::string_view name, Vec4 value) const;
    void Set(std::string_view name, float value) const { Set(name, Vec4(value)); }
    void Set(std::string_view name, const Affine& value) const;
    /// Takes as many of the value's numbers as the uniform has.
    static void Set(const Uniform& uniform, Vec4 value);

private:
    const Uniform* Find(std::string_view name) const;
    void ListUniforms();

    GLuint _program = 0;
    std::vector<Uniform> _uniforms;
};

}  // namespace gl
