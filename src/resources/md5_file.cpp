/*
 * Feeds a file through a running MD5 state in 64 KiB reads, so memory use doesn't grow with the
 * file.
 */
#include "resources/md5_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "platform/unique_fd.h"
#include "resources/md5.h"

namespace resources {

std::string Md5OfFile(const std::filesystem::path& path) {
  const platform::UniqueFd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0) return "";
  Md5State state;
  Md5Init(state);
  std::array<uint8_t, 64 * 1024> chunk;
  for (;;) {
    const ssize_t got = ::read(file.get(), chunk.data(), chunk.size());
    if (got == 0) break;
    if (got < 0) {
      // A signal interrupted the read before it gave data, so the state is unchanged and the read
      // can be repeated.
      if (errno == EINTR) continue;
      return "";
    }
    Md5Update(state, std::span(chunk.data(), static_cast<size_t>(got)));
  }
  Md5Final(state);
  return Md5StateToHex(state);
}

}  // namespace resources
