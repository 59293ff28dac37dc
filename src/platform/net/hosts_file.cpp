#include "platform/net/hosts_file.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/unique_fd.h"

namespace platform {
namespace {

// Lists that block advertising hosts run to a few hundred thousand lines; a larger file is not read.
constexpr off_t kMaxHostsBytes = 64 * 1024 * 1024;
constexpr std::size_t kReadBytes = 256 * 1024;

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

// The next blank-separated word of line from at on; empty at its end.
std::string_view NextWord(std::string_view line, std::size_t& at) {
  while (at < line.size() && IsBlank(line[at])) ++at;
  const std::size_t start = at;
  while (at < line.size() && !IsBlank(line[at])) ++at;
  return line.substr(start, at - start);
}

std::optional<SocketAddress> AddressOf(std::string_view text) {
  char copy[INET6_ADDRSTRLEN] = {};
  if (text.size() >= sizeof copy) return std::nullopt;
  text.copy(copy, text.size());
  SocketAddress address;
  auto& ipv4 = reinterpret_cast<sockaddr_in&>(address.storage);
  auto& ipv6 = reinterpret_cast<sockaddr_in6&>(address.storage);
  if (inet_pton(AF_INET, copy, &ipv4.sin_addr) == 1) {
    ipv4.sin_family = AF_INET;
    address.length = sizeof ipv4;
  } else if (inet_pton(AF_INET6, copy, &ipv6.sin6_addr) == 1) {
    ipv6.sin6_family = AF_INET6;
    address.length = sizeof ipv6;
  } else {
    return std::nullopt;
  }
  return address;
}

// Adds the line's address when one of its names is name.
void ScanLine(std::string_view line, std::string_view name, HostAddresses& found) {
  line = line.substr(0, line.find('#'));
  std::size_t at = 0;
  const std::string_view address = NextWord(line, at);
  for (std::string_view word = NextWord(line, at); !word.empty(); word = NextWord(line, at)) {
    if (word.size() != name.size() || strncasecmp(word.data(), name.data(), name.size()) != 0) continue;
    if (const auto parsed = AddressOf(address)) found.push_back(*parsed);
    return;
  }
}

}  // namespace

std::optional<HostAddresses> HostsFileAddresses(const std::string& path, std::string_view name) {
  // Not blocking, so that a FIFO in its place holds nothing up.
  const UniqueFd fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat status {};
  if (name.empty() || fd.get() < 0 || fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
      status.st_size > kMaxHostsBytes) {
    return std::nullopt;
  }
  HostAddresses found;
  std::vector<char> buffer(kReadBytes);
  std::size_t kept = 0;  // the start of a line the last read cut, moved to the buffer's front
  for (;;) {
    if (kept == buffer.size()) buffer.resize(buffer.size() * 2);
    const ssize_t got = read(fd.get(), buffer.data() + kept, buffer.size() - kept);
    if (got < 0 && errno == EINTR) continue;
    const bool ended = got <= 0;
    const std::string_view text(buffer.data(), kept + (ended ? 0 : static_cast<std::size_t>(got)));
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', start)) {
      ScanLine(text.substr(start, end - start), name, found);
      start = end + 1;
    }
    if (ended) {
      ScanLine(text.substr(start), name, found);
      break;
    }
    kept = text.size() - start;
    std::copy(buffer.begin() + static_cast<std::ptrdiff_t>(start),
              buffer.begin() + static_cast<std::ptrdiff_t>(text.size()), buffer.begin());
  }
  if (found.empty()) return std::nullopt;
  return found;
}

}  // namespace platform
