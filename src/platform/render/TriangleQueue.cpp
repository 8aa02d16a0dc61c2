#include "platform/render/TriangleQueue.h"

#include <cstddef>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace {

constexpr const char* vertexShader = R"(#version 300 es
layout(location = 0) in vec4 cornerPosition;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerTint;
layout(location = 3) in vec4 cornerEffect;
out vec2 uv;
out vec4 tint;
flat out vec4 effect;
void main() {
    gl_Position = cornerPosition;
    uv = cornerUv;
    tint = cornerTint;
    effect = cornerEffect;
})";

// The bias keeps art that was baked at twice its size on the sharpest level until it is drawn well below that size.
constexpr const char* fragmentShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec2 uv;
in vec4 tint;
flat in vec4 effect;
out vec4 color;
void main() {{
    vec4 texel = texture(picture, uv, -0.75);
    {}
}})";

constexpr const char* plainBody = "color = texel * tint;";
constexpr const char* effectBody = R"(
    texel.rgb = mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), effect.a);
    color = texel * tint;
    color.rgb = min(color.rgb + effect.rgb * texel.a, max(color.rgb, color.aaa));)";
constexpr const char* cutOutBody = "if (texel.a < 0.5) discard; color = texel;";

void AttachShader(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint LinkProgram(const char* body) {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, vertexShader);
    AttachShader(program, GL_FRAGMENT_SHADER, fmt::format(fragmentShader, body).c_str());
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    char reason[1024] = "";
    glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
    throw std::runtime_error(fmt::format("The graphics driver refused the game's shaders ({})", reason));
}

void DescribeAttribute(GLuint location, int components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, sizeof(DeviceVertex),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

TriangleQueue::TriangleQueue()
    : plainProgram(LinkProgram(plainBody)),
      effectProgram(LinkProgram(effectBody)),
      cutOutProgram(LinkProgram(cutOutBody)) {
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    DescribeAttribute(0, 4, GL_FLOAT, offsetof(DeviceVertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(DeviceVertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DeviceVertex, tint));
    DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(DeviceVertex, effect));
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void TriangleQueue::Add(Texture* next, std::span<const DeviceVertex> corners,
                        std::span<const std::uint16_t> triangles) {
    if (next != texture) Flush();
    texture = next;
    for (const std::uint16_t corner : triangles) indices.push_back(vertices.size() + corner);
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    hasEffects = hasEffects || corners.front().effect != glm::u8vec4(0);
}

void TriangleQueue::Flush() {
    if (indices.empty()) return;
    // A software renderer pays for every instruction at every pixel, so batches without effects get a shader without.
    glUseProgram(cutOut ? cutOutProgram : hasEffects ? effectProgram : plainProgram);
    (texture ? *texture : white).Bind();
    glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    ++drawCalls;
    vertices.clear();
    indices.clear();
    hasEffects = false;
}

void TriangleQueue::SetCutOut(bool enabled) {
    Flush();
    cutOut = enabled;
}
