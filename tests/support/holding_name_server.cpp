/*
 * Receives DNS queries on a loopback UDP socket, parses their question and either replies from the
 * table of answers or keeps them in a held list. Receive() does the reading, called by the socket
 * notifier and by the methods that ask or answer, so a test gets current results even when the
 * event loop has not run. Answer() adds a lasting entry to the table; AnswerFirstAsked() replies
 * once to held queries and leaves the table as it was.
 */
#include "support/holding_name_server.h"

#include <arpa/inet.h>
#include <sys/socket.h>

#include <QtEndian>
#include <algorithm>
#include <cctype>
#include <optional>

namespace {

constexpr int kHeaderBytes = 12;
constexpr quint16 kTypeA = 1;

// The dot check keeps to whole labels: "host.test.lan" is under "host.test", but "host.tests" is
// not. Asked names arrive in lower case, so name must be in lower case too.
bool UnderName(const std::string& asked, const std::string& name) {
  return asked == name ||
         (asked.size() > name.size() && asked.starts_with(name) && asked[name.size()] == '.');
}

quint16 Word(const QByteArray& bytes, int at) {
  return qFromBigEndian<quint16>(reinterpret_cast<const uchar*>(bytes.constData()) + at);
}

void AppendWord(QByteArray& bytes, quint16 word) {
  bytes.append(static_cast<char>(word >> 8));
  bytes.append(static_cast<char>(word & 0xFF));
}

// The query's name in lower case and where its question ends; nothing for what is no query.
std::optional<std::pair<std::string, int>> QuestionOf(const QByteArray& query) {
  // The word at offset 4 is the question count; exactly one question is accepted.
  if (query.size() < kHeaderBytes || Word(query, 4) != 1) return std::nullopt;
  std::string name;
  int at = kHeaderBytes;
  while (at < query.size()) {
    const int length = static_cast<uchar>(query[at++]);
    if (length == 0) {
      // The type and the class, two bytes each, follow the zero byte that ends the name.
      if (at + 4 > query.size()) return std::nullopt;
      return std::pair{name, at + 4};
    }
    // A label has at most 63 bytes; larger values, compression pointers among them, are rejected,
    // as is a label that runs past the packet.
    if (length > 63 || at + length > query.size()) return std::nullopt;
    if (!name.empty()) name += '.';
    for (int i = 0; i < length; ++i)
      name += static_cast<char>(std::tolower(static_cast<uchar>(query[at + i])));
    at += length;
  }
  return std::nullopt;
}

}  // namespace

HoldingNameServer::HoldingNameServer() : fd_(socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // Port 0 in the zeroed address lets the system choose a free port, which getsockname then reads
  // back.
  if (bind(fd_.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      getsockname(fd_.get(), reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    port_ = ntohs(address.sin_port);
  }
  readable_ = std::make_unique<QSocketNotifier>(fd_.get(), QSocketNotifier::Read);
  QObject::connect(readable_.get(), &QSocketNotifier::activated, readable_.get(), [this] { Receive(); });
}

std::string HoldingNameServer::Address() const {
  return "127.0.0.1:" + std::to_string(port_);
}

const std::vector<std::string>& HoldingNameServer::Asked() {
  Receive();
  return asked_;
}

int HoldingNameServer::TimesAsked(const std::string& name) {
  return static_cast<int>(
      std::ranges::count_if(Asked(), [&](const std::string& asked) { return UnderName(asked, name); }));
}

void HoldingNameServer::Answer(const std::string& name, std::vector<platform::IPv4Address> addresses) {
  answers_[name] = std::move(addresses);
  // The table is filled first, so queries still waiting in the socket are answered as they are
  // read; the next line then answers the older held ones and drops them from the list.
  Receive();
  std::erase_if(held_, [this](const Query& query) { return Reply(query); });
}

void HoldingNameServer::AnswerFirstAsked(std::size_t count, const std::string& name,
                                         const std::vector<platform::IPv4Address>& addresses) {
  Receive();
  std::erase_if(held_, [&](const Query& query) {
    // The order counts from 0 over all names, not just this one: a count of 2 covers orders 0 and
    // 1.
    if (query.order >= count || !UnderName(query.name, name)) return false;
    Send(query, addresses);
    return true;
  });
}

void HoldingNameServer::Receive() {
  for (;;) {
    Query query{};
    query.bytes.resize(512);
    socklen_t length = sizeof query.from;
    const ssize_t got = recvfrom(fd_.get(), query.bytes.data(), query.bytes.size(), 0,
                                 reinterpret_cast<sockaddr*>(&query.from), &length);
    // The socket does not block, so an empty queue ends the loop here instead of hanging the test.
    if (got < 0) return;
    query.bytes.truncate(got);
    const auto question = QuestionOf(query.bytes);
    if (!question) continue;
    query.name = question->first;
    // Taken before the name is added, so it equals the query's index in asked_.
    query.order = asked_.size();
    // Cuts off whatever follows the question, such as additional records. Send() relies on this:
    // it reads the type from the last four bytes and copies the rest of the question into the
    // reply.
    query.bytes.truncate(question->second);
    asked_.push_back(query.name);
    if (!Reply(query)) held_.push_back(std::move(query));
  }
}

bool HoldingNameServer::Reply(const Query& query) {
  // The map is searched in key order, so if a query falls under two names, the one that sorts
  // first wins: "a" before "a.b".
  const auto answer =
      std::ranges::find_if(answers_, [&](const auto& entry) { return UnderName(query.name, entry.first); });
  if (answer == answers_.end()) return false;
  Send(query, answer->second);
  return true;
}

void HoldingNameServer::Send(const Query& query, const std::vector<platform::IPv4Address>& ipv4Addresses) {
  // A query of another type, such as IPv6, gets a reply without records, so the resolver need not
  // wait for it.
  const bool ipv4 = Word(query.bytes, query.bytes.size() - 4) == kTypeA;
  const std::vector<platform::IPv4Address> none;
  const std::vector<platform::IPv4Address>& addresses = ipv4 ? ipv4Addresses : none;
  // The query's id, a recursive answer without error, its question and the records.
  QByteArray reply = query.bytes.first(2);
  AppendWord(reply, 0x8180);
  for (const int count : {1, static_cast<int>(addresses.size()), 0, 0})
    AppendWord(reply, static_cast<quint16>(count));
  reply += query.bytes.sliced(kHeaderBytes);
  for (const platform::IPv4Address& address : addresses) {
    // 0xC00C points back to offset 12, where the question's name starts right after the header, so
    // the name is not repeated in each record.
    for (const int word : {0xC00C, int{kTypeA}, 1, 0, 60, 4})
      AppendWord(reply, static_cast<quint16>(word));  // name, type, class, TTL, size
    reply.append(reinterpret_cast<const char*>(address.data()), static_cast<qsizetype>(address.size()));
  }
  sendto(fd_.get(), reply.constData(), reply.size(), 0, reinterpret_cast<const sockaddr*>(&query.from),
         sizeof query.from);
}
