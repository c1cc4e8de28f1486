#include "engine/gfx/gl/texture.hpp"

#include <GLES3/gl3.h>

namespace parvaz {

GlTexture::GlTexture(PixelSize size, Format pixel_format, int mip_levels)
    : extent(size), format(pixel_format) {
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexStorage2D(GL_TEXTURE_2D, mip_levels, format == Format::color ? GL_RGBA8 : GL_R8, size.width,
                 size.height);
  // Blending two mip levels would double the cost of every pixel in software.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  mip_levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (format == Format::coverage) {
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
  }
}

GlTexture::~GlTexture() {
  glDeleteTextures(1, &name);
}

void GlTexture::write(int x, int y, PixelSize size, std::span<const std::uint8_t> pixels, int mip_level) {
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, mip_level, x, y, size.width, size.height,
                  format == Format::color ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, pixels.data());
}

RenderTarget::RenderTarget(PixelSize size) : pixels(size) {
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, pixels.id(), 0);
}

RenderTarget::~RenderTarget() {
  glDeleteFramebuffers(1, &framebuffer);
}

void RenderTarget::bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, pixels.size().width, pixels.size().height);
}

void RenderTarget::clear(Color color) {
  bind();
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

Image RenderTarget::read() const {
  Image image(pixels.size());
  bind();
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes.data());
  return image;
}

void RenderTarget::copy_to_window() const {
  const auto [width, height] = pixels.size();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // A window counts its rows from the bottom.
  glBlitFramebuffer(0, 0, width, height, 0, height, width, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace parvaz
