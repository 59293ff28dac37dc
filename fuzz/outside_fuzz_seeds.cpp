// Writes the seeds of the page and outside picture fuzzers into the folder given: the hostile pages
// and pictures of the tests, and a small picture of each format decoded.
#include <QByteArray>
#include <filesystem>
#include <string>
#include <vector>

#include "seed_files.h"
#include "support/hostile_pages.h"
#include "support/hostile_pictures.h"

namespace {

std::vector<std::uint8_t> Bytes(const QByteArray& bytes) {
  return {bytes.begin(), bytes.end()};
}

}  // namespace

int main(int argc, char** argv) {
  const auto base = fuzz::seeds::BaseFolder(argc, argv);
  if (!base) return 2;

  const std::filesystem::path pages = fuzz::seeds::FreshFolder(*base / "fuzz_page");
  int number = 0;
  for (const HostilePage& page : StyledPages()) {
    fuzz::seeds::Write(pages, "styled-" + std::to_string(++number) + ".html", Bytes(page.body));
  }
  fuzz::seeds::Write(pages, "pictures.html", Bytes(PicturesPage(32)));

  const std::filesystem::path pictures = fuzz::seeds::FreshFolder(*base / "fuzz_outside_picture");
  const QByteArray huge = BlackPng(5600);
  const QByteArray small = BlackPng(16);  // as large as the icon says
  fuzz::seeds::Write(pictures, "huge.ico", Bytes(IconHolding(huge, IconKind::Icon)));
  fuzz::seeds::Write(pictures, "huge.cur", Bytes(IconHolding(huge, IconKind::Cursor)));
  fuzz::seeds::Write(pictures, "small.ico", Bytes(IconHolding(small, IconKind::Icon)));
  fuzz::seeds::Write(pictures, "black.png", Bytes(small));
  // One transparent pixel, a GIF as small as they come.
  const QByteArray pixel("GIF89a\x01\0\x01\0\x80\0\0\0\0\0\xff\xff\xff!\xf9\x04\x01\0\0\0\0,\0\0\0\0\x01\0\x01\0\0\x02\x02"
                         "D\x01\0;",
                         43);
  fuzz::seeds::Write(pictures, "pixel.gif", Bytes(pixel));
  // Pictures that cost far more than their pixels: texts that inflate to megabytes before the image
  // data, and a JPEG of tens of thousands of scans.
  fuzz::seeds::Write(pictures, "texts.png", Bytes(TextBombPng(16, TextChunk::Compressed, 65, 7'900'000)));
  fuzz::seeds::Write(pictures, "scans.jpeg", Bytes(ManyScanJpeg(42'000)));
  // A chunk after the header whose length claims 3.5 MB of the few bytes that follow.
  QByteArray lying = small;
  lying.insert(8 + 25, QByteArray("\x00\x35\x00\x09pHYs", 8));
  fuzz::seeds::Write(pictures, "lying-length.png", Bytes(lying));
  for (const char* format : {"png", "jpeg", "bmp"}) {
    fuzz::seeds::Write(pictures, std::string("small.") + format, Bytes(WrittenPicture(format)));
  }
  return 0;
}
