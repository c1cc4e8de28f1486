/*
 * Owns textures and the framebuffers that draw into them, and moves pixels to and from the device.
 * A texture picks its channel order when it is made, and `write` and `bytes` follow that choice. A
 * render target wraps a texture of one level and keeps its top row first, so only the copy to the
 * window turns the picture over. Everything here needs a current GL context, and most calls leave
 * their texture or framebuffer bound.
 */
#include "engine/gfx/gl/texture.hpp"

#include <GLES3/gl3.h>
// The extensions' constants build on the header above.
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <string_view>
#include <utility>

namespace parvaz {
namespace {

std::string_view driver_text(GLenum name) {
  return reinterpret_cast<const char*>(glGetString(name));
}

// Mesa's software renderer has a path more than twice as fast for pixels stored blue first.
GLenum color_layout() {
  const std::string_view extensions = driver_text(GL_EXTENSIONS);
  return extensions.find("GL_EXT_texture_format_BGRA8888") != std::string_view::npos ? GL_BGRA_EXT : GL_RGBA;
}

}  // namespace

GlTexture::GlTexture(PixelSize size, Format format, int mip_levels)
    : extent(size), levels(mip_levels), layout(format == Format::color ? color_layout() : GL_RED) {
  // The name stays 0, and with no levels `bytes` comes to 0 as well.
  if (mip_levels < 1) return;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  // The pipeline's samplers do the filtering; this only tells the driver which levels to make room for.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  mip_levels > 1 ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST);
  // Without this limit GL would expect levels down to a single texel, and treat the texture as
  // incomplete when sampled with mip levels.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mip_levels - 1);
  for (int level = 0; level < mip_levels; ++level) {
    // Only reserves room; the contents are undefined until written. Each level halves the one
    // above but stops at 1: a 100 by 30 texture has a level 5 of 3 by 1.
    glTexImage2D(GL_TEXTURE_2D, level, layout == GL_RED ? GL_R8 : static_cast<GLint>(layout),
                 std::max(1, size.width >> level), std::max(1, size.height >> level), 0, layout,
                 GL_UNSIGNED_BYTE, nullptr);
  }
  if (format == Format::coverage) {
    // Each channel reads the one stored byte, which makes premultiplied white: a byte of 255 gives
    // opaque white, and 0 gives nothing.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
  }
}

GlTexture::~GlTexture() {
  if (name != 0) glDeleteTextures(1, &name);
}

// A coverage texture of 4 by 4 with three levels takes 16 + 4 + 1 = 21 bytes.
std::size_t GlTexture::bytes() const {
  const std::size_t texel_bytes = layout == GL_RED ? 1 : Image::channels;
  std::size_t texels = 0;
  for (int level = 0; level < levels; ++level) {
    texels +=
        static_cast<std::size_t>(std::max(1, extent.width >> level)) * std::max(1, extent.height >> level);
  }
  return texels * texel_bytes;
}

void GlTexture::write(int x, int y, PixelSize size, std::span<std::uint8_t> pixels, int mip_level) {
  if (layout == GL_BGRA_EXT) {
    // Swaps red and blue in the caller's own buffer, so writing the same buffer a second time
    // would swap them back.
    for (std::size_t i = 0; i < pixels.size(); i += Image::channels) std::swap(pixels[i], pixels[i + 2]);
  }
  glBindTexture(GL_TEXTURE_2D, name);
  // GL otherwise expects rows padded to 4 bytes, and would read a coverage strip 5 wide as 8 bytes
  // a row.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, mip_level, x, y, size.width, size.height, layout, GL_UNSIGNED_BYTE,
                  pixels.data());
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
  // Premultiplied here, as blending and the textures expect.
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

Image RenderTarget::read() const {
  Image image(pixels.size());
  bind();
  // GL converts to red first whatever the texture's own order, and waits for pending drawing to
  // finish.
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

void let_software_renderer_catch_up() {
  // Only the start is compared, because the renderer's name goes on with details that vary.
  if (driver_text(GL_RENDERER).starts_with("llvmpipe")) glFinish();
}

}  // namespace parvaz
