#pragma once

#include <netinet/in.h>

#include <QByteArray>
#include <QSocketNotifier>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/host_resolver.h"
#include "platform/unique_fd.h"

// A name server on loopback (UDP) for lookups that must hang: it holds every query it receives and
// never answers it, but for the names the test has it answer. It reads its queries on the event
// loop, and whenever it is asked what it got.
class HoldingNameServer {
 public:
  HoldingNameServer();
  HoldingNameServer(const HoldingNameServer&) = delete;
  HoldingNameServer& operator=(const HoldingNameServer&) = delete;

  // The name servers to give the resolver (ScopedLookupSources) that must ask this one alone.
  std::string Address() const;
  // The name of each query received so far, in order; a lookup asks for its IPv4 and its IPv6
  // addresses in queries of their own.
  const std::vector<std::string>& Asked();
  // The queries received for name, also with a search domain appended.
  int TimesAsked(const std::string& name);
  // From now on answers the queries for name, those held so far included (also with a search domain
  // appended): with these IPv4 addresses, and with no other address; with none, the name has no
  // address.
  void Answer(const std::string& name, std::vector<platform::IPv4Address> addresses);
  // Answers, late, the queries for name held among the first count it received, and no others: a
  // lookup started after them gets nothing.
  void AnswerFirstAsked(std::size_t count, const std::string& name,
                        const std::vector<platform::IPv4Address>& addresses);

 private:
  struct Query {
    sockaddr_in from;
    QByteArray bytes;
    std::string name;
    std::size_t order = 0;  // among all queries received
  };

  void Receive();
  // Sends the query its answer, when its name has one; false when it is held.
  bool Reply(const Query& query);
  void Send(const Query& query, const std::vector<platform::IPv4Address>& addresses);

  platform::UniqueFd fd_;
  quint16 port_ = 0;
  std::unique_ptr<QSocketNotifier> readable_;
  std::vector<std::string> asked_;
  std::vector<Query> held_;
  std::map<std::string, std::vector<platform::IPv4Address>> answers_;
};
