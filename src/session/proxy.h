#pragma once

class Client;

namespace session {

// The SOCKS5 exchange on Winsock1. ProxyStep: 0 idle, 1 greeting to send, 2 method reply awaited,
// 3 user/password request to send, 4 its reply awaited, 5 CONNECT to send, 6 CONNECT reply awaited.

// Starts the exchange: empties the rings, opens the proxy stage and connects to the proxy.
void ConnectViaProxy(Client& c);
// The socket reached the proxy: the greeting goes out.
void ProxyConnected(Client& c);
// Judges the reply in the ProxyBuffer for the awaited step, once it is whole; the data event calls
// it after every arrival while proxyStageDone is false.
void HandleProxyReply(Client& c);
// The proxy closed the connection before the exchange ended: the awaited step failed.
void HandleProxyClosed(Client& c);
// Builds and sends the message of ProxyStep and advances it.
void SendProxyStep(Client& c);
// Both indices of the ProxyBuffer to 0.
void ResetProxyBuffer(Client& c);

}  // namespace session
