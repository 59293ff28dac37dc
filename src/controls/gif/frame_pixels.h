#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "controls/gif/gif_stream.h"

namespace gif {

// Room for frame indexes or a canvas. The whole 2 MiB pages inside a buffer ask the system for huge
// pages: writing a fresh buffer then faults once per 2 MiB instead of once per 4 KiB, which is most
// of the cost of the first decode of a large animation. Only a hint: without huge pages the buffer
// is an ordinary one.
void* AllocateFrameBuffer(std::size_t bytes);
void FreeFrameBuffer(void* buffer) noexcept;

// Frame buffers leave the bytes of a new buffer as they are, which spares a pass over large
// buffers: every frame's pixels are written whole before anything reads them.
template <class T>
struct FrameBufferAllocator {
  using value_type = T;

  FrameBufferAllocator() = default;
  template <class U>
  FrameBufferAllocator(const FrameBufferAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) { return static_cast<T*>(AllocateFrameBuffer(n * sizeof(T))); }
  void deallocate(T* p, std::size_t) noexcept { FreeFrameBuffer(p); }

  template <class U>
  void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }

  friend bool operator==(const FrameBufferAllocator&, const FrameBufferAllocator&) { return true; }
};
using Indexes = std::vector<std::uint8_t, FrameBufferAllocator<std::uint8_t>>;
using Argb = std::vector<std::uint32_t, FrameBufferAllocator<std::uint32_t>>;

// A frame's raw colour indexes: width x height, rows `stride` bytes apart, top row first. Its real
// colours are applied only when it is drawn, from its own palette.
struct FrameArea {
  const std::uint8_t* pixels;
  int stride;
  int width;
  int height;

  const std::uint8_t* Row(int y) const { return pixels + std::size_t(y) * stride; }
};

// Decodes a frame of the stream into `out` (width x height bytes, rows back to back): pixels its
// data does not reach (all of them when it does not decode) are index 0.
void DecodeFrame(std::span<const std::uint8_t> bytes, const GifBlockSpan& span, const GifFrameInfo& frame,
                 std::span<std::uint8_t> out);

// Mirrors a frame's pixels (rows back to back) in place: bit 0 left to right, bit 1 top to bottom.
void FlipFrame(std::uint8_t* pixels, int width, int height, int flip);

}  // namespace gif
