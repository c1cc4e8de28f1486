/*
 * Draws lists of triangles into a render target, one draw call per batch, with the state that each
 * batch's material asks for. The constructor sets up samplers, buffers and the vertex layout once;
 * each `draw` then uploads the whole vertex and index lists and walks the batches in order, so
 * later ones cover earlier ones. Programs are linked on demand by `program_for`. Between draws the
 * code keeps blending on and the scissor test off, and a GL context must be current throughout,
 * destruction included.
 */
#include "engine/gfx/gl/pipeline.hpp"

#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/log.hpp"

namespace parvaz {
namespace {

// Pixel positions map straight to clip space without turning y over: on a target 800 wide and 600
// high, (200, 0) becomes (-0.5, -1). Row 0 of the target is therefore its top row, as in the
// textures.
constexpr const char* vertex_source = R"(#version 300 es
uniform vec2 target_size;
layout(location = 0) in vec4 position_and_uv;
layout(location = 1) in vec4 vertex_color;
layout(location = 2) in vec2 vertex_mode;
out vec2 uv;
out vec4 color;
flat out vec2 mode;
void main() {
  gl_Position = vec4(position_and_uv.xy / target_size * 2.0 - 1.0, 0.0, 1.0);
  uv = position_and_uv.zw;
  color = vertex_color;
  mode = vertex_mode;
})";

constexpr const char* plain_source = R"(#version 300 es
precision highp float;
in vec4 color;
out vec4 result;
void main() {
  result = color;
})";

// No tint here: the fast path of Mesa 22.3 mixes up the inputs of a shader that has two.
constexpr const char* direct_source = R"(#version 300 es
precision highp float;
uniform highp sampler2D page;
in vec2 uv;
out vec4 result;
void main() {
  result = texture(page, uv);
})";

// The bias picks the mip level that is finer than the screen, never the one that would have to be enlarged.
constexpr const char* textured_source = R"(#version 300 es
precision highp float;
uniform highp sampler2D page;
in vec2 uv;
in vec4 color;
flat in vec2 mode;
out vec4 result;
void main() {
  vec4 texel = texture(page, uv, -0.4);
  result = color * max(texel, max(mode.x, texel.a * mode.y));
})";

// Deleting the shader here only marks it: GL keeps it for as long as the program has it attached,
// and it goes with the program.
void attach_shader(GLuint program, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

// A bound sampler overrides the filter and wrap settings of the texture itself, so one texture can
// be drawn both ways. GL_LINEAR for minifying reads the finest level alone, whatever others exist.
GLuint make_sampler(GLint minifying_filter) {
  GLuint sampler = 0;
  glGenSamplers(1, &sampler);
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minifying_filter);
  glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return sampler;
}

// GL takes offsets into a buffer in the guise of pointers.
const void* buffer_offset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);
}

void declare_attribute(GLuint location, int count, GLenum type, bool normalised, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, normalised, sizeof(GlVertex), buffer_offset(offset));
}

}  // namespace

GlPipeline::GlPipeline()
    : direct_sampler(make_sampler(GL_LINEAR)),
      // Blending two mip levels would double the cost of every pixel in software.
      mip_sampler(make_sampler(GL_LINEAR_MIPMAP_NEAREST)) {
  glGenVertexArrays(1, &vertex_array);
  glGenBuffers(1, &vertex_buffer);
  glGenBuffers(1, &index_buffer);
  // The vertex array must be bound first, since it records the index buffer binding and the
  // attributes declared below.
  glBindVertexArray(vertex_array);
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer);
  declare_attribute(0, 4, GL_FLOAT, false, offsetof(GlVertex, x));
  // Normalised, so that a byte of 255 reaches the shader as 1.0.
  declare_attribute(1, 4, GL_UNSIGNED_BYTE, true, offsetof(GlVertex, color));
  // Not normalised, so that a flag of 1 arrives as 1.0. In the textured shader `untextured` then
  // lifts the texel to white, leaving the vertex colour, and `silhouette` lifts each channel to
  // the texel's alpha, which premultiplied colour never exceeds.
  declare_attribute(2, 2, GL_UNSIGNED_BYTE, false, offsetof(GlVertex, untextured));
  glDisable(GL_DITHER);
  glEnable(GL_BLEND);
  // The source factor is one because colours are already multiplied by their alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

GlPipeline::~GlPipeline() {
  glDeleteBuffers(1, &index_buffer);
  glDeleteBuffers(1, &vertex_buffer);
  glDeleteVertexArrays(1, &vertex_array);
  for (const GLuint sampler : {direct_sampler, mip_sampler}) glDeleteSamplers(1, &sampler);
  // A program that was never needed still has the name 0, which GL ignores here.
  for (const Program& program : {plain, direct, textured}) glDeleteProgram(program.name);
}

void GlPipeline::draw(const RenderTarget& target, std::span<const GlVertex> vertices,
                      std::span<const std::uint32_t> indices, std::span<const DrawBatch> batches) {
  target.bind();
  // This brings the index buffer back with it, but not the GL_ARRAY_BUFFER binding, which is no
  // part of a vertex array and is bound again below.
  glBindVertexArray(vertex_array);
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(),
               GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
               GL_STREAM_DRAW);

  const auto [width, height] = target.texture().size();
  glEnable(GL_SCISSOR_TEST);
  // Mirrors GL's own switch, so that it is touched only where the batches change between opaque
  // and blended. It starts true because the constructor and the end of each draw leave blending
  // on.
  bool blending = true;
  for (const DrawBatch& batch : batches) {
    const Material& material = batch.material;
    // Blending reads every pixel before writing it, which in software costs about as much as the shading.
    if (blending == material.opaque) {
      blending = !material.opaque;
      blending ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    }
    const Program& program = program_for(material);
    glUseProgram(program.name);
    // Uniforms belong to a program, and targets differ in size, so this is set again for whichever
    // program the batch uses.
    glUniform2f(program.target_size, static_cast<float>(width), static_cast<float>(height));
    glBindTexture(GL_TEXTURE_2D, material.texture ? material.texture->id() : 0);
    glBindSampler(0, material.direct ? direct_sampler : mip_sampler);
    // GL measures the scissor box from row 0, which is the top row here, so the clip needs no
    // turning over.
    glScissor(static_cast<int>(batch.clip.left), static_cast<int>(batch.clip.top),
              static_cast<int>(batch.clip.width()), static_cast<int>(batch.clip.height()));
    // The offset is in bytes: a batch that starts at index 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.index_count), GL_UNSIGNED_INT,
                   buffer_offset(batch.first_index * sizeof(std::uint32_t)));
  }
  // Clearing and copying a target obey the scissor test too, and would be cut to the last batch's
  // clip if it stayed on.
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
}

// Each is linked at its first use, which keeps the compiler out of the way of the first picture.
const GlPipeline::Program& GlPipeline::program_for(const Material& material) {
  const auto linked = [](Program& program, const char* source) -> const Program& {
    if (program.name == 0) program = link(source);
    return program;
  };
  // The texture is tested first, so a material without one takes the plain program even if
  // `direct` is set.
  if (!material.texture) return linked(plain, plain_source);
  return material.direct ? linked(direct, direct_source) : linked(textured, textured_source);
}

GlPipeline::Program GlPipeline::link(const char* fragment_source) {
  const GLuint program = glCreateProgram();
  attach_shader(program, GL_VERTEX_SHADER, vertex_source);
  attach_shader(program, GL_FRAGMENT_SHADER, fragment_source);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  // A failure is only logged. The program keeps its name, which is not 0, so `program_for` does
  // not link it again and the warning is not repeated every frame.
  if (linked == GL_FALSE) {
    std::array<char, 1024> report{};
    glGetProgramInfoLog(program, report.size(), nullptr, report.data());
    log_warning("[gfx] a shader does not link: {}", report.data());
  }
  return {program, glGetUniformLocation(program, "target_size")};
}

}  // namespace parvaz
