/*
 * Turns a set of frames into one shared palette and a byte index per pixel. A first pass over
 * every frame counts the opaque colours and notes whether transparency occurs. The counts become
 * the palette directly, or go through the median cut when there are too many. A second pass then
 * maps each pixel to its closest entry. Both passes must use the same transparency test and the
 * same forced alpha, or they would disagree about a pixel.
 */
#include "palette_quantizer.h"

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>

namespace art {
namespace {

// Indices are stored as uint8_t, so 0 to 255 is all they can address.
constexpr int kMaxEntries = 256;

struct ColourCount {
  QRgb colour;
  uint64_t count;
};

using Histogram = std::vector<ColourCount>;

// Alpha 127 counts as transparent, 128 as opaque.
bool IsTransparent(QRgb c) {
  return qAlpha(c) < 128;
}

int Channel(QRgb c, int channel) {
  return channel == 0 ? qRed(c) : channel == 1 ? qGreen(c) : qBlue(c);
}

// A box of the median cut: a range of the histogram.
struct Box {
  // Half-open range: begin is included, end is not. The boxes together cover the histogram without
  // overlapping.
  size_t begin;
  size_t end;
};

// The channel with the widest spread inside the box, and that spread.
std::pair<int, int> WidestChannel(const Histogram& h, const Box& box) {
  std::array<int, 3> lo{255, 255, 255}, hi{0, 0, 0};
  for (size_t i = box.begin; i < box.end; ++i) {
    for (int ch = 0; ch < 3; ++ch) {
      lo[ch] = std::min(lo[ch], Channel(h[i].colour, ch));
      hi[ch] = std::max(hi[ch], Channel(h[i].colour, ch));
    }
  }
  int best = 0;
  for (int ch = 1; ch < 3; ++ch) {
    if (hi[ch] - lo[ch] > hi[best] - lo[best]) best = ch;
  }
  return {best, hi[best] - lo[best]};
}

// Weighted by pixel count and rounded to nearest by adding n / 2: red 10 once and 11 twice gives
// (32 + 1) / 3 = 11. The box must not be empty, or n would be zero.
QRgb AverageColour(const Histogram& h, const Box& box) {
  uint64_t r = 0, g = 0, b = 0, n = 0;
  for (size_t i = box.begin; i < box.end; ++i) {
    r += qRed(h[i].colour) * h[i].count;
    g += qGreen(h[i].colour) * h[i].count;
    b += qBlue(h[i].colour) * h[i].count;
    n += h[i].count;
  }
  return qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((b + n / 2) / n));
}

// Takes the histogram by value because it reorders it. It may return fewer colours than asked for
// when no box can be split further.
std::vector<QRgb> MedianCut(Histogram h, int entries) {
  std::vector<Box> boxes{{0, h.size()}};
  while (static_cast<int>(boxes.size()) < entries) {
    int pick = -1, pickChannel = 0, pickSpread = 0;
    for (size_t b = 0; b < boxes.size(); ++b) {
      if (boxes[b].end - boxes[b].begin < 2) continue;
      auto [channel, spread] = WidestChannel(h, boxes[b]);
      // The strict comparison starting from zero leaves pick at -1 when nothing can be split, and
      // gives ties to the earliest box.
      if (spread > pickSpread) {
        pick = static_cast<int>(b);
        pickChannel = channel;
        pickSpread = spread;
      }
    }
    if (pick < 0) break;
    Box box = boxes[pick];
    // Sorting stays inside the box, so the ranges of the others remain valid. The tie-break on the
    // whole colour gives distinct colours one fixed order, which keeps the result repeatable.
    std::sort(h.begin() + box.begin, h.begin() + box.end,
              [pickChannel](const ColourCount& a, const ColourCount& b) {
                const int ca = Channel(a.colour, pickChannel), cb = Channel(b.colour, pickChannel);
                return ca != cb ? ca < cb : a.colour < b.colour;
              });
    uint64_t total = 0;
    for (size_t i = box.begin; i < box.end; ++i) total += h[i].count;
    uint64_t running = 0;
    size_t cut = box.begin + 1;
    // Stops before the last colour so that both halves keep at least one. Counts 1, 1, 6 never
    // reach half the total of 8 in time, so the cut falls after the second colour.
    for (size_t i = box.begin; i < box.end - 1; ++i) {
      running += h[i].count;
      cut = i + 1;
      if (running * 2 >= total) break;
    }
    boxes[pick] = {box.begin, cut};
    boxes.push_back({cut, box.end});
  }
  std::vector<QRgb> palette;
  for (const Box& box : boxes) palette.push_back(AverageColour(h, box));
  return palette;
}

// A weighted squared distance in which green counts most. Its maximum, 9 * 255 * 255 = 585225,
// fits an int.
int Distance(QRgb a, QRgb b) {
  const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
  return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

// Needs a non-empty palette. Ties go to the lowest index, and an exact match ends the search.
uint8_t Nearest(const std::vector<QRgb>& palette, QRgb c) {
  int best = 0, bestDistance = Distance(palette[0], c);
  for (size_t i = 1; i < palette.size() && bestDistance > 0; ++i) {
    const int d = Distance(palette[i], c);
    if (d < bestDistance) {
      best = static_cast<int>(i);
      bestDistance = d;
    }
  }
  return static_cast<uint8_t>(best);
}

}  // namespace

IndexedFrames QuantizeFrames(const std::vector<QImage>& frames) {
  std::vector<QImage> argb;
  // An ordered map, so the histogram and an uncut palette come out in colour order.
  std::map<QRgb, uint64_t> counts;
  bool anyTransparent = false;
  for (const QImage& frame : frames) {
    argb.push_back(frame.convertToFormat(QImage::Format_ARGB32));
    const QImage& img = argb.back();
    for (int y = 0; y < img.height(); ++y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
      for (int x = 0; x < img.width(); ++x) {
        if (IsTransparent(line[x])) {
          anyTransparent = true;
        } else {
          // Alpha is forced to 255, so 0x80FF0000 and 0xFFFF0000 share one entry.
          ++counts[line[x] | 0xFF000000u];
        }
      }
    }
  }
  Histogram histogram;
  for (const auto& [colour, count] : counts) histogram.push_back({colour, count});

  IndexedFrames out;
  const int opaqueEntries = anyTransparent ? kMaxEntries - 1 : kMaxEntries;
  if (static_cast<int>(histogram.size()) <= opaqueEntries) {
    for (const ColourCount& cc : histogram) out.palette.push_back(cc.colour);
  } else {
    out.palette = MedianCut(histogram, opaqueEntries);
  }
  // Without any opaque pixel the palette still gets a black entry; fully transparent frames then
  // use index 1.
  if (out.palette.empty()) out.palette.push_back(qRgb(0, 0, 0));
  if (anyTransparent) {
    out.transparentIndex = static_cast<int>(out.palette.size());
    out.palette.push_back(qRgb(0, 0, 0));
  }

  std::unordered_map<QRgb, uint8_t> lookup;
  const size_t opaqueCount = anyTransparent ? out.palette.size() - 1 : out.palette.size();
  // Leaves out the transparent entry, whose black could otherwise be chosen for a dark opaque
  // pixel.
  const std::vector<QRgb> opaque(out.palette.begin(), out.palette.begin() + opaqueCount);
  for (const QImage& img : argb) {
    std::vector<uint8_t> indices;
    indices.reserve(size_t(img.width()) * img.height());
    for (int y = 0; y < img.height(); ++y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
      for (int x = 0; x < img.width(); ++x) {
        if (IsTransparent(line[x])) {
          indices.push_back(static_cast<uint8_t>(out.transparentIndex));
          continue;
        }
        const QRgb c = line[x] | 0xFF000000u;
        auto it = lookup.find(c);
        // Each distinct colour is searched for once; later pixels reuse the stored index.
        if (it == lookup.end()) it = lookup.emplace(c, Nearest(opaque, c)).first;
        indices.push_back(it->second);
      }
    }
    out.pixels.push_back(std::move(indices));
  }
  return out;
}

}  // namespace art
