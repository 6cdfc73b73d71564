/*
 * Builds a GL program from two shader sources, lists its active uniforms once, and sets their
 * values by name from that list. A failed compile or link is logged and leaves the program at 0
 * with an empty list, so IsValid tells false and setting by name does nothing. The setters write
 * to whichever program is in use, so Use has to come before them.
 */
#include "engine/render/gl/program.h"

#include "engine/scene/log.h"

namespace gl {
namespace {

// All that is drawn lies flat in the picture, so values that vary across a triangle need no correction for perspective:
// left out where the device allows it, which saves the software rasteriser a division in every pixel.
constexpr std::string_view kHeader = R"glsl(#version 300 es
#ifdef GL_NV_shader_noperspective_interpolation
#extension GL_NV_shader_noperspective_interpolation : enable
#define PLANAR noperspective
#else
#define PLANAR
#endif
precision highp float;
precision highp int;
)glsl";

using Message = std::array<char, 1024>;

bool Attach(GLuint program, GLenum stage, std::string_view source, Message& message) {
    const GLuint shader = glCreateShader(stage);
    // The header goes first because the version line must open a shader. Lengths are passed along
    // since a string view need not end in a zero.
    const std::array pieces{kHeader.data(), source.data()};
    const std::array lengths{static_cast<GLint>(kHeader.size()), static_cast<GLint>(source.size())};
    glShaderSource(shader, pieces.size(), pieces.data(), lengths.data());
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // Only marks the shader for deletion: it lives on while it is attached, and goes with the
    // program.
    glDeleteShader(shader);
    return compiled;
}

bool Link(GLuint program, Message& message) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    glGetProgramInfoLog(program, message.size(), nullptr, message.data());
    return linked;
}

}  // namespace

Program::Program(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource)
    : _program(glCreateProgram()) {
    Message message{};
    // Stops at the first step that fails, so the message still holds that step's log.
    if (Attach(_program, GL_VERTEX_SHADER, vertexSource, message) &&
        Attach(_program, GL_FRAGMENT_SHADER, fragmentSource, message) && Link(_program, message)) {
        ListUniforms();
        return;
    }
    const std::string_view lines = message.data();
    Log::Error("{}: {}", name, lines.substr(0, lines.find('\n')));
    // The zero left behind makes the destructor's delete harmless, since GL ignores program 0.
    glDeleteProgram(std::exchange(_program, 0));
}

Program::~Program() { glDeleteProgram(_program); }

void Program::ListUniforms() {
    GLint count = 0;
    glGetProgramiv(_program, GL_ACTIVE_UNIFORMS, &count);
    _uniforms.resize(count);
    for (GLint i = 0; i < count; ++i) {
        Uniform& uniform = _uniforms[i];
        std::array<char, 128> name{};
        glGetActiveUniform(_program, i, name.size(), nullptr, &uniform.count, &uniform.type, name.data());
        uniform.location = glGetUniformLocation(_program, name.data());
        uniform.name = name.data();
        // GL reports an array by its first element, so "uOutline[0]" is kept as "uOutline". The
        // location was asked for under the full name, and is that of the first element.
        uniform.name = uniform.name.substr(0, uniform.name.find('['));
    }
}

const Program::Uniform* Program::Find(std::string_view name) const {
    const auto found = std::find_if(_uniforms.begin(), _uniforms.end(), [&](auto& u) { return u.name == name; });
    return found == _uniforms.end() ? nullptr : &*found;
}

GLint Program::Location(std::string_view name) const {
    const Uniform* uniform = Find(name);
    return uniform ? uniform->location : -1;
}

void Program::Set(std::string_view name, Vec4 value) const {
    if (const Uniform* uniform = Find(name)) Set(*uniform, value);
}

void Program::Set(std::string_view name, const Affine& value) const {
    // Three columns of two floats, the axes and then the origin, in the column order that GL reads
    // a 3x2 matrix in.
    const std::array columns{value.x, value.y, value.origin};
    glUniformMatrix3x2fv(Location(name), 1, GL_FALSE, &columns[0].x);
}

// A uniform of a type not listed here, such as a matrix, is left as it was. Of an array, only the
// first element is set.
void Program::Set(const Uniform& uniform, Vec4 value) {
    switch (uniform.type) {
        case GL_FLOAT: return glUniform1f(uniform.location, value.x);
        case GL_FLOAT_VEC2: return glUniform2fv(uniform.location, 1, &value.x);
        case GL_FLOAT_VEC3: return glUniform3fv(uniform.location, 1, &value.x);
        case GL_FLOAT_VEC4: return glUniform4fv(uniform.location, 1, &value.x);
        case GL_INT:
        case GL_BOOL:
        // Rounded rather than cut, so that 2.9999 gives 3 and not 2.
        case GL_SAMPLER_2D: return glUniform1i(uniform.location, static_cast<GLint>(std::lround(value.x)));
    }
}

}  // namespace gl
