#pragma once

namespace session {

struct Session;

// The SOCKS5 exchange on Winsock1. ProxyStep: 0 idle, 1 greeting to send, 2 method reply awaited,
// 3 user/password request to send, 4 its reply awaited, 5 CONNECT to send, 6 CONNECT reply awaited.

// Starts the exchange: empties the rings, opens the proxy stage and connects to the proxy.
void ConnectViaProxy(Session& s);
// The socket reached the proxy: the greeting goes out.
void ProxyConnected(Session& s);
// Judges the reply in the ProxyBuffer for the awaited step, once it is whole; the data event calls
// it after every arrival while proxyStageDone is false.
void HandleProxyReply(Session& s);
// The proxy closed the connection, or left it unanswered for the whole connect wait, before the
// exchange ended: the awaited step failed.
void HandleProxyClosed(Session& s);
// Builds and sends the message of ProxyStep and advances it.
void SendProxyStep(Session& s);
// Both indices of the ProxyBuffer to 0.
void ResetProxyBuffer(Session& s);

}  // namespace session
